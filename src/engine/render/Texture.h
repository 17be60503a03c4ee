#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace engine {

enum class TextureFormat : uint8_t {
    /// Four bytes a pixel, with straight alpha.
    Rgba,
    /// Four bytes a pixel, every alpha 255; cheaper to hand over, for movies.
    Opaque,
    /// One byte a pixel: a place in a palette, of which 0 is transparent.
    Indexed,
    /// One byte a pixel: the signed distance to a glyph's edge, rising inward by 1/16 a pixel. See Vertex::edges.
    Distance,
};
enum class TextureFilter : uint8_t { Nearest, Smooth };
enum class TextureWrap : uint8_t { Clamp, Repeat };

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

/// A picture from a PNG file or from memory. Its rows run from the top down, while texture coordinates start at the
/// lower left. A file is decoded only when it is really drawn.
class Texture : public Asset {
public:
    static void Describe(Type<Texture>& type);

    Texture() = default;

    /// A texture in memory with every byte 0. Fill it through Edit.
    static std::unique_ptr<Texture> Create(Vec2i size, TextureFormat format,
                                           TextureFilter filter = TextureFilter::Smooth);

    Vec2i Size() const { return _size; }
    TextureFormat Format() const { return _format; }
    TextureFilter Filter() const { return _filter; }
    TextureWrap Wrap() const { return _wrap; }
    int BytesPerPixel() const { return _format == TextureFormat::Rgba || _format == TextureFormat::Opaque ? 4 : 1; }
    /// The colours of an indexed texture, unless a material brings others.
    Ref<Texture> Palette() const { return _palette; }

    /// The pixels of a texture in memory, to be changed before the frame is drawn.
    std::span<uint8_t> Edit();
    /// Goes up with every Edit.
    uint32_t Version() const { return _version; }
    /// A copy of the pixels. Throws a ContentError for a damaged file.
    virtual std::vector<uint8_t> Pixels() const;

    void Check() override;

protected:
    /// The most that phones can be trusted with.
    static constexpr int kLongestSide = 4096;

    /// For a subclass that makes its own Pixels, and calls MarkChanged when they would differ.
    Texture(Vec2i size, TextureFormat format, TextureFilter filter) : _size(size), _format(format), _filter(filter) {}
    void MarkChanged() { ++_version; }

    void Read(const Node& node, const ReadContext& context) override;

private:
    std::string _image;
    Ref<Texture> _palette;
    std::vector<uint8_t> _pixels;
    Vec2i _size;
    uint32_t _version = 0;
    TextureFormat _format = TextureFormat::Rgba;
    TextureFilter _filter = TextureFilter::Nearest;
    TextureWrap _wrap = TextureWrap::Clamp;
};

} // namespace engine
