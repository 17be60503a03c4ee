#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/PlayerCharacters.h"
#include "game/menus/UI_MenuScreen.h"

namespace engine {
class Graphic;
class Image;
class Material;
class TextField;
} // namespace engine

namespace TVX {

class ButtonPromptText;
class LerpTool;
class UI_Confirm;

/// One character's portrait on the character select, with each player's hover and pick markers.
class UI_CharacterSelectOption : public Component {
public:
    static void Describe(Type<UI_CharacterSelectOption>& type);

    void TogglePlay2Display(bool isMultiplayer);
    void OnHover(int player);
    void OnUnhover(int player);
    void OnSelect(int player);
    void OnDeselect(int player);
    void ToggleOffPlayerHovers();
    void ForceReset();

    PlayerCharacters Character() const { return _character; }

private:
    static void Show(const std::vector<Ref<Image>>& markers, int player, bool shown);
    static bool Shown(const std::vector<Ref<Image>>& markers, int player);

    PlayerCharacters _character = PlayerCharacters::Ridoze;
    Ref<Material> _unhoveredMaterial;
    Ref<Image> _backgroundStripe;
    Ref<Image> _backgroundStripeSelected;
    Ref<Image> _nameTag;
    std::vector<Ref<Graphic>> _togglingGraphics;
    std::vector<Ref<Image>> _playerSelections;
    std::vector<Ref<Image>> _playerHovers;
    Ref<LerpTool> RumbleAnim;
    bool _currentlySelected = false;
};

/// The last screen of the main menu: each player picks a character, and the game starts.
class UI_ScreenCharacterSelect : public UI_MenuScreen {
public:
    static void Describe(Type<UI_ScreenCharacterSelect>& type);

    void Reset() override;
    void LocalizeStaticTexts() override;
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                       bool& _internalMove) override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    /// A pad taking over from touch shows each player's cursor on the portrait it rests on; touch lights them all.
    void OnIsGamepadActiveChanged(bool _isGamepadActive) override;

    /// In one-player mode only player 0 is heard.
    bool InputsDenied(int player) const;
    bool CheckAllPlayersReady() const;
    /// Starts the game with the picked characters.
    void OnConfirm(bool confirmed);
    void ReturnToPreviousScreen(int player);
    void CloseConfirm();
    void ShowMultiplayerRequirement();
    void UpdateButtonPrompts();
    void ShowConfirmPrompts();
    void UpdateHovered();

    Ref<LerpTool> FlashAnim;

private:
    /// The prompt line names the buttons of the device in use: a pad, either half of the keyboard or the touch
    /// controls.
    void Update() override;
    bool TwoPlayers() const;
    /// Shows the portraits on offer, all four once the game is beaten and Ridoze and Zodir before, and links them left
    /// to right; the first shown is where the cursor starts.
    void ChainOfferedPortraits();
    void LightEveryPortrait();
    /// Shows the player's cursor marker on the portrait it rests on, and on no other.
    void ShowCursor(int player);
    void ApplyHoverLooks(bool twoPlayers);
    Ref<UI_CharacterSelectOption> DisplayOf(const Ref<UI_InputSelectable>& selectable) const;
    /// A confirm press on the open question: a yes goes on, anything else goes back, and the question closes.
    void AnswerConfirm(int player, bool& makeSound);
    /// The second player's confirm in one-player mode brings them in.
    void JoinPlayerTwo();
    /// The player takes the character of that portrait.
    PlayerCharacters Pick(int player, int index);
    void ReportPick(int player, PlayerCharacters character) const;

    Ref<ButtonPromptText> _buttonPrompt;
    Ref<TextField> _promptText;
    Ref<UI_Confirm> _confirmMultiplayer;
    std::string _readyPlayerOneAudioEvent;
    std::string _readyPlayerAllAudioEvent;
    Ref<BoolVariable> _isMultiplayerActive;
    std::vector<Ref<UI_CharacterSelectOption>> _characterDisplays;
    std::array<int, 2> _hoveredCharacterByPlayer{};
    std::array<int, 2> _selectedCharacterByPlayer{-1, -1};
    Ref<UI_Confirm> _currentConfirm;
};

} // namespace TVX
