#pragma once

#include <memory>
#include <span>

#include "engine/navigation/NavMesh.h"

class dtNavMesh;
struct rcPolyMesh;

namespace engine {

/// The costly half of a bake. Null when there is no ground to stand on.
std::shared_ptr<const rcPolyMesh> BakeGround(std::span<const NavSolid> solids);
/// The cheap half: fills a new mesh with the ground and the links.
bool ConnectGround(const rcPolyMesh& ground, std::span<const NavLink> links, dtNavMesh& mesh);

} // namespace engine
