/*
 * Holds the enabled obstacles and links by unowned pointer, so each must be removed before it
 * dies, and rebuilds the mesh lazily in CurrentMesh. A change of obstacles or scenery costs a
 * whole bake, a change of links just a reconnection.
 */
#include "engine/navigation/internal/NavWorld.h"

#include <utility>

#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

void NavWorld::Add(const NavObstacle& obstacle) {
    _obstacles.push_back(&obstacle);
    _mesh.reset();
}

void NavWorld::Remove(const NavObstacle& obstacle) {
    if (std::erase(_obstacles, &obstacle) > 0) _mesh.reset();
}

void NavWorld::Add(const OffMeshLink& link) {
    _links.push_back(&link);
    MarkLinksStale();
}

void NavWorld::Remove(const OffMeshLink& link) {
    std::erase(_links, &link);
    MarkLinksStale();
}

const NavMesh& NavWorld::CurrentMesh() {
    const uint32_t version = PhysicsWorld::Get().SceneryVersion();
    // The exchange comes first so that the version is stored even when the mesh is missing;
    // otherwise the next call would bake again.
    if (std::exchange(_sceneryVersion, version) != version || !_mesh) Bake();
    if (std::exchange(_areLinksStale, false)) Connect();
    return *_mesh;
}

void NavWorld::Bake() {
    std::vector<NavSolid> solids;
    for (const Shape& shape : PhysicsWorld::Get().Scenery()) solids.push_back({shape});
    for (const NavObstacle* obstacle : _obstacles) solids.push_back({obstacle->WorldShape(), false});
    _mesh.emplace(solids, std::span<const NavLink>());
    // A new mesh has no links, so a bake must come before Connect.
    _areLinksStale = !_links.empty();
}

void NavWorld::Connect() {
    std::vector<NavLink> links;
    for (const OffMeshLink* link : _links) {
        if (!link->StartObject() || !link->EndObject()) continue;
        links.push_back(
            {link->StartObject()->Position(), link->EndObject()->Position(), MaskOf(link->Area()), link->IsTwoWay()});
    }
    _mesh->SetLinks(links);
}

} // namespace engine
