/*
 * Expands the base colours of a puppet into the full table that a pixel's index looks up. Recolor
 * changes just the stuffs that are listed, so calling it repeatedly lays one set of colours over
 * another, and Table then derives the four tones of each stuff.
 */
#include "bake/puppets/Palette.h"

#include <string_view>

#include "bake/puppets/Names.h"

namespace bake {
namespace {

using engine::Color;

// In the order of Stuff, because the position of a name is cast to the enumeration.
constexpr std::array<std::string_view, kStuffCount> kStuffNames{
    "skin", "hair", "top", "under", "bottom", "shoes", "trim", "gear", "eyes", "white", "ink", "mouth", "smear"};

constexpr Color kLineTint{0.40f, 0.30f, 0.44f};
constexpr Color kShadeTint{0.72f, 0.68f, 0.84f};
// Skin is tinted towards red, where the general tints lean to blue.
constexpr Color kSkinLineTint{0.52f, 0.30f, 0.34f};
constexpr Color kSkinShadeTint{0.88f, 0.74f, 0.74f};
constexpr Color kSunlight{1, 0.97f, 0.84f};
constexpr float kSunlightShare = 0.3f;

Color Toned(Color base, Paint paint) {
    const bool skin = paint.stuff == Stuff::Skin;
    switch (paint.tone) {
        case Tone::Line: return base * (skin ? kSkinLineTint : kLineTint);
        case Tone::Shade: return base * (skin ? kSkinShadeTint : kShadeTint);
        // Moves 30% of the way to sunlight: a channel of 0.5 becomes 0.65 where sunlight is 1.
        case Tone::Light: return engine::Lerp(base, kSunlight, kSunlightShare).WithAlpha(1);
        case Tone::Base: break;
    }
    return base;
}

} // namespace

Stuff ReadStuff(const engine::Node& name) {
    return ReadNamed<Stuff>(name, "stuff", kStuffNames);
}

void Palette::Recolor(const engine::Node& colorsByStuff) {
    for (const auto& [stuff, color] : colorsByStuff.Entries()) {
        colors[static_cast<size_t>(ReadStuff(stuff))] = color.AsColor();
    }
}

std::vector<Color> Palette::Table() const {
    // Paint::Index reaches 1 + 12 * 4 + 3 = 52 at most, so entry 0 and those from 53 on stay
    // clear.
    std::vector<Color> table(kPaletteSize, engine::kClear);
    for (size_t stuff = 0; stuff < kStuffCount; ++stuff) {
        for (const Tone tone : {Tone::Line, Tone::Shade, Tone::Base, Tone::Light}) {
            const Paint paint{static_cast<Stuff>(stuff), tone};
            table[paint.Index()] = Toned(colors[stuff], paint);
        }
    }
    return table;
}

} // namespace bake
