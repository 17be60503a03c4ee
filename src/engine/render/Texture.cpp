/*
 * Holds pictures that come from a file or live in memory. For a file, Read learns only the size
 * and settles the format, and Pixels decodes it anew on each call; for one in memory, Create
 * allocates the bytes, Edit gives access to them and Pixels copies them. The version number tells
 * users when the bytes may have changed.
 */
#include "engine/render/Texture.h"

#include <fmt/format.h>
#include <stb_image.h>

#include "engine/assets/DataFolder.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Texture);

void Texture::Describe(Type<Texture>& type) {
    type.Field("image", &Texture::_image)
        .Field("filter", &Texture::_filter)
        .Field("wrap", &Texture::_wrap)
        .Field("palette", &Texture::_palette);
}

std::unique_ptr<Texture> Texture::Create(Vec2i size, TextureFormat format, TextureFilter filter) {
    auto texture = std::make_unique<Texture>();
    texture->_size = size;
    texture->_format = format;
    texture->_filter = filter;
    // The format must be set by now, since BytesPerPixel depends on it. The cast makes the product
    // a size_t from the first factor on.
    texture->_pixels.resize(static_cast<size_t>(size.x) * size.y * texture->BytesPerPixel());
    return texture;
}

void Texture::Read(const Node& node, const ReadContext& context) {
    Asset::Read(node, context);
    const Node& image = node.Require("image");
    if (!DataFolder::Get().Has(_image)) image.Fail(fmt::format("there is no picture '{}'", _image));
    // This reads the picture's header without decoding its pixels.
    if (!stbi_info(DataFolder::Get().Locate(_image).c_str(), &_size.x, &_size.y, nullptr)) {
        image.Fail(fmt::format("'{}' is not a picture", _image));
    }
    if (std::max(_size.x, _size.y) > kLongestSide) {
        image.Fail(fmt::format("'{}' is more than {} pixels wide or high", _image, kLongestSide));
    }
    if (!_palette) return;
    // The colours are looked up once, so a palette must not be indexed itself.
    if (_palette->Palette()) node["palette"].Fail("a palette cannot have a palette itself");
    _format = TextureFormat::Indexed;
    // Blending two indices would give an unrelated colour.
    _filter = TextureFilter::Nearest;
}

std::span<uint8_t> Texture::Edit() {
    // The version rises when the span is handed out, not when it is written to, so each round of
    // changes needs its own call.
    ++_version;
    return _pixels;
}

std::vector<uint8_t> Texture::Pixels() const {
    if (_image.empty()) return _pixels;
    Vec2i size;
    // The decoder converts to the number of channels asked for: four for colours, one for indices.
    // The pointer frees the result even when the check below throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(DataFolder::Get().Locate(_image).c_str(), &size.x, &size.y, nullptr, BytesPerPixel()),
        stbi_image_free);
    // The size must still be the one that Read found, as callers lay out the bytes by Size.
    if (!decoded || size != _size) Source()["image"].Fail(fmt::format("the picture '{}' is damaged", _image));
    return {decoded.get(), decoded.get() + static_cast<size_t>(size.x) * size.y * BytesPerPixel()};
}

// Decodes the picture and drops the result, so that a damaged file is reported here and not when
// it is first drawn.
void Texture::Check() {
    // One that failed to load has been reported already.
    if (_size != Vec2i()) Pixels();
}

} // namespace engine
