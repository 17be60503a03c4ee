/*
 * Holds pictures as tightly packed rows of four-byte pixels and converts them from and to PNG with
 * stb. That layout lets whole buffers pass to and from the library without rearranging. Failures
 * in decoding or encoding are thrown as runtime errors.
 */
#include "bake/picture/Image.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace bake {
namespace {

std::string EncodePng(const void* pixels, int width, int height, int channels) {
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, channels, pixels, width * channels)) {
        throw std::runtime_error("cannot encode a PNG");
    }
    return png;
}

} // namespace

// Widening before the multiplication keeps the pixel count from overflowing an int.
Image::Image(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

Image Image::FromPng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // Asking for four channels makes stb expand grey or opaque files too, so its bytes line up
    // with Pixel. The pointer frees them even if a later line throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, sizeof(Pixel)),
        stbi_image_free);
    if (!pixels) throw std::runtime_error("cannot decode a PNG");
    Image image(width, height);
    std::memcpy(image._pixels.data(), pixels.get(), image._pixels.size() * sizeof(Pixel));
    return image;
}

// Right and bottom are exclusive, so a single visible pixel at (3, 5) gives {3, 5, 1, 1}. Any
// visible pixel makes right at least 1, which is why 0 can stand for none.
Area Image::VisibleArea() const {
    int left = _width;
    int top = _height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Area{0, 0, 1, 1} : Area{left, top, right - left, bottom - top};
}

// The area must lie within the picture, because At does not check its bounds.
Image Image::Cropped(Area area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &part.At(0, y));
    return part;
}

std::string Image::ToPng() const {
    return EncodePng(_pixels.data(), _width, _height, sizeof(Pixel));
}

// Green, blue and alpha are dropped, so this suits only pictures whose red channel holds palette
// indices.
std::string Image::ToIndexedPng() const {
    std::vector<uint8_t> indices(_pixels.size());
    std::ranges::transform(_pixels, indices.begin(), &Pixel::r);
    return EncodePng(indices.data(), _width, _height, 1);
}

} // namespace bake
