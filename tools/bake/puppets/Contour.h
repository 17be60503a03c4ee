#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Node.h"

namespace bake {

/// A closed polygon in pixels, y up. Its edges are short, so it can be bent by moving its points.
using Contour = std::vector<engine::Vec2>;

/// Reads SVG path data made of M, L, Q and Z. Each M starts another contour.
std::vector<Contour> ReadPath(const engine::Node& data);
Contour Oval(engine::Vec2 center, engine::Vec2 radii);
/// Two discs and all that lies between them.
Contour Taper(engine::Vec2 from, float fromRadius, engine::Vec2 to, float toRadius);

/// Anticlockwise.
engine::Vec2 Rotated(engine::Vec2 v, float degrees);
float DegreesOf(engine::Vec2 direction);

} // namespace bake
