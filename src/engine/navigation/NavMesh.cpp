#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/internal/NavBake.h"

namespace engine {

namespace {

constexpr int kMostPolygons = 256;
constexpr int kMostSearchNodes = 2048;
/// How far the ends of a path or ray may be from the mesh; tall, because fighters ask in mid-jump.
constexpr Vec3 kSnapExtents{2, 6, 2};

struct Place {
    dtPolyRef polygon = 0;
    Vec3 point;
};

/// Fighters ask for rays from the same places many times a frame: their own feet, and either side of a target.
constexpr size_t kRememberedPlaces = 8;

/// Bit for bit, so that a remembered answer is the one that the search would give.
bool Same(Vec3 a, Vec3 b) {
    const auto bits = [](Vec3 v) {
        return std::array{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
    };
    return bits(a) == bits(b);
}

dtQueryFilter FilterFor(NavAreas areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas);
    return filter;
}

Vec3 SnappedToAxis(Vec3 normal) {
    return normal.x == 0 || normal.z == 0 ? glm::sign(normal) : normal;
}

} // namespace

struct NavMesh::Data {
    std::shared_ptr<const rcPolyMesh> polygons;
    std::optional<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter ground = FilterFor(kWalkableArea);
    bool hasGround = false;

    struct Located {
        Vec3 point;
        Vec3 extents;
        Place place;
    };
    /// The latest answers of Locate, which depend on nothing but the mesh: forgotten when it is built again.
    mutable std::array<Located, kRememberedPlaces> located{};
    mutable size_t locatedCount = 0;
    mutable size_t nextLocated = 0;

    std::optional<Place> Locate(Vec3 point, Vec3 extents = kSnapExtents) const {
        for (size_t i = 0; i < locatedCount; ++i) {
            const Located& known = located[i];
            if (Same(known.point, point) && Same(known.extents, extents)) return Found(known.place);
        }
        Place place;
        if (hasGround) query.findNearestPoly(&point.x, &extents.x, &ground, &place.polygon, &place.point.x);
        located[nextLocated] = {point, extents, place};
        nextLocated = (nextLocated + 1) % kRememberedPlaces;
        locatedCount = std::max(locatedCount, nextLocated == 0 ? kRememberedPlaces : nextLocated);
        return Found(place);
    }

    static std::optional<Place> Found(const Place& place) {
        return place.polygon != 0 ? std::optional(place) : std::nullopt;
    }
};

NavMesh::NavMesh(std::span<const NavSolid> solids, std::span<const NavLink> links) : _data(std::make_unique<Data>()) {
    _data->polygons = BakeGround(solids);
    SetLinks(links);
}

NavMesh::~NavMesh() = default;

void NavMesh::SetLinks(std::span<const NavLink> links) {
    _data->locatedCount = _data->nextLocated = 0;
    dtNavMesh& mesh = _data->mesh.emplace();
    _data->hasGround = _data->polygons && ConnectGround(*_data->polygons, links, mesh) &&
                       dtStatusSucceed(_data->query.init(&mesh, kMostSearchNodes));
}

NavPathStatus NavMesh::FindPath(Vec3 from, Vec3 to, NavAreas areas, std::vector<Vec3>& corners) const {
    corners.clear();
    const auto start = _data->Locate(from);
    const auto goal = _data->Locate(to);
    if (!start || !goal) return NavPathStatus::Invalid;

    const dtQueryFilter filter = FilterFor(areas);
    std::array<dtPolyRef, kMostPolygons> polygons{};
    int polygonCount = 0;
    _data->query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &filter, polygons.data(),
                          &polygonCount, kMostPolygons);
    if (polygonCount == 0) return NavPathStatus::Invalid;

    int cornerCount = 0;
    corners.resize(polygonCount + 2);
    _data->query.findStraightPath(&start->point.x, &goal->point.x, polygons.data(), polygonCount, &corners.front().x,
                                  nullptr, nullptr, &cornerCount, polygonCount + 2);
    corners.resize(cornerCount);
    // A path is only worth its name with a corner to walk to; callers read the last one as the destination.
    if (corners.empty()) return NavPathStatus::Invalid;
    return polygons[polygonCount - 1] == goal->polygon ? NavPathStatus::Complete : NavPathStatus::Partial;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float radius) const {
    const auto place = _data->Locate(point, Vec3(radius));
    if (!place || glm::distance(place->point, point) > radius) return std::nullopt;
    return place->point;
}

std::optional<NavHit> NavMesh::Raycast(Vec3 from, Vec3 to) const {
    const auto start = _data->Locate(from);
    if (!start) return NavHit{from, {}};
    dtRaycastHit hit{};
    _data->query.raycast(start->polygon, &start->point.x, &to.x, &_data->ground, 0, &hit);
    if (hit.t >= 1) return std::nullopt;
    return NavHit{Lerp(start->point, Vec3(to.x, start->point.y, to.z), hit.t),
                  SnappedToAxis({hit.hitNormal[0], 0, hit.hitNormal[2]})};
}

} // namespace engine
