/*
 * Passes each question about the ground to the one mesh that NavWorld keeps. NavWorld first bakes
 * or relinks it when something has changed, so a call can be slow.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/internal/NavWorld.h"

namespace engine::Navigation {

NavPathStatus FindPath(Vec3 from, Vec3 to, NavAreas areas, std::vector<Vec3>& corners) {
    return NavWorld::Get().CurrentMesh().FindPath(from, to, areas, corners);
}

std::optional<Vec3> NearestPoint(Vec3 point, float radius) {
    return NavWorld::Get().CurrentMesh().NearestPoint(point, radius);
}

std::optional<NavHit> Raycast(Vec3 from, Vec3 to) {
    return NavWorld::Get().CurrentMesh().Raycast(from, to);
}

} // namespace engine::Navigation
