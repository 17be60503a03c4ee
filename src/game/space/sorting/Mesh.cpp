/*
 * Rebuilds a prism in one pass: updateMesh takes the collider's outline through the object's local
 * transform, makes it convex, places it at two distances and derives the planes from the result.
 * BuildPlanes depends on that layout, with n near points followed by the n far ones in the same
 * order. The version rises last, when both lists are new.
 */
#include "game/space/sorting/Mesh.h"

#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/types/Type.h"
#include "game/space/sorting/Utils.h"

namespace TwoP5 {
namespace {

// The order of the points decides which way the normal faces.
Plane PlaneThrough(Vec3 p0, Vec3 p1, Vec3 p2) {
    const Vec3 normal = Normalized(glm::cross(p1 - p0, p2 - p0));
    return {normal, glm::dot(normal, p0)};
}

} // namespace

REGISTER_TYPE(Mesh);

void Mesh::Describe(Type<Mesh>& type) {
    type.Field("extrudeDir", &Mesh::extrudeDir)
        .Field("extrudeMin", &Mesh::extrudeMin)
        .Field("extrudeMax", &Mesh::extrudeMax)
        .Field("planeShift", &Mesh::planeShift);
}

void Mesh::updateMesh() {
    const std::vector<Vec2> outline = ConvexOutline();
    // Normalised, so the extrusion limits are lengths: the default direction and a limit of 1
    // reach about 0.71 in x and in z.
    const Vec3 direction = Normalized(extrudeDir);
    m_verts.clear();
    for (const float distance : {extrudeMin, extrudeMax}) {
        for (const Vec2& point : outline) {
            // The shift keeps y + z constant: a shift of 2 takes (1, 3, 0) to (1, 1, 2), and both
            // project to (1, 3).
            m_verts.push_back(Vec3(point, 0) + direction * distance + Vec3(0, -planeShift, planeShift));
        }
    }
    BuildPlanes();
    ++m_version;
}

std::vector<Vec2> Mesh::ColliderOutline() const {
    // The first kind found wins; with no collider the outline is empty and the prism has no
    // planes.
    if (const auto edge = GetComponent<EdgeCollider2D>()) return Utils::GetBoundaryMesh(*edge);
    if (const auto polygon = GetComponent<PolygonCollider2D>()) return Utils::GetBoundaryMesh(*polygon);
    if (const auto box = GetComponent<BoxCollider2D>()) return Utils::GetBoundaryMesh(*box);
    return {};
}

std::vector<Vec2> Mesh::ConvexOutline() const {
    // Straight into the parent's space: a detour through the world would round the faces off their axes.
    const SceneObject& object = GetObject();
    const Mat3 rotation = RotationFromEuler(object.LocalRotation());
    std::vector<Vec2> points = ColliderOutline();
    // Scales, then rotates, then moves; the result is stored without its z.
    for (Vec2& point : points) point = object.LocalPosition() + rotation * (Vec3(point, 0) * object.LocalScale());
    return Utils::GenH(std::move(points));
}

void Mesh::BuildPlanes() {
    const std::vector<Vec3>& v = m_verts;
    const int n = Count(v) / 2;
    m_planes.clear();
    if (n < 2) return;
    for (int j = 0; j < n; ++j) m_planes.push_back(PlaneThrough(v[j], v[n + j], v[(j + 1) % n]));
    // Two points make a flat strip, whose two sides already face opposite ways, and a cap needs a
    // third point.
    if (n == 2) return;
    m_planes.push_back(PlaneThrough(v[0], v[1], v[2]));
    // The last two points are swapped so that this cap faces away from the near one.
    m_planes.push_back(PlaneThrough(v[n], v[n + 2], v[n + 1]));
}

} // namespace TwoP5
