#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/space/sorting/Mesh.h"

namespace TwoP5 {

/// Gives the sprites on its object and its children a volume to be sorted by: the Mesh of its child "mesh".
class Shape : public Component {
public:
    /// Both are empty without a mesh, and until it has started.
    std::span<const Vec3> verts() const { return m_mesh ? m_mesh->verts() : std::span<const Vec3>(); }
    std::span<const Plane> planes() const { return m_mesh ? m_mesh->planes() : std::span<const Plane>(); }
    /// The prism's sides, near cap and far cap, as indices into `verts`.
    std::vector<int> GetTriangleIndex() const;

    /// The prism where its object stands, for comparing it with others.
    struct InWorld {
        /// A face of the prism, in the order of `planes`.
        struct Side {
            /// Measures the same distances as in the object's space, scale included, from a point given in the world.
            Plane plane;
            /// The plane's normal turned into the world, as a direction.
            Vec3 normal;
            /// Whether the viewer sees it edge-on.
            bool edgeOn = false;
        };
        std::vector<Vec3> verts;
        std::vector<Side> sides;
    };
    /// Worked out again only after its object or mesh has changed.
    const InWorld& World() const;
    /// As World last gave it, without looking for changes.
    const InWorld& LastWorld() const { return m_world; }
    /// How this prism last sorted against `other`, if neither has been worked out again since. It takes both as
    /// they were last worked out: call `World` on each first, once they have moved.
    std::optional<int> KnownOrder(const Shape& other) const;
    void KeepOrder(const Shape& other, int order) const;

protected:
    void Start() override;

private:
    Ref<Mesh> m_mesh;
    mutable InWorld m_world;
    /// What `m_world` was worked out from.
    mutable const Mesh* m_worldMesh = nullptr;
    mutable uint32_t m_worldMeshVersion = 0;
    mutable uint32_t m_worldPlacement = 0;
    /// Unique to each working out of `m_world` by any prism, so that a stamp is never taken for another's.
    mutable uint64_t m_worldStamp = 0;
    struct KeptOrder {
        uint64_t otherStamp;
        int order;
        /// Whether the keeper was the first of the two compared.
        bool keeperFirst;
    };
    /// A pair's order is kept by the one of the two worked out last, and no longer found once either moves: a prism
    /// that stands still keeps only its orders against others that stood still before it, rather than filling up with
    /// those against the fighters that pass it and losing the rest. Emptied whenever `m_world` is worked out again.
    const Shape& OrderKeeper(const Shape& other) const;
    mutable std::vector<KeptOrder> m_orders;
};

} // namespace TwoP5
