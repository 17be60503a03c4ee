#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Where something lies in a rectangle that is larger than it.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// From (0, 0) at the bottom left to (1, 1).
inline Vec2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(Vec2i(index % 3, index / 3)) / 2.0f;
}

/// Indices into a Vec2.
enum Axis { kHorizontal, kVertical };

} // namespace engine
