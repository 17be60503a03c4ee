#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class SceneObject;

/// The triangles of a picture or a text in its object's own coordinates, three vertices to each.
class UiMesh {
public:
    void Clear();
    /// For the triangles that are added from here on. Without a texture they are plain.
    void SetTexture(Ref<Texture> texture) { _texture = texture; }
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// The triangles (0, 1, 2) and (2, 3, 0). Pictures go clockwise from the bottom left, glyphs from the top left.
    void AddQuad(const std::array<Vertex, 4>& corners);
    void AddPatch(const SpritePatch& patch, Color32 color);
    /// Repeats all its triangles on top, and returns the lower ones.
    std::span<Vertex> Duplicate();

    std::span<Vertex> Vertices() { return _vertices; }

    /// Draws it where the object is. That is worked out again only if the mesh, the place or the opacity has changed.
    void Draw(DrawList& list, const SceneObject& object, const Material* material, float opacity);

private:
    struct Run {
        Ref<Texture> texture;
        size_t count = 0;
    };

    void Place(const SceneObject& object, float opacity);
    /// Maps the placed vertices, and each run's bounds, as the list would.
    void Map(const DrawList::ScreenMapping& mapping);

    Ref<Texture> _texture;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;

    std::vector<Vertex> _placed;
    std::vector<int> _indices;
    uint32_t _placedVersion = 0;
    float _placedOpacity = 1;

    /// Without a material the list stores the placed vertices as they land on the screen, which seldom changes.
    std::vector<Vertex> _mapped;
    std::vector<Rect> _mappedBounds;
    DrawList::ScreenMapping _mapping;
};

} // namespace engine
