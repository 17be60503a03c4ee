#pragma once

#include <vector>

#include "game/core/Game.h"
#include "game/core/localization/ILocalizeable.h"
#include "game/core/localization/LocalizationLanguages.h"
#include "game/core/localization/LocalizedText.h"
#include "game/core/settings/SettingValues.h"
#include "game/menus/settings/SettingsRowParts.h"

namespace engine {
class Slider;
class TextField;
} // namespace engine

namespace TVX {

class LerpTool;

/// A row of the options screen. Selected, it shows its decoration. Rows never write the settings: those that
/// change a value raise OnSettingChanged, and the screen writes it.
class UI_MainSettingsSelector : public Component {
public:
    static void Describe(Type<UI_MainSettingsSelector>& type);

    virtual void ToggleSelect(bool selected);
    void ToggleSelected() { ToggleSelect(true); }
    void ToggleDeselected() { ToggleSelect(false); }
    bool IsSelected() const { return _isSelected; }

protected:
    std::vector<Ref<SceneObject>> _selectedObjects;
    bool _isSelected = false;
};

/// A plain entry, such as back, with a pressed animation.
class UI_MainSettingsButton : public UI_MainSettingsSelector {
public:
    static void Describe(Type<UI_MainSettingsButton>& type);

    void PlayPressedAnim();

private:
    Ref<LerpTool> _pressedAnim;
};

/// The subtitle language, picked with arrows from the supported list, which does not wrap.
class UI_MainSettingsLanguage : public UI_MainSettingsSelector {
public:
    static void Describe(Type<UI_MainSettingsLanguage>& type);

    void ToggleSelect(bool selected) override;
    LocalizationLanguages CurrentLanguage() const;
    void Init(LocalizationLanguages language);
    void UpdateArrows();
    /// Says whether the language changed.
    bool ChangeLanguageOption(Vec2 direction);
    void NextLanguage() { ChangeLanguageOption({1, 0}); }
    void PrevLanguage() { ChangeLanguageOption({-1, 0}); }

    Event<> OnSettingChanged;

private:
    void ShowLanguageName();

    Ref<TextField> _currentLanguageText;
    Ref<SceneObject> _leftArrow;
    Ref<SceneObject> _rightArrow;
    Ref<LerpTool> _leftPressedAnim;
    Ref<LerpTool> _rightPressedAnim;
    LanguageChoice _languages;
};

/// An on-or-off row: left is on, right is off.
class UI_MainSettingsSwitch : public UI_MainSettingsSelector {
public:
    static void Describe(Type<UI_MainSettingsSwitch>& type);

    void Init(bool on);
    /// Says whether the value changed.
    bool ChangeOption(Vec2 direction);
    /// For a tap: flips the value, and always tells the screen.
    void ToggleOption();
    void RefreshOptions();
    bool Value() const { return _on; }

    Event<> OnSettingChanged;

protected:
    Ref<SceneObject> _onObject;
    Ref<SceneObject> _offObject;
    bool _on = false;
};

/// Whether subtitles show.
class UI_MainSettingsSubtitles : public UI_MainSettingsSwitch {
public:
    static void Describe(Type<UI_MainSettingsSubtitles>& type);

    bool ShowSubtitles() const { return Value(); }
    void ToggleSubtitleOptions() { RefreshOptions(); }
    bool ChangeSubtitlesOption(Vec2 direction) { return ChangeOption(direction); }
};

/// Whether controllers rumble, with its name in two looks.
class UI_MainSettingsRumble : public UI_MainSettingsSwitch, public ILocalizeable {
public:
    static void Describe(Type<UI_MainSettingsRumble>& type);

    bool RumbleOn() const { return Value(); }
    void ToggleRumbleOptions() { RefreshOptions(); }
    bool ChangeRumbleOption(Vec2 direction) { return ChangeOption(direction); }
    void LocalizeStaticTexts() override;

private:
    void OnEnable() override { LocalizeStaticTexts(); }

    LocalizationStaticLiveText _rumbleText;
    LocalizationStaticLiveText _rumbleTextSelected;
};

/// A volume from 0 to 1, with a sample that plays at that volume.
class UI_MainSettingsSlider : public UI_MainSettingsSelector {
public:
    static void Describe(Type<UI_MainSettingsSlider>& type);

    virtual void SetSliderValue(float value);
    /// Plays the sample unless it is still playing.
    void SoundTest();
    void CreateSampleAudioEventIfNeeded() { _sample.CreateIfNeeded(_sampleAudioEvent); }

protected:
    void OnDisable() override;

    Ref<Slider> _slider;
    std::string _sampleAudioEvent;
    SettingsSample _sample;
};

/// The text speed, from slow to fast, on a slider of three steps.
class UI_MainSettingsTextSpeed : public UI_MainSettingsSlider {
public:
    static void Describe(Type<UI_MainSettingsTextSpeed>& type);

    TextSpeedValues TextSpeed() const { return _textSpeed; }
    void Init(TextSpeedValues speed);
    /// Raises OnSettingChanged even when the speed stays.
    void SetSliderValue(float value) override;

    Event<> OnSettingChanged;

private:
    void Awake() override;

    TextSpeedValues _textSpeed = TextSpeedValues::Medium;
};

/// The window's resolution on desktop builds; this platform hides it.
class UI_MainSettingsResolution : public UI_MainSettingsSelector {
public:
    static void Describe(Type<UI_MainSettingsResolution>& type);

    void ToggleSelect(bool selected) override;
    void UpdateSelected();
    void ToggleWindowed();
    void UpdateWindowed();
    void ShowConfirmApply(bool show);
    void ConfirmChanges();
    void ResetChanges() {}
    void Init() {}
    bool IsDirty() const;

    int CurrentResIndex = 0;
    bool IsWindowed = false;
    bool IsConfirmingApply = false;
    bool IsChangingWindowed = false;
    Event<> OnSettingChanged;

private:
    void OnEnable() override { IsChangingWindowed = false; }

    Ref<SceneObject> _leftArrow;
    Ref<SceneObject> _rightArrow;
    Ref<SceneObject> _windowedX;
    Ref<SceneObject> _windowedSelectedText;
    Ref<SceneObject> _windowedSelectedBG;
    Ref<SceneObject> _selectedText;
    Ref<SceneObject> _selectedTextBG;
    Ref<LerpTool> _showConfirm;
    Ref<LerpTool> _hideConfirm;
    int _lastRes = 0;
    int _minResIndex = 0;
    int _maxResIndex = 0;
};

/// Marks the credits entry.
class UI_MainSettingsCredits : public Component {
public:
    static void Describe(Type<UI_MainSettingsCredits>& type);
};

} // namespace TVX
