/*
 * Turns 2D colliders into outlines, and point sets into convex hulls by the monotone chain method.
 * One sweep from left to right builds the upper side, and a sweep back builds the lower.
 */
#include "game/space/sorting/Utils.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider2D.h"

namespace TwoP5::Utils {

std::vector<Vec2> GetBoundaryMesh(const BoxCollider2D& box) {
    const Vec2 min = box.Offset() - box.Size() / 2.0f;
    const Vec2 max = box.Offset() + box.Size() / 2.0f;
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

// The points come out in reverse order, which flips the winding.
std::vector<Vec2> GetBoundaryMesh(const PolygonCollider2D& polygon) {
    return {polygon.Points().rbegin(), polygon.Points().rend()};
}

std::vector<Vec2> GetBoundaryMesh(const EdgeCollider2D& edge) {
    return edge.Points();
}

std::vector<Vec2> GenH(std::vector<Vec2> points) {
    // Points of equal x must come in order of y, or an upright side can lose a corner.
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    return GenHSorted(points);
}

std::vector<Vec2> GenHSorted(const std::vector<Vec2>& points) {
    std::vector<Vec2> hull;
    // Points that would make a left turn or a straight line are dropped first. `fixedCount`
    // protects the start of the chain: the first point on the way out, the whole upper side on the
    // way back.
    const auto add = [&hull](Vec2 point, size_t fixedCount) {
        while (hull.size() > fixedCount && WindingDir(hull[hull.size() - 2], hull.back(), point) >= 0) hull.pop_back();
        hull.push_back(point);
    };
    for (const Vec2& point : points) add(point, 1);
    const size_t upperCount = hull.size();
    for (int i = Count(points) - 2; i >= 0; --i) add(points[i], upperCount);
    // The way back ends on the starting point again, so that copy is removed; a lone point stays.
    if (hull.size() > 1) hull.pop_back();
    return hull;
}

} // namespace TwoP5::Utils
