#include "game/space/sorting/SortRules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <span>
#include <vector>

#include "game/space/sorting/Shape.h"

namespace TwoP5::Sorter {
namespace {

/// The viewer looks along z and down at 45 degrees.
constexpr Vec3 s_viewDir{0, -0.70710677f, 0.70710677f};
constexpr float kEdgeOn = 0.01f;

bool FacesViewer(Vec3 normal) {
    return glm::dot(normal, s_viewDir) <= 0;
}

} // namespace

int Compare(const Sortable::NodeProperties& first, const Sortable::NodeProperties& second) {
    if ((first.fastZSort && second.fastZSort) || (!first.sortShape && !second.sortShape)) {
        return first.worldPos.z < second.worldPos.z ? -1 : 1;
    }
    if (first.sortShape == second.sortShape) return first.sameShapePriority <= second.sameShapePriority ? 1 : -1;
    if (!first.sortShape) return Compare(first.worldPos, *second.sortShape);
    if (!second.sortShape) return -Compare(second.worldPos, *first.sortShape);
    return Compare(*first.sortShape, *second.sortShape);
}

int Compare(Vec3 pos, const Shape& shape) {
    float furthest = -FLT_MAX;
    // Turned into the world, or the shadow of a fighter who faces left would have its front and back swapped.
    Vec3 normal{};
    for (const Shape::InWorld::Side& side : shape.LastWorld().sides) {
        const float distance = side.plane.DistanceTo(pos);
        if (distance > furthest) furthest = distance, normal = side.normal;
    }
    return FacesViewer(normal) ? -1 : 1;
}

int Compare(const Shape& a, const Shape& b) {
    // Most prisms in view stand still from frame to frame, and so does their order.
    if (const std::optional<int> known = a.KnownOrder(b)) return *known;
    const Separation ofA = LowerSupportMax(a, b);
    const Separation ofB = LowerSupportMax(b, a);
    const bool isAInFront = ofA.dist > ofB.dist ? FacesViewer(ofA.normal) : !FacesViewer(ofB.normal);
    const int order = isAInFront ? 1 : -1;
    a.KeepOrder(b, order);
    return order;
}

bool IsEdgeOn(Vec3 normal) {
    return std::abs(glm::dot(normal, s_viewDir)) < kEdgeOn;
}

Separation LowerSupportMax(const Shape& a, const Shape& b) {
    const std::vector<Shape::InWorld::Side>& sides = a.LastWorld().sides;
    const std::vector<Vec3>& vertices = b.LastWorld().verts;
    Separation best{-FLT_MAX, {}};
    for (auto side = sides.rbegin(); side != sides.rend(); ++side) {
        const Plane& plane = side->plane;
        // The gap only narrows with each vertex, and a plane that does not beat the best so far is passed over.
        float gap = FLT_MAX;
        for (const Vec3& vertex : vertices) {
            gap = std::min(gap, plane.DistanceTo(vertex));
            if (gap <= best.dist) break;
        }
        if (gap <= best.dist) continue;
        if (gap >= 0 && side->edgeOn) continue;
        best = {gap, vertices.empty() ? Vec3() : side->normal};
    }
    return best;
}

} // namespace TwoP5::Sorter
