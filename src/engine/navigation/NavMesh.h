#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/geometry/Shape.h"

namespace engine {

/// The kinds of ground and link.
enum class NavArea { Walkable, Jump, Climb };

/// A set of the kinds of ground and link that a path may use.
using NavAreas = uint16_t;

constexpr NavAreas MaskOf(NavArea area) {
    return static_cast<NavAreas>(1 << static_cast<int>(area));
}

inline constexpr NavAreas kWalkableArea = MaskOf(NavArea::Walkable);
inline constexpr NavAreas kJumpArea = MaskOf(NavArea::Jump);
inline constexpr NavAreas kClimbArea = MaskOf(NavArea::Climb);
inline constexpr NavAreas kAllAreas = 0xffff;

/// Scenery to bake. Nothing stands on one that is not walkable.
struct NavSolid {
    Shape shape;
    bool isWalkable = true;
};

/// A way between two places other than walking.
struct NavLink {
    Vec3 start;
    Vec3 end;
    NavAreas area = kJumpArea;
    bool isTwoWay = true;
};

/// Where a ray along the ground left the mesh.
struct NavHit {
    Vec3 position;
    /// Points back into the mesh; exact for an edge along x or z.
    Vec3 normal;
};

enum class NavPathStatus { Complete, Partial, Invalid };

/// The ground that a fighter can stand on, baked from scenery.
class NavMesh {
public:
    NavMesh(std::span<const NavSolid> solids, std::span<const NavLink> links);
    ~NavMesh();

    /// Replaces the links, at a small part of the cost of a bake.
    void SetLinks(std::span<const NavLink> links);

    /// Corner 0 is the start and the ends of links are corners. A partial path ends as near to the goal as it can.
    NavPathStatus FindPath(Vec3 from, Vec3 to, NavAreas areas, std::vector<Vec3>& corners) const;
    std::optional<Vec3> NearestPoint(Vec3 point, float radius) const;
    /// Nothing when the way is clear. A start far from the mesh is blocked where it stands.
    std::optional<NavHit> Raycast(Vec3 from, Vec3 to) const;

private:
    struct Data;

    std::unique_ptr<Data> _data;
};

} // namespace engine
