/*
 * Caches a prism's vertices and faces in world space, along with its sort results against other
 * prisms. World compares mesh, mesh version and placement with those of its last run, and rebuilds
 * under a fresh stamp when one differs. KnownOrder and KeepOrder use these stamps to choose which
 * of two prisms holds their result and to pass over stale ones.
 */
#include "game/space/sorting/Shape.h"

#include "engine/types/Type.h"
#include "game/space/sorting/SortRules.h"

namespace TwoP5 {
namespace {

/// Past this many, the orders against prisms that have moved on are let go.
constexpr size_t kMostKeptOrders = 32;

uint64_t s_lastWorldStamp = 0;

} // namespace

REGISTER_TYPE(Shape);

void Shape::Start() {
    if (const Ref<SceneObject> child = GetObject().FindChild("mesh")) m_mesh = child->GetComponent<Mesh>();
}

std::vector<int> Shape::GetTriangleIndex() const {
    // Vertex j of the first cap pairs with n + j of the second. With n = 4, j = 3 wraps to next =
    // 0 and gives the triangles 3, 7, 0 and 7, 4, 0.
    const int n = Count(verts()) / 2;
    std::vector<int> indices;
    for (int j = 0; j < n; ++j) {
        const int next = (j + 1) % n;
        indices.insert(indices.end(), {j, n + j, next, n + j, n + next, next});
    }
    for (const int cap : {0, n}) {
        // A fan around the cap's first vertex: n = 4 gives 0, 1, 2 and 0, 2, 3.
        for (int k = 1; k <= n - 2; ++k) indices.insert(indices.end(), {cap, cap + k, cap + k + 1});
    }
    return indices;
}

const Shape::InWorld& Shape::World() const {
    const SceneObject& object = GetObject();
    const Mesh* mesh = m_mesh;
    const uint32_t meshVersion = mesh ? mesh->Version() : 0;
    // Empty vertices never count as cached, so without a mesh each call takes a new stamp and
    // finds no earlier order.
    if (mesh == m_worldMesh && meshVersion == m_worldMeshVersion && object.PlacementVersion() == m_worldPlacement &&
        !m_world.verts.empty()) {
        return m_world;
    }
    m_worldMesh = mesh;
    m_worldMeshVersion = meshVersion;
    m_worldPlacement = object.PlacementVersion();
    m_worldStamp = ++s_lastWorldStamp;
    m_orders.clear();

    const Mat3& basis = object.Basis();
    const Vec3 origin = object.Position();
    // A point p of the world stands at inverse(basis) * (p - origin) in the object's space.
    const Mat3 toWorldNormal = glm::transpose(glm::inverse(basis));
    m_world.verts.clear();
    for (const Vec3& vertex : verts()) m_world.verts.push_back(origin + basis * vertex);
    m_world.sides.clear();
    for (const Plane& plane : planes()) {
        const Vec3 normal = toWorldNormal * plane.normal;
        // The normal is not made unit length, which keeps distances in object units. At scale 2
        // and origin x = 10, normal x = 1 with distance 3 becomes 0.5 with 3 + 5 = 8, so world x =
        // 16 measures 0, as x = 3 does in the object.
        m_world.sides.push_back({{normal, plane.distance + glm::dot(normal, origin)},
                                 object.TransformDirection(plane.normal),
                                 Sorter::IsEdgeOn(basis * plane.normal)});
    }
    return m_world;
}

const Shape& Shape::OrderKeeper(const Shape& other) const {
    return m_worldStamp > other.m_worldStamp ? *this : other;
}

std::optional<int> Shape::KnownOrder(const Shape& other) const {
    const Shape& keeper = OrderKeeper(other);
    const bool keeperFirst = &keeper == this;
    const uint64_t otherStamp = (keeperFirst ? other : *this).m_worldStamp;
    for (const KeptOrder& kept : keeper.m_orders) {
        // An order holds for one sequence of arguments: what was kept for (a, b) is not found for
        // (b, a).
        if (kept.otherStamp == otherStamp && kept.keeperFirst == keeperFirst) return kept.order;
    }
    return std::nullopt;
}

void Shape::KeepOrder(const Shape& other, int order) const {
    const Shape& keeper = OrderKeeper(other);
    const bool keeperFirst = &keeper == this;
    // Dropping them all costs only new comparisons.
    if (keeper.m_orders.size() == kMostKeptOrders) keeper.m_orders.clear();
    keeper.m_orders.push_back({(keeperFirst ? other : *this).m_worldStamp, order, keeperFirst});
}

} // namespace TwoP5
