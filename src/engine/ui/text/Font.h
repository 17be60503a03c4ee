#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class Typeface;

/// A face of a font file, and the fonts that stand in for what it lacks. Lengths are in em, the font size.
class Font : public Asset {
public:
    struct Glyph {
        Typeface* face = nullptr;
        /// 0 is the box that stands for a missing character.
        unsigned index = 0;
        float advance = 0;
        float scale = 1;
        float weight = 0;
    };

    static void Describe(Type<Font>& type);

    /// `resources/DefaultFont`, for texts that name none.
    static Ref<Font> Default();

    const Glyph& Find(char32_t code);
    /// The characters of a rich text that neither it nor its fallbacks have, each once.
    std::string MissingFrom(std::string_view richText);
    float Slant() const { return _slant; }

    void Check() override { Face(); }

protected:
    void Read(const Node& node, const ReadContext& context) override;

private:
    /// Opens the file when a character is first wanted from it.
    Typeface& Face();
    Glyph OwnGlyph(char32_t code);

    std::string _file;
    int _faceIndex = 0;
    /// Their own fallbacks and slant do not count.
    std::vector<Ref<Font>> _fallbacks;
    float _scale = 1;
    /// Added to each side of every stroke.
    float _weight = 0;
    /// How far it leans to the right for each em of height.
    float _slant = 0;

    Typeface* _face = nullptr;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

/// An outline and a shadow for lettering of any font. Lengths are in em.
class FontMaterial : public Asset {
public:
    static constexpr float kWidestOutline = 0.14f;

    static void Describe(Type<FontMaterial>& type);

    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// Zero for no shadow.
    Vec2 shadowOffset;
    Color shadowColor = kBlack;

protected:
    void Read(const Node& node, const ReadContext& context) override;
};

/// The pictures that "<sprite=N>" stands for.
class SpriteAsset : public Asset {
public:
    static void Describe(Type<SpriteAsset>& type);

    std::vector<Ref<Sprite>> sprites;
    /// Of each picture, in em.
    float height = 1.15f;
};

} // namespace engine
