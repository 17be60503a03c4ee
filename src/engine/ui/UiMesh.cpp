/*
 * Collects triangles in runs that share a texture, and draws them from up to three copies: as
 * built, as placed in the world, and as mapped to the screen. Draw renews a copy only when what it
 * depends on has changed. With a material it hands over the placed copy, without one the mapped
 * copy.
 */
#include "engine/ui/UiMesh.h"

#include <cmath>
#include <numeric>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

void Fade(Color32& color, float opacity) {
    color.a = static_cast<uint8_t>(RoundToInt(static_cast<float>(color.a) * opacity));
}

template <class T>
void RepeatItems(std::vector<T>& list) {
    const size_t count = list.size();
    list.resize(2 * count);
    // The iterators are taken after the resize, which may move the items.
    std::copy_n(list.begin(), count, list.begin() + count);
}

} // namespace

void UiMesh::Clear() {
    _texture = nullptr;
    _vertices.clear();
    _runs.clear();
    // With this emptied, the size check in Draw notices a rebuilt mesh even if it has as many
    // vertices as before.
    _placed.clear();
    _mapped.clear();
}

void UiMesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Runs follow the order of the vertices, and their counts add up to all of them. Two quads
    // with one texture and then one with another give runs of 12 and 6.
    if (_runs.empty() || _runs.back().texture != _texture) _runs.push_back({_texture});
    _vertices.insert(_vertices.end(), {a, b, c});
    _runs.back().count += 3;
}

void UiMesh::AddQuad(const std::array<Vertex, 4>& corners) {
    AddTriangle(corners[0], corners[1], corners[2]);
    AddTriangle(corners[2], corners[3], corners[0]);
}

void UiMesh::AddPatch(const SpritePatch& patch, Color32 color) {
    const auto& [area, uv] = patch;
    AddQuad({{{area.Min(), uv.Min(), color},
              {{area.x, area.Max().y}, {uv.x, uv.Max().y}, color},
              {area.Max(), uv.Max(), color},
              {{area.Max().x, area.y}, {uv.Max().x, uv.y}, color}}});
}

std::span<Vertex> UiMesh::Duplicate() {
    RepeatItems(_vertices);
    // The runs are repeated too, so their counts still cover every vertex. Adding more triangles
    // may invalidate the returned span.
    RepeatItems(_runs);
    return Vertices().first(_vertices.size() / 2);
}

void UiMesh::Draw(DrawList& list, const SceneObject& object, const Material* material, float opacity) {
    if (_placed.size() != _vertices.size() || _placedVersion != object.PlacementVersion() ||
        _placedOpacity != opacity) {
        Place(object, opacity);
    }
    if (material) {
        std::span<const Vertex> rest = _placed;
        for (const auto& [texture, count] : _runs) {
            // The indices count up from 0 within each run, so every run takes them from the start
            // while its vertices are cut from the front of the rest.
            list.AddTriangles({texture, material}, rest.first(count), std::span(_indices).first(count));
            rest = rest.subspan(count);
        }
        return;
    }
    if (_mapped.size() != _placed.size() || _mapping != list.Mapping()) Map(list.Mapping());
    std::span<const Vertex> rest = _mapped;
    for (size_t run = 0; run < _runs.size(); ++run) {
        const auto& [texture, count] = _runs[run];
        list.AddMappedTriangles(texture, rest.first(count), _mappedBounds[run], std::span(_indices).first(count));
        rest = rest.subspan(count);
    }
}

void UiMesh::Map(const DrawList::ScreenMapping& mapping) {
    _mapping = mapping;
    _mapped = _placed;
    _mappedBounds.clear();
    std::span<Vertex> rest = _mapped;
    for (const Run& run : _runs) {
        // The bounds start inside out, so the first vertex sets both corners.
        Vec2 min(INFINITY);
        Vec2 max(-INFINITY);
        for (Vertex& vertex : rest.first(run.count)) {
            // The bounds must be read before the position is overwritten below. Mapping just two
            // corners afterwards is enough for a mapping that scales and shifts without turning.
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
            vertex.position = mapping.Apply(vertex.position);
        }
        _mappedBounds.push_back(Rect::FromCorners(mapping.Apply(min), mapping.Apply(max)));
        rest = rest.subspan(run.count);
    }
}

void UiMesh::Place(const SceneObject& object, float opacity) {
    const Placement2D placement{object.Position(), object.Basis()[0], object.Basis()[1]};
    _placed = _vertices;
    for (Vertex& vertex : _placed) {
        vertex.position = placement.Apply(vertex.position);
        if (opacity == 1) continue;
        Fade(vertex.color, opacity);
        Fade(vertex.outlineColor, opacity);
    }
    _indices.resize(_placed.size());
    std::iota(_indices.begin(), _indices.end(), 0);
    _placedVersion = object.PlacementVersion();
    _placedOpacity = opacity;
    // The mapped copy came from the old placement. Emptying it makes Draw map again.
    _mapped.clear();
}

} // namespace engine
