/*
 * Puts translated text into text fields, either on request for a screen's
 * LocalizationStaticLiveText or by itself for a LocalizedText component. The component localizes
 * once on being enabled, as soon as GlobalSettings exists, and Start subscribes it to later
 * settings changes. Both ways go through the Localizer, which sets font and material on the field
 * and returns the string to show.
 */
#include "game/core/localization/LocalizedText.h"

#include "engine/types/Type.h"
#include "engine/ui/text/TextField.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"

namespace TVX {
namespace {

constexpr float kSettingsPollInterval = 0.1f;

} // namespace

void LocalizationStaticLiveText::Describe(Type<LocalizationStaticLiveText>& type) {
    type.Field("_key", &LocalizationStaticLiveText::_key)
        .Field("TextField", &LocalizationStaticLiveText::TextField)
        .Field("_font", &LocalizationStaticLiveText::_font);
}

void LocalizationStaticLiveText::Localize() const {
    TextField->SetText(Localizer::instance()->GetTranslatedKey(_key, _font, *TextField));
}

REGISTER_TYPE(LocalizedText);

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Field("_key", &LocalizedText::_key)
        .Field("_customSuffix", &LocalizedText::_customSuffix)
        .Method("Localize", &LocalizedText::Localize);
}

void LocalizedText::OnEnable() {
    StartRoutine(LocalizeOnceSettingsExist());
}

void LocalizedText::Start() {
    if (!GlobalSettings::instance()) return;
    GlobalSettings::instance()->OnSettingsChanged.Add(this, &LocalizedText::Localize);
    Localize();
}

void LocalizedText::Check() {
    if (_key.empty() || !GetComponent<TextField>())
        GetObject().Source().Fail("a LocalizedText needs a _key and a Text");
}

Routine LocalizedText::LocalizeOnceSettingsExist() {
    while (!GlobalSettings::instance()) co_await Seconds(kSettingsPollInterval);
    Localize();
}

FontType LocalizedText::AuthoredFontType() {
    // Has to run before the first lookup, which replaces the field's font. From then on the stored
    // value counts, since the field may be showing another script's font.
    if (!_authoredFont) {
        const StyledFont authored{.font = _richText->GetFont(), .material = _richText->GetFontMaterial()};
        _authoredFont = Localizer::instance()->FontTypeOf(authored).value_or(FontType::KOMTITA);
    }
    return *_authoredFont;
}

void LocalizedText::Localize() {
    if (!_richText) _richText = GetComponent<TextField>();
    // The suffix is added after the lookup, so it stays the same in every language.
    // AuthoredFontType is an argument and is therefore evaluated before the lookup changes the
    // field.
    _richText->SetText(Localizer::instance()->GetTranslatedKey(_key, AuthoredFontType(), *_richText) + _customSuffix);
}

} // namespace TVX
