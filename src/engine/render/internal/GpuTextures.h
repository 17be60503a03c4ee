#pragma once

#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace engine {

/// A new GL texture without pixels, left bound.
GLuint CreateGlTexture(TextureFilter filter, TextureWrap wrap);

/// The GL copies of the textures that have lately been drawn. All palettes are rows of one texture, so that a
/// change of palette does not end a batch.
class GpuTextures {
public:
    GpuTextures();

    /// Binds it to unit 0, uploading it first if it is new or has changed.
    void Bind(const Texture& texture);
    int PaletteRow(const Texture& palette);
    /// Frees what is gone, and what has been unused longest while there is too much.
    void EndFrame();

private:
    struct Copy {
        GLuint id = 0;
        uint32_t version = 0;
        size_t bytes = 0;
        int64_t lastUsed = 0;
    };
    struct Row {
        int index = 0;
        uint32_t version = 0;
    };
    using Copies = std::unordered_map<ObjectId, Copy>;

    static void Upload(const Texture& texture, Copy& copy);
    Copies::iterator Free(Copies::iterator copy);

    Copies _copies;
    std::unordered_map<ObjectId, Row> _rows;
    int64_t _frame = 0;
};

} // namespace engine
