/*
 * Copies the shape's vertices into the MeshCollider beside it, widened on request. Start does so
 * once without widening, and RemoveMesh empties the collider until the next CalculateMesh. Check
 * reports a missing MeshCollider, which CalculateMesh relies on.
 */
#include "game/space/sorting/CollisionShape.h"

#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"

namespace TwoP5 {
namespace {

void Widen(std::vector<Vec3>& vertices, float widening) {
    float sum = 0;
    for (const Vec3& vertex : vertices) sum += vertex.x;
    const float mean = sum / static_cast<float>(vertices.size());
    // For x of 0, 0, 4 and 4 the mean is 2, so a widening of 1 gives -1, -1, 5 and 5. A vertex
    // exactly on the mean stays put.
    for (Vec3& vertex : vertices) vertex.x += glm::sign(vertex.x - mean) * widening;
}

} // namespace

REGISTER_TYPE(CollisionShape, Shape);

void CollisionShape::Start() {
    Shape::Start();
    CalculateMesh(0);
    m_body = GetComponent<RigidBody>();
}

void CollisionShape::CalculateMesh(float widening) {
    // Widening a copy leaves the sort shape as it is and keeps repeated calls from adding up.
    std::vector<Vec3> vertices(verts().begin(), verts().end());
    if (widening > 0) Widen(vertices, widening);
    m_meshCollider = GetComponent<MeshCollider>();
    m_meshCollider->SetVertices(std::move(vertices));
}

void CollisionShape::RemoveMesh() {
    if (!m_meshCollider) return Log::Error("Missing meshCollider in RemvoeMesh");
    m_meshCollider->SetVertices({});
}

void CollisionShape::Check() {
    if (!GetComponent<MeshCollider>()) GetObject().Source().Fail("A CollisionShape needs a MeshCollider beside it");
}

} // namespace TwoP5
