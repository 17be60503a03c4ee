#pragma once

namespace playtest {

class Gallery;

/// Each boss fight: the boss in each of its phases, its own attacks, its knock-out, the closing conversation and the
/// room after the fight.
void ShootBosses(Gallery& gallery);

} // namespace playtest
