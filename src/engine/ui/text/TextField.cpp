/*
 * Fits a text into its room and builds its mesh. Measured() turns the text into pieces once,
 * FitAt() breaks these into lines at some font size, and Fitted() picks the size and caches the
 * result; drawing, Lines() and Faults() start from it. Lines refer to pieces by index, so the
 * layout and the fit must be dropped together, as ForgetMeasures() does.
 */
#include "engine/ui/text/TextField.h"

#include <fmt/format.h>

#include "engine/base/Unicode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/internal/TextPainter.h"

namespace engine {
namespace {

// Each step halves the gap between the sizes, so 7 leave 1/128 of it: from 10 to 42, a quarter.
constexpr int kShrinkSteps = 7;
constexpr float kSmallestFontSize = 1e-3f;
/// In em: lines have that much air above and below their letters.
constexpr Vec2 kHarmlessOverflow{0.01f, 0.2f};

} // namespace

void TextField::SetText(std::string_view text) {
    // Comes before the comparison, so that setting the same text again also shows all of it.
    SetVisibleLetters(INT_MAX);
    if (_text == text) return;
    _text = text;
    ForgetMeasures();
}

void TextField::ForgetMeasures() {
    _measured = false;
    _fit = {};
    OnTextChanged(true);
}

const TextLayout& TextField::Measured() {
    // Set first, so that a damaged font is reported once.
    if (std::exchange(_measured, true)) return _layout;
    _layout = {};
    if (const Ref<Font> font = _text.empty() ? nullptr : GetFont()) _layout.Measure(_text, *font, _spriteAsset);
    return _layout;
}

TextField::Fit TextField::FitAt(float fontSize, Vec2 room) {
    fontSize = std::max(fontSize, kSmallestFontSize);
    // Break works in em: a room 200 wide at size 20 is 10 em.
    return {room, fontSize, Measured().Break(_wrap ? room.x / fontSize : INFINITY)};
}

Vec2 TextField::SizeOf(const Fit& fit) const {
    const auto count = static_cast<float>(fit.lines.lines.size());
    // The spacing counts between lines only: 3 lines at 1.5 take 1 + 2 * 1.5 = 4 line heights.
    const float height = count == 0 ? 0 : TextLayout::kLineHeight * (1 + (count - 1) * _lineSpacing);
    return Vec2(fit.lines.width, height) * fit.fontSize;
}

bool TextField::Overflows(const Fit& fit) const {
    // At size 20 the text may exceed its room by 0.2 in width and 4 in height.
    const Vec2 excess = SizeOf(fit) - fit.room - kHarmlessOverflow * fit.fontSize;
    return !fit.lines.lines.empty() && (excess.x > 0 || excess.y > 0);
}

const TextField::Fit& TextField::Fitted() {
    const Vec2 room = Room();
    // Only the room is compared, so a change of anything else that matters here has to clear _fit.
    if (_fit.room == room) return _fit;
    const auto isGood = [this](const Fit& fit) { return !fit.lines.splitsWord && !Overflows(fit); };
    _fit = FitAt(_fontSize, room);
    if (_minFontSize <= 0 || _minFontSize >= _fontSize || isGood(_fit)) return _fit;

    // The smallest size stands even if it is not good; from here on _fit is replaced only by
    // larger sizes that are.
    _fit = FitAt(_minFontSize, room);
    float tooLarge = _fontSize;
    for (int step = 0; step < kShrinkSteps; ++step) {
        Fit halfway = FitAt((_fit.fontSize + tooLarge) / 2, room);
        if (isGood(halfway)) {
            _fit = std::move(halfway);
        } else {
            tooLarge = halfway.fontSize;
        }
    }
    return _fit;
}

float TextField::NaturalLength(Axis axis) {
    // The height is asked for at the present width, since wrapping decides the number of lines;
    // the width is asked for without a limit.
    return SizeOf(FitAt(_fontSize, {axis == kHorizontal ? INFINITY : Room().x, INFINITY}))[axis];
}

void TextField::BuildTextMesh(UiMesh& mesh, const Rect& area) {
    const Fit& fit = Fitted();
    if (fit.lines.lines.empty()) return;
    TextPainter painter(fit.fontSize, GetFont()->Slant(), GetColor(), _spriteAsset ? _spriteAsset->height : 0);
    const Vec2 share = PointOf(_alignment);
    // With 100 of height, 40 of text and a share of 0.5, the text's top lies 30 below the area's.
    float baseline = area.Max().y - (area.height - SizeOf(fit).y) * (1 - share.y) - TextLayout::kAscent * fit.fontSize;
    for (const TextLayout::Line& line : fit.lines.lines) {
        const float start = area.x + (area.width - line.width * fit.fontSize) * share.x;
        float pen = 0;
        // The index runs on through all lines, and each start comes from the full line width, so
        // letters that appear one by one do not shift the rest.
        for (size_t i = line.begin; i < line.end && std::cmp_less(i, _visibleLetters); ++i) {
            const TextLayout::Piece& piece = _layout.Pieces()[i];
            painter.Add(piece, {start + pen * fit.fontSize, baseline});
            pen = TextLayout::After(piece, pen);
        }
        baseline -= TextLayout::kLineHeight * _lineSpacing * fit.fontSize;
    }
    painter.Paint(mesh, _fontMaterial);
}

std::vector<std::string> TextField::Lines() {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : Fitted().lines.lines) {
        size_t end = line.end;
        while (end > line.begin && _layout.Pieces()[end - 1].letter.IsBlank()) --end;
        std::u32string codes;
        // A sprite goes in as the code that stands for it in line breaking.
        for (size_t i = line.begin; i < end; ++i) codes += _layout.Pieces()[i].letter.code;
        lines.push_back(EncodeUtf8(codes));
    }
    return lines;
}

std::vector<std::string> TextField::Faults() {
    const Fit& fit = Fitted();
    if (fit.lines.lines.empty()) return {};
    std::vector<std::string> faults;
    if (const std::string missing = GetFont()->MissingFrom(_text); !missing.empty()) {
        faults.push_back(fmt::format("the font '{}' lacks '{}'", GetFont()->Name(), missing));
    }
    for (const TextLayout::Piece& piece : _layout.Pieces()) {
        if (piece.letter.IsSprite() && !piece.sprite)
            faults.push_back(fmt::format("there is no sprite {}", piece.letter.sprite));
    }
    if (fit.lines.splitsWord) faults.push_back(fmt::format("a word of '{}' is wider than a line", _text));
    if (Overflows(fit)) {
        const Vec2 size = SizeOf(fit);
        faults.push_back(fmt::format("'{}' takes {:.4g} x {:.4g} and has {:.4g} x {:.4g}", _text, size.x, size.y,
                                     fit.room.x, fit.room.y));
    }
    return faults;
}

void TextField::CheckGlyphs(const Node& source) {
    if (_text.empty()) return;
    // Looks at the characters alone, and so needs neither a layout nor a room.
    const std::string missing = GetFont()->MissingFrom(_text);
    if (!missing.empty()) source.Fail(fmt::format("the font '{}' lacks '{}'", GetFont()->Name(), missing));
}

std::vector<std::string> FindTextFaults() {
    std::vector<std::string> faults;
    for (const Ref<TextField>& text : Scenes::FindAll<TextField>()) {
        const Ref<Component> component = text.As<Component>();
        if (!component->IsActiveAndEnabled()) continue;
        for (const std::string& fault : text->Faults()) faults.push_back(component->GetObject().Path() + ": " + fault);
    }
    return faults;
}

} // namespace engine
