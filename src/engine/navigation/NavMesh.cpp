#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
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

/// Fighters ask for rays from the same places many times a frame (their own feet, either side of a target), and one
/// that stands still asks from the same place frame after frame. A power of two.
constexpr size_t kRememberedPlaces = 256;

/// Wide enough that the column meets every polygon that the point stands in, whatever the rounding of its edges.
constexpr float kColumnWidth = 0.01f;

std::array<uint32_t, 6> BitsOf(Vec3 point, Vec3 extents) {
    return {std::bit_cast<uint32_t>(point.x),   std::bit_cast<uint32_t>(point.y),   std::bit_cast<uint32_t>(point.z),
            std::bit_cast<uint32_t>(extents.x), std::bit_cast<uint32_t>(extents.y), std::bit_cast<uint32_t>(extents.z)};
}

size_t SlotOf(const std::array<uint32_t, 6>& bits) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const uint32_t word : bits) hash = (hash ^ word) * 0x100000001b3;
    return (hash ^ (hash >> 29)) & (kRememberedPlaces - 1);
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
        /// The place asked about and the extents, bit for bit, so that a remembered answer is the one that the
        /// search would give.
        std::array<uint32_t, 6> bits{};
        bool isKnown = false;
        Place place;
    };
    /// Answers of Locate, which depend on nothing but the mesh: forgotten when it is built again. Each question has
    /// one slot, where it takes the place of whatever answer was there.
    mutable std::array<Located, kRememberedPlaces> located{};

    std::optional<Place> Locate(Vec3 point, Vec3 extents = kSnapExtents) const {
        const std::array<uint32_t, 6> bits = BitsOf(point, extents);
        Located& slot = located[SlotOf(bits)];
        if (slot.isKnown && slot.bits == bits) return Found(slot.place);
        slot = {bits, true, Search(point, extents)};
        return Found(slot.place);
    }

    /// The nearest polygon within the extents. One under or over the point, within a step of it, is as near as any
    /// can be, and of those the search takes the first that it meets; a search of the point's own column meets the
    /// same one first, at a small part of the cost of the whole box.
    Place Search(Vec3 point, Vec3 extents) const {
        Place place;
        if (!hasGround) return place;
        const Vec3 column{std::min(extents.x, kColumnWidth), extents.y, std::min(extents.z, kColumnWidth)};
        bool isOver = false;
        query.findNearestPoly(&point.x, &column.x, &ground, &place.polygon, &place.point.x, &isOver);
        if (place.polygon != 0 && isOver && IsWithinStep(point, place)) return place;
        place = {};
        query.findNearestPoly(&point.x, &extents.x, &ground, &place.polygon, &place.point.x);
        return place;
    }

    /// As the search measures it: the height between them, less what a fighter can step up.
    bool IsWithinStep(Vec3 point, const Place& place) const {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh->getTileAndPolyByRefUnsafe(place.polygon, &tile, &polygon);
        return std::abs(point.y - place.point.y) - tile->header->walkableClimb <= 0;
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
    _data->located.fill({});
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
