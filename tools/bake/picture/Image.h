#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Straight alpha. In a palette-indexed picture `r` is the index, and `a` is 0 for index 0 and 255 otherwise.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Whole pixels, from a picture's top left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory, top row first. It starts transparent.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    static Image FromPng(std::string_view bytes);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }

    /// The least area that holds every visible pixel; the first pixel if there is none.
    Area VisibleArea() const;
    Image Cropped(Area area) const;

    std::string ToPng() const;
    /// An 8-bit grey PNG of the red channel.
    std::string ToIndexedPng() const;

    bool operator==(const Image&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace bake
