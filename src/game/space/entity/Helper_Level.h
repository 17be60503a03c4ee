#pragma once

#include "game/core/Game.h"

namespace TVX::Helper_Level {

/// Keeps a position on a floor that is a trapezoid from above. Each pair is a least and a greatest value: the depth,
/// then x at the back edge (its z is ignored), then x at the front edge.
Vec3 ClampWithLevel(Vec3 inClampFrom, Vec2 minMaxZ, Vec3 minMaxTopX, Vec2 minMaxBottomX);

} // namespace TVX::Helper_Level
