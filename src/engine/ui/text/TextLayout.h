#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace engine {

/// A rich text that is measured once and can then be broken into lines of any width. Lengths are in em.
class TextLayout {
public:
    /// The same for every font, so that a change of language moves nothing.
    static constexpr float kAscent = 0.95f;
    static constexpr float kLineHeight = 1.2f;
    /// Half the height of a capital. Sprites are centred there, and slanted letters lean about it.
    static constexpr float kMiddle = 0.35f;

    struct Piece {
        Letter letter;
        Font::Glyph glyph{};
        Ref<Sprite> sprite{};
        /// With the kerning toward the next piece.
        float advance = 0;
        /// Room in a sprite's advance after its picture, beyond the margin that it has on both sides.
        float trailing = 0;
        bool mayBreakAfter = false;
    };
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        /// Without the blanks at its end.
        float width = 0;
    };
    struct Lines {
        std::vector<Line> lines;
        float width = 0;
        /// Some word was wider than a whole line.
        bool splitsWord = false;
    };

    /// `sprites` may be null; a sprite that is not there takes no room.
    void Measure(std::string_view richText, Font& font, const SpriteAsset* sprites);
    Lines Break(float width) const;

    const std::vector<Piece>& Pieces() const { return _pieces; }
    /// Where the pen is after a piece that starts at `pen`.
    static float After(const Piece& piece, float pen);

private:
    Line TakeLine(size_t begin, float width, bool& splitsWord) const;
    bool EndsParagraph(const Line& line) const;
    /// Where the line may end before its last piece.
    std::vector<size_t> BreaksWithin(const Line& line) const;
    float WidthOf(size_t begin, size_t end) const;
    void KeepCompany(Line& previous, Line& last, float width) const;

    std::vector<Piece> _pieces;
};

} // namespace engine
