#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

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

/// The walkable polygons of a mesh of one tile, listed once with their bounds and filed in a grid over the ground, so
/// that finding the nearest one looks only at those near the point. It meets them in the order of the tile and
/// measures them as the mesh's own search of a box does, and so finds the same polygon at the same point.
class GroundIndex {
public:
    /// Empty, for a mesh of several tiles or none.
    GroundIndex(const dtNavMesh& mesh, const dtQueryFilter& filter) : _mesh(mesh) {
        for (int i = 0; i < mesh.getMaxTiles(); ++i) {
            const dtMeshTile* tile = mesh.getTile(i);
            if (!tile->header) continue;
            if (_tile) {
                _tile = nullptr;
                return;
            }
            _tile = tile;
        }
        if (!_tile) return;
        const dtMeshHeader& header = *_tile->header;
        _origin = {header.bmin[0], header.bmin[2]};
        _columns = std::max(1, static_cast<int>(std::ceil((header.bmax[0] - header.bmin[0]) / kCellSize)));
        _rows = std::max(1, static_cast<int>(std::ceil((header.bmax[2] - header.bmin[2]) / kCellSize)));
        _cells.resize(static_cast<size_t>(_columns) * static_cast<size_t>(_rows));
        const dtPolyRef base = mesh.getPolyRefBase(_tile);
        for (int i = 0; i < header.polyCount; ++i) {
            const dtPoly& polygon = _tile->polys[i];
            const dtPolyRef ref = base | static_cast<dtPolyRef>(i);
            const bool passes =
                (polygon.flags & filter.getIncludeFlags()) != 0 && (polygon.flags & filter.getExcludeFlags()) == 0;
            if (polygon.getType() == DT_POLYTYPE_OFFMESH_CONNECTION || !passes) continue;
            Candidate candidate{ref, VertexOf(polygon.verts[0]), VertexOf(polygon.verts[0])};
            for (int j = 1; j < polygon.vertCount; ++j) {
                const Vec3 vertex = VertexOf(polygon.verts[j]);
                for (int axis = 0; axis < 3; ++axis) {
                    candidate.min[axis] = std::min(candidate.min[axis], vertex[axis]);
                    candidate.max[axis] = std::max(candidate.max[axis], vertex[axis]);
                }
            }
            const auto [first, last] = CellsOf(candidate.min, candidate.max);
            for (int row = first.y; row <= last.y; ++row) {
                for (int column = first.x; column <= last.x; ++column) {
                    _cells[CellIndex(column, row)].push_back(static_cast<uint32_t>(_candidates.size()));
                }
            }
            _candidates.push_back(candidate);
        }
    }

    bool IsUsable() const { return _tile != nullptr; }

    /// The nearest polygon in the box, with `isOver` telling whether the point is over or under it.
    Place Nearest(const dtNavMeshQuery& query, Vec3 point, Vec3 extents, bool& isOver) const {
        Place nearest;
        if (!IsFinite(point) || !IsFinite(extents)) return nearest;
        const Vec3 low = point - extents;
        const Vec3 high = point + extents;
        int lowX = 0;
        int lowY = 0;
        int highX = 0;
        int highY = 0;
        _mesh.calcTileLoc(&low.x, &lowX, &lowY);
        _mesh.calcTileLoc(&high.x, &highX, &highY);
        const dtMeshHeader& header = *_tile->header;
        if (header.x < lowX || header.x > highX || header.y < lowY || header.y > highY) return nearest;

        _gathered.clear();
        const auto [first, last] = CellsOf(low, high);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                const std::vector<uint32_t>& cell = _cells[CellIndex(column, row)];
                _gathered.insert(_gathered.end(), cell.begin(), cell.end());
            }
        }
        if (first != last) {
            std::ranges::sort(_gathered);
            _gathered.erase(std::ranges::unique(_gathered).begin(), _gathered.end());
        }
        // Nearest first, by a distance that none of a polygon's points can beat, so that the search can stop early.
        // The answer is the first of the nearest in the order of the tile, as with a search in that order.
        _byReach.clear();
        for (const uint32_t index : _gathered) {
            const Candidate& candidate = _candidates[index];
            if (Overlaps(low, high, candidate.min, candidate.max))
                _byReach.emplace_back(LeastDistance(point, candidate, header.walkableClimb), index);
        }
        std::ranges::sort(_byReach);
        float nearestDistance = FLT_MAX;
        uint32_t nearestIndex = 0;
        for (const auto& [least, index] : _byReach) {
            // Wide of the rounding in either distance.
            if (least > nearestDistance + nearestDistance * kRounding + kRounding) break;
            const Candidate& candidate = _candidates[index];
            Vec3 closest;
            bool isOverThis = false;
            query.closestPointOnPoly(candidate.polygon, &point.x, &closest.x, &isOverThis);
            const Vec3 gap = point - closest;
            float distance = 0;
            if (isOverThis) {
                distance = std::abs(gap.y) - header.walkableClimb;
                distance = distance > 0 ? distance * distance : 0;
            } else {
                distance = gap.x * gap.x + gap.y * gap.y + gap.z * gap.z;
            }
            if (distance < nearestDistance || (distance == nearestDistance && index < nearestIndex)) {
                nearest = {candidate.polygon, closest};
                nearestDistance = distance;
                nearestIndex = index;
                isOver = isOverThis;
            }
        }
        return nearest;
    }

private:
    static constexpr float kCellSize = 1;

    struct Candidate {
        dtPolyRef polygon;
        Vec3 min;
        Vec3 max;
    };

    static constexpr float kRounding = 1e-4f;

    /// At most the distance that the search measures to any point of the polygon: a polygon over or under the point
    /// counts only the height beyond a step.
    static float LeastDistance(Vec3 point, const Candidate& candidate, float step) {
        const Vec3 outside = glm::max(glm::max(candidate.min - point, point - candidate.max), Vec3(0));
        const float height = std::max(outside.y - step, 0.0f);
        return outside.x * outside.x + outside.z * outside.z + height * height;
    }

    static bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    /// Touching counts.
    static bool Overlaps(Vec3 lowA, Vec3 highA, Vec3 lowB, Vec3 highB) {
        for (int axis = 0; axis < 3; ++axis) {
            if (lowA[axis] > highB[axis] || highA[axis] < lowB[axis]) return false;
        }
        return true;
    }

    Vec3 VertexOf(unsigned short index) const {
        const float* vertex = &_tile->verts[static_cast<size_t>(index) * 3];
        return {vertex[0], vertex[1], vertex[2]};
    }

    /// The first and last cells that a box reaches, clamped to the grid: what lies beyond it belongs to no polygon.
    std::pair<glm::ivec2, glm::ivec2> CellsOf(Vec3 low, Vec3 high) const {
        const auto cell = [this](float x, float z) {
            const Vec2 at = glm::floor((Vec2(x, z) - _origin) / kCellSize);
            return glm::ivec2(std::clamp(at.x, 0.0f, static_cast<float>(_columns - 1)),
                              std::clamp(at.y, 0.0f, static_cast<float>(_rows - 1)));
        };
        return {cell(low.x, low.z), cell(high.x, high.z)};
    }

    size_t CellIndex(int column, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column);
    }

    const dtNavMesh& _mesh;
    const dtMeshTile* _tile = nullptr;
    std::vector<Candidate> _candidates;
    Vec2 _origin{};
    int _columns = 0;
    int _rows = 0;
    std::vector<std::vector<uint32_t>> _cells;
    mutable std::vector<uint32_t> _gathered;
    mutable std::vector<std::pair<float, uint32_t>> _byReach;
};

} // namespace

struct NavMesh::Data {
    std::shared_ptr<const rcPolyMesh> polygons;
    std::optional<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter ground = FilterFor(kWalkableArea);
    bool hasGround = false;
    std::optional<GroundIndex> index;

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
        if (!hasGround) return {};
        const Vec3 column{std::min(extents.x, kColumnWidth), extents.y, std::min(extents.z, kColumnWidth)};
        bool isOver = false;
        if (index->IsUsable()) {
            const Place place = index->Nearest(query, point, column, isOver);
            if (place.polygon != 0 && isOver && IsWithinStep(point, place)) return place;
            return index->Nearest(query, point, extents, isOver);
        }
        Place place;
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
    // It refers to the mesh that it was made from.
    _data->index.reset();
    dtNavMesh& mesh = _data->mesh.emplace();
    _data->hasGround = _data->polygons && ConnectGround(*_data->polygons, links, mesh) &&
                       dtStatusSucceed(_data->query.init(&mesh, kMostSearchNodes));
    if (_data->hasGround) _data->index.emplace(mesh, _data->ground);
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
