#pragma once

namespace playtest {

class Gallery;

/// The interface kit's sample screens, and every portrait in its moods.
void ShootInterface(Gallery& gallery);

} // namespace playtest
