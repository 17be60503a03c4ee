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

/// Valid until the next call.
std::span<const Vec3> VerticesInSpaceOf(const SceneObject& space, const Shape& shape) {
    static std::vector<Vec3> vertices;
    const Mat3 toSpace = glm::inverse(space.Basis());
    const Mat3 basis = toSpace * shape.GetObject().Basis();
    const Vec3 origin = toSpace * (shape.Position() - space.Position());
    vertices.clear();
    for (const Vec3& vertex : shape.verts()) vertices.push_back(origin + basis * vertex);
    return vertices;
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
    const Vec3 local = shape.GetObject().InverseTransformPoint(pos);
    Separation best{-FLT_MAX, {}};
    for (const Plane& plane : shape.planes()) {
        const float distance = plane.DistanceTo(local);
        if (distance > best.dist) best = {distance, plane.normal};
    }
    // Turned into the world, or the shadow of a fighter who faces left would have its front and back swapped.
    return FacesViewer(shape.GetObject().TransformDirection(best.normal)) ? -1 : 1;
}

int Compare(const Shape& a, const Shape& b) {
    const Separation ofA = LowerSupportMax(a, b);
    const Separation ofB = LowerSupportMax(b, a);
    if (ofA.dist > ofB.dist) return FacesViewer(ofA.normal) ? 1 : -1;
    return FacesViewer(ofB.normal) ? -1 : 1;
}

Separation LowerSupportMax(const Shape& a, const Shape& b) {
    const SceneObject& space = a.GetObject();
    const std::span<const Vec3> vertices = VerticesInSpaceOf(space, b);
    const std::span<const Plane> planes = a.planes();
    Separation best{-FLT_MAX, {}};
    for (auto plane = planes.rbegin(); plane != planes.rend(); ++plane) {
        float gap = FLT_MAX;
        for (const Vec3& vertex : vertices) gap = std::min(gap, plane->DistanceTo(vertex));
        if (gap <= best.dist) continue;
        if (gap >= 0 && std::abs(glm::dot(space.Basis() * plane->normal, s_viewDir)) < kEdgeOn) continue;
        best = {gap, vertices.empty() ? Vec3() : plane->normal};
    }
    return {best.dist, space.TransformDirection(best.normal)};
}

} // namespace TwoP5::Sorter
