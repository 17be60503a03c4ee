#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "game/core/settings/SettingValues.h"
#include "game/menus/UI_MenuScreen.h"

namespace engine {
class Graphic;
class Image;
class TextField;
} // namespace engine

namespace TVX {

class ButtonPromptText;
class UI_SpriteSequence;

/// The three choices of the mode select, mirrored from the settings. The player's own toggles are remembered, so
/// that choosing a save slot, which loads that slot's settings, does not undo them.
class UI_GameSelectData : public Component {
public:
    enum class Option { NumberOfPlayers, GameDifficulty, FriendlyFire, None };
    enum class OptionType { First, Second };

    static void Describe(Type<UI_GameSelectData>& type);

    OptionType GetOptionsCurrentType(Option option);
    void ToggleNumberOfPlayers();
    void ToggleGameDifficulty();
    void ToggleFriendlyFire();
    /// Writes the toggled difficulty and friendly fire into the settings again.
    void ReapplyToggledChoices() const;

    OptionType GameMode() const { return _gameMode; }
    OptionType GameDifficulty() const { return _gameDifficulty; }
    OptionType FriendlyFire() const { return _friendlyFire; }

private:
    void OnEnable() override;

    OptionType _gameMode = OptionType::First;
    OptionType _gameDifficulty = OptionType::First;
    OptionType _friendlyFire = OptionType::First;
    std::optional<GameDifficulties> _toggledDifficulty;
    std::optional<bool> _toggledFriendlyFire;
};

/// The picture of one choice: an intro animation when it is chosen, then an idle loop while its row is hovered.
class UI_ModeSelectChoice : public Component {
public:
    static void Describe(Type<UI_ModeSelectChoice>& type);

    void SetHovered(bool hovered);
    void Show(bool show, bool ignoreIntro);
    void UpdateIdle();
    void EndAllSequences();

private:
    void OnDisable() override { EndAllSequences(); }

    Ref<UI_SpriteSequence> _idleSequence;
    Ref<UI_SpriteSequence> _introSequence;
    bool _isHovered = false;
};

/// One row of the mode select: its current choice as a picture and a caption.
class UI_ModeSelectOption : public Component {
public:
    static void Describe(Type<UI_ModeSelectOption>& type);

    void ToggleHover(bool enabled);
    /// Shows the new choice with its intro; wired after the settings toggle.
    void ToggleOption();
    void ResetOption();
    void SelectOption(int selectedIndex, bool ignoreTransitions);

    std::string OptionALoc;
    std::string OptionBLoc;
    Ref<TextField> OptionText;

private:
    void OnEnable() override;
    void Start() override;
    int CurrentChoice() const;

    Ref<UI_GameSelectData> _gameSelectData;
    UI_GameSelectData::Option _optionToWatch = UI_GameSelectData::Option::None;
    bool _usesPersistentData = false;
    std::vector<Ref<UI_ModeSelectChoice>> _choiceOptions;
    std::vector<Ref<Graphic>> _selectedGraphics;
    Color _selectedColor{1, 1, 1, 1};
    Color _unselectedColor{0.498f, 0.498f, 0.498f, 1};
};

/// A two-choice label that nothing drives beyond its set-up.
class UI_ModeSelectSubOption : public Component {
public:
    static void Describe(Type<UI_ModeSelectSubOption>& type);

    const std::vector<Ref<Image>>& ChoiceImages() const { return _choiceImages; }

private:
    void Awake() override;

    std::vector<Ref<Image>> _choiceImages;
    std::vector<Ref<TextField>> _choiceTexts;
    Color _selectedColor{0, 0, 0, 1};
    Color _unselectedColor{0, 0, 0, 1};
    float _selectedTextSize = 0;
    float _unselectedSize = 0;
};

/// Players, difficulty and friendly fire, with a way to the options and on to the file select.
class UI_ScreenGameSelect : public UI_MenuScreen {
public:
    static void Describe(Type<UI_ScreenGameSelect>& type);

    void Reset() override;
    /// Also writes the rows' captions again in the new language.
    void LocalizeStaticTexts() override;
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPressOptions(int player);
    void OnPressNext(int player);
    void OnPressBack(int player);

private:
    void ShowPrompts(const Ref<UI_InputSelectable>& target);

    Ref<ButtonPromptText> _buttonPrompt;
    Ref<TextField> _promptText;
    Ref<UI_InputSelectable> _optionsButton;
    Ref<UI_InputSelectable> _nextButton;
    Ref<UI_InputSelectable> _backButton;
    Ref<BoolVariable> _isMultiplayer;
    Ref<UI_GameSelectData> _gameSelectData;
};

} // namespace TVX
