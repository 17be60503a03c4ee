/*
 * Keeps GL copies of textures by object id, and uploads a texture again when its version differs
 * from the copy's. Bind works on unit 0, while PaletteRow writes to the palette texture on unit 1
 * and hands out row numbers that hold until EndFrame. EndFrame drops copies whose texture is gone,
 * trims towards the memory limit and advances the frame count that lastUsed refers to.
 */
#include "engine/render/internal/GpuTextures.h"

#include <algorithm>
#include <vector>

#include "engine/base/ContentError.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kPaletteColors = 256;
constexpr int kPaletteRows = 512;
constexpr size_t kMostBytesKept = size_t{64} << 20;

void Premultiply(std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const unsigned alpha = bytes[i + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where the
        // exact value is about 100.9.
        for (size_t channel = i; channel < i + 3; ++channel) bytes[channel] = (bytes[channel] * alpha + 127) / 255;
    }
}

/// A damaged picture is reported, and drawn as nothing.
std::vector<uint8_t> PixelsForGl(const Texture& texture) {
    try {
        std::vector<uint8_t> bytes = texture.Pixels();
        if (texture.Format() == TextureFormat::Rgba) Premultiply(bytes);
        return bytes;
    } catch (const ContentError& error) {
        Log::Write(LogLevel::Error, error.what());
        // Zeros are clear as color, pick the entry that PaletteRow clears as an index, and lie
        // outside the glyph as a distance.
        return std::vector<uint8_t>(static_cast<size_t>(texture.Size().x) * texture.Size().y * texture.BytesPerPixel());
    }
}

} // namespace

GLuint CreateGlTexture(TextureFilter filter, TextureWrap wrap) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, name, filter == TextureFilter::Smooth ? GL_LINEAR : GL_NEAREST);
    }
    for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, name, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return id;
}

GpuTextures::GpuTextures() {
    // Rows of single-byte pixels come without padding, which the default alignment of 4 would
    // expect at a width of 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glActiveTexture(GL_TEXTURE1);
    CreateGlTexture(TextureFilter::Nearest, TextureWrap::Clamp);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPaletteColors, kPaletteRows);
    glActiveTexture(GL_TEXTURE0);
}

void GpuTextures::Bind(const Texture& texture) {
    Copy& copy = _copies[texture.Id()];
    copy.lastUsed = _frame;
    // The upload writes to whatever texture is bound, so an outdated copy is bound first; a new
    // one is bound as it is created.
    if (copy.id != 0) glBindTexture(GL_TEXTURE_2D, copy.id);
    if (copy.id == 0 || copy.version != texture.Version()) Upload(texture, copy);
}

void GpuTextures::Upload(const Texture& texture, Copy& copy) {
    const Vec2i size = texture.Size();
    const bool hasColor = texture.BytesPerPixel() == 4;
    // Decoded before the GL copy is made: the decoder's working buffers, the pixels and the copy are never all held at
    // once, which in the first frame of a fight, uploading the sheets of every fighter, is the peak of memory.
    const std::vector<uint8_t> bytes = PixelsForGl(texture);
    if (copy.id == 0) {
        copy.id = CreateGlTexture(texture.Filter(), texture.Wrap());
        // This storage is fixed, so later versions under the same id must keep the size and
        // format.
        glTexStorage2D(GL_TEXTURE_2D, 1, hasColor ? GL_RGBA8 : GL_R8, size.x, size.y);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, hasColor ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    bytes.data());
    copy.version = texture.Version();
    copy.bytes = bytes.size();
}

int GpuTextures::PaletteRow(const Texture& palette) {
    const int next = std::min(static_cast<int>(_rows.size()), kPaletteRows - 1);
    const auto [found, isNew] = _rows.try_emplace(palette.Id(), Row{next});
    Row& row = found->second;
    if (!isNew && row.version == palette.Version()) return row.index;

    row.version = palette.Version();
    std::vector<uint8_t> colors = PixelsForGl(palette);
    colors.resize(size_t{kPaletteColors} * 4);
    // Entry 0 is clear whatever the palette says, and the entries that a short palette lacks are
    // clear too.
    std::fill_n(colors.begin(), 4, 0);
    glActiveTexture(GL_TEXTURE1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row.index, kPaletteColors, 1, GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
    // Bind and Upload work on the active unit and expect it to be 0.
    glActiveTexture(GL_TEXTURE0);
    return row.index;
}

void GpuTextures::EndFrame() {
    size_t total = 0;
    for (auto copy = _copies.begin(); copy != _copies.end();) {
        if (copy->first.IsAlive()) {
            total += copy++->second.bytes;
        } else {
            copy = Free(copy);
        }
    }
    if (total > kMostBytesKept) {
        // At most one copy goes here in each frame, and not one that this frame has drawn, so a
        // frame that needs more than the limit can have it.
        const auto oldest = std::ranges::min_element(_copies, {}, [](auto& copy) { return copy.second.lastUsed; });
        if (oldest->second.lastUsed < _frame) Free(oldest);
    }
    // Rows are dealt out anew only between frames, since uploaded vertices carry their numbers. At
    // least 256 rows are then free for new palettes.
    if (_rows.size() > kPaletteRows / 2) _rows.clear();
    ++_frame;
}

GpuTextures::Copies::iterator GpuTextures::Free(Copies::iterator copy) {
    glDeleteTextures(1, &copy->second.id);
    return _copies.erase(copy);
}

} // namespace engine
