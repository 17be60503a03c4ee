#pragma once

#include <span>

#include "game/core/Game.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace TVX {

/// Where a piece of the interface lies on the screen, in pixels.
Rect ScreenArea(RectTransform& rect);

/// Puts a piece of the interface at its home, or, when it would overlap some of these screen areas there, straight
/// below the lowest of them by the gap, which is in the units of the piece's holder.
void StepBelow(RectTransform& piece, Vec2 home, std::span<const Rect> covering, float gap);

} // namespace TVX
