/*
 * Loads the text table and answers what a key says in a language and which font and material show
 * it. Read fills the entries through the base class and then indexes them by key, so lookups find
 * nothing before it has run. The lookup that takes a TextField styles the field too, going from
 * the font type to its family and then to the language. Check goes through the entries in each
 * language and logs gaps without changing anything.
 */
#include "game/core/localization/Data_LocalizationDatabase.h"

#include <cstddef>

#include "engine/base/Enum.h"
#include "engine/types/Type.h"
#include "engine/ui/text/Font.h"

namespace TVX {

LocalizationKey LocalizationKey::FromContent(const Node& node) {
    LocalizationKey entry{.Key = node.Require("Key").Text(), .texts = {}};
    for (const EnumTable::Member& language : EnumTableOf<LocalizationLanguages>().Members()) {
        // The enum value is the index into texts, which lets GetTranslatedKey use the language
        // directly. A language absent from the node becomes an empty text and does not stop the
        // load, unlike an absent Key.
        entry.texts.at(language.value) = node[language.name].Text("");
    }
    return entry;
}

const std::string& LocalizationKey::GetTranslatedKey(LocalizationLanguages language) const {
    // Static because a reference to it is returned. A language outside the array gets this empty
    // string.
    static const std::string kNone;
    return HasIndex(texts, static_cast<int>(language)) ? texts[static_cast<size_t>(language)] : kNone;
}

REGISTER_TYPE(Data_LocalizationDatabase);

void Data_LocalizationDatabase::Describe(Type<Data_LocalizationDatabase>& type) {
    type.Field("_fontSkytree", &Data_LocalizationDatabase::_fontSkytree)
        .Field("_fontMarker", &Data_LocalizationDatabase::_fontMarker)
        .Field("_font04B", &Data_LocalizationDatabase::_font04B)
        .Field("_fontOdinRounded", &Data_LocalizationDatabase::_fontOdinRounded)
        .Field("_fontKOMTITA", &Data_LocalizationDatabase::_fontKOMTITA)
        .Field("_fontKOMTXTB", &Data_LocalizationDatabase::_fontKOMTXTB)
        .Field("_keyList", &Data_LocalizationDatabase::_keyList);
}

void Data_LocalizationDatabase::Read(const Node& node, const ReadContext& context) {
    Asset::Read(node, context);
    // The index points into _keyList, so the list must not be resized or reordered afterwards. An
    // emplace does not replace an entry, so the first of two equal keys wins.
    for (const LocalizationKey& entry : _keyList) _firstByKey.emplace(entry.Key, &entry);
}

const std::string& Data_LocalizationDatabase::GetTranslatedKey(std::string_view key,
                                                               LocalizationLanguages language) const {
    // Only an unknown key gives this word. A known key without text in the language gives an empty
    // string and logs nothing here.
    static const std::string kMissing = "null";
    const auto found = _firstByKey.find(key);
    if (found != _firstByKey.end()) return found->second->GetTranslatedKey(language);
    Log::Error("Key {} does not exist! Please double check what you're sending in!", key);
    return kMissing;
}

const std::string& Data_LocalizationDatabase::GetTranslatedKey(std::string_view key, LocalizationLanguages language,
                                                               FontType font, TextField& field) const {
    // An unknown key leaves the field's font as it was.
    if (HasKey(key)) GetLanguageFont(font, language).ApplyTo(field);
    return GetTranslatedKey(key, language);
}

StyledFont Data_LocalizationDatabase::GetLanguageFont(FontType font, LocalizationLanguages language) const {
    return SetOf(font).For(font, language);
}

// Tries each type in each language and returns the first match, so if two types share both font
// and material, the one earlier in the enum table is returned.
std::optional<FontType> Data_LocalizationDatabase::FontTypeOf(const StyledFont& authored) const {
    for (const EnumTable::Member& type : EnumTableOf<FontType>().Members()) {
        for (int language = 0; language < kLanguageCount; ++language) {
            const StyledFont styled =
                GetLanguageFont(static_cast<FontType>(type.value), static_cast<LocalizationLanguages>(language));
            // Outline and shadow types come from the same family as the plain one, so the font
            // alone may not tell them apart.
            if (styled.font == authored.font && styled.material == authored.material)
                return static_cast<FontType>(type.value);
        }
    }
    return std::nullopt;
}

// Variants share their family's set. GetLanguageFont then passes the full type on to For, which
// can still tell them apart. A type without a case, such as Skytree, gets _fontSkytree.
const LocalizationLanguageFont& Data_LocalizationDatabase::SetOf(FontType font) const {
    using enum FontType;
    switch (font) {
        case Marker:
        case Marker_Blackoutline: return _fontMarker;
        case OhFourB:
        case OhFourB_Blackoutline: return _font04B;
        case OdinRounded:
        case OdinRounded_Blackoutline: return _fontOdinRounded;
        case KOMTITA:
        case KOMTITA_BlueOutline:
        case KOMTITA_BlackOutline:
        case KOMTITA_BlackShadowR: return _fontKOMTITA;
        case KOMTXTB:
        case KOMTXTB_BlackOutline: return _fontKOMTXTB;
        default: return _fontSkytree;
    }
}

void Data_LocalizationDatabase::Check() {
    for (const LocalizationKey& entry : _keyList) {
        for (int language = 0; language < kLanguageCount; ++language) {
            CheckTranslation(entry, static_cast<LocalizationLanguages>(language));
        }
    }
}

// Logs rather than fails, so that one run lists every gap.
void Data_LocalizationDatabase::CheckTranslation(const LocalizationKey& entry, LocalizationLanguages language) const {
    using enum FontType;
    const std::string& text = entry.GetTranslatedKey(language);
    // An empty text has no characters to look for, so the fonts are not tried.
    if (text.empty()) return Log::Error("tables/text: {} has no {} text", entry.Key, EnumName(language));
    // A key does not say which font will show it.
    for (const FontType font : {Skytree, Marker, OhFourB, OdinRounded, KOMTITA, KOMTXTB}) {
        const std::string missing = GetLanguageFont(font, language).font->MissingFrom(text);
        if (missing.empty()) continue;
        // Stops at the first font that lacks a character, so an entry logs at most one error for
        // each language, and later fonts may have gaps of their own.
        return Log::Error("tables/text: {} in {}: {} cannot draw '{}'", entry.Key, EnumName(language), EnumName(font),
                          missing);
    }
}

} // namespace TVX
