/*
 * Turns polygons into hard-edged pixels and combines sheets of them. Painting goes through Set,
 * which drops pixels outside the fixed area and widens the painted box. ForEach walks that box, so
 * shading, covering and outlining rely on Set keeping it up to date. A pixel holds a stuff and a
 * tone instead of a colour, which lets a step change one and keep the other.
 */
#include "bake/puppets/Cel.h"

#include <algorithm>
#include <array>

namespace bake {
namespace {

using engine::Vec2;
using engine::Vec2i;

constexpr std::array<Vec2i, 4> kNeighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
// With y up, the shadow falls two pixels below whatever casts it.
constexpr Vec2i kCastShadow{0, -2};

PixelBox BoxAround(std::span<const Contour> contours) {
    PixelBox box;
    for (const Contour& contour : contours) {
        for (const Vec2& point : contour) box.Include(glm::floor(point));
    }
    return box;
}

} // namespace

void PixelBox::Include(Vec2i pixel) {
    if (IsEmpty()) min = max = pixel;
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
}

Cel::Cel(PixelBox area) : _area(area) {
    // Both corners count as inside, so the empty box, from 1 to 0, gives 0 - 1 + 1 = 0 pixels a
    // side.
    const Vec2i size = area.max - area.min + 1;
    _pixels.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
}

Cel Cel::Filled(std::span<const Contour> contours, Paint paint) {
    Cel cel(BoxAround(contours));
    // Contours are filled one by one, so where they overlap they unite instead of cutting holes.
    for (const Contour& contour : contours) cel.Fill(contour, paint);
    return cel;
}

void Cel::Fill(const Contour& contour, Paint paint) {
    std::vector<float> crossings;
    const PixelBox box = BoxAround({&contour, 1});
    for (int y = box.min.y; y <= box.max.y; ++y) {
        const float middle = static_cast<float>(y) + 0.5f;
        crossings.clear();
        Vec2 from = contour.back();
        for (const Vec2& to : contour) {
            // An end exactly on the line counts as above it. A corner there is then not counted
            // twice by its two edges, and the crossings of a closed polygon come in pairs.
            if ((from.y < middle) != (to.y < middle)) {
                crossings.push_back(engine::Lerp(from.x, to.x, engine::InverseLerp(from.y, to.y, middle)));
            }
            from = to;
        }
        std::ranges::sort(crossings);
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is painted if its middle lies in the span: crossings at 1.2 and 3.6 paint 1,
            // 2 and 3, while 1.6 to 2.4 paints nothing.
            const int end = engine::CeilToInt(crossings[i + 1] - 0.5f);
            for (int x = engine::CeilToInt(crossings[i] - 0.5f); x < end; ++x) Set({x, y}, paint);
        }
    }
}

std::optional<size_t> Cel::IndexOf(Vec2i pixel) const {
    if (pixel.x < _area.min.x || pixel.x > _area.max.x || pixel.y < _area.min.y || pixel.y > _area.max.y) return {};
    return (pixel.y - _area.min.y) * (_area.max.x - _area.min.x + 1) + pixel.x - _area.min.x;
}

std::optional<Paint> Cel::At(Vec2i pixel) const {
    const auto index = IndexOf(pixel);
    return index ? _pixels[*index] : std::nullopt;
}

void Cel::Set(Vec2i pixel, Paint paint) {
    if (const auto index = IndexOf(pixel)) {
        _pixels[*index] = paint;
        _painted.Include(pixel);
    }
}

Cel Cel::Moved(Vec2i offset) const {
    Cel moved = *this;
    // Pixels are stored relative to the corner of the area, so shifting the boxes shifts the
    // paint.
    moved._area = {_area.min + offset, _area.max + offset};
    if (!_painted.IsEmpty()) moved._painted = {_painted.min + offset, _painted.max + offset};
    return moved;
}

void Cel::Shade(int depth) {
    ForEach([&](Vec2i pixel, Paint paint) {
        // A gap to the lower left gives shadow and is tested first, so on thin parts shadow beats
        // light.
        if (!At(pixel + Vec2i{-depth, -1})) {
            Set(pixel, {paint.stuff, Tone::Shade});
        } else if (!At(pixel + Vec2i{1, 1})) {
            Set(pixel, {paint.stuff, Tone::Light});
        }
    });
}

void Cel::Cover(const Cel& top) {
    top.ForEach([&](Vec2i pixel, Paint paint) { Set(pixel, paint); });
}

void Cel::Inlay(const Cel& top, bool flat) {
    top.ForEach([&](Vec2i pixel, Paint paint) {
        if (const auto under = At(pixel)) Set(pixel, {paint.stuff, flat ? paint.tone : under->tone});
    });
}

void Cel::Underline(const Cel& top, Vec2 seam, float seamRadius) {
    top.ForEach([&](Vec2i pixel, Paint paint) {
        const auto darken = [&](Vec2i target, Tone tone) {
            const auto under = At(target);
            // Tones are ordered from dark to light, so this can darken a pixel but not turn a line
            // back into shadow.
            if (!under || under->tone <= tone || top.At(target)) return;
            if (under->stuff == paint.stuff && glm::distance(Vec2(target), seam) < seamRadius) return;
            Set(target, {tone == Tone::Line ? paint.stuff : under->stuff, tone});
        };
        for (const Vec2i& step : kNeighbours) darken(pixel + step, Tone::Line);
        darken(pixel + kCastShadow, Tone::Shade);
    });
}

void Cel::Outline() {
    // Collected first, because ink set during the walk would count as paint and be given a rim of
    // its own.
    std::vector<Vec2i> rim;
    ForEach([&](Vec2i pixel, Paint) {
        for (const Vec2i& step : kNeighbours) {
            if (!At(pixel + step)) rim.push_back(pixel + step);
        }
    });
    for (const Vec2i& pixel : rim) Set(pixel, {Stuff::Ink});
}

} // namespace bake
