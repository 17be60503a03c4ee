#include "game/menus/screens/UI_ScreenGameSelect.h"

#include "engine/base/Unicode.h"
#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextField.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/space/sprites/UI_SpriteSequence.h"

namespace TVX {
namespace {

constexpr std::string_view kOptionsScreen = "Options";
constexpr float kUnhoveredCaptionAlpha = 0.498f;

using OptionType = UI_GameSelectData::OptionType;

OptionType Flipped(OptionType type) {
    return type == OptionType::First ? OptionType::Second : OptionType::First;
}

void RaiseSettingsChanged() {
    if (GlobalSettings::instance()) GlobalSettings::instance()->OnSettingsChanged.Invoke();
}

} // namespace

REGISTER_TYPE(UI_GameSelectData);

void UI_GameSelectData::Describe(Type<UI_GameSelectData>& type) {
    type.Method("ToggleNumberOfPlayers", &UI_GameSelectData::ToggleNumberOfPlayers)
        .Method("ToggleGameDifficulty", &UI_GameSelectData::ToggleGameDifficulty)
        .Method("ToggleFriendlyFire", &UI_GameSelectData::ToggleFriendlyFire);
}

void UI_GameSelectData::OnEnable() {
    _gameMode = GetOptionsCurrentType(Option::NumberOfPlayers);
}

UI_GameSelectData::OptionType UI_GameSelectData::GetOptionsCurrentType(Option option) {
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    switch (option) {
        case Option::NumberOfPlayers:
            return settings && !settings->SinglePlayer() ? OptionType::Second : OptionType::First;
        case Option::GameDifficulty:
            _gameDifficulty = PersistentData::Instance()->Difficulty() == GameDifficulties::Hard ? OptionType::Second
                                                                                                 : OptionType::First;
            return _gameDifficulty;
        case Option::FriendlyFire:
            _friendlyFire = PersistentData::Instance()->FriendlyFire() ? OptionType::First : OptionType::Second;
            return _friendlyFire;
        case Option::None: break;
    }
    return OptionType::First;
}

void UI_GameSelectData::ToggleNumberOfPlayers() {
    _gameMode = Flipped(_gameMode);
    GlobalSettings::instance()->SetSinglePlayer(_gameMode == OptionType::First);
    RaiseSettingsChanged();
}

void UI_GameSelectData::ToggleGameDifficulty() {
    _gameDifficulty = Flipped(_gameDifficulty);
    _toggledDifficulty = _gameDifficulty == OptionType::First ? GameDifficulties::Normal : GameDifficulties::Hard;
    GlobalSettings::instance()->SetGameDifficulty(*_toggledDifficulty);
    RaiseSettingsChanged();
}

void UI_GameSelectData::ToggleFriendlyFire() {
    _friendlyFire = Flipped(_friendlyFire);
    _toggledFriendlyFire = _friendlyFire == OptionType::First;
    GlobalSettings::instance()->SetFriendlyFire(*_toggledFriendlyFire);
    RaiseSettingsChanged();
}

void UI_GameSelectData::ReapplyToggledChoices() const {
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    if (!settings) return;
    if (_toggledDifficulty) settings->SetGameDifficulty(*_toggledDifficulty);
    if (_toggledFriendlyFire) settings->SetFriendlyFire(*_toggledFriendlyFire);
}

REGISTER_TYPE(UI_ModeSelectChoice);

void UI_ModeSelectChoice::Describe(Type<UI_ModeSelectChoice>& type) {
    type.Field("_idleSequence", &UI_ModeSelectChoice::_idleSequence)
        .Field("_introSequence", &UI_ModeSelectChoice::_introSequence);
}

void UI_ModeSelectChoice::SetHovered(bool hovered) {
    _isHovered = hovered;
    if (GetObject().ActiveInHierarchy()) UpdateIdle();
}

void UI_ModeSelectChoice::Show(bool show, bool ignoreIntro) {
    GetObject().SetActive(show);
    if (!show) return;
    if (ignoreIntro || !_introSequence) {
        UpdateIdle();
        return;
    }
    if (_idleSequence) _idleSequence->SetSprite(nullptr);
    SceneEvent introEnded;
    introEnded.Add(this, &UI_ModeSelectChoice::UpdateIdle);
    _introSequence->Begin(introEnded);
}

void UI_ModeSelectChoice::UpdateIdle() {
    if (!_isHovered) {
        EndAllSequences();
    } else if (_idleSequence) {
        _idleSequence->Begin();
    }
}

void UI_ModeSelectChoice::EndAllSequences() {
    for (const Ref<UI_SpriteSequence>& sequence : {_introSequence, _idleSequence}) {
        if (!sequence) continue;
        if (sequence->IsPlaying()) sequence->End(true);
        sequence->ResetSprite();
    }
}

REGISTER_TYPE(UI_ModeSelectOption);

void UI_ModeSelectOption::Describe(Type<UI_ModeSelectOption>& type) {
    type.Field("_gameSelectData", &UI_ModeSelectOption::_gameSelectData)
        .Field("_optionToWatch", &UI_ModeSelectOption::_optionToWatch)
        .Field("_usesPersistentData", &UI_ModeSelectOption::_usesPersistentData)
        .Field("OptionALoc", &UI_ModeSelectOption::OptionALoc)
        .Field("OptionBLoc", &UI_ModeSelectOption::OptionBLoc)
        .Field("OptionText", &UI_ModeSelectOption::OptionText)
        .Field("_choiceOptions", &UI_ModeSelectOption::_choiceOptions)
        .Field("_selectedGraphics", &UI_ModeSelectOption::_selectedGraphics)
        .Field("_selectedColor", &UI_ModeSelectOption::_selectedColor)
        .Field("_unselectedColor", &UI_ModeSelectOption::_unselectedColor)
        .Method("ToggleHover", &UI_ModeSelectOption::ToggleHover)
        .Method("ToggleOption", &UI_ModeSelectOption::ToggleOption)
        .Method("ResetOption", &UI_ModeSelectOption::ResetOption);
}

void UI_ModeSelectOption::OnEnable() {
    if (_usesPersistentData) ResetOption();
}

void UI_ModeSelectOption::Start() {
    if (_usesPersistentData) ResetOption();
}

int UI_ModeSelectOption::CurrentChoice() const {
    return static_cast<int>(_gameSelectData->GetOptionsCurrentType(_optionToWatch));
}

void UI_ModeSelectOption::SelectOption(int selectedIndex, bool ignoreTransitions) {
    for (int i = 0; i < static_cast<int>(_choiceOptions.size()); ++i) {
        if (_choiceOptions[i]) _choiceOptions[i]->Show(i == selectedIndex, ignoreTransitions);
    }
    if (!LoadRequiredAssets::HasLoaded() || !OptionText || !Localizer::instance()) return;
    const std::string& key = selectedIndex == static_cast<int>(OptionType::First) ? OptionALoc : OptionBLoc;
    OptionText->SetText(ToUpper(Localizer::instance()->GetTranslatedKey(key, FontType::OdinRounded, *OptionText)));
}

void UI_ModeSelectOption::ResetOption() {
    SelectOption(CurrentChoice(), true);
}

void UI_ModeSelectOption::ToggleOption() {
    SelectOption(CurrentChoice(), false);
}

void UI_ModeSelectOption::ToggleHover(bool enabled) {
    ResetOption();
    for (const Ref<Graphic>& graphic : _selectedGraphics) {
        if (graphic) graphic->SetColor(enabled ? _selectedColor : _unselectedColor);
    }
    for (const Ref<UI_ModeSelectChoice>& choice : _choiceOptions) {
        if (choice) choice->SetHovered(enabled);
    }
    if (OptionText) OptionText->SetAlpha(enabled ? 1 : kUnhoveredCaptionAlpha);
}

REGISTER_TYPE(UI_ModeSelectSubOption);

void UI_ModeSelectSubOption::Describe(Type<UI_ModeSelectSubOption>& type) {
    type.Field("_selectedColor", &UI_ModeSelectSubOption::_selectedColor)
        .Field("_unselectedColor", &UI_ModeSelectSubOption::_unselectedColor)
        .Field("_selectedTextSize", &UI_ModeSelectSubOption::_selectedTextSize)
        .Field("_unselectedSize", &UI_ModeSelectSubOption::_unselectedSize);
}

void UI_ModeSelectSubOption::Awake() {
    for (int i = 0; i < std::min(2, GetObject().ChildCount()); ++i) {
        const Ref<SceneObject> child = GetObject().Child(i);
        _choiceImages.push_back(child->GetComponent<Image>());
        _choiceTexts.push_back(child->ChildCount() > 0 ? child->Child(0)->GetComponent<TextField>() : nullptr);
    }
}

REGISTER_TYPE(UI_ScreenGameSelect, UI_MenuScreen);

void UI_ScreenGameSelect::Describe(Type<UI_ScreenGameSelect>& type) {
    type.Field("_buttonPrompt", &UI_ScreenGameSelect::_buttonPrompt)
        .Field("_promptText", &UI_ScreenGameSelect::_promptText)
        .Field("_optionsButton", &UI_ScreenGameSelect::_optionsButton)
        .Field("_nextButton", &UI_ScreenGameSelect::_nextButton)
        .Field("_backButton", &UI_ScreenGameSelect::_backButton)
        .Field("_isMultiplayer", &UI_ScreenGameSelect::_isMultiplayer)
        .Field("_gameSelectData", &UI_ScreenGameSelect::_gameSelectData)
        .Method("OnPressOptions", &UI_ScreenGameSelect::OnPressOptions)
        .Method("OnPressNext", &UI_ScreenGameSelect::OnPressNext)
        .Method("OnPressBack", &UI_ScreenGameSelect::OnPressBack);
}

void UI_ScreenGameSelect::Reset() {
    if (_isMultiplayer) _isMultiplayer->SetValue(false);
    if (LoadRequiredAssets::HasLoaded()) ShowPrompts(nullptr);
}

void UI_ScreenGameSelect::LocalizeStaticTexts() {
    UI_MenuScreen::LocalizeStaticTexts();
    for (const Ref<UI_ModeSelectOption>& row : GetComponentsInChildren<UI_ModeSelectOption>()) row->ResetOption();
    if (LoadRequiredAssets::HasLoaded()) ShowPrompts(InputSystem() ? InputSystem()->CurrentSelectable(0) : nullptr);
}

void UI_ScreenGameSelect::ShowPrompts(const Ref<UI_InputSelectable>& target) {
    if (!_buttonPrompt || !_promptText || !Localizer::instance()) return;
    const Localizer& localizer = *Localizer::instance();
    const auto text = [&](std::string_view key) {
        return localizer.GetTranslatedKey(key, FontType::KOMTITA, *_promptText);
    };
    const std::string_view accept = target && target == _optionsButton ? "LBL_EDIT_SETTINGS"
                                    : target && target == _nextButton  ? "LBL_CONFIRM"
                                                                       : "LBL_TOGGLE";
    _buttonPrompt->Show(*_promptText, {{PromptType::Accept, text(accept)}, {PromptType::LStick, text("LBL_SELECT")}});
}

void UI_ScreenGameSelect::OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                                   bool& _makeSound, bool& _internalMove) {
    const bool horizontal = _dir.x != 0;
    if (horizontal && _selectable && _selectable != _optionsButton && _selectable != _nextButton) {
        // Left and right flip the row under the cursor.
        OnPlayerSelected(_player, _selectable, _makeSound);
        return;
    }
    UI_MenuScreen::OnPlayerMovedDoubleCheck(_player, _dir, _selectable, _makeSound, _internalMove);
    if (!_selectable) return;
    if (const Ref<UI_InputSystem> router = InputSystem()) router->SetPlayerSelectable(_player, _selectable, true);
    ShowPrompts(_selectable);
}

void UI_ScreenGameSelect::OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    UI_MenuScreen::OnPlayerSelected(_player, _selectable, _makeSound);
    _makeSound = true;
    if (!_selectable) return;
    if (_selectable == _optionsButton) {
        OnPressOptions(_player);
    } else if (_selectable == _nextButton) {
        OnPressNext(_player);
    } else if (_selectable == _backButton) {
        OnPressBack(_player);
    }
}

void UI_ScreenGameSelect::OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    UI_MenuScreen::OnPlayerDeselected(_player, _selectable, _makeSound);
    PopScreenAndSelect(_player);
    _makeSound = true;
}

void UI_ScreenGameSelect::OnPressOptions(int player) {
    GotoScreenAndSelect(std::string(kOptionsScreen), player);
}

void UI_ScreenGameSelect::OnPressNext(int player) {
    GlobalSettings& settings = *GlobalSettings::instance();
    // Applied again, to refresh which slot is active.
    if (settings.SinglePlayer()) settings.SetSinglePlayer(true);
    if (_isMultiplayer) _isMultiplayer->SetValue(!settings.SinglePlayer());
    // The cursor goes along, or it would stay on this screen's next button.
    GotoScreenAndSelect(_nextScreen, player);
}

void UI_ScreenGameSelect::OnPressBack(int player) {
    GlobalSettings& settings = *GlobalSettings::instance();
    if (settings.SinglePlayer()) settings.SetSinglePlayer(true);
    PopScreenAndSelect(player);
}

} // namespace TVX
