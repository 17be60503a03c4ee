/*
 * Draws a second family of settings rows, which follow the same SettingsRules and row parts as the
 * main menu's but show their state mostly by text colour. ToggleSelect lights a row, Init or
 * SetSliderValue fills it, and a direction, a tap or the slider changes it. A changed switch,
 * language or text speed is stored and drawn first and announced through OnSettingChanged last, so
 * listeners read the new value. A plain volume slider announces nothing itself.
 */
#include "game/menus/settings/UI_SettingsWidgets.h"

#include "engine/types/Type.h"
#include "engine/ui/text/TextField.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/localization/Localizer.h"
#include "game/core/util/LerpTool.h"
#include "game/menus/settings/SettingsRules.h"

namespace TVX {
namespace {

// Both colours are opaque: the option not chosen turns black instead of fading out.
constexpr Color kLit{1, 1, 1, 1};
constexpr Color kUnlit{0, 0, 0, 1};

} // namespace

REGISTER_TYPE(UI_SettingsSelector);

void UI_SettingsSelector::Describe(Type<UI_SettingsSelector>& type) {
    type.Field("_normalColor", &UI_SettingsSelector::_normalColor)
        .Field("_selectedColor", &UI_SettingsSelector::_selectedColor)
        .Field("_selectedText", &UI_SettingsSelector::_selectedText)
        .Field("_selectedObjects", &UI_SettingsSelector::_selectedObjects)
        .Method("ToggleSelected", &UI_SettingsSelector::ToggleSelected)
        .Method("ToggleDeselected", &UI_SettingsSelector::ToggleDeselected);
}

// Stores _isSelected last, so an override that draws from it has to call this first.
void UI_SettingsSelector::ToggleSelect(bool selected) {
    if (_selectedText) _selectedText->SetColor(selected ? _selectedColor : _normalColor);
    for (const Ref<SceneObject>& object : _selectedObjects) {
        if (object) object->SetActive(selected);
    }
    _isSelected = selected;
}

REGISTER_TYPE(UI_SettingsSwitch, UI_SettingsSelector);

void UI_SettingsSwitch::Describe(Type<UI_SettingsSwitch>& type) {
    type.Field("_onText", &UI_SettingsSwitch::_onText)
        .Field("_offText", &UI_SettingsSwitch::_offText)
        .Method("ToggleOption", &UI_SettingsSwitch::ToggleOption);
}

// Paints the value without raising the event, so loading a setting does not count as changing it.
void UI_SettingsSwitch::Init(bool on) {
    _on = on;
    ToggleSubtitleOptions();
}

// Changes no value despite its name: it repaints the two words from _on, for every kind of switch
// and not just subtitles. It has to follow each change of _on.
void UI_SettingsSwitch::ToggleSubtitleOptions() {
    if (_onText) _onText->SetColor(_on ? kLit : kUnlit);
    if (_offText) _offText->SetColor(_on ? kUnlit : kLit);
}

// Left sets on and right sets off, so repeating a direction returns false and raises nothing,
// though the words are painted again.
bool UI_SettingsSwitch::ChangeOption(Vec2 direction) {
    const bool changed = SettingsRules::ChangeSwitch(_on, direction);
    ToggleSubtitleOptions();
    if (changed) OnSettingChanged.Invoke();
    return changed;
}

// Needs no direction and always changes the value, so the event is raised without a test.
void UI_SettingsSwitch::ToggleOption() {
    _on = !_on;
    ToggleSubtitleOptions();
    OnSettingChanged.Invoke();
}

REGISTER_TYPE(UI_SettingsFriendlyFire, UI_SettingsSwitch);

void UI_SettingsFriendlyFire::Describe(Type<UI_SettingsFriendlyFire>& /*type*/) {}

REGISTER_TYPE(UI_SettingsSubtitles, UI_SettingsSwitch);

void UI_SettingsSubtitles::Describe(Type<UI_SettingsSubtitles>& /*type*/) {}

REGISTER_TYPE(UI_SettingsRumble, UI_SettingsSwitch);

void UI_SettingsRumble::Describe(Type<UI_SettingsRumble>& type) {
    type.Field("_rumbleText", &UI_SettingsRumble::_rumbleText);
}

// Without a localizer or a text field it leaves even the key untouched.
void UI_SettingsRumble::LocalizeStaticTexts() {
    if (!Localizer::instance() || !_rumbleText.TextField) return;
    _rumbleText._key = "LBL_RUMBLE";
    _rumbleText.Localize();
}

REGISTER_TYPE(UI_SettingsLanguage, UI_SettingsSelector);

void UI_SettingsLanguage::Describe(Type<UI_SettingsLanguage>& type) {
    type.Field("_leftArrow", &UI_SettingsLanguage::_leftArrow)
        .Field("_rightArrow", &UI_SettingsLanguage::_rightArrow)
        .Field("_leftPressedAnim", &UI_SettingsLanguage::_leftPressedAnim)
        .Field("_rightPressedAnim", &UI_SettingsLanguage::_rightPressedAnim)
        .Method("NextLanguage", &UI_SettingsLanguage::NextLanguage)
        .Method("PrevLanguage", &UI_SettingsLanguage::PrevLanguage);
}

// The arrows are drawn from _isSelected, which the base call has just stored.
void UI_SettingsLanguage::ToggleSelect(bool selected) {
    UI_SettingsSelector::ToggleSelect(selected);
    UpdateArrows();
}

LocalizationLanguages UI_SettingsLanguage::CurrentLanguage() const {
    return _languages.Current();
}

// Takes the offered list afresh and redraws the arrows, because a new list or place can change
// which sides are open.
void UI_SettingsLanguage::Init(LocalizationLanguages language) {
    _languages.Init(language);
    UpdateArrows();
}

// An arrow needs both a selected row and a language on its side: on the last of three only the
// left one shows. The language name is not written here.
void UI_SettingsLanguage::UpdateArrows() {
    if (_leftArrow) _leftArrow->SetActive(_isSelected && _languages.CanGoLeft());
    if (_rightArrow) _rightArrow->SetActive(_isSelected && _languages.CanGoRight());
}

// The arrows are updated before listeners run, and also after a press that could not move.
bool UI_SettingsLanguage::ChangeLanguageOption(Vec2 direction) {
    const bool changed = _languages.Change(direction, _leftPressedAnim, _rightPressedAnim);
    UpdateArrows();
    if (changed) OnSettingChanged.Invoke();
    return changed;
}

REGISTER_TYPE(UI_SettingsSlider, UI_SettingsSelector);

void UI_SettingsSlider::Describe(Type<UI_SettingsSlider>& type) {
    type.Field("_slider", &UI_SettingsSlider::_slider)
        .Field("_sampleAudioEvent", &UI_SettingsSlider::_sampleAudioEvent)
        .Method("SoundTest", &UI_SettingsSlider::SoundTest)
        .Method("SetValueViaSlider", &UI_SettingsSlider::SetValueViaSlider);
}

// Moves the slider without notifying and passes the same value to the sample, so the next
// SoundTest is heard at the volume shown.
void UI_SettingsSlider::SetSliderValue(float value) {
    if (_slider) _slider->SetValueWithoutNotify(value);
    _sample.SetVolume(_sampleAudioEvent, value);
}

void UI_SettingsSlider::SoundTest() {
    _sample.Play(_sampleAudioEvent);
}

// The sample does not outlive the visible row; it is made anew when next needed.
void UI_SettingsSlider::OnDisable() {
    _sample.Release();
}

REGISTER_TYPE(UI_SettingsTextSpeed, UI_SettingsSlider);

void UI_SettingsTextSpeed::Describe(Type<UI_SettingsTextSpeed>& /*type*/) {}

// The slider's ends are the enum's own numbers, which lets SetValueViaSlider turn a position into
// a speed with a cast.
void UI_SettingsTextSpeed::Awake() {
    if (_slider)
        _slider->SetRange(static_cast<float>(TextSpeedValues::Slow), static_cast<float>(TextSpeedValues::Fast));
}

void UI_SettingsTextSpeed::Init(TextSpeedValues speed) {
    _textSpeed = speed;
    if (_slider) _slider->SetValueWithoutNotify(static_cast<float>(speed));
}

// For values set from code: the slider moves silently and the value is then handed on directly, so
// the change is handled once.
void UI_SettingsTextSpeed::SetSliderValue(float value) {
    if (_slider) _slider->SetValueWithoutNotify(value);
    SetValueViaSlider(value);
}

// Takes a value without moving the slider, so it suits a slider that is already in place. The
// sample is set to full volume because the value is a speed, and the event is raised even when the
// speed stays the same.
void UI_SettingsTextSpeed::SetValueViaSlider(float value) {
    _sample.SetVolume(_sampleAudioEvent, 1);
    _textSpeed = static_cast<TextSpeedValues>(static_cast<int>(value));
    OnSettingChanged.Invoke();
}

} // namespace TVX
