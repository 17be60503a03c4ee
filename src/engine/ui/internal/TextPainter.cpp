/*
 * Collects the visible pieces of a text with their pen positions, then writes them to a mesh as
 * textured quads. Paint goes over all the glyphs once per coat, so that no letter's shadow covers
 * a neighbour. The collected entries point at the caller's pieces, which must stay unchanged until
 * Paint is done.
 */
#include "engine/ui/internal/TextPainter.h"

#include <algorithm>

#include "engine/ui/Alignment.h"
#include "engine/ui/internal/Typeface.h"

namespace engine {
namespace {

constexpr float kMiddle = TextLayout::kMiddle;
/// Levels of the distance field: one that it never reaches, and the least that still has a smooth edge.
constexpr float kNowhere = 2;
constexpr float kOutermost = 0.06f;

/// The field's level at some distance outside a glyph's edge.
float LevelAt(float distance, const Font::Glyph& glyph) {
    // By this formula the level is 0.5 on the edge and 0 at kReach. With scale 1 and weight 0, an
    // outline of 0.14 em gives 0.5 - 0.14 * 3 = 0.08, still above the floor.
    return std::max(0.5f - (distance + glyph.weight) / (2 * GlyphPicture::kReach * glyph.scale), kOutermost);
}

} // namespace

void TextPainter::Add(const TextLayout::Piece& piece, Vec2 pen) {
    if (piece.sprite) _sprites.push_back({&piece, pen});
    if (piece.glyph.face && !piece.letter.IsBlank()) _glyphs.push_back({&piece, pen});
}

void TextPainter::Paint(UiMesh& mesh, const FontMaterial* material) const {
    const auto paintGlyphs = [&](const Coat& coat) {
        for (const Placed& placed : _glyphs) PaintGlyph(mesh, placed, coat);
    };
    if (material && material->shadowOffset != Vec2()) {
        // A shadow is the outline pass without a fill, moved by the offset, so it grows with the
        // outline.
        paintGlyphs({false, material->outlineWidth, material->shadowColor, material->shadowOffset});
    }
    // The letters go on once more afterwards, since each outline has bitten into the letter before it.
    if (material && material->outlineWidth > 0) paintGlyphs({true, material->outlineWidth, material->outlineColor});
    paintGlyphs({});
    for (const Placed& placed : _sprites) PaintSprite(mesh, placed);
}

void TextPainter::PaintGlyph(UiMesh& mesh, const Placed& placed, const Coat& coat) const {
    const Font::Glyph& glyph = placed.piece->glyph;
    const GlyphPicture& picture = glyph.face->Picture(glyph.index);
    if (!picture.texture) return;
    // Alpha 1 keeps the text's alpha from counting twice: at 0.5, an untagged letter gets 1 * 0.5,
    // not 0.25.
    Color color = placed.piece->letter.color.value_or(_color.WithAlpha(1));
    color.a *= _color.a;

    const Color32 outlineColor = coat.outlineColor.WithAlpha(coat.outlineColor.a * color.a);
    const Vec2 edges{coat.fills ? LevelAt(0, glyph) : kNowhere, LevelAt(coat.outlineWidth, glyph)};
    const auto corner = [&](Alignment which) {
        const auto& [area, uv] = picture.patch;
        Vec2 point = (area.Min() + area.Size() * PointOf(which)) * glyph.scale;
        // The advance holds the weight twice, so the letter moves right by one of them. Points at
        // kMiddle stay put under the slant.
        point.x += glyph.weight + (point.y - kMiddle) * _slant;
        return Vertex{placed.pen + (point + coat.offset) * _fontSize, uv.Min() + uv.Size() * PointOf(which), color,
                      outlineColor, edges};
    };
    mesh.SetTexture(picture.texture);
    mesh.AddQuad({corner(Alignment::TopLeft), corner(Alignment::TopRight), corner(Alignment::BottomRight),
                  corner(Alignment::BottomLeft)});
}

void TextPainter::PaintSprite(UiMesh& mesh, const Placed& placed) const {
    const Sprite& sprite = *placed.piece->sprite;
    // The bound of 1 keeps an empty picture from dividing by zero.
    const Vec2 size = sprite.PixelSize() * (_spriteHeight * _fontSize / std::max(sprite.PixelSize().y, 1.0f));
    const Vec2 center = placed.pen + Vec2((placed.piece->advance - placed.piece->trailing) / 2, kMiddle) * _fontSize;
    const auto corner = [&](Alignment which) {
        return Vertex{center + size * (PointOf(which) - 0.5f), sprite.Uv().Min() + sprite.Uv().Size() * PointOf(which),
                      kWhite.WithAlpha(_color.a)};
    };
    mesh.SetTexture(sprite.GetTexture());
    mesh.AddQuad({corner(Alignment::TopLeft), corner(Alignment::TopRight), corner(Alignment::BottomRight),
                  corner(Alignment::BottomLeft)});
}

} // namespace engine
