#pragma once

#include <span>
#include <vector>

#include "engine/render/Rendering.h"
#include "engine/render/internal/Batcher.h"
#include "engine/render/internal/GpuTextures.h"
#include "engine/render/internal/Programs.h"

namespace engine {

/// Hands draw lists over to GL. Its GL objects go with the context.
///
/// Where a pixel of art is not a whole number of screen pixels, the world is first drawn at the next smaller whole
/// multiple, and that picture is stretched. So all pixels of art look equally wide, and tiles meet without seams.
class GpuPainter {
public:
    GpuPainter();

    /// Returns the number of draw calls.
    int Draw(std::span<const DrawList> lists, Vec2i screenSize);
    Screenshot ReadBack() const;

private:
    /// A framebuffer, and the screen pixels that it stands for.
    struct Target {
        GLuint framebuffer = 0;
        Vec2i size;
        Rect area;
    };
    using Groups = std::span<const DrawList::Group>;

    void DrawOne(const DrawList& list);
    void UploadVertices(const DrawList& list);
    void DrawGroups(const DrawList& list, Groups groups, const Target& target, Groups spriteMasks);
    void DrawBatches(const DrawList& list, Groups groups, const Target& target);
    void DrawStretched(const DrawList& list, Groups groups, Groups spriteMasks, Color background);
    void FitCells(const DrawView& view);
    void FillViewport(const DrawView& view);

    Programs _programs;
    GpuTextures _textures;
    Batcher _batcher;
    std::vector<Vertex> _vertices;
    Target _screen;
    Target _cells;
    GLuint _cellsTexture = 0;
    GLuint _cellsStencil = 0;
    int _drawCalls = 0;
};

} // namespace engine
