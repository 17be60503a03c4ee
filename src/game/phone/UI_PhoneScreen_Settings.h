/*
 * Declares the phone's settings page, a menu screen that both gamepads and touch can work. Gamepad
 * input arrives through the OnPlayer overrides, touch through the volume, text speed and toggle
 * methods. The three volumes sit together in one array, while each other option has a row object
 * of its own, held by Ref. Readers go through the const getters, so outside code can look at the
 * values but changes them through the setters.
 */
#pragma once

#include <array>
#include <vector>

#include "game/core/localization/LocalizationLanguages.h"
#include "game/core/settings/SettingValues.h"
#include "game/phone/UI_MenuScreen_Phone.h"

namespace TVX {

// Naming these classes is enough here because the page holds them through Ref. Code that calls
// into one of them needs its full header.
class GlobalSettings;
class UI_Confirm;
class UI_SettingsFriendlyFire;
class UI_SettingsLanguage;
class UI_SettingsRumble;
class UI_SettingsSelector;
class UI_SettingsSlider;
class UI_SettingsSubtitles;
class UI_SettingsTextSpeed;

/// The settings page of a phone: the three volumes, subtitles and their language, text speed, friendly fire,
/// vibration, and quitting. A change applies at once and shows on both phones. Quitting saves and returns to the
/// main menu, or, with a partner still in the fight, lets this player drop out alone.
class UI_PhoneScreen_Settings : public UI_MenuScreen_Phone {
public:
    static void Describe(Type<UI_PhoneScreen_Settings>& type);

    void Reset() override;
    void CheckStartSelection() override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    // The selectable comes in by reference here, unlike in the select and deselect handlers, so
    // the override can hand back another target as well as answer through the two flags.
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerHitTriggerLeft(int _player, bool& _makeSound) override;
    void OnPlayerHitTriggerRight(int _player, bool& _makeSound) override;
    void OnPlayerHitStart(int _player, bool& _makeSound) override;
    void OnTouchPressed(Ref<UI_InputSelectable> _selectable) override;

    void InitSettings();
    void UpdateFromOnSettingsChanged();
    void OnSettingsChanged();
    bool CheckAudioSliderInput(Vec2 direction, Ref<UI_InputSelectable> selectable);
    bool CheckTextSpeedSliderInput(Vec2 direction, Ref<UI_InputSelectable> selectable);
    void SetAudioVolume(int index, float volume);
    void SetMusicVolumeBaseOnSlider();
    void OnPlayerHorizontalReleased(int _player, bool& _makeSound);

    // These three fix the order of the indices: 0 is music, 1 is SFX and 2 is VO. Other callers of
    // SetAudioVolume have to use the same numbers.
    void SetVolumeMusic(float volume) { SetAudioVolume(0, volume); }
    void SetVolumeSFX(float volume) { SetAudioVolume(1, volume); }
    void SetVolumeVO(float volume) { SetAudioVolume(2, volume); }
    void SetTouchTextSpeed(float speed);
    void TouchToggleSubtitles();
    void TouchToggleFriendlyFire();
    void TouchToggleRumble();

    // Returns a reference to the page's own array, so it must not outlive the page, and a caller
    // that wants to compare old and new values has to copy it first.
    const std::array<float, 3>& Volumes() const { return _volumes; }
    bool ShowSubtitles() const;
    LocalizationLanguages SubtitleLanguage() const;
    TextSpeedValues TextSpeed() const;
    bool FriendlyFire() const;
    bool RumbleOn() const;
    bool IsConfirmingQuit() const { return _isConfirmingQuit; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Check() override;

private:
    void CloseQuitQuestion();
    void Quit(int player);
    Ref<UI_SettingsSlider> SelectedAudioSlider() const;

    std::vector<Ref<UI_SettingsSlider>> _audioSliders;
    // Starting at 1 gives Volumes() a defined answer before anything has been set; without the
    // initialiser the floats would be indeterminate.
    std::array<float, 3> _volumes{1, 1, 1};
    Ref<UI_SettingsLanguage> _subtitleLanguageOptions;
    Ref<UI_SettingsSubtitles> _showSubtitlesOptions;
    Ref<UI_SettingsTextSpeed> _textSpeedOption;
    Ref<UI_SettingsFriendlyFire> _friendlyFireOption;
    Ref<UI_SettingsRumble> _rumbleOption;
    Ref<UI_SettingsSelector> _quitOption;
    Ref<UI_Confirm> _quitConfirm;
    Ref<GlobalSettings> _globalSettings;
    bool _isConfirmingQuit = false;
    bool _listening = false;
};

} // namespace TVX
