#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/base/Lists.h"
#include "engine/ui/internal/Typeface.h"

namespace engine {
namespace {

constexpr float kTabStops = 4;
constexpr float kSpriteGap = 0.16f;
/// More room after a button's picture that is followed at once by the word it labels, so that the two read as a pair
/// rather than as one blot.
constexpr float kLabelGap = 0.12f;
/// So that a text fits the very width that it asked for.
constexpr float kRounding = 1e-3f;

/// Stops and commas, brackets and quotes of any script: they belong to the picture before them, not to a word.
bool IsPunctuation(char32_t code) {
    if (code < 0x80) return std::ispunct(static_cast<int>(code)) != 0;
    return (code >= 0xA1 && code <= 0xBF) || (code >= 0x2000 && code <= 0x206F) || (code >= 0x3000 && code <= 0x303F) ||
           (code >= 0xFF01 && code <= 0xFF0F) || (code >= 0xFF1A && code <= 0xFF20);
}

} // namespace

void TextLayout::Measure(std::string_view richText, Font& font, const SpriteAsset* sprites) {
    const std::vector<Letter> letters = ParseRichText(richText);
    const std::vector<bool> breaks = FindLineBreaks(letters);
    _pieces.clear();
    for (size_t i = 0; i < letters.size(); ++i) {
        Piece piece{.letter = letters[i], .mayBreakAfter = breaks[i]};
        if (piece.letter.HasGlyph()) {
            piece.glyph = font.Find(piece.letter.code);
            piece.advance = piece.glyph.advance;
            if (i > 0 && _pieces.back().sprite && !piece.letter.IsBlank() && !IsPunctuation(piece.letter.code)) {
                _pieces.back().advance += kLabelGap;
                _pieces.back().trailing += kLabelGap;
            }
            if (i > 0 && _pieces.back().glyph.face == piece.glyph.face) {
                _pieces.back().advance +=
                    piece.glyph.face->Kerning(_pieces.back().glyph.index, piece.glyph.index) * piece.glyph.scale;
            }
        } else if (sprites && HasIndex(sprites->sprites, piece.letter.sprite)) {
            piece.sprite = sprites->sprites[piece.letter.sprite];
            const Vec2 pixels = piece.sprite ? piece.sprite->PixelSize() : Vec2();
            // Slanted letters lean over the middle: the top of the one before and the foot of the one after
            // would reach into the picture.
            const float lean = 2 * font.Slant() * kMiddle;
            piece.advance = sprites->height * pixels.x / std::max(pixels.y, 1.0f) + kSpriteGap + lean;
        }
        _pieces.push_back(piece);
    }
}

float TextLayout::After(const Piece& piece, float pen) {
    return piece.letter.code == U'\t' ? (std::floor(pen / kTabStops) + 1) * kTabStops : pen + piece.advance;
}

TextLayout::Lines TextLayout::Break(float width) const {
    Lines result;
    for (size_t begin = 0; begin < _pieces.size(); begin = result.lines.back().end) {
        result.lines.push_back(TakeLine(begin, width + kRounding, result.splitsWord));
    }
    for (size_t i = 1; i < result.lines.size(); ++i) {
        if (EndsParagraph(result.lines[i]) && !EndsParagraph(result.lines[i - 1]))
            KeepCompany(result.lines[i - 1], result.lines[i], width + kRounding);
    }
    for (const Line& line : result.lines) result.width = std::max(result.width, line.width);
    return result;
}

bool TextLayout::EndsParagraph(const Line& line) const {
    return line.end == _pieces.size() || _pieces[line.end - 1].letter.code == U'\n';
}

std::vector<size_t> TextLayout::BreaksWithin(const Line& line) const {
    std::vector<size_t> ends;
    std::optional<size_t> open;
    for (size_t i = line.begin; i < line.end; ++i) {
        if (!_pieces[i].letter.IsBlank() && open) ends.push_back(*std::exchange(open, std::nullopt));
        if (_pieces[i].mayBreakAfter) open = i + 1;
    }
    return ends;
}

float TextLayout::WidthOf(size_t begin, size_t end) const {
    float pen = 0;
    float width = 0;
    for (size_t i = begin; i < end; ++i) {
        pen = After(_pieces[i], pen);
        if (!_pieces[i].letter.IsBlank()) width = pen;
    }
    return width;
}

void TextLayout::KeepCompany(Line& previous, Line& last, float width) const {
    // A paragraph's last word, or a lone character in a script without spaces, takes the one before it along, as long
    // as that leaves more than one on the line above and both still fit.
    if (!BreaksWithin(last).empty()) return;
    const std::vector<size_t> above = BreaksWithin({previous.begin, last.begin});
    if (above.size() < 2) return;
    const size_t begin = above.back();
    const float joined = WidthOf(begin, last.end);
    if (joined > width) return;
    previous = {previous.begin, begin, WidthOf(previous.begin, begin)};
    last = {begin, last.end, joined};
}

TextLayout::Line TextLayout::TakeLine(size_t begin, float width, bool& splitsWord) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < _pieces.size()) {
        const Piece& piece = _pieces[line.end];
        pen = After(piece, pen);
        if (!piece.letter.IsBlank()) {
            if (pen > width && line.end > begin) {
                splitsWord |= !atLastBreak;
                return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        ++line.end;
        if (piece.letter.code == U'\n') break;
        if (piece.mayBreakAfter) atLastBreak = line;
    }
    return line;
}

} // namespace engine
