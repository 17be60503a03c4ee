/*
 * Runs the settings menu and the keyboard page that can be opened from it. Values are copied from
 * GlobalSettings into the rows and _volumes when the menu is enabled or started. Edits end in
 * OnSettingsChanged, which writes the whole set back and then notifies listeners; the option rows
 * reach it through their events, the volume paths call it directly. Moves and selections arrive
 * through overridden menu callbacks, which deal with the special rows first and pass the rest to
 * the base screen. Storage is written on the way back out, in OnPlayerDeselected.
 */
#include "game/menus/screens/UI_ScreenOptions.h"

#include <algorithm>

#include "engine/types/Type.h"
#include "engine/ui/text/TextField.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/settings/SettingsRules.h"
#include "game/menus/settings/UI_MainSettingsWidgets.h"
#include "game/persistence/save/PersistentData.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

constexpr std::string_view kCreditsScene = "Credits";
constexpr std::string_view kKeyboardScreen = "Keyboard";

// Replaces one direction of an item's navigation: the links are read as a set, the member that
// neighbour points to is changed, and the set is written back. Writing back the whole set keeps
// the other directions as they were. A null item is skipped.
void Link(const Ref<UI_InputSelectable>& item, auto neighbour, const Ref<UI_InputSelectable>& to) {
    if (!item) return;
    SelectableNavs navs = item->Navigation();
    navs.*neighbour = to;
    item->SetNavigation(navs);
}

// The Localizer must exist by now, since the instance is used without a test.
// UI_ScreenOptions::Reset and both LocalizeStaticTexts overrides check
// LoadRequiredAssets::HasLoaded before they lead here.
std::string Localized(std::string_view key, TextField& field) {
    return Localizer::instance()->GetTranslatedKey(key, FontType::KOMTITA, field);
}

} // namespace

REGISTER_TYPE(UI_ScreenOptions, UI_MenuScreen);

void UI_ScreenOptions::Describe(Type<UI_ScreenOptions>& type) {
    type.Field("_buttonPrompt", &UI_ScreenOptions::_buttonPrompt)
        .Field("_promptText", &UI_ScreenOptions::_promptText)
        .Field("_audioSliders", &UI_ScreenOptions::_audioSliders)
        .Field("_subtitleLanguageOptions", &UI_ScreenOptions::_subtitleLanguageOptions)
        .Field("_showSubtitlesOptions", &UI_ScreenOptions::_showSubtitlesOptions)
        .Field("_textSpeedOption", &UI_ScreenOptions::_textSpeedOption)
        .Field("_rumbleOption", &UI_ScreenOptions::_rumbleOption)
        .Field("_resolutionOption", &UI_ScreenOptions::_resolutionOption)
        .Field("_keyboardOption", &UI_ScreenOptions::_keyboardOption)
        .Field("_creditsOption", &UI_ScreenOptions::_creditsOption)
        .Field("_backOption", &UI_ScreenOptions::_backOption)
        .Field("_pcOnlyArray", &UI_ScreenOptions::_pcOnlyArray)
        .Field("_MenuMusicEventAudio", &UI_ScreenOptions::_MenuMusicEventAudio)
        .Method("SetVolumeMusic", &UI_ScreenOptions::SetVolumeMusic)
        .Method("SetVolumeSFX", &UI_ScreenOptions::SetVolumeSFX)
        .Method("SetVolumeVO", &UI_ScreenOptions::SetVolumeVO)
        .Method("SetTouchTextSpeed", &UI_ScreenOptions::SetTouchTextSpeed)
        .Method("TouchToggleSubtitles", &UI_ScreenOptions::TouchToggleSubtitles)
        .Method("TouchToggleRumble", &UI_ScreenOptions::TouchToggleRumble);
}

// Reads the row and not GlobalSettings, so OnSettingsChanged gets the new choice before it is
// stored.
LocalizationLanguages UI_ScreenOptions::SubtitleLanguage() const {
    return _subtitleLanguageOptions->CurrentLanguage();
}

bool UI_ScreenOptions::ShowSubtitles() const {
    return _showSubtitlesOptions->ShowSubtitles();
}

TextSpeedValues UI_ScreenOptions::TextSpeed() const {
    return _textSpeedOption->TextSpeed();
}

// Loads the stored values into the rows and the working copy of the volumes. The sliders are not
// touched here; ShowVolumes or OnEnable moves them. The four rows initialised here must be
// assigned, as none is tested for null.
void UI_ScreenOptions::InitSettings() {
    _globalSettings = GlobalSettings::instance();
    _volumes = _globalSettings->GetVolumesAsArray();
    _subtitleLanguageOptions->Init(_globalSettings->SubtitleLanguage());
    _showSubtitlesOptions->Init(_globalSettings->ShowSubtitles());
    _textSpeedOption->Init(_globalSettings->TextSpeed());
    _rumbleOption->Init(_globalSettings->RumbleOn());
}

void UI_ScreenOptions::ShowVolumes() {
    // Stops at the shorter of the two lists: with two sliders, the third volume keeps its value
    // and is simply not displayed.
    for (size_t i = 0; i < _audioSliders.size() && i < _volumes.size(); ++i)
        _audioSliders[i]->SetSliderValue(_volumes[i]);
}

// Reloads everything on each enable, so a visit starts from the stored settings and not from what
// the rows last showed.
void UI_ScreenOptions::OnEnable() {
    InitSettings();
    UI_MenuScreen::OnEnable();
    const std::array<float, 3> saved = GlobalSettings::instance()->GetVolumesAsArray();
    for (size_t i = 0; i < _audioSliders.size() && i < saved.size(); ++i) {
        _audioSliders[i]->SetSliderValue(saved[i]);
        _volumes[i] = saved[i];
    }
    if (const Ref<UI_InputSystem> router = InputSystem())
        router->OnPlayerHorizontalReleased.Add(this, &UI_ScreenOptions::OnPlayerHorizontalReleased);
}

// Mirrors the subscription made in OnEnable, so a disabled screen does not answer releases and
// enabling it again does not subscribe twice.
void UI_ScreenOptions::OnDisable() {
    UI_MenuScreen::OnDisable();
    if (const Ref<UI_InputSystem> router = InputSystem())
        router->OnPlayerHorizontalReleased.Remove(this, &UI_ScreenOptions::OnPlayerHorizontalReleased);
}

// The rows are filled before the screen subscribes to them, so this first fill cannot come back
// through OnSettingsChanged and write the settings again.
void UI_ScreenOptions::Start() {
    UI_MenuScreen::Start();
    InitSettings();
    ListenToRows(true);
    ShowVolumes();
}

void UI_ScreenOptions::OnDestroy() {
    UI_MenuScreen::OnDestroy();
    ListenToRows(false);
}

// Adds or removes the same handler on every option row, so Start and OnDestroy stay symmetrical.
// Unassigned rows are skipped. The volume sliders are not included: their changes call
// OnSettingsChanged directly. A new option row has to be listed here, or its changes will not be
// written.
void UI_ScreenOptions::ListenToRows(bool listen) {
    const auto follow = [&](auto& row) {
        if (!row) return;
        if (listen) {
            row->OnSettingChanged.Add(this, &UI_ScreenOptions::OnSettingsChanged);
        } else {
            row->OnSettingChanged.Remove(this, &UI_ScreenOptions::OnSettingsChanged);
        }
    };
    follow(_subtitleLanguageOptions);
    follow(_showSubtitlesOptions);
    follow(_textSpeedOption);
    follow(_rumbleOption);
    follow(_resolutionOption);
}

void UI_ScreenOptions::Reset() {
    if (MusicManager::instance()) MusicManager::instance()->SwitchLevelMusic(_MenuMusicEventAudio, 0);
    // With no target, ShowPrompts falls through to its general edit-or-select line.
    if (LoadRequiredAssets::HasLoaded()) ShowPrompts(nullptr);
    for (const Ref<ButtonPromptOnStart>& prompt : {_resolutionDialogYes, _resolutionDialogNo}) {
        if (prompt) prompt->Relocalize();
    }
    // The bottom of the list: rumble leads down to the credits, and back sits to the right of them.
    const Ref<UI_InputSelectable> rumble = _rumbleOption->GetComponent<UI_InputSelectable>();
    const Ref<UI_InputSelectable> credits = _creditsOption->GetComponent<UI_InputSelectable>();
    const Ref<UI_InputSelectable> back = _backOption->GetComponent<UI_InputSelectable>();
    // Both directions are set for each pair, so a player who moves from rumble down to credits can
    // return with up, and right from credits is undone by left.
    Link(rumble, &SelectableNavs::Down, credits);
    Link(credits, &SelectableNavs::Up, rumble);
    Link(credits, &SelectableNavs::Right, back);
    Link(back, &SelectableNavs::Left, credits);
    TogglePCOnlyObjects(false);
}

void UI_ScreenOptions::LocalizeStaticTexts() {
    UI_MenuScreen::LocalizeStaticTexts();
    // A new language chosen on this screen shows at once in its prompts too.
    if (LoadRequiredAssets::HasLoaded() && IsActiveAndEnabled())
        ShowPrompts(InputSystem() ? InputSystem()->CurrentSelectable(0) : nullptr);
}

void UI_ScreenOptions::TogglePCOnlyObjects(bool shown) {
    for (const Ref<SceneObject>& object : _pcOnlyArray) {
        if (object) object->SetActive(shown);
    }
}

// Writes the full set whichever row changed, so callers need not say what was edited. The values
// come from the rows and _volumes, which must therefore be updated before this is called.
void UI_ScreenOptions::OnSettingsChanged() {
    GlobalSettings& settings = *GlobalSettings::instance();
    // The order is fixed by index: 0 is music, 1 is SFX and 2 is VO, as in the SetVolume methods
    // of the header.
    settings.SetVolumes(_volumes[0], _volumes[1], _volumes[2]);
    settings.SetSubtitleLanguage(SubtitleLanguage());
    settings.SetShowSubtitles(ShowSubtitles());
    settings.SetTextSpeed(TextSpeed());
    settings.SetRumble(_rumbleOption->RumbleOn());
    // The row holds a windowed flag while the setting is passed its opposite, hence the negation.
    if (_resolutionOption)
        settings.SetScreenResolution(_resolutionOption->CurrentResIndex, !_resolutionOption->IsWindowed);
    // Raised after all the setters, so that listeners read a complete set and not a mixture of old
    // and new values.
    settings.OnSettingsChanged.Invoke();
    ShowVolumes();
    // The language may be what changed, so the dialog's prompts are translated again.
    for (const Ref<ButtonPromptOnStart>& prompt : {_resolutionDialogYes, _resolutionDialogNo}) {
        if (prompt) prompt->Relocalize();
    }
}

// With a gamepad the base class picks the starting item. Without one, the rows are collected and
// all are hovered and selected together; the keyboard and resolution rows are not part of that
// list.
void UI_ScreenOptions::CheckStartSelection() {
    if (IsGamepadActive()) {
        UI_MenuScreen::CheckStartSelection();
        return;
    }
    // Touch play: every row is open at once, so that each can be tapped.
    _settingsOptions = {
        _subtitleLanguageOptions, _showSubtitlesOptions, _textSpeedOption, _rumbleOption, _creditsOption, _backOption};
    for (const Ref<UI_InputSelectable>& item : _selectables) {
        if (item) item->ToggleHover(0, true);
    }
    for (const Ref<UI_MainSettingsSelector>& row : _settingsOptions) {
        if (row) row->ToggleSelect(true);
    }
}

// Gives the settings row on the same object as a selectable, or null when there is no selectable,
// so callers can pass on an empty selection.
Ref<UI_MainSettingsSelector> UI_ScreenOptions::RowOf(const Ref<UI_InputSelectable>& selectable) const {
    return selectable ? selectable->GetComponent<UI_MainSettingsSelector>() : nullptr;
}

// Steps the volume of the selected slider. The position in _selectables doubles as the slider
// index, so the sliders must come first in that list and in the same order: with three sliders,
// item 1 changes SFX, while item 3 is refused and left for the text speed check.
bool UI_ScreenOptions::CheckAudioSliderInput(Vec2 direction, const Ref<UI_InputSelectable>& selectable) {
    const int index = IndexOf(_selectables, selectable);
    if (index < 0 || index >= static_cast<int>(_audioSliders.size())) return false;
    const float step = direction.x > 0 ? SettingsRules::kVolumeStep : direction.x < 0 ? -SettingsRules::kVolumeStep : 0;
    const bool heard = SettingsRules::StepVolume(_volumes[index], step);
    _audioSliders[index]->SetSliderValue(_volumes[index]);
    // Sliders are not followed by ListenToRows, so the new volume is stored from here.
    OnSettingsChanged();
    return heard;
}

// Moves the speed by one step and returns true only if it changed. At Fast, a move to the right
// fails the first test, sets the same speed again and returns false; Slow does the same to the
// left.
bool UI_ScreenOptions::CheckTextSpeedSliderInput(Vec2 direction, const Ref<UI_InputSelectable>& selectable) {
    if (!selectable || !selectable->GetComponent<UI_MainSettingsTextSpeed>()) return false;
    const int speed = static_cast<int>(TextSpeed());
    if (direction.x > 0 && speed < static_cast<int>(TextSpeedValues::Fast)) {
        _textSpeedOption->SetSliderValue(static_cast<float>(speed + 1));
        return true;
    }
    if (direction.x < 0 && speed > static_cast<int>(TextSpeedValues::Slow)) {
        _textSpeedOption->SetSliderValue(static_cast<float>(speed - 1));
        return true;
    }
    // The same speed again still tells the screen.
    _textSpeedOption->SetSliderValue(static_cast<float>(speed));
    return false;
}

// Sideways moves are offered to the sliders and then to the switches before the base class sees
// them. Vertical moves skip that block and go straight to the base.
void UI_ScreenOptions::OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                                bool& _makeSound, bool& _internalMove) {
    if (_dir.x != 0 && _selectable) {
        // The text speed check runs only if the volume check returned false, so one move cannot
        // alter both.
        const bool changed = CheckAudioSliderInput(_dir, _selectable) || CheckTextSpeedSliderInput(_dir, _selectable);
        // A selected switch takes the move for itself.
        if (_subtitleLanguageOptions->IsSelected()) {
            // One result feeds both flags: a real change is heard and stays in the row, a refused
            // one does neither. Returning here keeps the base class from moving the selection
            // away.
            _makeSound = _internalMove = _subtitleLanguageOptions->ChangeLanguageOption(_dir);
            return;
        }
        if (_showSubtitlesOptions->IsSelected()) {
            _makeSound = _internalMove = _showSubtitlesOptions->ChangeSubtitlesOption(_dir);
            return;
        }
        if (_rumbleOption->IsSelected()) {
            _makeSound = _internalMove = _rumbleOption->ChangeRumbleOption(_dir);
            return;
        }
        if (changed) {
            // The move stays inside the row and repeats while held.
            _makeSound = false;
            _internalMove = true;
        }
    }
    UI_MenuScreen::OnPlayerMovedDoubleCheck(_player, _dir, _selectable, _makeSound, _internalMove);
    if (!_selectable) return;
    // The selectable is passed to the base by reference, so the router and the prompts are given
    // whatever it holds after that call.
    if (const Ref<UI_InputSystem> router = InputSystem()) router->SetPlayerSelectable(_player, _selectable, true);
    ShowPrompts(_selectable);
}

// Plays the sample once the direction is let go. Moves that change a value are kept silent above,
// so holding the stick does not play a sound at each step.
void UI_ScreenOptions::OnPlayerHorizontalReleased(int /*player*/, bool& makeSound) {
    const auto selected = std::ranges::find_if(_audioSliders, [](const auto& slider) { return slider->IsSelected(); });
    if (selected != _audioSliders.end()) {
        (*selected)->SoundTest();
        makeSound = false;
    } else if (_textSpeedOption->IsSelected()) {
        _textSpeedOption->SoundTest();
        makeSound = false;
    }
}

// Credits, keyboard and back have their own actions; other items go to the base class.
void UI_ScreenOptions::OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    Log::Info("Player selected: {}", _selectable ? _selectable->Name() : "nothing");
    const Ref<UI_MainSettingsSelector> row = RowOf(_selectable);
    // The test for a row comes first because a selectable without one gives null, which would
    // otherwise equal an option that is not assigned.
    if (row && row == _creditsOption) {
        OnPressCredits(_player);
    } else if (row && row == _keyboardOption) {
        OnPressKeyboard(_player);
    } else if (row && row == _backOption) {
        // Choosing back takes the same path as the back input, so both play the animation and
        // save.
        OnPlayerDeselected(_player, _selectable, _makeSound);
    } else {
        UI_MenuScreen::OnPlayerSelected(_player, _selectable, _makeSound);
    }
}

void UI_ScreenOptions::OnPressCredits(int /*player*/) {
    SceneLoader& loader = *SceneLoader::instance();
    loader.SetActiveTVXScene(kCreditsScene);
    loader.LoadActiveScene(kAuthoredFadeTime, false);
}

void UI_ScreenOptions::OnPressKeyboard(int player) {
    GotoScreenAndSelect(std::string(kKeyboardScreen), player);
}

// The values are already in GlobalSettings, as each change writes them at once; what remains on
// leaving is to store them.
void UI_ScreenOptions::OnPlayerDeselected(int _player, Ref<UI_InputSelectable> /*_selectable*/, bool& /*_makeSound*/) {
    _backOption->PlayPressedAnim();
    PopScreenAndSelect(_player);
    if (const Ref<UI_InputSystem> router = InputSystem()) TVXAudio::PlayOneShot(router->SFXReturn());
    PersistentData::Instance()->SaveAll(false);
}

void UI_ScreenOptions::SetAudioVolume(int index, float volume) {
    // An index outside the three volumes is ignored, so a call with 3 changes and stores nothing.
    if (index < 0 || index >= static_cast<int>(_volumes.size())) return;
    // Limits the value to the range 0 to 1: 1.4 becomes 1 and -0.2 becomes 0.
    _volumes[index] = std::clamp(volume, 0.0f, 1.0f);
    if (index < static_cast<int>(_audioSliders.size())) _audioSliders[index]->SetSliderValue(_volumes[index]);
    OnSettingsChanged();
}

// Nothing is stored here; the row reports its new value through OnSettingChanged, which leads to
// OnSettingsChanged.
void UI_ScreenOptions::SetTouchTextSpeed(float speed) {
    _textSpeedOption->SetSliderValue(speed);
}

void UI_ScreenOptions::TouchToggleSubtitles() {
    _showSubtitlesOptions->ToggleOption();
}

void UI_ScreenOptions::TouchToggleRumble() {
    _rumbleOption->ToggleOption();
}

// Chooses the hint line by the row under the cursor. Credits, keyboard and back can be pressed and
// so show an accept prompt; other rows, or none, show only the stick.
void UI_ScreenOptions::ShowPrompts(const Ref<UI_InputSelectable>& target) {
    if (!_buttonPrompt || !_promptText) return;
    const Ref<UI_MainSettingsSelector> row = RowOf(target);
    const std::string select = Localized("LBL_SELECT", *_promptText);
    if (row && row == _creditsOption) {
        _buttonPrompt->Show(*_promptText, {{PromptType::Accept, Localized("LBL_VIEW_CREDITS", *_promptText)},
                                           {PromptType::LStick, select}});
    } else if (row && row == _keyboardOption) {
        _buttonPrompt->Show(*_promptText, {{PromptType::Accept, Localized("LBL_VIEW_KEYBOARD", *_promptText)},
                                           {PromptType::LStick, select}});
    } else if (row && row == _backOption) {
        _buttonPrompt->Show(
            *_promptText, {{PromptType::Accept, Localized("LBL_CONFIRM", *_promptText)}, {PromptType::LStick, select}});
    } else {
        _buttonPrompt->Show(*_promptText, {{PromptType::LStick, Localized("LBL_EDIT_OR_SELECT", *_promptText)}});
    }
}

REGISTER_TYPE(UI_ScreenKeyboard, UI_MenuScreen);

void UI_ScreenKeyboard::Describe(Type<UI_ScreenKeyboard>& type) {
    type.Field("_buttonPrompt", &UI_ScreenKeyboard::_buttonPrompt)
        .Field("_promptText", &UI_ScreenKeyboard::_promptText)
        .Field("_backOption", &UI_ScreenKeyboard::_backOption);
}

void UI_ScreenKeyboard::ShowPrompts() {
    if (!_buttonPrompt || !_promptText) return;
    _buttonPrompt->Show(*_promptText, {{PromptType::Accept, Localized("LBL_CONFIRM", *_promptText)},
                                       {PromptType::LStick, Localized("LBL_SELECT", *_promptText)}});
}

void UI_ScreenKeyboard::Reset() {
    ShowPrompts();
}

// The prompts are redrawn after the base has dealt with the move. They do not depend on the
// selected item.
void UI_ScreenKeyboard::OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                                 bool& _makeSound, bool& _internalMove) {
    UI_MenuScreen::OnPlayerMovedDoubleCheck(_player, _dir, _selectable, _makeSound, _internalMove);
    ShowPrompts();
}

void UI_ScreenKeyboard::OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    // Testing _backOption first matters: without it, an item with no button component would match
    // an unassigned back option.
    if (_selectable && _backOption && _selectable->GetComponent<UI_MainSettingsButton>() == _backOption) {
        OnPlayerDeselected(_player, _selectable, _makeSound);
        return;
    }
    UI_MenuScreen::OnPlayerSelected(_player, _selectable, _makeSound);
}

// Leaves like the settings menu does, but without saving, because this page changes no setting.
void UI_ScreenKeyboard::OnPlayerDeselected(int _player, Ref<UI_InputSelectable> /*_selectable*/, bool& /*_makeSound*/) {
    if (_backOption) _backOption->PlayPressedAnim();
    PopScreenAndSelect(_player);
    if (const Ref<UI_InputSystem> router = InputSystem()) TVXAudio::PlayOneShot(router->SFXReturn());
}

// Does not call the base version: it goes through _localizedTexts itself so that it can skip empty
// translations. The prompts are refreshed only once the assets are loaded and the page is visible.
void UI_ScreenKeyboard::LocalizeStaticTexts() {
    if (!Localizer::instance()) return;
    if (LoadRequiredAssets::HasLoaded() && IsActiveAndEnabled()) ShowPrompts();
    for (const LocalizationStaticLiveText& text : _localizedTexts) {
        if (!text.TextField) continue;
        std::string translated = Localizer::instance()->GetTranslatedKey(text.Key(), text.Font(), *text.TextField);
        if (translated.empty()) continue;
        const auto first = translated.find_first_not_of(" \t\n");
        const auto last = translated.find_last_not_of(" \t\n");
        text.TextField->SetText(translated.substr(first, last - first + 1));
    }
}

} // namespace TVX
