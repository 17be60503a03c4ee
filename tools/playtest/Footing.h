#pragma once

#include "playtest/Playtest.h"

namespace playtest {

/// The stick that a bot means to hold, turned so that it walks round the room's pits rather than into one: by the
/// pit's back edge where there is floor behind it, else by its front. A pit that spans the floor is left alone.
Vec2 KeepOutOfPits(Vec3 here, Vec2 stick);

} // namespace playtest
