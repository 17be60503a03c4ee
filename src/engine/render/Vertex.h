#pragma once

#include "engine/base/Math.h"
#include "engine/render/Color32.h"

namespace engine {

struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color32 color{};
    /// These two serve Distance textures only. A glyph has `color` where the texture exceeds `edges.x`, and
    /// `outlineColor` from there down to `edges.y`. A shadow is the same quad once more, drawn first.
    Color32 outlineColor = kClear;
    Vec2 edges{0.5f, 0.5f};
};

} // namespace engine
