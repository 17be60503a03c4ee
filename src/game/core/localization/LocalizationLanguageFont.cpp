/*
 * Turns a language and a font type into the font and material to draw with. FromContent reads a
 * face and its materials for six scripts into _scripts, under names built from the kScripts table;
 * For then picks the script by language and the material by the style in the font type. ApplyTo
 * puts the resulting pair on a text field. The position in kScripts is also the index into
 * _scripts, so both must keep the same length and order.
 */
#include "game/core/localization/LocalizationLanguageFont.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/types/Codec.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextField.h"

namespace TVX {
namespace {

struct ScriptNames {
    LocalizationLanguages language;
    std::string_view font;
    std::string_view materials;
};

/// The first also serves every language that is not listed.
constexpr ScriptNames kScripts[] = {
    {LocalizationLanguages::English, "_english", "_matEnglish"},
    {LocalizationLanguages::Japanese, "_japanese", "_matJapanese"},
    {LocalizationLanguages::Korean, "_korean", "_matKorean"},
    {LocalizationLanguages::ChineseTraditional, "_chinese", "_matChinese"},
    {LocalizationLanguages::ChineseSimplified, "_chineseSimplified", "_matChineseSimplified"},
    {LocalizationLanguages::Russian, "_russian", "_matRussian"},
};
constexpr size_t kLatin = 0;

size_t ScriptOf(LocalizationLanguages language) {
    const auto* script = std::ranges::find(kScripts, language, &ScriptNames::language);
    // French is not in the table, so the search ends without a match and gives 0, the Latin entry;
    // German, Italian and Spanish go the same way.
    return script != std::end(kScripts) ? script - kScripts : kLatin;
}

} // namespace

void StyledFont::ApplyTo(TextField& field) const {
    field.SetFont(font);
    field.SetFontMaterial(material);
}

LocalizationLanguageFont LocalizationLanguageFont::FromContent(const Node& node, const ReadContext& context) {
    LocalizationLanguageFont set;
    for (size_t i = 0; i < set._scripts.size(); ++i) {
        const auto material = [&](std::string_view style) {
            return ReadValue<Ref<FontMaterial>>(node.Require(fmt::format("{}{}", kScripts[i].materials, style)),
                                                context);
        };
        // Outside the Latin entry the shadow slot takes the outline material: i = 0 reads
        // _matEnglishBlackShadowR, but i = 1 reads _matJapaneseBlackOutline.
        set._scripts[i] = {
            .font = ReadValue<Ref<Font>>(node.Require(kScripts[i].font), context),
            .plain = material("Default"),
            .blackOutline = material("BlackOutline"),
            .blueOutline = material("BlueOutline"),
            .blackShadow = material(i == kLatin ? "BlackShadowR" : "BlackOutline"),
        };
    }
    return set;
}

StyledFont LocalizationLanguageFont::For(FontType font, LocalizationLanguages language) const {
    using enum FontType;
    const Script& script = _scripts[ScriptOf(language)];
    // Only the style decides here: Skytree and Marker both give the plain material, because the
    // set itself already stands for one design font.
    switch (font) {
        case Skytree:
        case Marker:
        case OhFourB:
        case OdinRounded:
        case KOMTITA:
        case KOMTXTB: return {script.font, script.plain};
        case Skytree_Blackoutline:
        case Marker_Blackoutline:
        case OhFourB_Blackoutline:
        case OdinRounded_Blackoutline:
        case KOMTITA_BlackOutline:
        case KOMTXTB_BlackOutline: return {script.font, script.blackOutline};
        case KOMTITA_BlueOutline: return {script.font, script.blueOutline};
        case KOMTITA_BlackShadowR: return {script.font, script.blackShadow};
    }
    return {script.font, _scripts[kLatin].plain};
}

} // namespace TVX
