#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "game/core/PlayerCharacters.h"
#include "game/menus/UI_Confirm.h"
#include "game/menus/UI_MenuScreen.h"

namespace engine {
class Graphic;
class Image;
class TextField;
} // namespace engine

namespace TVX {

class ButtonPromptText;
class Data_FileSelect;
class UI_GameSelectData;

/// One character's level on a slot's card.
class UI_FileSelectCharacter : public Component {
public:
    static void Describe(Type<UI_FileSelectCharacter>& type);

    /// Shows the loaded slot's level, or hides the character while the game is unbeaten and it is not yet playable.
    void ShowLevel(bool gameBeaten);

private:
    PlayerCharacters _characterType = PlayerCharacters::Ridoze;
    Ref<TextField> _levelText;
};

/// The card of one save slot: where it stands, how complete it is, and the characters' levels.
class UI_FileSelectOption : public Component {
public:
    static void Describe(Type<UI_FileSelectOption>& type);

    /// Reads the slot that is loaded now.
    void SetToCurrentFile();
    /// Writes what it last read again, in the language now chosen.
    void ShowTexts();
    void OnHover() { ShowHovered(true); }
    void OnUnhover() { ShowHovered(false); }
    std::string GetDebugInfo() const;

    const std::string& SaveScene() const { return _saveScene; }

private:
    void ShowHovered(bool hovered);

    std::string _saveScene;
    int _percentComplete = 0;
    Ref<Image> _previewImage;
    /// Shown in the picture's place while the slot has none to show.
    Ref<SceneObject> _noPreview;
    std::string _fileTextKey;
    std::string _fileTextSlot;
    Ref<TextField> _fileText;
    Ref<TextField> _progressText;
    Ref<TextField> _mainAreaText;
    Ref<TextField> _subAreaText;
    std::vector<Ref<UI_FileSelectCharacter>> _characterLevels;
    Ref<SceneObject> _deleteButton;
    Ref<TextField> _debugInfoText;
    Ref<SceneObject> _unhovered;
    Ref<SceneObject> _hovered;
    std::vector<Ref<Graphic>> _hoveredGraphics;
    Ref<Data_FileSelect> _completionData;
};

/// An answer of the new-game-plus pop-up, with two sets of coloured texts.
class UI_FileSelectNewGameOption : public UI_ConfirmOption {
public:
    static void Describe(Type<UI_FileSelectNewGameOption>& type);

    void SetHovered(bool isHovered) override;

private:
    std::vector<Ref<TextField>> _aTexts;
    std::vector<Ref<TextField>> _bTexts;
    Color _textColorA;
    Color _textColorB;
    Color _textColorGray;
};

/// The save slots: load one, delete one, or start new game plus on one that has reached the end.
class UI_ScreenFileSelect : public UI_MenuScreen {
public:
    static void Describe(Type<UI_ScreenFileSelect>& type);

    /// Makes a slot current in the running game, with all of its settings.
    void SetCurrentFileSlot(int slot, bool changeLanguageSetting);
    void RefreshFileSelectScreen();

    void Reset() override;
    /// Also writes the slots' texts again in the new language, without loading them again.
    void LocalizeStaticTexts() override;
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerHitTriggerLeft(int /*player*/, bool& /*makeSound*/) {}
    /// Asks to delete the slot under the cursor.
    void OnPlayerHitTriggerRight(int player, bool& makeSound);

    void OnFileTapped(int saveSlotIndex);
    void OnDeleteTapped(int saveSlot);
    void ToggleShowDebugInfo();

    int CurrentSlot() const { return _currentSlot; }
    Ref<UI_Confirm> CurrentConfirm() const { return _currentConfirm; }

    static inline bool ShowDebugInfo = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateFileSelectOptions();
    Routine CoStopInput();
    void OnFileChosen(int player, int slot);
    void GoToNextScreen(int player);
    void DeleteFile();
    void StartNewGamePlus(int player, int slot);
    void OpenConfirm(const Ref<UI_Confirm>& confirm, int player);
    void CloseConfirm();
    void ShowFilePrompts();
    void ShowConfirmPrompts();
    void OnNewGamePlusSaveEnded();

    Ref<ButtonPromptText> _buttonPrompt;
    Ref<TextField> _promptText;
    Ref<UI_Confirm> _confirmDelete;
    Ref<UI_Confirm> _confirmNewGame;
    std::vector<Ref<UI_FileSelectOption>> _fileSelectOptions;
    Ref<Data_FileSelect> _completionData;
    /// The mode select's choices, which the chosen slot must not undo.
    Ref<UI_GameSelectData> _gameSelectData;
    Ref<UI_Confirm> _currentConfirm;
    int _currentSlot = 0;
    bool _canReceiveInput = true;
    std::string _MenuMusicEventAudio = "event:/Music/menu01";
};

} // namespace TVX
