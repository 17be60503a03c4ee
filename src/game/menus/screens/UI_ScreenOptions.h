/*
 * Declares the settings menu and the keyboard page. The menu keeps a working copy of the volumes
 * and reads the other values from its row widgets; pad input, taps and drags all lead to
 * OnSettingsChanged, which stores the set. Both screens override the same menu callbacks and use
 * the inherited screen navigation to go back.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/localization/LocalizationLanguages.h"
#include "game/core/settings/SettingValues.h"
#include "game/menus/UI_MenuScreen.h"

namespace engine {
class TextField;
} // namespace engine

namespace TVX {

class ButtonPromptOnStart;
class ButtonPromptText;
class GlobalSettings;
class UI_MainSettingsButton;
class UI_MainSettingsLanguage;
class UI_MainSettingsResolution;
class UI_MainSettingsRumble;
class UI_MainSettingsSelector;
class UI_MainSettingsSlider;
class UI_MainSettingsSubtitles;
class UI_MainSettingsTextSpeed;

/// The player's settings: three volumes, the language, subtitles, text speed and rumble, with ways to the keyboard
/// screen and the credits. Every change is written into the settings at once; leaving backwards saves them.
class UI_ScreenOptions : public UI_MenuScreen {
public:
    static void Describe(Type<UI_ScreenOptions>& type);

    void Reset() override;
    void LocalizeStaticTexts() override;
    void CheckStartSelection() override;
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    // Subscribed to the input system only while the screen is enabled. Clears makeSound when a
    // slider plays its own sample instead.
    void OnPlayerHorizontalReleased(int player, bool& makeSound);

    /// Writes every setting the screen shows.
    void OnSettingsChanged();
    // Copies the stored settings into the rows and _volumes, overwriting what they held.
    void InitSettings();
    // Returns what StepVolume reports, or false when the selectable is not a volume slider. The
    // setting is stored in either case once a slider is found.
    bool CheckAudioSliderInput(Vec2 direction, const Ref<UI_InputSelectable>& selectable);
    // Returns false both for another row and for a speed already at its limit, so false does not
    // tell the two apart.
    bool CheckTextSpeedSliderInput(Vec2 direction, const Ref<UI_InputSelectable>& selectable);
    void OnPressCredits(int player);
    void OnPressKeyboard(int player);
    void TogglePCOnlyObjects(bool shown);

    // For taps and drags.

    void SetVolumeMusic(float volume) { SetAudioVolume(0, volume); }
    void SetVolumeSFX(float volume) { SetAudioVolume(1, volume); }
    void SetVolumeVO(float volume) { SetAudioVolume(2, volume); }
    // Shared by the three setters above. The index addresses _volumes and _audioSliders alike; the
    // volume is clamped to 0 to 1.
    void SetAudioVolume(int index, float volume);
    void SetTouchTextSpeed(float speed);
    void TouchToggleSubtitles();
    void TouchToggleRumble();

    const std::array<float, 3>& Volumes() const { return _volumes; }
    LocalizationLanguages SubtitleLanguage() const;
    bool ShowSubtitles() const;
    TextSpeedValues TextSpeed() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

    // Must be called with false once for each call with true, which Start and OnDestroy do.
    void ListenToRows(bool listen);
    void ShowVolumes();
    void ShowPrompts(const Ref<UI_InputSelectable>& target);
    // Null when the selectable is null or has no settings row.
    Ref<UI_MainSettingsSelector> RowOf(const Ref<UI_InputSelectable>& selectable) const;

    Ref<ButtonPromptText> _buttonPrompt;
    Ref<TextField> _promptText;
    // Ordered as music, SFX, VO to match _volumes, and in step with the first entries of
    // _selectables, since input finds a slider by that position.
    std::vector<Ref<UI_MainSettingsSlider>> _audioSliders;
    // The values OnSettingsChanged stores. Change these before calling it, because the sliders are
    // only set from them and never read back.
    std::array<float, 3> _volumes{1, 1, 1};
    Ref<UI_MainSettingsLanguage> _subtitleLanguageOptions;
    Ref<UI_MainSettingsSubtitles> _showSubtitlesOptions;
    Ref<UI_MainSettingsTextSpeed> _textSpeedOption;
    Ref<UI_MainSettingsRumble> _rumbleOption;
    // Optional: the resolution is stored only when this row is assigned.
    Ref<UI_MainSettingsResolution> _resolutionOption;
    Ref<UI_MainSettingsSelector> _keyboardOption;
    Ref<UI_MainSettingsSelector> _creditsOption;
    Ref<UI_MainSettingsButton> _backOption;
    // Filled by CheckStartSelection, on the path without a gamepad only.
    std::vector<Ref<UI_MainSettingsSelector>> _settingsOptions;
    // Hidden by each Reset; null entries are allowed.
    std::vector<Ref<SceneObject>> _pcOnlyArray;
    std::string _MenuMusicEventAudio = "event:/Music/menu01";
    Ref<ButtonPromptOnStart> _resolutionDialogYes;
    Ref<ButtonPromptOnStart> _resolutionDialogNo;
    Ref<GlobalSettings> _globalSettings;
};

/// What the keyboard's keys do; it has only a way back.
class UI_ScreenKeyboard : public UI_MenuScreen {
public:
    static void Describe(Type<UI_ScreenKeyboard>& type);

    void Reset() override;
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    /// Keeps a text whose translation is empty as it stands.
    void LocalizeStaticTexts() override;

private:
    // Does nothing until both the prompt widget and its text field are assigned.
    void ShowPrompts();

    Ref<ButtonPromptText> _buttonPrompt;
    Ref<TextField> _promptText;
    Ref<UI_MainSettingsButton> _backOption;
};

} // namespace TVX
