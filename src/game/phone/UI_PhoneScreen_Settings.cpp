/*
 * Shows the shared GlobalSettings as rows and sliders, writes changes back, and lets a player
 * quit. A changed row or volume leads to OnSettingsChanged, which stores the whole page, announces
 * it once and resets the page. The announcement comes back through UpdateFromOnSettingsChanged,
 * which fills the widgets while the page is enabled, so changes made elsewhere appear here too.
 * The page's own copy of the volumes sits between sliders and settings and must be current before
 * anything is stored. While the quit question is open, moves, select and back go to it instead of
 * the rows.
 */
#include "game/phone/UI_PhoneScreen_Settings.h"

#include <cmath>

#include "engine/types/Type.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/menus/UI_Confirm.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/settings/SettingsRules.h"
#include "game/menus/settings/UI_SettingsWidgets.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/save/PersistentData.h"
#include "game/persistence/session/SessionManager.h"
#include "game/phone/UI_PhoneDisplayManager.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerDeathStates.h"
#include "game/space/audio/MusicManager.h"

namespace TVX {
namespace {

// Position of the music slider, which holds because Check asks for the sliders in the order music,
// sound, voice.
constexpr int kMusic = 0;

// Used by the back, start and trigger handlers, since the music slider may have left the music
// running.
void PauseMusic() {
    if (const Ref<MusicManager> music = MusicManager::instance()) music->OnPause();
}

using WidgetSpeed = UI_SettingsTextSpeed::TextSpeedValues;

} // namespace

REGISTER_TYPE(UI_PhoneScreen_Settings, UI_MenuScreen_Phone);

void UI_PhoneScreen_Settings::Describe(Type<UI_PhoneScreen_Settings>& type) {
    type.Field("_audioSliders", &UI_PhoneScreen_Settings::_audioSliders)
        .Field("_subtitleLanguageOptions", &UI_PhoneScreen_Settings::_subtitleLanguageOptions)
        .Field("_showSubtitlesOptions", &UI_PhoneScreen_Settings::_showSubtitlesOptions)
        .Field("_textSpeedOption", &UI_PhoneScreen_Settings::_textSpeedOption)
        .Field("_friendlyFireOption", &UI_PhoneScreen_Settings::_friendlyFireOption)
        .Field("_rumbleOption", &UI_PhoneScreen_Settings::_rumbleOption)
        .Field("_quitOption", &UI_PhoneScreen_Settings::_quitOption)
        .Field("_quitConfirm", &UI_PhoneScreen_Settings::_quitConfirm)
        .Method("SetVolumeMusic", &UI_PhoneScreen_Settings::SetVolumeMusic)
        .Method("SetVolumeSFX", &UI_PhoneScreen_Settings::SetVolumeSFX)
        .Method("SetVolumeVO", &UI_PhoneScreen_Settings::SetVolumeVO)
        .Method("SetTouchTextSpeed", &UI_PhoneScreen_Settings::SetTouchTextSpeed)
        .Method("TouchToggleSubtitles", &UI_PhoneScreen_Settings::TouchToggleSubtitles)
        .Method("TouchToggleFriendlyFire", &UI_PhoneScreen_Settings::TouchToggleFriendlyFire)
        .Method("TouchToggleRumble", &UI_PhoneScreen_Settings::TouchToggleRumble);
}

// Equal sizes let one index serve both _audioSliders and _volumes. InitSettings and the move
// handler use the rows without null tests and rely on this check.
void UI_PhoneScreen_Settings::Check() {
    if (_audioSliders.size() != _volumes.size())
        GetObject().Source().Fail("the settings page needs the music, sound and voice sliders, in that order");
    if (!_subtitleLanguageOptions || !_showSubtitlesOptions || !_textSpeedOption || !_friendlyFireOption ||
        !_rumbleOption || !_quitOption || !_quitConfirm)
        GetObject().Source().Fail("the settings page needs every one of its rows and its quit question");
}

bool UI_PhoneScreen_Settings::ShowSubtitles() const {
    return _showSubtitlesOptions && _showSubtitlesOptions->ShowSubtitles();
}

LocalizationLanguages UI_PhoneScreen_Settings::SubtitleLanguage() const {
    return _subtitleLanguageOptions ? _subtitleLanguageOptions->CurrentLanguage() : LocalizationLanguages::English;
}

// The row has a speed enum of its own, and the cast through int holds only while both enums give
// their speeds the same numbers. UpdateFromOnSettingsChanged makes the reverse cast under the same
// rule.
TextSpeedValues UI_PhoneScreen_Settings::TextSpeed() const {
    return _textSpeedOption ? static_cast<TextSpeedValues>(static_cast<int>(_textSpeedOption->TextSpeed()))
                            : TextSpeedValues::Medium;
}

bool UI_PhoneScreen_Settings::FriendlyFire() const {
    return _friendlyFireOption && _friendlyFireOption->FriendlyFire();
}

bool UI_PhoneScreen_Settings::RumbleOn() const {
    return _rumbleOption && _rumbleOption->RumbleOn();
}

void UI_PhoneScreen_Settings::Start() {
    UI_MenuScreen_Phone::Start();
    _globalSettings = GlobalSettings::instance();
    InitSettings();
}

void UI_PhoneScreen_Settings::InitSettings() {
    // The rows are filled before the page subscribes to them, so this first fill cannot arrive at
    // OnSettingsChanged as a player's change.
    UpdateFromOnSettingsChanged();
    // Keeps a second call from adding the handlers again; the rows are still refilled.
    if (_listening) return;
    _listening = true;
    // Only the rows are subscribed to. The audio sliders need no handler, because the methods that
    // change a volume call OnSettingsChanged themselves.
    _subtitleLanguageOptions->OnSettingChanged.Add(this, &UI_PhoneScreen_Settings::OnSettingsChanged);
    _showSubtitlesOptions->OnSettingChanged.Add(this, &UI_PhoneScreen_Settings::OnSettingsChanged);
    _textSpeedOption->OnSettingChanged.Add(this, &UI_PhoneScreen_Settings::OnSettingsChanged);
    _friendlyFireOption->OnSettingChanged.Add(this, &UI_PhoneScreen_Settings::OnSettingsChanged);
    _rumbleOption->OnSettingChanged.Add(this, &UI_PhoneScreen_Settings::OnSettingsChanged);
}

// Copies from the settings to the page and never the other way. It looks the settings up if they
// are not yet known, and leaves the widgets alone if there are none.
void UI_PhoneScreen_Settings::UpdateFromOnSettingsChanged() {
    if (!_globalSettings) _globalSettings = GlobalSettings::instance();
    if (!_globalSettings) return;
    _volumes = _globalSettings->GetVolumesAsArray();
    if (_subtitleLanguageOptions) _subtitleLanguageOptions->Init(_globalSettings->SubtitleLanguage());
    if (_showSubtitlesOptions) _showSubtitlesOptions->Init(_globalSettings->ShowSubtitles());
    if (_textSpeedOption)
        _textSpeedOption->Init(static_cast<WidgetSpeed>(static_cast<int>(_globalSettings->TextSpeed())));
    if (_friendlyFireOption) _friendlyFireOption->Init(_globalSettings->FriendlyFire());
    if (_rumbleOption) _rumbleOption->Init(_globalSettings->RumbleOn());
    // Bounded by both arrays, so a differing count leaves the surplus untouched.
    for (size_t i = 0; i < _audioSliders.size() && i < _volumes.size(); ++i) {
        if (_audioSliders[i]) _audioSliders[i]->SetSliderValue(_volumes[i]);
    }
}

// Both subscriptions made here are taken back in OnDisable, so a disabled page no longer hears
// releases or changed settings.
void UI_PhoneScreen_Settings::OnEnable() {
    UI_MenuScreen_Phone::OnEnable();
    _globalSettings = GlobalSettings::instance();
    if (const Ref<UI_InputSystem> router = InputSystem())
        router->OnPlayerHorizontalReleased.Add(this, &UI_PhoneScreen_Settings::OnPlayerHorizontalReleased);
    if (_globalSettings)
        _globalSettings->OnSettingsChanged.Add(this, &UI_PhoneScreen_Settings::UpdateFromOnSettingsChanged);
}

void UI_PhoneScreen_Settings::OnDisable() {
    UI_MenuScreen_Phone::OnDisable();
    // A page disabled in the middle of the quit question does not come back with it open.
    CloseQuitQuestion();
    if (const Ref<UI_InputSystem> router = InputSystem())
        router->OnPlayerHorizontalReleased.Remove(this, &UI_PhoneScreen_Settings::OnPlayerHorizontalReleased);
    if (_globalSettings)
        _globalSettings->OnSettingsChanged.Remove(this, &UI_PhoneScreen_Settings::UpdateFromOnSettingsChanged);
}

void UI_PhoneScreen_Settings::Reset() {
    UpdateFromOnSettingsChanged();
    UI_MenuScreen_Phone::Reset();
    CloseQuitQuestion();
}

// The flag and the visible question change together. Handlers branch on the flag alone, so hiding
// the question without clearing it would keep sending them input.
void UI_PhoneScreen_Settings::CloseQuitQuestion() {
    _isConfirmingQuit = false;
    if (_quitConfirm) _quitConfirm->GetObject().SetActive(false);
}

// Stores every value on the page, whichever one changed, so the rows and _volumes must already
// hold what is wanted. The volumes go in the order music, sound, voice.
void UI_PhoneScreen_Settings::OnSettingsChanged() {
    if (!_globalSettings) return;
    _globalSettings->SetVolumes(_volumes[0], _volumes[1], _volumes[2]);
    _globalSettings->SetSubtitleLanguage(SubtitleLanguage());
    _globalSettings->SetShowSubtitles(ShowSubtitles());
    _globalSettings->SetTextSpeed(TextSpeed());
    _globalSettings->SetFriendlyFire(FriendlyFire());
    _globalSettings->SetRumble(RumbleOn());
    // Announced once, after the last setter. Any earlier, UpdateFromOnSettingsChanged would refill
    // rows that had not been read yet with the old values, and the change would be lost.
    _globalSettings->OnSettingsChanged.Invoke();
    Reset();
}

// Without a gamepad no single row is marked: all hovers are removed and every slider is put into
// its selected state at once.
void UI_PhoneScreen_Settings::CheckStartSelection() {
    if (IsGamepadActive()) {
        UI_MenuScreen_Phone::CheckStartSelection();
        return;
    }
    for (const Ref<UI_InputSelectable>& item : _selectables) {
        if (item) item->ToggleHover(0, false);
    }
    for (const Ref<UI_SettingsSlider>& slider : _audioSliders) {
        if (slider) slider->ToggleSelect(true);
    }
}

// Gives the first selected slider in array order; null tells callers that no slider is selected.
Ref<UI_SettingsSlider> UI_PhoneScreen_Settings::SelectedAudioSlider() const {
    for (const Ref<UI_SettingsSlider>& slider : _audioSliders) {
        if (slider && slider->IsSelected()) return slider;
    }
    return nullptr;
}

// Steps the selected slider's volume in the page's copy, shows it and stores it. The selectable is
// ignored, because the sliders know whether they are selected.
bool UI_PhoneScreen_Settings::CheckAudioSliderInput(Vec2 direction, Ref<UI_InputSelectable> /*selectable*/) {
    const Ref<UI_SettingsSlider> slider = SelectedAudioSlider();
    if (!slider) return false;
    // The slider came from this same array, so the search always finds it.
    const auto index = static_cast<size_t>(std::ranges::find(_audioSliders, slider) - _audioSliders.begin());
    // A direction that matches neither left nor right gives a step of 0.
    const float step = SameDirection(direction, {-1, 0})  ? -SettingsRules::kVolumeStep
                       : SameDirection(direction, {1, 0}) ? SettingsRules::kVolumeStep
                                                          : 0;
    const bool heard = SettingsRules::StepVolume(_volumes[index], step);
    slider->SetSliderValue(_volumes[index]);
    OnSettingsChanged();
    return heard;
}

// Acts only if the selectable is the text speed row. The speed stops at both ends: right at Fast
// keeps Fast and returns false. Nothing is stored here; the page listens to the row's
// OnSettingChanged for that.
bool UI_PhoneScreen_Settings::CheckTextSpeedSliderInput(Vec2 direction, Ref<UI_InputSelectable> selectable) {
    if (!selectable || !_textSpeedOption ||
        selectable->GetObject().GetComponent<UI_SettingsTextSpeed>() != _textSpeedOption)
        return false;
    const int before = static_cast<int>(_textSpeedOption->TextSpeed());
    int speed = before;
    if (SameDirection(direction, {1, 0}) && speed < static_cast<int>(WidgetSpeed::Fast)) ++speed;
    if (SameDirection(direction, {-1, 0}) && speed > static_cast<int>(WidgetSpeed::Slow)) --speed;
    _textSpeedOption->SetSliderValue(static_cast<float>(speed));
    return speed != before;
}

// Sideways input is first offered as a change of value, and only what no option row has taken goes
// on to move the cursor. The base page is not called.
void UI_PhoneScreen_Settings::OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                                       bool& _makeSound, bool& _internalMove) {
    if (SilencedByCard(_makeSound)) return;
    if (_isConfirmingQuit) {
        _makeSound = _quitConfirm->CheckConfirmMove(_player, _dir);
        return;
    }
    if (_dir.x != 0 && _selectable) {
        // Both checks run on every sideways move, and each returns false unless its own control is
        // selected.
        const bool audio = CheckAudioSliderInput(_dir, _selectable);
        const bool speed = CheckTextSpeedSliderInput(_dir, _selectable);
        bool changed = false;
        bool handled = true;
        if (_subtitleLanguageOptions->IsSelected()) {
            changed = _subtitleLanguageOptions->ChangeLanguageOption(_dir);
        } else if (_showSubtitlesOptions->IsSelected()) {
            changed = _showSubtitlesOptions->ChangeSubtitlesOption(_dir);
        } else if (_friendlyFireOption->IsSelected()) {
            changed = _friendlyFireOption->ChangeFriendlyFireOption(_dir);
        } else if (_rumbleOption->IsSelected()) {
            changed = _rumbleOption->ChangeRumbleOption(_dir);
        } else {
            handled = false;
            // A slider step is silent here, because its test sound comes when the direction is
            // released.
            if (audio || speed) {
                _makeSound = false;
                _internalMove = true;
            }
        }
        // An option row keeps sideways input to itself even when its value did not change; in that
        // case there is no sound and the cursor stays.
        if (handled) {
            _makeSound = _internalMove = changed;
            SetMusicVolumeBaseOnSlider();
            return;
        }
    }
    const Ref<UI_InputSelectable> next = NextFrom(_selectable, _dir);
    if (next) {
        if (const Ref<UI_InputSystem> router = InputSystem()) router->SetPlayerSelectable(_player, next, true);
    }
    // Runs after the cursor has moved, since the result depends on which slider is selected now.
    SetMusicVolumeBaseOnSlider();
}

// Lets the music play only while the music slider is selected, so its volume can be heard as it
// changes; on any other row it is paused.
void UI_PhoneScreen_Settings::SetMusicVolumeBaseOnSlider() {
    const Ref<MusicManager> music = MusicManager::instance();
    if (!music) return;
    if (!_audioSliders.empty() && SelectedAudioSlider() == _audioSliders[kMusic]) {
        music->OnUnpause();
    } else {
        music->OnPause();
    }
}

// Plays the test sound of the selected slider or text speed row and turns the usual sound off in
// its favour. On other rows the sound flag stays as it came.
void UI_PhoneScreen_Settings::OnPlayerHorizontalReleased(int /*_player*/, bool& _makeSound) {
    if (const Ref<UI_SettingsSlider> slider = SelectedAudioSlider()) {
        slider->SoundTest();
    } else if (_textSpeedOption && _textSpeedOption->IsSelected()) {
        _textSpeedOption->SoundTest();
    } else {
        return;
    }
    _makeSound = false;
}

// Ignores an index outside the volumes and limits the value to 0 to 1, so 1.3 is stored as 1. The
// copy is updated first, because OnSettingsChanged stores from it.
void UI_PhoneScreen_Settings::SetAudioVolume(int index, float volume) {
    if (index < 0 || index >= static_cast<int>(_volumes.size())) return;
    _volumes[static_cast<size_t>(index)] = std::clamp(volume, 0.0f, 1.0f);
    if (const Ref<UI_SettingsSlider>& slider = _audioSliders.at(static_cast<size_t>(index)))
        slider->SetSliderValue(_volumes[static_cast<size_t>(index)]);
    OnSettingsChanged();
}

void UI_PhoneScreen_Settings::SetTouchTextSpeed(float speed) {
    // Rounds down to a whole step, so a touch at 1.7 sets 1.
    if (_textSpeedOption) _textSpeedOption->SetSliderValue(std::floor(speed));
}

// This and the two toggles below only flip their row; storing is left to the row's
// OnSettingChanged, which InitSettings ties to OnSettingsChanged.
void UI_PhoneScreen_Settings::TouchToggleSubtitles() {
    if (_showSubtitlesOptions) _showSubtitlesOptions->ToggleOption();
}

void UI_PhoneScreen_Settings::TouchToggleFriendlyFire() {
    if (_friendlyFireOption) _friendlyFireOption->ToggleOption();
}

void UI_PhoneScreen_Settings::TouchToggleRumble() {
    if (_rumbleOption) _rumbleOption->ToggleOption();
}

// A finger on this phone quits for this phone's player, not for the first slot.
void UI_PhoneScreen_Settings::OnTouchPressed(Ref<UI_InputSelectable> _selectable) {
    // The answer about the sound is dropped, as a touch has no caller to take it.
    bool makeSound = true;
    OnPlayerSelected(_playerID, _selectable, makeSound);
}

void UI_PhoneScreen_Settings::OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    if (SilencedByCard(_makeSound)) return;
    // While the question is open, select answers it and never reaches the rows. Yes saves and
    // exits; any other answer goes through OnPlayerDeselected, which closes the question.
    if (_isConfirmingQuit) {
        if (_quitConfirm->CheckConfirmSelect(_player)) {
            if (const Ref<SessionManager> session = SessionManager::instance()) session->SaveAndExit();
        } else {
            OnPlayerDeselected(_player, _selectable, _makeSound);
        }
        return;
    }
    UI_MenuScreen_Phone::OnPlayerSelected(_player, _selectable, _makeSound);
    if (!_selectable || !_quitOption || _selectable->GetObject().GetComponent<UI_SettingsSelector>() != _quitOption)
        return;
    Quit(_player);
    // Quit plays a select sound of its own, so the ordinary one is turned off.
    _makeSound = false;
}

// Asks first if nobody would be left to play; otherwise only this player leaves and the partner
// goes on in one-player mode.
void UI_PhoneScreen_Settings::Quit(int player) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> partner = players ? players->GetOtherPlayer(players->GetPlayer(player)) : nullptr;
    // A partner who is fading out or has no stamina left counts as absent: 0 asks the question, 1
    // lets the player leave. The null tests come before the partner is used. They also cover the
    // other branch, where the settings, the player manager and the partner are all known to exist.
    const bool alone = !_globalSettings || _globalSettings->SinglePlayer() || !partner ||
                       partner->Fsm->IsCurrentState<PlayerFadeout>() || partner->Stamina() <= 0;
    if (alone) {
        _isConfirmingQuit = true;
        _quitConfirm->GetObject().SetActive(true);
        // Puts the cursor on the start option, so the question opens with a defined choice each
        // time.
        _quitConfirm->SetHoveredOption(player, _quitConfirm->StartOption);
    } else {
        // The acquired moves are handed over before SaveAll so that the save includes them, and
        // both happen before the player is removed.
        if (const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance())
            inventory->SaveAcquiredMoves();
        PersistentData::Instance()->SaveAll(true);
        if (const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance()) phones->OpenClosePhone(player, false);
        players->PlayerQuit(player);
        // One-player mode is a change of the settings like any other on this page: the HUD puts the leaver's panel
        // away on hearing of it.
        _globalSettings->SetSinglePlayer(true);
        _globalSettings->OnSettingsChanged.Invoke();
    }
    if (_phoneDisplayManager) _phoneDisplayManager->PlayBigSelectAudio();
}

// Back closes an open question and stays on the page; only without one does it pause the music and
// go on to the base page.
void UI_PhoneScreen_Settings::OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    if (SilencedByCard(_makeSound)) return;
    if (_isConfirmingQuit) {
        CloseQuitQuestion();
        _makeSound = true;
        return;
    }
    PauseMusic();
    UI_MenuScreen_Phone::OnPlayerDeselected(_player, _selectable, _makeSound);
}

// The music is paused before the base page handles the button, so music started by the music
// slider does not play on.
void UI_PhoneScreen_Settings::OnPlayerHitStart(int _player, bool& _makeSound) {
    if (SilencedByCard(_makeSound)) return;
    PauseMusic();
    UI_MenuScreen_Phone::OnPlayerHitStart(_player, _makeSound);
}

// Pauses first for the same reason as OnPlayerHitStart; a press silenced by the card leaves the
// music as it is.
void UI_PhoneScreen_Settings::OnPlayerHitTriggerLeft(int _player, bool& _makeSound) {
    if (SilencedByCard(_makeSound)) return;
    PauseMusic();
    UI_MenuScreen_Phone::OnPlayerHitTriggerLeft(_player, _makeSound);
}

// Keeps the same order as the left trigger: card test, pause, then the base page.
void UI_PhoneScreen_Settings::OnPlayerHitTriggerRight(int _player, bool& _makeSound) {
    if (SilencedByCard(_makeSound)) return;
    PauseMusic();
    UI_MenuScreen_Phone::OnPlayerHitTriggerRight(_player, _makeSound);
}

} // namespace TVX
