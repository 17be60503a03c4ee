#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"
#include "game/core/localization/LocalizationLanguageFont.h"

namespace TVX {

class Data_LocalizationDatabase;
class ILocalizeable;

/// Translates keys into the subtitle language, and has the screens set their texts again when the settings change.
class Localizer : public Singleton<Localizer>, public IAssetable {
public:
    static void Describe(Type<Localizer>& type);

    bool HasKey(std::string_view key) const;
    /// An unknown key logs an error and gives "null".
    const std::string& GetTranslatedKey(std::string_view key) const;
    /// These two also give the field the language's font and material. Its text is for the caller to set.
    const std::string& GetTranslatedKey(std::string_view key, FontType font, TextField& field) const;
    const std::string& GetTranslatedKeyForcedLanguage(std::string_view key, FontType font,
                                                      LocalizationLanguages language, TextField& field) const;

    /// Two translated phrases one after the other, as the subtitle language sets them: a space between them, except
    /// in the languages written without spaces between words, where the second follows the first at once.
    std::string JoinPhrases(std::string_view first, std::string_view second) const;

    StyledFont GetFontAssetMaterial(FontType font) const;
    StyledFont GetFontAssetMaterial(LocalizationLanguages language, FontType font) const;
    /// The font type of a text's own font and material, if they are one of the design fonts in one of its styles.
    std::optional<FontType> FontTypeOf(const StyledFont& authored) const;

    void FindAllLocalizeables();
    void OnRelocalize();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Init(const std::vector<Ref<SceneObject>>& assets);
    void OnSceneLoaded(const std::string& scene, LoadMode mode);

    Ref<Data_LocalizationDatabase> _database;
    std::vector<Ref<ILocalizeable>> _localizeables;
};

} // namespace TVX
