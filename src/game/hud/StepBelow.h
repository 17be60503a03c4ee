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

/// Slides a piece of the interface sideways from where it stands, clear of those of these screen areas that it
/// overlaps there, by the gap in the units of its holder: to the left of those that lie right of its middle, and to the
/// right of the others. With some on each side there is no room to slide, and it stays.
void StepAside(RectTransform& piece, std::span<const Rect> covering, float gap);

} // namespace TVX
