#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/NavMesh.h"

/// Questions about the ground that a fighter can stand on. It is baked from the loaded scenery when first asked for,
/// and again after scenery or an obstacle has come or gone.
namespace engine::Navigation {

/// Corner 0 is the start and the ends of links are corners. A partial path ends as near to the goal as it can; an
/// invalid one, whose start or goal is far from any ground, has no corners.
NavPathStatus FindPath(Vec3 from, Vec3 to, NavAreas areas, std::vector<Vec3>& corners);
std::optional<Vec3> NearestPoint(Vec3 point, float radius);
/// Where the ground ends on the straight way, or nothing when it is clear.
std::optional<NavHit> Raycast(Vec3 from, Vec3 to);

} // namespace engine::Navigation
