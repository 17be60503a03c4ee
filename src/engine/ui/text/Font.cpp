/*
 * Loads fonts, outline and shadow settings and sprite lists as assets, and finds the glyph for a
 * character. Find looks in its cache, then in the font's own face, then in the fallbacks in order;
 * the file is opened at the first lookup or Check. MissingFrom goes through Find too, so it judges
 * by the same glyphs.
 */
#include "engine/ui/text/Font.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/DataFolder.h"
#include "engine/base/Unicode.h"
#include "engine/types/Type.h"
#include "engine/ui/internal/Typeface.h"
#include "engine/ui/text/RichText.h"

namespace engine {

REGISTER_TYPE(Font);
REGISTER_TYPE(FontMaterial);
REGISTER_TYPE(SpriteAsset);

void Font::Describe(Type<Font>& type) {
    type.Field("file", &Font::_file)
        .Field("face", &Font::_faceIndex)
        .Field("fallbacks", &Font::_fallbacks)
        .Field("scale", &Font::_scale)
        .Field("weight", &Font::_weight)
        .Field("slant", &Font::_slant);
}

void Font::Read(const Node& node, const ReadContext& context) {
    Asset::Read(node, context);
    if (!DataFolder::Get().Has(_file)) node.Require("file").Fail(fmt::format("there is no font file '{}'", _file));
    // LevelAt in the text painter divides by the scale.
    if (_scale <= 0) node["scale"].Fail("a scale must be above 0");
}

Ref<Font> Font::Default() {
    return Assets::Load<Font>("resources/DefaultFont");
}

Typeface& Font::Face() {
    // A failed open leaves this null, so a later call tries again.
    if (!_face) _face = Typefaces::Get().Open(DataFolder::Get().Locate(_file), _faceIndex);
    if (!_face) Source()["file"].Fail(fmt::format("'{}' is damaged, or has no face {}", _file, _faceIndex));
    return *_face;
}

Font::Glyph Font::OwnGlyph(char32_t code) {
    const unsigned index = Face().GlyphOf(code);
    // Face() above has set _face. An advance of 0.5 at scale 1.2 and weight 0.02 becomes 0.6 +
    // 0.04 = 0.64.
    return {_face, index, _face->Advance(index) * _scale + 2 * _weight, _scale, _weight};
}

const Font::Glyph& Font::Find(char32_t code) {
    if (const auto known = _glyphs.find(code); known != _glyphs.end()) return known->second;
    Glyph glyph = OwnGlyph(code);
    for (const Ref<Font>& fallback : _fallbacks) {
        // Calling OwnGlyph rather than Find keeps fonts that name each other from recursing
        // without end. If none has the character, the box of the last fallback remains.
        if (glyph.index == 0 && fallback) glyph = fallback->OwnGlyph(code);
    }
    return _glyphs[code] = glyph;
}

std::string Font::MissingFrom(std::string_view richText) {
    std::u32string missing;
    for (const Letter& letter : ParseRichText(richText)) {
        const bool isMissing = letter.HasGlyph() && Find(letter.code).index == 0;
        if (isMissing && missing.find(letter.code) == std::u32string::npos) missing += letter.code;
    }
    return EncodeUtf8(missing);
}

void FontMaterial::Describe(Type<FontMaterial>& type) {
    type.Field("outlineWidth", &FontMaterial::outlineWidth)
        .Field("outlineColor", &FontMaterial::outlineColor)
        .Field("shadowOffset", &FontMaterial::shadowOffset)
        .Field("shadowColor", &FontMaterial::shadowColor);
}

void FontMaterial::Read(const Node& node, const ReadContext& context) {
    Asset::Read(node, context);
    // The distance field reaches 1/6 em beyond the edge of an unscaled glyph, so the widest
    // outline still fits in it.
    if (outlineWidth < 0 || outlineWidth > kWidestOutline) {
        node["outlineWidth"].Fail(fmt::format("an outline is from 0 to {} em wide", kWidestOutline));
    }
}

void SpriteAsset::Describe(Type<SpriteAsset>& type) {
    type.Field("sprites", &SpriteAsset::sprites).Field("height", &SpriteAsset::height);
}

} // namespace engine
