#pragma once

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

protected:
    void Start() override;

private:
    Ref<Mesh> m_mesh;
};

} // namespace TwoP5
