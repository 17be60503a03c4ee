#pragma once

namespace playtest {

class Gallery;

/// The gameplay HUD in each of its states, and a conversation, in four languages on three shapes of screen.
void ShootHud(Gallery& gallery);

} // namespace playtest
