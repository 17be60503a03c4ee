#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// The part of the screen that a list is drawn into, and how the world falls on it.
struct DrawView {
    /// In screen pixels.
    Rect viewport;
    /// The world point at the viewport's centre.
    Vec2 center{};
    float pixelsPerUnit = 1;
    /// The world is drawn on a grid of cells this many screen pixels wide, a whole number of them to a pixel of art,
    /// and then stretched to the screen.
    float cellSize = 1;
    /// Under everything; may be clear.
    Color background = kClear;
};

} // namespace engine
