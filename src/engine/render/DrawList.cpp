#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/render/internal/RenderSystem.h"

namespace engine {
namespace {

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
    _vertices.clear();
    _indices.clear();
    _usesStencil = false;
    BeginScreen({});
}

void DrawList::Sort() {
    if (_groups.back().commands.Size() == 0) _groups.pop_back();
    std::ranges::sort(_groups, [](const Group& a, const Group& b) {
        return a.key != b.key ? a.key < b.key : a.commands.begin < b.commands.begin;
    });
}

void DrawList::BeginGroup(SortKey key, bool inWorld, Stencil stencil) {
    if (!_groups.empty() && _groups.back().commands.Size() == 0) _groups.pop_back();
    _groups.push_back({key, inWorld, {EndOf(_commands), EndOf(_commands)}});
    _stencil = stencil;
    _masks.clear();
    _clips.assign(1, _view.viewport);
}

void DrawList::BeginWorld(SortKey key, MaskInteraction masking) {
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
    return corner + glm::floor((glm::dvec2(position) - corner) * cellsPerUnit + kTie) / cellsPerUnit;
}

Placement2D DrawList::Snap(Placement2D placement, Vec2 corner) const {
    const Vec2 placed = placement.Apply(corner);
    placement.origin += Snap(placed) - placed;
    return placement;
}

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> corners) {
    const uint32_t first = EndOf(_vertices);
    if (!AddVertices(paint, corners)) return;
    const uint32_t quads = (EndOf(_vertices) - first) / 4;
    uint32_t* index = ExtendIndices(quads * kQuadIndices.size());
    for (uint32_t quad = first; quad < first + quads * 4; quad += 4) {
        for (const uint32_t corner : kQuadIndices) *index++ = quad + corner;
    }
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const int> indices) {
    const uint32_t first = EndOf(_vertices);
    if (!AddVertices(paint, vertices)) return;
    uint32_t* index = ExtendIndices(indices.size());
    for (const int offset : indices) *index++ = first + offset;
}

void DrawList::AddMappedTriangles(const Ref<Texture>& texture, std::span<const Vertex> mapped, const Rect& bounds,
                                  std::span<const int> indices) {
    if (!bounds.Overlaps(_clips.back())) return;
    Command& command = StartCommand({texture}, bounds, mapped);
    command.state.texture = command.texture;
    const uint32_t first = command.vertices.begin;
    uint32_t* index = ExtendIndices(indices.size());
    for (const int offset : indices) *index++ = first + offset;
}

uint32_t* DrawList::ExtendIndices(size_t count) {
    const size_t start = _indices.size();
    _indices.resize(start + count);
    _commands.back().indices.end = EndOf(_indices);
    return _indices.data() + start;
}

void DrawList::AddPatch(const Paint& paint, const SpritePatch& patch, const Placement2D& placement, Color32 color) {
    const auto& [area, uv] = patch;
    const std::array<Vertex, 4> corners{{
        {placement.Apply(area.Min()), uv.Min(), color},
        {placement.Apply({area.Max().x, area.y}), {uv.Max().x, uv.y}, color},
        {placement.Apply(area.Max()), uv.Max(), color},
        {placement.Apply({area.x, area.Max().y}), {uv.x, uv.Max().y}, color},
    }};
    AddQuads(paint, corners);
}

bool DrawList::AddVertices(const Paint& paint, std::span<const Vertex> vertices) {
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    const Rect bounds = Rect::FromCorners(ToScreen(min), ToScreen(max));
    if (!bounds.Overlaps(_clips.back())) return false;

    Command& command = StartCommand(paint, bounds, vertices);
    const std::span<Vertex> added = std::span(_vertices).last(vertices.size());
    if (paint.material) ApplyMaterial(*paint.material, added, command);
    for (Vertex& vertex : added) vertex.position = ToScreen(vertex.position);
    command.state.texture = command.texture;
    return true;
}

DrawList::Command& DrawList::StartCommand(const Paint& paint, const Rect& bounds, std::span<const Vertex> vertices) {
    // Made where it is kept, since a frame adds hundreds.
    Command& command = _commands.emplace_back();
    _groups.back().commands.end = EndOf(_commands);
    _usesStencil |= _stencil != Stencil::Ignore;
    command.bounds = bounds;
    command.texture = paint.texture ? paint.texture : RenderSystem::Get().White();
    command.palette = command.texture->Palette();
    command.vertices = {EndOf(_vertices), EndOf(_vertices) + EndOf(vertices)};
    command.indices = {EndOf(_indices), EndOf(_indices)};
    command.state.stencil = _stencil;
    command.state.maskDepth = static_cast<uint8_t>(_masks.size());
    command.state.clip = _clips.back();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    return command;
}

void DrawList::ApplyMaterial(const Material& material, std::span<Vertex> vertices, Command& command) const {
    command.state.blend = material.blend;
    command.state.shader = material.shader;
    if (command.palette && material.palette) command.palette = material.palette;
    if (material.color != kWhite) {
        for (Vertex& vertex : vertices) vertex.color = vertex.color.ToColor() * material.color;
    }
    if (material.mainTextureOffset != Vec2()) {
        for (Vertex& vertex : vertices) vertex.uv += material.mainTextureOffset;
    }
    if (material.shader == Shader::PartTransparency) {
        const float level = Lerp(material.rect.y, material.rect.w, material.doorFill);
        for (Vertex& vertex : vertices) vertex.edges.y = vertex.uv.y - level;
    } else if (material.shader == Shader::BlobShadow) {
        const Vec2 center{material.worldSpaceOrigin.x, material.worldSpaceOrigin.y + material.worldSpaceOrigin.z};
        for (Vertex& vertex : vertices) vertex.uv = (vertex.position - center) / (2.0f * material.blobRadius) + 0.5f;
        command.texture = RenderSystem::Get().SoftDisc();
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
        Command undo = _commands[i];
        undo.state.stencil = Stencil::Pop;
        Append(undo);
    }
    _masks.pop_back();
    _stencil = _masks.empty() ? Stencil::Ignore : Stencil::Inside;
}

void DrawList::PushClip(const Rect& area) {
    const Vec2 min = glm::max(ToScreen(area.Min()), _clips.back().Min());
    const Vec2 max = glm::min(ToScreen(area.Max()), _clips.back().Max());
    _clips.push_back(Rect::FromCorners(min, glm::max(min, max)));
}

void DrawList::PopClip() {
    _clips.pop_back();
}

} // namespace engine
