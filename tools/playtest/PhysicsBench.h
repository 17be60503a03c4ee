#pragma once

#include "playtest/Playtest.h"

namespace playtest {

/// Reports `physics_us`, the same for four times the bodies, and the time to bake a long street for navigation.
void BenchPhysics(Playtest& game);

} // namespace playtest
