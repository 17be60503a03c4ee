#pragma once

namespace playtest {

class Gallery;

/// Every screen of the main menu, its questions and the tutorial card, in four languages and on three shapes of screen.
void ShootMenus(Gallery& gallery);

} // namespace playtest
