/*
 * Turns a sprite, a texture or a plain colour into mesh patches over a rectangle. An image first
 * settles the area it covers, then has the sprite split that into patches for its draw mode, and
 * last cuts each patch to the fill amount. Straight fills crop rectangles, while turning fills
 * clip polygons against lines through the centre. Setters only mark the mesh or the layout dirty,
 * and the work waits for the next draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <vector>

#include "engine/types/Type.h"

namespace engine {
namespace {

/// A convex outline.
using Polygon = std::vector<Vec2>;

/// Keeps the side of the line through `point` that `inward` points to.
Polygon Cut(const Polygon& polygon, Vec2 point, Vec2 inward) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& from = polygon[i];
        const Vec2& to = polygon[(i + 1) % polygon.size()];
        // Depths are signed distances from the line, scaled by the length of `inward`; only their
        // signs and ratio matter, so it need not be a unit vector.
        const float fromDepth = glm::dot(from - point, inward);
        const float toDepth = glm::dot(to - point, inward);
        if (fromDepth >= 0) kept.push_back(from);
        // The edge crosses the line, so the crossing becomes a corner: depths 3 and -1 put it 3/4
        // of the way along. A corner right on the line has depth 0 and was kept above, and the
        // strict test avoids adding it twice.
        if (fromDepth * toDepth < 0) kept.push_back(LerpUnclamped(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

void AddPolygon(UiMesh& mesh, const Polygon& polygon, const SpritePatch& patch, Color32 color) {
    const auto vertex = [&](size_t i) {
        const Vec2 share = (polygon[i] - patch.area.Min()) / patch.area.Size();
        return Vertex{polygon[i], patch.uv.Min() + patch.uv.Size() * share, color};
    };
    // A fan around the first corner, which covers the outline only if that is convex. Fewer than
    // three corners add nothing.
    for (size_t i = 2; i < polygon.size(); ++i) mesh.AddTriangle(vertex(0), vertex(i - 1), vertex(i));
}

/// The part of an area that a straight fill has reached.
Rect FilledPart(Rect area, FillDirection direction, float amount) {
    const bool isUpright = direction == FillDirection::Up || direction == FillDirection::Down;
    // Left and Down grow from the far edge, so their start moves too: a quarter of a 200 wide area
    // filled to the left is its last 50.
    if (direction == FillDirection::Left) area.x += area.width * (1 - amount);
    if (direction == FillDirection::Down) area.y += area.height * (1 - amount);
    (isUpright ? area.height : area.width) *= amount;
    return area;
}

void AddCropped(UiMesh& mesh, const SpritePatch& patch, const Rect& window, Color32 color) {
    // Without an overlap, the corners below would change places and give an inside-out patch.
    if (!patch.area.Overlaps(window)) return;
    const Vec2 min = glm::max(patch.area.Min(), window.Min());
    const Vec2 max = glm::min(patch.area.Max(), window.Max());
    const auto uv = [&](Vec2 at) {
        return patch.uv.Min() + patch.uv.Size() * (at - patch.area.Min()) / patch.area.Size();
    };
    mesh.AddPatch({Rect::FromCorners(min, max), Rect::FromCorners(uv(min), uv(max))}, color);
}

} // namespace

REGISTER_TYPE(Image, Graphic);
REGISTER_TYPE(RawImage, Graphic);

void Image::Describe(Type<Image>& type) {
    type.Property("sprite", &Image::_sprite, &Image::SetSprite)
        .Property("drawMode", &Image::_drawMode, &Reshape<Image, &Image::_drawMode>)
        .Property("pixelSize", &Image::_pixelSize, &Reshape<Image, &Image::_pixelSize>)
        .Property("preserveAspect", &Image::_preserveAspect, &Reshape<Image, &Image::_preserveAspect>)
        .Property("fillDirection", &Image::_fillDirection, &Reshape<Image, &Image::_fillDirection>)
        .Property("fillAmount", &Image::_fillAmount, &Image::SetFillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetSprite(Ref<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = sprite;
    MarkDirty();
    MarkLayoutDirty();
}

void Image::SetNativeSize() {
    // NativeSize reads the sprite, so callers must check first that there is one.
    if (_sprite) GetRect().SetSize(NativeSize());
}

float Image::PreferredLength(Axis axis) {
    // Sliced and tiled sprites fit any length, so they just keep the one their rectangle has.
    return _sprite && _drawMode == SpriteDrawMode::Simple ? NativeSize()[axis] : Graphic::PreferredLength(axis);
}

Rect Image::CoveredArea(const Rect& area) {
    // A sprite with no pixels would divide by zero below.
    if (!_preserveAspect || !_sprite || _sprite->PixelSize().x * _sprite->PixelSize().y <= 0) return area;
    const Vec2 fit = area.Size() / _sprite->PixelSize();
    const Vec2 size = _sprite->PixelSize() * std::min(fit.x, fit.y);
    // The pivot shares out the spare room: a 100 by 50 sprite in a 400 by 100 area becomes 200 by
    // 100, and a centred pivot leaves 100 on either side.
    const Vec2 min = area.Min() + (area.Size() - size) * GetRect().Pivot();
    return Rect::FromCorners(min, min + size);
}

void Image::BuildMesh(UiMesh& mesh, const Rect& area) {
    if (_fillAmount <= 0 || area.width <= 0 || area.height <= 0) return;
    const Rect covered = CoveredArea(area);
    std::vector<SpritePatch> patches;
    if (!_sprite || _drawMode == SpriteDrawMode::Simple) {
        patches.push_back({covered, _sprite ? _sprite->Uv() : kWholeTexture});
    } else if (_drawMode == SpriteDrawMode::Sliced) {
        _sprite->Slice(covered, _pixelSize, patches);
    } else {
        _sprite->Tile(covered, _pixelSize, patches);
    }
    if (_sprite) mesh.SetTexture(_sprite->GetTexture());
    // The fill is measured over the whole covered area, so one edge runs through all patches
    // instead of each filling by itself.
    for (const SpritePatch& patch : patches) AddFilled(mesh, patch, covered);
}

void Image::AddFilled(UiMesh& mesh, const SpritePatch& patch, const Rect& whole) const {
    if (_fillAmount >= 1) return mesh.AddPatch(patch, GetColor());
    // Relies on the enum's order, with the straight directions before the turning ones.
    if (_fillDirection < FillDirection::Clockwise) {
        return AddCropped(mesh, patch, FilledPart(whole, _fillDirection, _fillAmount), GetColor());
    }
    // Each half of the dial is convex, so the hand can cut it like any other line.
    const Rect& area = patch.area;
    const Polygon corners{area.Min(), {area.x, area.Max().y}, area.Max(), {area.Max().x, area.y}};
    const float side = _fillDirection == FillDirection::Clockwise ? 1 : -1;
    const float angle = 2 * kPi * _fillAmount;
    // The hand points to (sin, cos) of the angle, mirrored for anticlockwise, and this is at right
    // angles to it, towards what it has passed. At a quarter clockwise it is (0, 1), which keeps
    // the upper part of the right half.
    const Vec2 behindHand{-std::cos(angle) * side, std::sin(angle)};
    const Polygon firstHalf = Cut(corners, whole.Center(), {side, 0});
    const bool isPastHalf = _fillAmount > 0.5f;
    if (isPastHalf) AddPolygon(mesh, firstHalf, patch, GetColor());
    // At three quarters, the first half is already added whole, and the hand cuts only the second.
    const Polygon swept = isPastHalf ? Cut(corners, whole.Center(), {-side, 0}) : firstHalf;
    AddPolygon(mesh, Cut(swept, whole.Center(), behindHand), patch, GetColor());
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Property("texture", &RawImage::_texture, &RawImage::SetTexture)
        .Property("sprite", &RawImage::_sprite, &Reshape<RawImage, &RawImage::_sprite>)
        .Property("uvRect", &RawImage::_uvRect, &RawImage::SetUvRect);
}

void RawImage::BuildMesh(UiMesh& mesh, const Rect& area) {
    // Its own texture comes first, and the sprite is asked only when that is empty.
    mesh.SetTexture(_texture || !_sprite ? _texture : _sprite->GetTexture());
    mesh.AddPatch({area, _uvRect}, GetColor());
}

} // namespace engine
