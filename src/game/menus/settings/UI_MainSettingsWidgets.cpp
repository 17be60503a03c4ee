/*
 * Draws the rows of the options screen and turns presses into new values. A row is filled through
 * Init or SetSliderValue, lit through ToggleSelect, and then changed by a direction, a tap or a
 * slider value. Language and switch rows leave the rules to LanguageChoice and SettingsRules,
 * redraw themselves, and only then raise OnSettingChanged, so a listener finds both the value and
 * the picture up to date. Object, tween and slider references may be empty, and a row then simply
 * shows less.
 */
#include "game/menus/settings/UI_MainSettingsWidgets.h"

#include <cmath>

#include "engine/base/Enum.h"
#include "engine/types/Type.h"
#include "engine/ui/text/TextField.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/localization/Localizer.h"
#include "game/core/util/LerpTool.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/settings/SettingsRules.h"

namespace TVX {
namespace {

// Followed by the enumerator's name to make a text key, so renaming a language in the enum also
// changes the key that is looked up.
constexpr std::string_view kLanguageNamePrefix = "LBL_LANGUAGE_";

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Begin(const Ref<LerpTool>& tween) {
    if (tween) tween->Begin();
}

} // namespace

REGISTER_TYPE(UI_MainSettingsSelector);

void UI_MainSettingsSelector::Describe(Type<UI_MainSettingsSelector>& type) {
    type.Field("_selectedObjects", &UI_MainSettingsSelector::_selectedObjects)
        .Method("ToggleSelected", &UI_MainSettingsSelector::ToggleSelected)
        .Method("ToggleDeselected", &UI_MainSettingsSelector::ToggleDeselected);
}

// Rows that draw more when selected override this and call it first, because their own drawing
// reads _isSelected.
void UI_MainSettingsSelector::ToggleSelect(bool selected) {
    for (const Ref<SceneObject>& object : _selectedObjects) SetShown(object, selected);
    _isSelected = selected;
}

REGISTER_TYPE(UI_MainSettingsButton, UI_MainSettingsSelector);

void UI_MainSettingsButton::Describe(Type<UI_MainSettingsButton>& type) {
    type.Field("_pressedAnim", &UI_MainSettingsButton::_pressedAnim)
        .Method("PlayPressedAnim", &UI_MainSettingsButton::PlayPressedAnim);
}

void UI_MainSettingsButton::PlayPressedAnim() {
    Begin(_pressedAnim);
}

REGISTER_TYPE(UI_MainSettingsLanguage, UI_MainSettingsSelector);

void UI_MainSettingsLanguage::Describe(Type<UI_MainSettingsLanguage>& type) {
    type.Field("_currentLanguageText", &UI_MainSettingsLanguage::_currentLanguageText)
        .Field("_leftArrow", &UI_MainSettingsLanguage::_leftArrow)
        .Field("_rightArrow", &UI_MainSettingsLanguage::_rightArrow)
        .Field("_leftPressedAnim", &UI_MainSettingsLanguage::_leftPressedAnim)
        .Field("_rightPressedAnim", &UI_MainSettingsLanguage::_rightPressedAnim)
        .Method("NextLanguage", &UI_MainSettingsLanguage::NextLanguage)
        .Method("PrevLanguage", &UI_MainSettingsLanguage::PrevLanguage);
}

// The arrows depend on _isSelected, so the base has to store it before they are redrawn.
void UI_MainSettingsLanguage::ToggleSelect(bool selected) {
    UI_MainSettingsSelector::ToggleSelect(selected);
    UpdateArrows();
}

LocalizationLanguages UI_MainSettingsLanguage::CurrentLanguage() const {
    return _languages.Current();
}

// Raises no event, so filling the row from the stored settings does not write them back.
void UI_MainSettingsLanguage::Init(LocalizationLanguages language) {
    _languages.Init(language);
    UpdateArrows();
}

// Arrows show only on a selected row and only towards a side with a language left: with three
// languages and the first chosen, just the right one shows. The name is written here as well, so
// each change of choice or selection refreshes it.
void UI_MainSettingsLanguage::UpdateArrows() {
    SetShown(_leftArrow, _isSelected && _languages.CanGoLeft());
    SetShown(_rightArrow, _isSelected && _languages.CanGoRight());
    ShowLanguageName();
}

void UI_MainSettingsLanguage::ShowLanguageName() {
    if (!_currentLanguageText || !Localizer::instance()) return;
    // Each language goes by its own name, whichever language is shown.
    const std::string key = std::string(kLanguageNamePrefix) + std::string(EnumName(CurrentLanguage()));
    _currentLanguageText->SetText(
        Localizer::instance()->GetTranslatedKey(key, FontType::KOMTITA, *_currentLanguageText));
}

// A press that cannot move still redraws the row, but raises nothing.
bool UI_MainSettingsLanguage::ChangeLanguageOption(Vec2 direction) {
    const bool changed = _languages.Change(direction, _leftPressedAnim, _rightPressedAnim);
    UpdateArrows();
    if (changed) OnSettingChanged.Invoke();
    return changed;
}

REGISTER_TYPE(UI_MainSettingsSwitch, UI_MainSettingsSelector);

void UI_MainSettingsSwitch::Describe(Type<UI_MainSettingsSwitch>& type) {
    type.Method("ToggleOption", &UI_MainSettingsSwitch::ToggleOption);
}

void UI_MainSettingsSwitch::Init(bool on) {
    _on = on;
    RefreshOptions();
}

// Exactly one of the two objects is shown, so this has to run after each change of _on.
void UI_MainSettingsSwitch::RefreshOptions() {
    SetShown(_onObject, _on);
    SetShown(_offObject, !_on);
}

// Pressing left on a switch that is already on changes nothing, so the screen is not told.
bool UI_MainSettingsSwitch::ChangeOption(Vec2 direction) {
    const bool changed = SettingsRules::ChangeSwitch(_on, direction);
    RefreshOptions();
    if (changed) OnSettingChanged.Invoke();
    return changed;
}

// A flip always changes the value, so the event needs no test.
void UI_MainSettingsSwitch::ToggleOption() {
    _on = !_on;
    RefreshOptions();
    OnSettingChanged.Invoke();
}

REGISTER_TYPE(UI_MainSettingsSubtitles, UI_MainSettingsSwitch);

// The two objects live in the shared switch class but are registered here, under names of this
// row's own. They are protected there, so the member pointers have to be formed through the
// derived class.
void UI_MainSettingsSubtitles::Describe(Type<UI_MainSettingsSubtitles>& type) {
    type.Field("_subtitlesOn", &UI_MainSettingsSubtitles::_onObject)
        .Field("_subtitlesOff", &UI_MainSettingsSubtitles::_offObject);
}

REGISTER_TYPE(UI_MainSettingsRumble, UI_MainSettingsSwitch);

void UI_MainSettingsRumble::Describe(Type<UI_MainSettingsRumble>& type) {
    type.Field("_rumbleObjOn", &UI_MainSettingsRumble::_onObject)
        .Field("_rumbleObjOff", &UI_MainSettingsRumble::_offObject)
        .Field("_rumbleText", &UI_MainSettingsRumble::_rumbleText)
        .Field("_rumbleTextSelected", &UI_MainSettingsRumble::_rumbleTextSelected);
}

// Runs on each enable and on request. Both looks get the same key, so the name reads the same
// whether or not the row is selected; a look without a text field gets the key but is not
// localized.
void UI_MainSettingsRumble::LocalizeStaticTexts() {
    if (!Localizer::instance()) return;
    for (LocalizationStaticLiveText* text : {&_rumbleText, &_rumbleTextSelected}) {
        text->_key = "LBL_RUMBLE";
        if (text->TextField) text->Localize();
    }
}

REGISTER_TYPE(UI_MainSettingsSlider, UI_MainSettingsSelector);

void UI_MainSettingsSlider::Describe(Type<UI_MainSettingsSlider>& type) {
    type.Field("_slider", &UI_MainSettingsSlider::_slider)
        .Field("_sampleAudioEvent", &UI_MainSettingsSlider::_sampleAudioEvent)
        .Method("SoundTest", &UI_MainSettingsSlider::SoundTest);
}

// The row keeps no value of its own and raises no event: the caller owns the volume. The slider is
// moved without notifying, so that a value set from code does not come back as a change made by
// the player.
void UI_MainSettingsSlider::SetSliderValue(float value) {
    if (_slider) _slider->SetValueWithoutNotify(value);
    _sample.SetVolume(_sampleAudioEvent, value);
}

void UI_MainSettingsSlider::SoundTest() {
    _sample.Play(_sampleAudioEvent);
}

// Hiding the row gives up the sample; the next SetSliderValue or SoundTest makes a new one.
void UI_MainSettingsSlider::OnDisable() {
    _sample.Release();
}

REGISTER_TYPE(UI_MainSettingsTextSpeed, UI_MainSettingsSlider);

void UI_MainSettingsTextSpeed::Describe(Type<UI_MainSettingsTextSpeed>& /*type*/) {}

// Takes the ends of the slider from the enum, so that a slider position is the number of a speed
// and can be cast straight back.
void UI_MainSettingsTextSpeed::Awake() {
    if (_slider)
        _slider->SetRange(static_cast<float>(TextSpeedValues::Slow), static_cast<float>(TextSpeedValues::Fast));
}

// Leaves both the event and the sample alone, unlike SetSliderValue, so it suits loading a stored
// speed.
void UI_MainSettingsTextSpeed::Init(TextSpeedValues speed) {
    _textSpeed = speed;
    if (_slider) _slider->SetValueWithoutNotify(static_cast<float>(speed));
}

void UI_MainSettingsTextSpeed::SetSliderValue(float value) {
    if (_slider) _slider->SetValueWithoutNotify(value);
    // The value is a speed, not a loudness, so the sample plays at full volume.
    _sample.SetVolume(_sampleAudioEvent, 1);
    // Halves go to the even neighbour: 1.5 and 2.5 are both Medium.
    _textSpeed = static_cast<TextSpeedValues>(static_cast<int>(std::nearbyint(value)));
    // Comes after _textSpeed is stored, because a listener reads the new speed through
    // TextSpeed().
    OnSettingChanged.Invoke();
}

REGISTER_TYPE(UI_MainSettingsResolution, UI_MainSettingsSelector);

void UI_MainSettingsResolution::Describe(Type<UI_MainSettingsResolution>& type) {
    type.Field("_leftArrow", &UI_MainSettingsResolution::_leftArrow)
        .Field("_rightArrow", &UI_MainSettingsResolution::_rightArrow)
        .Field("_windowedX", &UI_MainSettingsResolution::_windowedX)
        .Field("_windowedSelectedText", &UI_MainSettingsResolution::_windowedSelectedText)
        .Field("_windowedSelectedBG", &UI_MainSettingsResolution::_windowedSelectedBG)
        .Field("_selectedText", &UI_MainSettingsResolution::_selectedText)
        .Field("_selectedTextBG", &UI_MainSettingsResolution::_selectedTextBG)
        .Field("_showConfirm", &UI_MainSettingsResolution::_showConfirm)
        .Field("_hideConfirm", &UI_MainSettingsResolution::_hideConfirm)
        .Field("_minResIndex", &UI_MainSettingsResolution::_minResIndex)
        .Field("_maxResIndex", &UI_MainSettingsResolution::_maxResIndex)
        .Method("ToggleWindowed", &UI_MainSettingsResolution::ToggleWindowed)
        .Method("ConfirmChanges", &UI_MainSettingsResolution::ConfirmChanges);
}

void UI_MainSettingsResolution::ToggleSelect(bool selected) {
    UI_MainSettingsSelector::ToggleSelect(selected);
    UpdateSelected();
}

// The row has two parts, the resolution and the windowed box, and IsChangingWindowed says which
// has the focus. A selected row lights exactly one of them, an unselected row neither. With
// indices 0 to 2 and CurrentResIndex at 0, only the right arrow shows, and none while the box has
// the focus.
void UI_MainSettingsResolution::UpdateSelected() {
    const bool onResolution = _isSelected && !IsChangingWindowed;
    SetShown(_leftArrow, onResolution && CurrentResIndex != _minResIndex);
    SetShown(_rightArrow, onResolution && CurrentResIndex != _maxResIndex);
    SetShown(_windowedSelectedText, _isSelected && IsChangingWindowed);
    SetShown(_windowedSelectedBG, _isSelected && IsChangingWindowed);
    SetShown(_selectedText, onResolution);
    SetShown(_selectedTextBG, onResolution);
}

// Only flips the flag; the mark is redrawn by UpdateWindowed.
void UI_MainSettingsResolution::ToggleWindowed() {
    IsWindowed = !IsWindowed;
}

void UI_MainSettingsResolution::UpdateWindowed() {
    SetShown(_windowedX, IsWindowed);
}

void UI_MainSettingsResolution::ShowConfirmApply(bool show) {
    // Asking again for the present state must not restart its tween.
    if (IsConfirmingApply == show) return;
    // The opposite tween is ended before the new one begins, so that the two do not run against
    // each other.
    const Ref<LerpTool>& stopping = show ? _hideConfirm : _showConfirm;
    if (stopping) stopping->End();
    Begin(show ? _showConfirm : _hideConfirm);
    IsConfirmingApply = show;
}

// The index is stored before the event, so a listener that asks IsDirty no longer sees a pending
// resolution. With _lastRes at 1 and CurrentResIndex at 2 the row is dirty; after this both are 2.
void UI_MainSettingsResolution::ConfirmChanges() {
    _lastRes = CurrentResIndex;
    ShowConfirmApply(false);
    OnSettingChanged.Invoke();
}

bool UI_MainSettingsResolution::IsDirty() const {
    // The window is never full screen here.
    return IsWindowed != false || _lastRes != CurrentResIndex;
}

REGISTER_TYPE(UI_MainSettingsCredits);

void UI_MainSettingsCredits::Describe(Type<UI_MainSettingsCredits>& /*type*/) {}

} // namespace TVX
