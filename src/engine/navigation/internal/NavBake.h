#pragma once

#include <span>

#include "engine/navigation/NavMesh.h"

class dtNavMesh;

namespace engine {

/// Fills `mesh`; false when there is nowhere to stand.
bool BakeNavMesh(std::span<const NavSolid> solids, std::span<const NavLink> links, dtNavMesh& mesh);

} // namespace engine
