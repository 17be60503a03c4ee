#pragma once

#include <vector>

#include "engine/ui/UiMesh.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// Turns the placed pieces of one text into quads: shadows first, then outlines, letters and sprites.
class TextPainter {
public:
    TextPainter(float fontSize, float slant, Color color, float spriteHeight)
        : _fontSize(fontSize), _slant(slant), _color(color), _spriteHeight(spriteHeight) {}

    /// `pen` is on the baseline.
    void Add(const TextLayout::Piece& piece, Vec2 pen);
    /// `material` may be null.
    void Paint(UiMesh& mesh, const FontMaterial* material) const;

private:
    struct Placed {
        const TextLayout::Piece* piece;
        Vec2 pen;
    };
    /// One pass over all the glyphs. Lengths are in em.
    struct Coat {
        bool fills = true;
        float outlineWidth = 0;
        Color outlineColor = kClear;
        Vec2 offset{};
    };

    void PaintGlyph(UiMesh& mesh, const Placed& placed, const Coat& coat) const;
    void PaintSprite(UiMesh& mesh, const Placed& placed) const;

    float _fontSize;
    float _slant;
    Color _color;
    float _spriteHeight;
    std::vector<Placed> _glyphs;
    std::vector<Placed> _sprites;
};

} // namespace engine
