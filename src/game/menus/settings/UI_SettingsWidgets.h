#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "game/core/Game.h"
#include "game/core/localization/ILocalizeable.h"
#include "game/core/localization/LocalizationLanguages.h"
#include "game/core/localization/LocalizedText.h"
#include "game/menus/settings/SettingsRowParts.h"

namespace engine {
class Slider;
class TextField;
} // namespace engine

namespace TVX {

class LerpTool;

/// A row of the phone's settings page. Selected, it recolours its label and shows its decoration. Rows never
/// write the settings: a change by the player raises OnSettingChanged, and the page writes it.
class UI_SettingsSelector : public Component {
public:
    static void Describe(Type<UI_SettingsSelector>& type);

    virtual void ToggleSelect(bool selected);
    void ToggleSelected() { ToggleSelect(true); }
    void ToggleDeselected() { ToggleSelect(false); }
    bool IsSelected() const { return _isSelected; }

protected:
    Color _normalColor{1, 1, 1, 1};
    Color _selectedColor{1, 1, 1, 1};
    Ref<TextField> _selectedText;
    std::vector<Ref<SceneObject>> _selectedObjects;
    bool _isSelected = false;
};

/// An on-or-off row whose words On and Off are coloured by the value: left is on, right is off.
class UI_SettingsSwitch : public UI_SettingsSelector {
public:
    static void Describe(Type<UI_SettingsSwitch>& type);

    void Init(bool on);
    /// Says whether the value changed.
    bool ChangeOption(Vec2 direction);
    /// For a tap: flips the value, and always tells the page.
    void ToggleOption();
    void ToggleSubtitleOptions();

    Event<> OnSettingChanged;

protected:
    Ref<TextField> _onText;
    Ref<TextField> _offText;
    bool _on = false;
};

class UI_SettingsFriendlyFire : public UI_SettingsSwitch {
public:
    static void Describe(Type<UI_SettingsFriendlyFire>& type);

    bool FriendlyFire() const { return _on; }
    bool ChangeFriendlyFireOption(Vec2 direction) { return ChangeOption(direction); }
};

class UI_SettingsSubtitles : public UI_SettingsSwitch {
public:
    static void Describe(Type<UI_SettingsSubtitles>& type);

    bool ShowSubtitles() const { return _on; }
    bool ChangeSubtitlesOption(Vec2 direction) { return ChangeOption(direction); }
};

/// Controller vibration, with its label in the current language.
class UI_SettingsRumble : public UI_SettingsSwitch, public ILocalizeable {
public:
    static void Describe(Type<UI_SettingsRumble>& type);

    bool RumbleOn() const { return _on; }
    bool ChangeRumbleOption(Vec2 direction) { return ChangeOption(direction); }
    void LocalizeStaticTexts() override;

private:
    void OnEnable() override { LocalizeStaticTexts(); }

    LocalizationStaticLiveText _rumbleText;
};

/// The subtitle language, picked with arrows from the offered list, which does not wrap.
class UI_SettingsLanguage : public UI_SettingsSelector {
public:
    static void Describe(Type<UI_SettingsLanguage>& type);

    void ToggleSelect(bool selected) override;
    LocalizationLanguages CurrentLanguage() const;
    void Init(LocalizationLanguages language);
    void UpdateArrows();
    bool ChangeLanguageOption(Vec2 direction);
    void NextLanguage() { ChangeLanguageOption({1, 0}); }
    void PrevLanguage() { ChangeLanguageOption({-1, 0}); }

    Event<> OnSettingChanged;

private:
    Ref<SceneObject> _leftArrow;
    Ref<SceneObject> _rightArrow;
    Ref<LerpTool> _leftPressedAnim;
    Ref<LerpTool> _rightPressedAnim;
    LanguageChoice _languages;
};

/// A volume, with a sample that plays at it.
class UI_SettingsSlider : public UI_SettingsSelector {
public:
    static void Describe(Type<UI_SettingsSlider>& type);

    virtual void SetSliderValue(float value);
    /// The slider's own change, from a finger.
    virtual void SetValueViaSlider(float /*value*/) {}
    void SoundTest();
    void CreateSampleAudioEventIfNeeded() { _sample.CreateIfNeeded(_sampleAudioEvent); }

protected:
    void OnDisable() override;

    Ref<Slider> _slider;
    std::string _sampleAudioEvent;
    SettingsSample _sample;
};

/// The text speed on a slider of three steps; a value between two takes the lower.
class UI_SettingsTextSpeed : public UI_SettingsSlider {
public:
    enum class TextSpeedValues { Slow = 1, Medium, Fast };

    static void Describe(Type<UI_SettingsTextSpeed>& type);

    TextSpeedValues TextSpeed() const { return _textSpeed; }
    void Init(TextSpeedValues speed);
    void SetSliderValue(float value) override;
    void SetValueViaSlider(float value) override;

    Event<> OnSettingChanged;

private:
    void Awake() override;

    TextSpeedValues _textSpeed = TextSpeedValues::Medium;
};

} // namespace TVX
