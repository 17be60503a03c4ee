/*
 * Draws a sprite as one quad or as several patches, and measures the box it covers. Draw picks the
 * texture, places the area through the object's basis with flipped axes, and then takes one of two
 * ways: a simple sprite reuses its mapped quad while nothing it depends on has changed, and the
 * rest is built anew each time. A mask goes through the same drawing once it has announced itself
 * to the list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(SpriteRenderer, Renderer);
REGISTER_TYPE(SpriteMask, SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::LocalArea(const Sprite& shown) const {
    const Rect& own = shown.Area();
    // A sprite without width or height would make the divisions below fail.
    if (drawMode == SpriteDrawMode::Simple || own.width * own.height == 0) return own;
    // Scaling both corners keeps the pivot at the same relative place. A sprite from -1 to 1 with
    // a size of 6 is stretched by 3, to -3 to 3.
    const Vec2 stretch{size.x > 0 ? size.x / own.width : 1, size.y > 0 ? size.y / own.height : 1};
    return Rect::FromCorners(own.Min() * stretch, own.Max() * stretch);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Sprite* shown = sprite;
    if (!shown) return {Position(), Position()};
    const Rect area = LocalArea(*shown);
    const Mat3& basis = GetObject().Basis();
    // Adding the absolute axes gives the upright box around a turned rectangle: 2 by 1 turned by
    // 90 degrees becomes 1 by 2. The centre is flipped with the picture, as it need not be at the
    // pivot.
    return Bounds::Around(GetObject().TransformPoint({area.Center() * Flip(), 0}),
                          glm::abs(basis[0]) * area.width + glm::abs(basis[1]) * area.height);
}

void SpriteRenderer::Draw(DrawList& list) {
    const Sprite* shown = sprite;
    if (!shown || color.a <= 0) return;
    const Material& material = *GetMaterial();
    const bool isWhole = material.mainTexture;
    const Paint paint{isWhole ? material.mainTexture : shown->GetTexture(), &material};
    const auto placeOn = [&](const Rect& area) {
        const Mat3& basis = GetObject().Basis();
        // Flipping the axes and not the area mirrors the picture about its pivot.
        const Vec2 flip = Flip();
        return list.Snap({Position(), basis[0] * flip.x, basis[1] * flip.y}, area.Min());
    };

    if (drawMode == SpriteDrawMode::Simple && material.shader != Shader::BlobShadow) {
        const DrawnFrom from{.sprite = sprite.Id(),
                             .placement = GetObject().PlacementVersion(),
                             .color = color,
                             .flipX = flipX,
                             .flipY = flipY,
                             .isWhole = isWhole,
                             .grid = list.CurrentGrid()};
        // Whatever goes into MapPatch must also be in DrawnFrom, or a stale quad would be drawn.
        // The paint is passed afresh each time, so a change of material alone needs no new quad.
        if (!_drawn || from != _drawnFrom) {
            const Rect& area = shown->Area();
            _drawn = list.MapPatch({area, isWhole ? kWholeTexture : shown->Uv()}, placeOn(area), color);
            _drawnFrom = from;
        }
        return list.AddMappedQuad(paint, *_drawn);
    }

    const Rect area = LocalArea(*shown);
    const Placement2D placement = placeOn(area);
    // The material's texture is stretched over the area as one patch, even in the sliced and tiled
    // modes, because the sprite's borders do not apply to it.
    if (isWhole) return list.AddPatch(paint, {area, kWholeTexture}, placement, color);
    if (drawMode == SpriteDrawMode::Simple) return list.AddPatch(paint, {area, shown->Uv()}, placement, color);

    _patches.clear();
    if (drawMode == SpriteDrawMode::Sliced) {
        // One pixel of the sprite is this many units wide, so borders keep their natural size
        // however far the middle is stretched.
        shown->Slice(area, 1 / shown->PixelsPerUnit(), _patches);
    } else {
        shown->Tile(area, 1 / shown->PixelsPerUnit(), _patches);
    }
    for (const SpritePatch& patch : _patches) list.AddPatch(paint, patch, placement, color);
}

void SpriteMask::Draw(DrawList& list) {
    list.BeginSpriteMask();
    SpriteRenderer::Draw(list);
}

} // namespace engine
