#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/Game.h"
#include "game/core/localization/LocalizationLanguageFont.h"

namespace TVX {

/// One text in every language.
struct LocalizationKey {
    /// Reads `Key` and a column named after each language.
    static LocalizationKey FromContent(const Node& node);

    const std::string& GetTranslatedKey(LocalizationLanguages language) const;

    std::string Key;
    std::array<std::string, kLanguageCount> texts;
};

/// Every text of the game, as imported from tables/text, and the fonts to show them in.
class Data_LocalizationDatabase : public Asset {
public:
    static void Describe(Type<Data_LocalizationDatabase>& type);

    const std::vector<LocalizationKey>& Keys() const { return _keyList; }
    bool HasKey(std::string_view key) const { return _firstByKey.contains(key); }

    /// An unknown key logs an error and gives "null".
    const std::string& GetTranslatedKey(std::string_view key, LocalizationLanguages language) const;
    /// Also gives the field the language's font and material, if the key is known.
    const std::string& GetTranslatedKey(std::string_view key, LocalizationLanguages language, FontType font,
                                        TextField& field) const;
    StyledFont GetLanguageFont(FontType font, LocalizationLanguages language) const;
    /// The font type that gives this font and material in some language, so that a text authored in it keeps its look
    /// in every other; none when no type does.
    std::optional<FontType> FontTypeOf(const StyledFont& authored) const;

    void Check() override;

private:
    void Read(const Node& node, const ReadContext& context) override;

    const LocalizationLanguageFont& SetOf(FontType font) const;
    void CheckTranslation(const LocalizationKey& entry, LocalizationLanguages language) const;

    LocalizationLanguageFont _fontSkytree;
    LocalizationLanguageFont _fontMarker;
    LocalizationLanguageFont _font04B;
    LocalizationLanguageFont _fontOdinRounded;
    LocalizationLanguageFont _fontKOMTITA;
    LocalizationLanguageFont _fontKOMTXTB;
    std::vector<LocalizationKey> _keyList;
    std::unordered_map<std::string_view, const LocalizationKey*> _firstByKey;
};

} // namespace TVX
