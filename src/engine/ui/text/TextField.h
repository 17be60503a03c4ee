#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class UiMesh;
template <class T>
class Type;

/// What a Text on a canvas and a WorldText share. Code that serves both holds a `Ref<TextField>`.
class TextField {
public:
    virtual ~TextField() = default;

    const std::string& GetText() const { return _text; }
    /// Shows all of it, whatever SetVisibleLetters said before.
    void SetText(std::string_view text);

    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    Ref<Font> GetFont() const { return _font ? _font : Font::Default(); }
    void SetFont(Ref<Font> font) { Remeasure(_font, font); }
    /// Empty for plain lettering.
    Ref<FontMaterial> GetFontMaterial() const { return _fontMaterial; }
    void SetFontMaterial(Ref<FontMaterial> material) { Restyle(_fontMaterial, material); }
    Ref<SpriteAsset> GetSpriteAsset() const { return _spriteAsset; }
    void SetSpriteAsset(Ref<SpriteAsset> sprites) { Remeasure(_spriteAsset, sprites); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Remeasure(_fontSize, size); }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { Restyle(_alignment, alignment); }

    /// Characters and sprites, without the tags.
    int LetterCount() { return static_cast<int>(Measured().Pieces().size()); }
    int VisibleLetters() { return std::min(_visibleLetters, LetterCount()); }
    /// Hides the rest, which keeps its place in the lines.
    void SetVisibleLetters(int count) { Restyle(_visibleLetters, count); }

    /// The size that it is drawn at, after shrinking to fit.
    float FittedFontSize() { return Fitted().fontSize; }
    /// The lines as they are drawn, without tags.
    std::vector<std::string> Lines();
    /// Says what is wrong with it as it stands: missing glyphs or sprites, a split word, or too little room.
    std::vector<std::string> Faults();

protected:
    explicit TextField(float fontSize) : _fontSize(fontSize) {}

    template <class T>
    static void DescribeText(Type<T>& type) {
        type.Property("text", &TextField::_text, &TextField::SetText)
            .Property("font", &TextField::_font, &TextField::SetFont)
            .Property("fontMaterial", &TextField::_fontMaterial, &TextField::SetFontMaterial)
            .Property("spriteAsset", &TextField::_spriteAsset, &TextField::SetSpriteAsset)
            .Property("fontSize", &TextField::_fontSize, &TextField::SetFontSize)
            .Property("alignment", &TextField::_alignment, &TextField::SetAlignment)
            .Property("minFontSize", &TextField::_minFontSize, &TextField::SetMinFontSize)
            .Property("lineSpacing", &TextField::_lineSpacing, &TextField::SetLineSpacing)
            .Property("wrap", &TextField::_wrap, &TextField::SetWrap);
    }

    /// What it has to fit into. A side may be infinite.
    virtual Vec2 Room() = 0;
    virtual void OnTextChanged(bool mayResize) = 0;

    /// At the full font size; the height is that of the lines that the room's width gives.
    float NaturalLength(Axis axis);
    void BuildTextMesh(UiMesh& mesh, const Rect& area);
    /// For the content check.
    void CheckGlyphs(const Node& source);

private:
    struct Fit {
        Vec2 room{-1};
        float fontSize = 0;
        TextLayout::Lines lines{};
    };

    template <class T>
    void Restyle(T& member, const T& value) {
        if (std::exchange(member, value) != value) OnTextChanged(false);
    }
    template <class T>
    void Remeasure(T& member, const T& value) {
        if (std::exchange(member, value) != value) ForgetMeasures();
    }
    void SetMinFontSize(float size) { Remeasure(_minFontSize, size); }
    void SetLineSpacing(float spacing) { Remeasure(_lineSpacing, spacing); }
    void SetWrap(bool wrap) { Remeasure(_wrap, wrap); }
    void ForgetMeasures();
    const TextLayout& Measured();
    const Fit& Fitted();
    Fit FitAt(float fontSize, Vec2 room);
    Vec2 SizeOf(const Fit& fit) const;
    bool Overflows(const Fit& fit) const;

    std::string _text;
    Ref<Font> _font;
    Ref<FontMaterial> _fontMaterial;
    Ref<SpriteAsset> _spriteAsset;
    float _fontSize;
    /// It shrinks as far as this to fit its room; 0 for not at all.
    float _minFontSize = 0;
    float _lineSpacing = 1;
    Alignment _alignment = Alignment::Center;
    bool _wrap = true;
    int _visibleLetters = INT_MAX;

    TextLayout _layout;
    bool _measured = false;
    Fit _fit;
};

/// The faults of every text that is switched on, each as "Path/Of/Object: what is wrong".
std::vector<std::string> FindTextFaults();

} // namespace engine
