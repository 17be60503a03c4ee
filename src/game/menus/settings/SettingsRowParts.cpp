/*
 * Keeps the state behind a language row and a row's sample sound, so that the widgets only have to
 * draw. LanguageChoice holds a list and an index that SettingsRules moves; SettingsSample holds
 * one audio instance, made on first use and given up on Release.
 */
#include "game/menus/settings/SettingsRowParts.h"

#include "game/core/settings/GlobalSettings.h"
#include "game/core/util/LerpTool.h"
#include "game/menus/settings/SettingsRules.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {

void LanguageChoice::Init(LocalizationLanguages language) {
    _offered = GlobalSettings::instance()->GetSupportedLanguageArray();
    _index = SettingsRules::LanguageIndex(_offered, language);
}

LocalizationLanguages LanguageChoice::Current() const {
    // An empty list leaves the index at 0, which is no valid place in it, hence the fallback.
    return _offered.empty() ? LocalizationLanguages::English : _offered[static_cast<size_t>(_index)];
}

// Compares languages, not places: a step between two equal entries would play the tween yet return
// false. At either end the step is 0 and no tween plays.
bool LanguageChoice::Change(Vec2 direction, const Ref<LerpTool>& leftPressed, const Ref<LerpTool>& rightPressed) {
    const LocalizationLanguages before = Current();
    const int step = SettingsRules::StepIndex(_index, static_cast<int>(_offered.size()), direction);
    const Ref<LerpTool>& pressed = step < 0 ? leftPressed : rightPressed;
    if (step != 0 && pressed) pressed->Begin();
    return Current() != before;
}

void SettingsSample::CreateIfNeeded(const std::string& event) {
    // Without an audio system _created stays false, so a later call tries again.
    if (_created || event.empty() || !TVXAudio::instance()) return;
    _instance = TVXAudio::instance()->CreateEventInstance(event);
    _instance.SetPosition({});
    _created = true;
}

void SettingsSample::SetVolume(const std::string& event, float volume) {
    if (event.empty()) return;
    CreateIfNeeded(event);
    _instance.SetVolume(volume);
}

void SettingsSample::Play(const std::string& event) {
    if (event.empty()) return;
    CreateIfNeeded(event);
    if (_created && _instance.State() != PlaybackState::Playing) _instance.Start();
}

// The volume goes with the instance, so it has to be set again on the next one.
void SettingsSample::Release() {
    if (!_created) return;
    _instance.Release();
    _created = false;
}

} // namespace TVX
