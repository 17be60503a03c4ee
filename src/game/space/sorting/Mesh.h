#pragma once

#include <vector>

#include "game/space/sorting/Global.h"

namespace TwoP5 {

/// One face of a prism.
struct Plane {
    /// Positive outside the prism.
    float DistanceTo(Vec3 point) const { return glm::dot(normal, point) - distance; }

    Vec3 normal;
    float distance = 0;
};

/// A convex prism in its parent's space: the outline of its object's 2D collider, extruded away from the viewer.
class Mesh : public Component {
public:
    static void Describe(Type<Mesh>& type);

    /// The outline at `extrudeMin`, then the same points at `extrudeMax`.
    const std::vector<Vec3>& verts() const { return m_verts; }
    /// The sides, then the near and the far cap.
    const std::vector<Plane>& planes() const { return m_planes; }
    /// It does not follow its collider by itself.
    void updateMesh();
    /// Counts the changes of `verts` and `planes`.
    uint32_t Version() const { return m_version; }

    Vec3 extrudeDir{-1, 0, 1};
    float extrudeMin = 0;
    float extrudeMax = 1;
    /// Moves it away from the viewer without moving it on the screen.
    float planeShift = 0;

private:
    void Awake() override { updateMesh(); }

    std::vector<Vec2> ColliderOutline() const;
    std::vector<Vec2> ConvexOutline() const;
    void BuildPlanes();

    std::vector<Vec3> m_verts;
    std::vector<Plane> m_planes;
    uint32_t m_version = 0;
};

} // namespace TwoP5
