#pragma once

#include <vector>

#include "game/space/sorting/Global.h"

namespace engine {
class BoxCollider2D;
class EdgeCollider2D;
class PolygonCollider2D;
} // namespace engine

/// Outlines and their convex hulls.
namespace TwoP5::Utils {

/// In the collider's own space.
std::vector<Vec2> GetBoundaryMesh(const BoxCollider2D& box);
std::vector<Vec2> GetBoundaryMesh(const PolygonCollider2D& polygon);
std::vector<Vec2> GetBoundaryMesh(const EdgeCollider2D& edge);

/// The convex hull, clockwise and without collinear points.
std::vector<Vec2> GenH(std::vector<Vec2> points);
/// The same for points that are sorted by x.
std::vector<Vec2> GenHSorted(const std::vector<Vec2>& points);

/// Positive when the way from `o` over `a` to `b` turns left.
constexpr float WindingDir(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

} // namespace TwoP5::Utils
