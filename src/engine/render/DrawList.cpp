/*
 * Gathers a frame's triangles into flat arrays of vertices, indices and commands. Reset opens a
 * first group, a Begin call sets the mapping, stencil and clip that later adds pick up, and each
 * add culls against the current clip, then stores screen positions under a new command.
 * StartCommand must come first in an add, because ExtendIndices fills in the last command. Sort
 * comes last: it reorders whole groups, while commands inside one keep the order they were added
 * in, which the masks depend on.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

#include "engine/render/internal/RenderSystem.h"

namespace engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must go around
// the quad.
constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr SortKey kBeforeEverything{SortingLayer::Background, INT_MIN, -INFINITY};

template <class List>
uint32_t EndOf(const List& list) {
    return static_cast<uint32_t>(list.size());
}

} // namespace

void DrawList::Reset(const DrawView& view) {
    _view = view;
    _groups.clear();
    _commands.clear();
    _vertices.Clear();
    _indices.Clear();
    _usesStencil = false;
    // Opens a group at once, because the adds and CurrentGrid read the last group or the last
    // clip. It needs the view set above for its first clip.
    BeginScreen({});
}

void DrawList::Sort() {
    if (_groups.back().commands.Size() == 0) _groups.pop_back();
    std::ranges::sort(_groups, [](const Group& a, const Group& b) {
        // The sort is not stable, so equal keys fall back on the first command, which keeps the
        // order of adding. With no empty groups left, no two share it.
        return a.key != b.key ? a.key < b.key : a.commands.begin < b.commands.begin;
    });
}

void DrawList::BeginGroup(SortKey key, bool inWorld, Stencil stencil) {
    if (!_groups.empty() && _groups.back().commands.Size() == 0) _groups.pop_back();
    _groups.push_back({key, inWorld, {EndOf(_commands), EndOf(_commands)}});
    _stencil = stencil;
    _masks.clear();
    // Masks and clips do not carry over into a new group, so close them before it begins. The
    // viewport stays at the bottom of the clips.
    _clips.assign(1, _view.viewport);
}

void DrawList::BeginWorld(SortKey key, MaskInteraction masking) {
    // Indexed by the value of MaskInteraction, so the order must match the enum.
    constexpr std::array kStencils{Stencil::Ignore, Stencil::InsideSpriteMask, Stencil::OutsideSpriteMask};
    BeginGroup(key, true, kStencils[static_cast<size_t>(masking)]);
    _origin = _view.center;
    _screenOrigin = _view.viewport.Center();
    _scale = _view.pixelsPerUnit;
}

void DrawList::BeginScreen(SortKey key, Vec2 offset, float scale) {
    BeginGroup(key, false, Stencil::Ignore);
    _origin = {};
    _screenOrigin = offset;
    _scale = scale;
}

void DrawList::BeginSpriteMask() {
    BeginWorld(kBeforeEverything);
    _stencil = Stencil::MarkSpriteMask;
}

Vec2 DrawList::Snap(Vec2 position) const {
    if (!_groups.back().inWorld) return position;
    // In double precision, and with the tie moved off the round numbers that content uses, so that tiles which
    // meet exactly are all moved alike.
    constexpr double kTie = 0.4871;
    const double cellsPerUnit = static_cast<double>(_scale) / _view.cellSize;
    const glm::dvec2 corner = glm::dvec2(_origin) - glm::dvec2(_view.viewport.Size()) / (2.0 * _scale);
    // With 64 pixels per unit and cells of 4 there are 16 cells per unit. A point 1.03 units from
    // the viewport's lower left corner is at cell 16.48; adding the tie gives 16.97, floored to
    // 16, so it moves to 1.0. An exact half also goes down: 16.5 gives 16.99.
    return corner + glm::floor((glm::dvec2(position) - corner) * cellsPerUnit + kTie) / cellsPerUnit;
}

Placement2D DrawList::Snap(Placement2D placement, Vec2 corner) const {
    const Vec2 placed = placement.Apply(corner);
    // Shifts the whole picture by what its corner needs, leaving the rest of the placement as it
    // was.
    placement.origin += Snap(placed) - placed;
    return placement;
}

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> corners) {
    if (!AddVertices(paint, corners)) return;
    const uint32_t first = _commands.back().vertices.begin;
    const uint32_t quads = _commands.back().vertices.Size() / 4;
    uint32_t* index = ExtendIndices(quads * kQuadIndices.size());
    for (uint32_t quad = first; quad < first + quads * 4; quad += 4) {
        // Indices count from the start of the whole list: with 8 vertices stored before, the
        // second quad gets 12, 13, 14, 12, 14, 15.
        for (const uint32_t corner : kQuadIndices) *index++ = quad + corner;
    }
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (!AddVertices(paint, vertices)) return;
    const uint32_t first = _commands.back().vertices.begin;
    uint32_t* index = ExtendIndices(indices.size());
    for (const int offset : indices) *index++ = first + offset;
}

void DrawList::AddMappedTriangles(const Ref<Texture>& texture, std::span<const Vertex> mapped, const Rect& bounds,
                                  std::span<const int> indices) {
    if (!bounds.Overlaps(_clips.back())) return;
    const Command& command = StartCommand(texture, bounds, mapped.size());
    // A text brings hundreds of vertices at once, which a plain copy of their bytes moves fastest.
    std::memcpy(_vertices.At(command.vertices.begin), mapped.data(), mapped.size_bytes());
    const uint32_t first = command.vertices.begin;
    uint32_t* index = ExtendIndices(indices.size());
    for (const int offset : indices) *index++ = first + offset;
}

uint32_t* DrawList::ExtendIndices(size_t count) {
    uint32_t* added = _indices.Extend(count);
    _commands.back().indices.end = _indices.Size();
    return added;
}

void DrawList::AddPatch(const Paint& paint, const SpritePatch& patch, const Placement2D& placement, Color32 color) {
    // A blob shadow needs its corners in world units until ApplyMaterial has run, so it takes the
    // path through AddVertices.
    if (!paint.material || paint.material->shader != Shader::BlobShadow) {
        return AddMappedQuad(paint, MapPatch(patch, placement, color));
    }
    const auto& [area, uv] = patch;
    const std::array<Vertex, 4> corners{{
        {placement.Apply(area.Min()), uv.Min(), color},
        {placement.Apply({area.Max().x, area.y}), {uv.Max().x, uv.y}, color},
        {placement.Apply(area.Max()), uv.Max(), color},
        {placement.Apply({area.x, area.Max().y}), {uv.x, uv.Max().y}, color},
    }};
    AddQuads(paint, corners);
}

DrawList::MappedQuad DrawList::MapPatch(const SpritePatch& patch, const Placement2D& placement, Color32 color) const {
    const auto& [area, uv] = patch;
    const std::array<Vec2, 4> places{placement.Apply(area.Min()), placement.Apply({area.Max().x, area.y}),
                                     placement.Apply(area.Max()), placement.Apply({area.x, area.Max().y})};
    // A rotated or flipped placement can put any corner at an extreme, so all four are compared.
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const Vec2& place : places) {
        min = glm::min(min, place);
        max = glm::max(max, place);
    }
    const ScreenMapping mapping = Mapping();
    return {{{
                {mapping.Apply(places[0]), uv.Min(), color},
                {mapping.Apply(places[1]), {uv.Max().x, uv.y}, color},
                {mapping.Apply(places[2]), uv.Max(), color},
                {mapping.Apply(places[3]), {uv.x, uv.Max().y}, color},
            }},
            Rect::FromCorners(mapping.Apply(min), mapping.Apply(max))};
}

void DrawList::AddMappedQuad(const Paint& paint, const MappedQuad& quad) {
    if (!quad.bounds.Overlaps(_clips.back())) return;
    Command& command = StartCommand(paint.texture, quad.bounds, quad.corners.size());
    const uint32_t first = command.vertices.begin;
    const std::span added(_vertices.At(first), quad.corners.size());
    std::ranges::copy(quad.corners, added.begin());
    if (paint.material) ApplyMaterial(*paint.material, added, command);
    uint32_t* index = ExtendIndices(kQuadIndices.size());
    for (const uint32_t corner : kQuadIndices) *index++ = first + corner;
}

bool DrawList::AddVertices(const Paint& paint, std::span<const Vertex> vertices) {
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // The mapping only moves and scales evenly, so mapping two corners of the bounds is enough to
    // cull before anything is stored.
    const ScreenMapping mapping = Mapping();
    const Rect bounds = Rect::FromCorners(mapping.Apply(min), mapping.Apply(max));
    if (!bounds.Overlaps(_clips.back())) return false;

    Command& command = StartCommand(paint.texture, bounds, vertices.size());
    const std::span added(_vertices.At(command.vertices.begin), vertices.size());
    // A blob shadow is laid out from the world positions; no other material looks at them.
    const Material* material = paint.material;
    if (material && material->shader == Shader::BlobShadow) {
        std::ranges::copy(vertices, added.begin());
        ApplyMaterial(*material, added, command);
        for (Vertex& vertex : added) vertex.position = mapping.Apply(vertex.position);
        return true;
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        added[i] = vertices[i];
        added[i].position = mapping.Apply(vertices[i].position);
    }
    if (material) ApplyMaterial(*material, added, command);
    return true;
}

// The returned reference holds only until the next command is added, since the commands may then
// move in memory.
DrawList::Command& DrawList::StartCommand(Texture* texture, const Rect& bounds, size_t vertexCount) {
    if (!texture) texture = RenderSystem::Get().White();
    const uint32_t firstVertex = _vertices.Size();
    _vertices.Extend(vertexCount);
    // Made where it is kept, since a frame adds hundreds.
    Command& command = _commands.emplace_back();
    _groups.back().commands.end = EndOf(_commands);
    _usesStencil |= _stencil != Stencil::Ignore;
    command.state.texture = texture;
    command.state.stencil = _stencil;
    // An outermost mask's shape and content both have depth 1, since BeginMaskShape adds to the
    // masks before its shape is drawn.
    command.state.maskDepth = static_cast<uint8_t>(_masks.size());
    command.state.clip = _clips.back();
    command.texture = texture;
    command.palette = texture->Palette();
    command.vertices = {firstVertex, _vertices.Size()};
    command.indices = {_indices.Size(), _indices.Size()};
    command.bounds = bounds;
    return command;
}

void DrawList::ApplyMaterial(const Material& material, std::span<Vertex> vertices, Command& command) const {
    command.state.blend = material.blend;
    command.state.shader = material.shader;
    // A palette replaces another but is not given to a texture that has none.
    if (command.palette && material.palette) command.palette = material.palette;
    if (material.color != kWhite) {
        for (Vertex& vertex : vertices) vertex.color = vertex.color.ToColor() * material.color;
    }
    if (material.mainTextureOffset != Vec2()) {
        for (Vertex& vertex : vertices) vertex.uv += material.mainTextureOffset;
    }
    if (material.shader == Shader::PartTransparency) {
        // The level lies between rect.y and rect.w: 0.2 and 0.6 with a doorFill of 0.5 give 0.4,
        // so a uv.y of 0.7 stores 0.3, and points below the level go negative.
        const float level = Lerp(material.rect.y, material.rect.w, material.doorFill);
        for (Vertex& vertex : vertices) vertex.edges.y = vertex.uv.y - level;
    } else if (material.shader == Shader::BlobShadow) {
        const Vec2 center{material.worldSpaceOrigin.x, material.worldSpaceOrigin.y + material.worldSpaceOrigin.z};
        // The circle's center lands on uv 0.5 and its rim touches 0 and 1: with a radius of 2, a
        // point 2 to the right gets 2 / 4 + 0.5 = 1.
        for (Vertex& vertex : vertices) vertex.uv = (vertex.position - center) / (2.0f * material.blobRadius) + 0.5f;
        command.texture = RenderSystem::Get().SoftDisc();
        command.state.texture = command.texture;
        command.palette = nullptr;
        command.state.shader = Shader::Default;
    }
}

void DrawList::Append(const Command& command) {
    _commands.push_back(command);
    _usesStencil |= command.state.stencil != Stencil::Ignore;
    _groups.back().commands.end = EndOf(_commands);
}

void DrawList::BeginMaskShape() {
    _masks.push_back({EndOf(_commands), EndOf(_commands)});
    _stencil = Stencil::Push;
}

void DrawList::BeginMasked() {
    _masks.back().end = EndOf(_commands);
    _stencil = Stencil::Inside;
}

void DrawList::EndMask() {
    for (uint32_t i = _masks.back().begin; i < _masks.back().end; ++i) {
        // A copy, because Append may move the commands in memory. It keeps the mask depth, clip
        // and vertices of the shape, so the same area is undone.
        Command undo = _commands[i];
        undo.state.stencil = Stencil::Pop;
        Append(undo);
    }
    _masks.pop_back();
    // With an outer mask still open, what follows is tested against that one.
    _stencil = _masks.empty() ? Stencil::Ignore : Stencil::Inside;
}

void DrawList::PushClip(const Rect& area) {
    const Vec2 min = glm::max(ToScreen(area.Min()), _clips.back().Min());
    const Vec2 max = glm::min(ToScreen(area.Max()), _clips.back().Max());
    // Areas that do not meet give an empty clip, not an inverted one: a clip ending at x 100 and
    // an area from 120 to 150 yield 120 to 120.
    _clips.push_back(Rect::FromCorners(min, glm::max(min, max)));
}

void DrawList::PopClip() {
    _clips.pop_back();
}

} // namespace engine
