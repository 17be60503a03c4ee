#pragma once

#include <optional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavObstacle;
class OffMeshLink;

/// Keeps one navigation mesh true to the scenery, obstacles and links that are switched on.
class NavWorld : public Service<NavWorld> {
public:
    void Add(const NavObstacle& obstacle);
    void Remove(const NavObstacle& obstacle);
    void Add(const OffMeshLink& link);
    void Remove(const OffMeshLink& link);
    void MarkLinksStale() { _areLinksStale = true; }

    const NavMesh& CurrentMesh();

private:
    void Bake();
    void Connect();

    std::vector<const NavObstacle*> _obstacles;
    std::vector<const OffMeshLink*> _links;
    std::optional<NavMesh> _mesh;
    uint32_t _sceneryVersion = 0;
    bool _areLinksStale = false;
};

} // namespace engine
