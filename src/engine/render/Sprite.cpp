/*
 * Works out where a sprite lies in its texture and in the world, and cuts it into patches for
 * stretched or repeated drawing. Read derives the texture coordinates and the area once from the
 * rect, pivot and scale; the other methods build on these. Slice and Tile append to the caller's
 * list and never clear it.
 */
#include "engine/render/Sprite.h"

#include "engine/types/Type.h"

namespace engine {
namespace {

constexpr float kMostTilesAlongASide = 256;

/// The four lines that cut a length into two borders and a middle. Borders that do not fit shrink alike.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 8 and 12 in a length of 10 give a fit of 0.5, so they become 4 and 6 and the
    // middle vanishes. The test for borders above 0 keeps the division from meeting a zero.
    const float fit = borders > length && borders > 0 ? length / borders : 1;
    return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

} // namespace

REGISTER_TYPE(Sprite);

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::_texture)
        .Field("rect", &Sprite::_rect)
        .Field("pivot", &Sprite::_pivot)
        .Field("border", &Sprite::_border)
        .Field("pixelsPerUnit", &Sprite::_pixelsPerUnit)
        .Field("anchors", &Sprite::_anchors);
}

void Sprite::Read(const Node& node, const ReadContext& context) {
    Asset::Read(node, context);
    if (!_texture) node.Fail("a sprite needs a texture");
    if (_pixelsPerUnit <= 0) node.Fail("pixelsPerUnit must be above 0");
    const Vec2 page = _texture->Size();
    // The rect must be settled before the pivot, whose default is the rect's middle.
    if (!node.Has("rect")) _rect = Rect::FromCorners({}, page);
    if (!node.Has("pivot")) _pivot = _rect.Size() / 2.0f;
    // The smallest of position, size and the margins left to the far edges; one negative value is
    // enough to refuse the rect.
    if (std::min({_rect.x, _rect.y, _rect.width, _rect.height, page.x - _rect.Max().x, page.y - _rect.Max().y}) < 0) {
        node.Fail("the rect of '" + Name() + "' lies outside its texture");
    }
    // TextureRect turns the rect over, since content counts from the top and coordinates from the
    // bottom. In a texture 64 high, a rect at y 8 with height 16 starts at 64 - 24 = 40, so v runs
    // from 0.625 to 0.875.
    _uv = Rect::FromCorners(TextureRect().Min() / page, TextureRect().Max() / page);
    // A 32 by 32 sprite with its pivot at (16, 0) and 32 pixels to a unit covers (-0.5, 0) to
    // (0.5, 1).
    _area = Rect::FromCorners(-_pivot / _pixelsPerUnit, (_rect.Size() - _pivot) / _pixelsPerUnit);
}

Rect Sprite::TextureRect() const {
    return {_rect.x, static_cast<float>(_texture->Size().y) - _rect.Max().y, _rect.width, _rect.height};
}

std::array<Vec2, 4> Sprite::Outline() const {
    return {_area.Min(), {_area.Max().x, _area.y}, _area.Max(), {_area.x, _area.Max().y}};
}

std::optional<Sprite::Anchor> Sprite::FindAnchor(std::string_view name) const {
    const auto found = _anchors.find(name);
    if (found == _anchors.end()) return std::nullopt;
    // An anchor's x and y are pixels from the same corner as the pivot, and its z is the turn in
    // degrees.
    return Anchor{(Vec2(found->second) - _pivot) / _pixelsPerUnit, found->second.z};
}

void Sprite::Slice(const Rect& area, float pixelSize, std::vector<SpritePatch>& patches) const {
    const Vec2 texel = 1.0f / Vec2(_texture->Size());
    const auto x = Cuts(area.x, area.width, _border.x * pixelSize, _border.z * pixelSize);
    const auto y = Cuts(area.y, area.height, _border.y * pixelSize, _border.w * pixelSize);
    // The same borders are cut here in texture coordinates. When the area is too small for them,
    // only the cuts in the area shrink, so the border pictures are squeezed, not cropped.
    const auto u = Cuts(_uv.x, _uv.width, _border.x * texel.x, _border.z * texel.x);
    const auto v = Cuts(_uv.y, _uv.height, _border.y * texel.y, _border.w * texel.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Skips empty strips: a sprite without borders yields just the middle patch.
            if (x[column + 1] <= x[column] || y[row + 1] <= y[row]) continue;
            patches.push_back({Rect::FromCorners({x[column], y[row]}, {x[column + 1], y[row + 1]}),
                               Rect::FromCorners({u[column], v[row]}, {u[column + 1], v[row + 1]})});
        }
    }
}

void Sprite::Tile(const Rect& area, float pixelSize, std::vector<SpritePatch>& patches) const {
    const Vec2 tile = PixelSize() * pixelSize;
    if (tile.x <= 0 || tile.y <= 0) return;
    // A part of a tile counts as a whole one, so 2.5 tiles give 3. The limit bounds the patches
    // from a tiny tile or a huge area, and a negative size gives none.
    const Vec2i count = glm::ceil(glm::clamp(area.Size() / tile, 0.0f, kMostTilesAlongASide));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 min = area.Min() + tile * Vec2(column, row);
            // A tile's far edge is computed just like the near edge of the next, so no gap opens
            // between them. The last one is clipped to the area.
            const Vec2 max = glm::min(area.Min() + tile * Vec2(column + 1, row + 1), area.Max());
            // The picture is clipped in the same proportion: a tile cut to half its width shows
            // its left half at full scale.
            patches.push_back({Rect::FromCorners(min, max),
                               Rect::FromCorners(_uv.Min(), _uv.Min() + _uv.Size() * (max - min) / tile)});
        }
    }
}

} // namespace engine
