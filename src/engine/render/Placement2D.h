#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Carries a flat picture's own coordinates into those of a draw list.
struct Placement2D {
    Vec2 origin{};
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    Vec2 Apply(Vec2 local) const { return origin + right * local.x + up * local.y; }
};

} // namespace engine
