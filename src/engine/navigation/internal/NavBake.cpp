/*
 * Turns solids into the polygon ground that Detour searches, in two halves so that links can
 * change without a new bake. BakeGround fills a grid of columns from the solids, keeps the tops
 * with enough headroom, and lets Recast trace them into polygons. ConnectGround copies those
 * polygons together with the links into a Detour mesh, and leaves the ground as it was for the
 * next call. Both halves measure with the same cell constants, so a polygon's coordinates mean the
 * same in each.
 */
#include "engine/navigation/internal/NavBake.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/base/Log.h"
#include "engine/physics/geometry/Hull.h"
#include "engine/physics/geometry/ShapeQueries.h"

namespace engine {

namespace {

constexpr float kCellSize = 0.125f;
constexpr float kCellHeight = 0.0625f;
// Counted in cell heights: 32 * 0.0625 is 2 units of headroom, and the 4 below is a step of 0.25.
constexpr int kHeadroomCells = 32;
constexpr int kStepCells = 4;
// Counted in cell widths: 2 * 0.125 keeps paths 0.25 units from walls and edges.
constexpr int kClearanceCells = 2;
constexpr int kSmallestIslandCells = 4;
/// Under one cell, or the side of a box could be drawn askew from one of its rounded corners.
constexpr float kOutlineErrorCells = 0.9f;
constexpr float kMostColumns = 4e6f;
// The upward part of a unit normal, so slopes up to about 45 degrees are ground.
constexpr float kSteepestNormalY = 0.7f;
constexpr float kLinkReach = 0.75f;
/// Keeps a face that lies on a cell border out of the neighbouring cell.
constexpr float kInset = 1e-3f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Needs at least one solid. Whole units are a multiple of the cell size, so the grid divides
// evenly and cells keep their places when the scenery grows.
Bounds GridAround(std::span<const NavSolid> solids) {
    Bounds bounds = solids.front().shape.WorldBounds();
    for (const NavSolid& solid : solids) {
        bounds.Include(solid.shape.WorldBounds().min);
        bounds.Include(solid.shape.WorldBounds().max);
    }
    return {glm::floor(bounds.min) - kUp, glm::ceil(bounds.max) + kUp};
}

/// Whether a sweep straight up or down meets the solid at one height wherever it meets it, as for a box or an upright
/// prism: the axes that may part it from a cell are then level, which only tell whether the two overlap, or upright.
bool HasUprightSides(const Shape& solid) {
    if (solid.IsAlignedBox()) return true;
    const Hull* hull = solid.ConvexHull();
    return hull && std::ranges::all_of(hull->AxesWithBox(true), [](const HullAxis& axis) {
               return axis.direction.y == 0 || (axis.direction.x == 0 && axis.direction.z == 0);
           });
}

/// Adds solids as filled columns, since bare faces would leave a floor inside every tall wall.
void AddColumns(rcContext& context, const NavSolid& solid, const Bounds& grid, rcHeightfield& field) {
    const Bounds bounds = solid.shape.WorldBounds();
    const Vec3 first = (bounds.min - grid.min) / kCellSize;
    const Vec3 last = (bounds.max - grid.min) / kCellSize;
    const Vec3 halfCell(kCellSize / 2 - kInset, 0, kCellSize / 2 - kInset);
    const float height = grid.Size().y;
    // Starting at level 1 lets columnAt lower the bottom by one without going below 0, so even a
    // flat solid fills one cell: a sheet 1 unit above the grid's floor goes from 15 to 16.
    const auto level = [](float y) { return Clamp(RoundToInt(y / kCellHeight), 1, RC_SPAN_MAX_HEIGHT); };
    const RepeatedSweep sweep(Shape::Box(grid.min, halfCell), solid.shape);
    struct Column {
        int bottom = 0;
        int top = 0;
        bool isGround = false;
    };
    const auto columnAt = [&](int x, int z) -> std::optional<Column> {
        const Shape cell = Shape::Box(grid.min + Vec3(x, 0, z) * kCellSize + halfCell + Vec3(kInset), halfCell);
        // One sweep from below finds the underside, one from above the top; a cell that either
        // misses stays empty.
        const auto bottom = sweep.From(cell, kUp, height);
        const auto top = sweep.From(cell.MovedBy(kUp * height), -kUp, height);
        if (!bottom || !top) return std::nullopt;
        return Column{level(bottom->distance) - 1, level(height - top->distance),
                      solid.isWalkable && top->normal.y >= kSteepestNormalY};
    };
    const auto add = [&](int x, int z, const Column& column) {
        // The final 1 lets a walkable top win where the top of an overlapping column lies within
        // one level of it.
        rcAddSpan(&context, field, x, z, column.bottom, column.top, column.isGround ? RC_WALKABLE_AREA : RC_NULL_AREA,
                  1);
    };
    const int firstX = FloorToInt(first.x);
    const int endX = std::min(CeilToInt(last.x), field.width);
    const bool isUpright = HasUprightSides(solid.shape);
    for (int z = FloorToInt(first.z); z < std::min(CeilToInt(last.z), field.height); ++z) {
        if (!isUpright) {
            for (int x = firstX; x < endX; ++x) {
                if (const auto column = columnAt(x, z)) add(x, z, *column);
            }
            continue;
        }
        // The cells of a row that overlap a convex solid are one run, and an upright one meets them all alike, so
        // only the ends of the run are looked for.
        std::optional<Column> met;
        int left = firstX;
        while (left < endX && !(met = columnAt(left, z))) ++left;
        if (!met) continue;
        int right = endX - 1;
        while (right > left && !columnAt(right, z)) --right;
        for (int x = left; x <= right; ++x) add(x, z, *met);
    }
}

bool BuildPolygons(std::span<const NavSolid> solids, rcPolyMesh& polygons) {
    const Bounds grid = GridAround(solids);
    const Vec3 cells = grid.Size() / kCellSize;
    // Written as a negated test so that a NaN size is refused too.
    if (!(cells.x * cells.z <= kMostColumns)) {
        Log::Error("The scenery is too large to navigate: {} by {} units", grid.Size().x, grid.Size().z);
        return false;
    }
    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, RoundToInt(cells.x), RoundToInt(cells.z), &grid.min.x, &grid.max.x,
                             kCellSize, kCellHeight)) {
        return false;
    }
    for (const NavSolid& solid : solids) AddColumns(context, solid, grid, *field);
    rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, *field);

    const Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    // Each step reads what the one before has written, and the first failure ends the chain.
    // Neighbouring cells are joined across steps of up to kStepCells, then edges are worn back,
    // patches under four cells dropped and outlines traced. Ground without polygons counts as a
    // failure, since Detour refuses an empty mesh.
    return rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, *field, *ground) &&
           rcErodeWalkableArea(&context, kClearanceCells, *ground) &&
           rcBuildRegionsMonotone(&context, *ground, 0, kSmallestIslandCells, 0) &&
           rcBuildContours(&context, *ground, kOutlineErrorCells, 0, *outlines) &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0;
}

/// Links in the parallel arrays that Detour reads.
struct LinkArrays {
    std::vector<Vec3> ends;
    std::vector<float> reaches;
    std::vector<NavAreas> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;

    explicit LinkArrays(std::span<const NavLink> links) : reaches(links.size(), kLinkReach), areas(links.size()) {
        for (const NavLink& link : links) {
            ends.insert(ends.end(), {link.start, link.end});
            flags.push_back(link.area);
            directions.push_back(link.isTwoWay ? DT_OFFMESH_CON_BIDIR : 0);
        }
    }

    // Gives pointers, not copies: the arrays must outlive the building of the mesh data.
    void LendTo(dtNavMeshCreateParams& params) const {
        if (ends.empty()) return;
        params.offMeshConVerts = &ends.front().x;
        params.offMeshConRad = reaches.data();
        params.offMeshConFlags = flags.data();
        params.offMeshConAreas = areas.data();
        params.offMeshConDir = directions.data();
        params.offMeshConCount = static_cast<int>(flags.size());
    }
};

} // namespace

std::shared_ptr<const rcPolyMesh> BakeGround(std::span<const NavSolid> solids) {
    const std::shared_ptr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (solids.empty() || !BuildPolygons(solids, *polygons)) return nullptr;
    // Detour's filters pass over a polygon whose flags match none of theirs, and Recast leaves the
    // flags at zero.
    std::fill_n(polygons->flags, polygons->npolys, kWalkableArea);
    return polygons;
}

bool ConnectGround(const rcPolyMesh& ground, std::span<const NavLink> links, dtNavMesh& mesh) {
    dtNavMeshCreateParams params{};
    params.verts = ground.verts;
    params.vertCount = ground.nverts;
    params.polys = ground.polys;
    params.polyFlags = ground.flags;
    params.polyAreas = ground.areas;
    params.polyCount = ground.npolys;
    params.nvp = ground.nvp;
    std::ranges::copy(ground.bmin, params.bmin);
    std::ranges::copy(ground.bmax, params.bmax);
    params.cs = kCellSize;
    params.ch = kCellHeight;
    // Detour looks for ground this far above and below the end of a link, and as far to the sides
    // by its radius.
    params.walkableClimb = kLinkReach;
    const LinkArrays linkArrays(links);
    linkArrays.LendTo(params);

    unsigned char* data = nullptr;
    int size = 0;
    // On success the mesh owns the data and frees it, so it must not be freed here.
    return dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
}

} // namespace engine
