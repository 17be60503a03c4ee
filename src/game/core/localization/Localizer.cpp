/*
 * Serves translations and fonts in the current subtitle language from the database, and tells the
 * ILocalizeable components it has found to set their texts again. OnEnable waits for the start-up
 * assets; Init then subscribes to settings changes, collects the components and localizes them for
 * the first time. Later scene loads replace the collected list. Lookups in the current language
 * need GlobalSettings to exist already.
 */
#include "game/core/localization/Localizer.h"

#include "engine/types/Type.h"
#include "game/core/InterfaceHelper.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/localization/Data_LocalizationDatabase.h"
#include "game/core/localization/ILocalizeable.h"
#include "game/core/settings/GlobalSettings.h"

namespace TVX {
namespace {

LocalizationLanguages CurrentLanguage() {
    return GlobalSettings::instance()->SubtitleLanguage();
}

} // namespace

REGISTER_TYPE(Localizer);

void Localizer::Describe(Type<Localizer>& type) {
    type.Field("_database", &Localizer::_database);
}

void Localizer::OnEnable() {
    LoadRequiredAssets::OnAllAssetsLoaded.Add(this, &Localizer::Init);
    Scenes::OnLoaded.Add(this, &Localizer::OnSceneLoaded);
    GetObject().KeepAcrossSceneLoads();
}

void Localizer::OnDisable() {
    Scenes::OnLoaded.Remove(this, &Localizer::OnSceneLoaded);
}

void Localizer::Init(const std::vector<Ref<SceneObject>>& /*assets*/) {
    GlobalSettings::instance()->OnSettingsChanged.Add(this, &Localizer::OnRelocalize);
    FindAllLocalizeables();
    OnRelocalize();
    // Init is meant for one run: if it stayed subscribed, a second event would add OnRelocalize
    // again.
    LoadRequiredAssets::OnAllAssetsLoaded.Remove(this, &Localizer::Init);
}

void Localizer::OnSceneLoaded(const std::string& /*scene*/, LoadMode /*mode*/) {
    // Nothing is localized here, since the components do that for themselves when they are
    // enabled.
    FindAllLocalizeables();
}

void Localizer::FindAllLocalizeables() {
    _localizeables = InterfaceHelper::FindObjects<ILocalizeable>(false);
}

void Localizer::OnRelocalize() {
    // Goes through a copy, so that a LocalizeStaticTexts that leads to FindAllLocalizeables cannot
    // replace the list under the loop. Empty references are skipped.
    for (const Ref<ILocalizeable>& localizeable : std::vector(_localizeables)) {
        if (localizeable) localizeable->LocalizeStaticTexts();
    }
}

bool Localizer::HasKey(std::string_view key) const {
    return _database->HasKey(key);
}

const std::string& Localizer::GetTranslatedKey(std::string_view key) const {
    return _database->GetTranslatedKey(key, CurrentLanguage());
}

const std::string& Localizer::GetTranslatedKey(std::string_view key, FontType font, TextField& field) const {
    return _database->GetTranslatedKey(key, CurrentLanguage(), font, field);
}

const std::string& Localizer::GetTranslatedKeyForcedLanguage(std::string_view key, FontType font,
                                                             LocalizationLanguages language, TextField& field) const {
    return _database->GetTranslatedKey(key, language, font, field);
}

std::string Localizer::JoinPhrases(std::string_view first, std::string_view second) const {
    const LocalizationLanguages language = CurrentLanguage();
    // Korean is not among these and gets the space: "A" and "B" become "A B" there, but "AB" in
    // Japanese. The space is added even if one of the phrases is empty.
    const bool unspaced = language == LocalizationLanguages::Japanese ||
                          language == LocalizationLanguages::ChineseSimplified ||
                          language == LocalizationLanguages::ChineseTraditional;
    std::string joined(first);
    if (!unspaced) joined += ' ';
    joined += second;
    return joined;
}

StyledFont Localizer::GetFontAssetMaterial(FontType font) const {
    return _database->GetLanguageFont(font, CurrentLanguage());
}

StyledFont Localizer::GetFontAssetMaterial(LocalizationLanguages language, FontType font) const {
    return _database->GetLanguageFont(font, language);
}

std::optional<FontType> Localizer::FontTypeOf(const StyledFont& authored) const {
    return _database->FontTypeOf(authored);
}

} // namespace TVX
