/*
 * Lights the character portraits as players move over them, stores each pick and starts the game
 * once enough picks are in. Reset builds the state the rest relies on: portrait displays paired by
 * index with the selectables, links between the offered ones, and a hovered and a picked index for
 * each of two players. Moves and presses then change those two arrays and repaint the portraits to
 * match. While a confirm question is open, it receives the moves and presses instead. The pick
 * that completes the set runs OnConfirm, which prepares the shared managers before it loads the
 * scene.
 */
#include "game/menus/screens/UI_ScreenCharacterSelect.h"

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextField.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/util/LerpTool.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/devtools/TVXAnalytics.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/menus/UI_Confirm.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/map/MapDataManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

constexpr std::string_view kLoadFromSave = "LoadFromSave";
constexpr float kFanfareDelay = 0.1f;
constexpr float kFanfareLength = 2;
constexpr float kMusicFadeOut = 1;
// Player indexes count from 0, so this is both the second player's number and their place in the
// marker lists and the per-player arrays.
constexpr int kPlayerTwo = 1;

} // namespace

REGISTER_TYPE(UI_CharacterSelectOption);

void UI_CharacterSelectOption::Describe(Type<UI_CharacterSelectOption>& type) {
    type.Field("_character", &UI_CharacterSelectOption::_character)
        .Field("_unhoveredMaterial", &UI_CharacterSelectOption::_unhoveredMaterial)
        .Field("_backgroundStripe", &UI_CharacterSelectOption::_backgroundStripe)
        .Field("_backgroundStripeSelected", &UI_CharacterSelectOption::_backgroundStripeSelected)
        .Field("_nameTag", &UI_CharacterSelectOption::_nameTag)
        .Field("_togglingGraphics", &UI_CharacterSelectOption::_togglingGraphics)
        .Field("_playerSelections", &UI_CharacterSelectOption::_playerSelections)
        .Field("_playerHovers", &UI_CharacterSelectOption::_playerHovers)
        .Field("RumbleAnim", &UI_CharacterSelectOption::RumbleAnim)
        .Method("ForceReset", &UI_CharacterSelectOption::ForceReset);
}

// A marker list may be shorter than the player index or hold empty entries; both are skipped, so a
// portrait with markers for one player still works. The index must not be negative.
void UI_CharacterSelectOption::Show(const std::vector<Ref<Image>>& markers, int player, bool shown) {
    if (player < static_cast<int>(markers.size()) && markers[player]) markers[player]->GetObject().SetActive(shown);
}

// The marker object's own active flag is the record of who hovers here; there is no separate field
// for it. A missing marker counts as not shown.
bool UI_CharacterSelectOption::Shown(const std::vector<Ref<Image>>& markers, int player) {
    return player < static_cast<int>(markers.size()) && markers[player] && markers[player]->GetObject().ActiveSelf();
}

// Switches the image's enabled flag and leaves alone the object's active flag, which Show and
// Shown use. A change of mode therefore does not disturb the stored hover and pick state.
void UI_CharacterSelectOption::TogglePlay2Display(bool isMultiplayer) {
    for (const auto* markers : {&_playerSelections, &_playerHovers}) {
        if (markers->size() > kPlayerTwo && (*markers)[kPlayerTwo]) (*markers)[kPlayerTwo]->SetEnabled(isMultiplayer);
    }
}

// Clearing the material takes off the unhovered one that OnUnhover puts on. Repeated calls do no
// harm, so callers need not know whether the portrait is lit already.
void UI_CharacterSelectOption::OnHover(int player) {
    if (_nameTag) _nameTag->GetObject().SetActive(true);
    Show(_playerHovers, player, true);
    for (const Ref<Graphic>& graphic : _togglingGraphics) {
        if (graphic) graphic->SetMaterial(nullptr);
    }
}

void UI_CharacterSelectOption::OnUnhover(int player) {
    Show(_playerHovers, player, false);
    // The portrait dims only when nobody needs it lit. With both cursors here and player 0 moving
    // away, player 0's marker goes, player two's is still shown, and the name tag and materials
    // stay. The player's own marker has to be hidden before this test, or it would keep the
    // portrait lit by itself.
    if (Shown(_playerHovers, 0) || Shown(_playerHovers, kPlayerTwo) || _currentlySelected) return;
    if (_nameTag) _nameTag->GetObject().SetActive(false);
    for (const Ref<Graphic>& graphic : _togglingGraphics) {
        if (graphic) graphic->SetMaterial(_unhoveredMaterial);
    }
}

// The pick marker takes the place of the hover marker. Setting _currentlySelected keeps the
// portrait lit although no hover marker may be left on it.
void UI_CharacterSelectOption::OnSelect(int player) {
    if (_backgroundStripe) _backgroundStripe->GetObject().SetActive(false);
    if (_backgroundStripeSelected) _backgroundStripeSelected->GetObject().SetActive(true);
    Show(_playerSelections, player, true);
    Show(_playerHovers, player, false);
    _currentlySelected = true;
    if (RumbleAnim) RumbleAnim->Begin();
}

// Brings the hover marker back, because the cursor still rests on the portrait after a pick is
// undone. A caller that wants no cursor here must follow up with OnUnhover, as ApplyHoverLooks
// does.
void UI_CharacterSelectOption::OnDeselect(int player) {
    if (_backgroundStripe) _backgroundStripe->GetObject().SetActive(true);
    if (_backgroundStripeSelected) _backgroundStripeSelected->GetObject().SetActive(false);
    Show(_playerSelections, player, false);
    Show(_playerHovers, player, true);
    _currentlySelected = false;
}

// Hides just the markers. The name tag and materials keep their lit look, which LightEveryPortrait
// depends on.
void UI_CharacterSelectOption::ToggleOffPlayerHovers() {
    for (int player = 0; player < static_cast<int>(_playerHovers.size()); ++player) Show(_playerHovers, player, false);
}

void UI_CharacterSelectOption::ForceReset() {
    if (_backgroundStripe) _backgroundStripe->GetObject().SetActive(true);
    if (_backgroundStripeSelected) _backgroundStripeSelected->GetObject().SetActive(false);
    // Clears both players' markers and enables their images again, which also undoes an earlier
    // TogglePlay2Display(false).
    for (const int player : {0, kPlayerTwo}) {
        Show(_playerSelections, player, false);
        Show(_playerHovers, player, false);
        for (const auto* markers : {&_playerSelections, &_playerHovers}) {
            if (player < static_cast<int>(markers->size()) && (*markers)[player]) (*markers)[player]->SetEnabled(true);
        }
    }
    _currentlySelected = false;
}

REGISTER_TYPE(UI_ScreenCharacterSelect, UI_MenuScreen);

void UI_ScreenCharacterSelect::Describe(Type<UI_ScreenCharacterSelect>& type) {
    type.Field("_buttonPrompt", &UI_ScreenCharacterSelect::_buttonPrompt)
        .Field("_promptText", &UI_ScreenCharacterSelect::_promptText)
        .Field("FlashAnim", &UI_ScreenCharacterSelect::FlashAnim)
        .Field("_confirmMultiplayer", &UI_ScreenCharacterSelect::_confirmMultiplayer)
        .Field("_readyPlayerOneAudioEvent", &UI_ScreenCharacterSelect::_readyPlayerOneAudioEvent)
        .Field("_readyPlayerAllAudioEvent", &UI_ScreenCharacterSelect::_readyPlayerAllAudioEvent)
        .Field("_isMultiplayerActive", &UI_ScreenCharacterSelect::_isMultiplayerActive)
        .Method("UpdateHovered", &UI_ScreenCharacterSelect::UpdateHovered);
}

// Polls each frame for a change of device by comparing the sprite asset of the prompt line with
// the one the current platform wants, and rebuilds the line when they differ. It waits for the
// required assets because the rebuild uses the Localizer without a null check.
void UI_ScreenCharacterSelect::Update() {
    if (_buttonPrompt && _promptText && LoadRequiredAssets::HasLoaded() &&
        _promptText->GetSpriteAsset() != _buttonPrompt->GetPlatformSpriteAsset())
        UpdateButtonPrompts();
}

// Missing settings count as one-player mode.
bool UI_ScreenCharacterSelect::TwoPlayers() const {
    return GlobalSettings::instance() && !GlobalSettings::instance()->SinglePlayer();
}

// OnPlayerSelected does not ask this, since a confirm from player two in one-player mode is how
// they join.
bool UI_ScreenCharacterSelect::InputsDenied(int player) const {
    return !TwoPlayers() && player != 0;
}

// _characterDisplays runs parallel to _selectables, so one index serves both. A selectable from
// elsewhere, or one without a display, gives null.
Ref<UI_CharacterSelectOption> UI_ScreenCharacterSelect::DisplayOf(const Ref<UI_InputSelectable>& selectable) const {
    const int index = IndexOf(_selectables, selectable);
    return index >= 0 && index < static_cast<int>(_characterDisplays.size()) ? _characterDisplays[index] : nullptr;
}

void UI_ScreenCharacterSelect::Reset() {
    UI_MenuScreen::Reset();
    InputSystem();
    _startSelectable = nullptr;
    // The list needs its full size before ChainOfferedPortraits, which writes into it by index.
    _characterDisplays.assign(_selectables.size(), nullptr);
    _hoveredCharacterByPlayer = {0, 0};
    // -1 means no pick. Index 0 is a real portrait, so it cannot serve as the empty value.
    _selectedCharacterByPlayer = {-1, -1};
    ChainOfferedPortraits();
    const bool twoPlayers = TwoPlayers();
    // Comes after the chaining, which fills in the displays and the starting hover indexes that
    // this paints from.
    ApplyHoverLooks(twoPlayers);
    // Touch play has no cursor: every portrait is lit and waits for a tap.
    if (!twoPlayers && !IsGamepadActive()) LightEveryPortrait();
    if (LoadRequiredAssets::HasLoaded()) UpdateButtonPrompts();
    if (twoPlayers) ShowMultiplayerRequirement();
    if (const Ref<UI_InputSystem> router = InputSystem()) router->SetPlayerSelectable(0, _startSelectable, true);
}

void UI_ScreenCharacterSelect::ChainOfferedPortraits() {
    // Without an EventManager the game counts as not beaten, so the smaller choice is offered.
    const bool beaten = EventManager::instance() && EventManager::instance()->GetHasBeatenGameTimes() > 0;
    Ref<UI_InputSelectable> previous;
    for (int i = 0; i < static_cast<int>(_selectables.size()); ++i) {
        const Ref<UI_InputSelectable> item = _selectables[i];
        // The display component sits on the selectable's parent, and hiding that parent hides the
        // whole portrait.
        const Ref<SceneObject> parent = item->GetObject().Parent();
        _characterDisplays[i] = parent ? parent->GetComponent<UI_CharacterSelectOption>() : nullptr;
        // A portrait without a display is treated as Ridoze and so stays on offer, although
        // OnPlayerSelected will refuse to pick it.
        const PlayerCharacters character =
            _characterDisplays[i] ? _characterDisplays[i]->Character() : PlayerCharacters::Ridoze;
        const bool offered = beaten || character == PlayerCharacters::Ridoze || character == PlayerCharacters::Zodir;
        if (parent) parent->SetActive(offered);
        // The shown portraits are chained left to right; a hidden one drops out of the chain.
        SelectableNavs navs = item->Navigation();
        // Both links are cleared first so that none survives from an earlier Reset, when the offer
        // may have been different. The right link is filled in later, when the next offered
        // portrait turns up, and the two ends stay unlinked.
        navs.Left = navs.Right = nullptr;
        if (offered) {
            navs.Left = previous;
            // The previous portrait's links were stored in its own turn, so reading them back and
            // adding Right keeps its Left. With portraits 0 and 2 offered and 1 hidden, the turn
            // of 2 sets its Left to 0 and the Right of 0 to 2, while 1 keeps no link.
            if (previous) {
                SelectableNavs previousNavs = previous->Navigation();
                previousNavs.Right = item;
                previous->SetNavigation(previousNavs);
            }
            // Both cursors start on the first offered portrait, which need not be index 0.
            if (!_startSelectable) {
                _startSelectable = item;
                _hoveredCharacterByPlayer = {i, i};
            }
            previous = item;
        }
        item->SetNavigation(navs);
    }
}

// OnHover(0) is used for its lit look, and the marker it shows is then hidden directly. Hiding it
// through OnUnhover would dim the portrait again.
void UI_ScreenCharacterSelect::LightEveryPortrait() {
    for (const Ref<UI_CharacterSelectOption>& display : _characterDisplays) {
        if (!display) continue;
        display->OnHover(0);
        display->ToggleOffPlayerHovers();
    }
}

// Visits every portrait, so the one the cursor left is cleared without its index being remembered.
// OnUnhover keeps a portrait lit if the other player is on it or it is picked. The player must be
// 0 or 1.
void UI_ScreenCharacterSelect::ShowCursor(int player) {
    for (int i = 0; i < static_cast<int>(_characterDisplays.size()); ++i) {
        if (!_characterDisplays[i]) continue;
        if (i == _hoveredCharacterByPlayer[player]) {
            _characterDisplays[i]->OnHover(player);
        } else {
            _characterDisplays[i]->OnUnhover(player);
        }
    }
}

void UI_ScreenCharacterSelect::OnIsGamepadActiveChanged(bool _isGamepadActive) {
    UI_MenuScreen::OnIsGamepadActiveChanged(_isGamepadActive);
    const bool twoPlayers = TwoPlayers();
    if (!twoPlayers && !IsGamepadActive()) {
        LightEveryPortrait();
        return;
    }
    for (const int player : {0, kPlayerTwo}) {
        // A player who has picked keeps the pick marker, and a hover marker is not drawn over it.
        // Player two gets a cursor only in two-player mode.
        if (_selectedCharacterByPlayer[player] == -1 && (twoPlayers || player == 0)) ShowCursor(player);
    }
}

// Repaints every portrait from the hovered indexes and wipes all pick looks. It does not touch
// _selectedCharacterByPlayer, so it fits moments when no pick stands, such as Reset and player two
// joining.
void UI_ScreenCharacterSelect::ApplyHoverLooks(bool twoPlayers) {
    for (int i = 0; i < static_cast<int>(_characterDisplays.size()); ++i) {
        const Ref<UI_CharacterSelectOption>& display = _characterDisplays[i];
        if (!display) continue;
        display->TogglePlay2Display(twoPlayers);
        for (const int player : {0, kPlayerTwo}) {
            // Has to come before the hover step, because OnDeselect turns the player's hover
            // marker on and the lines below decide whether it stays. With cursors at 2 and 0,
            // portrait 2 is lit for player 0; player two's turn shows and hides their own marker,
            // finds player 0's still shown, and leaves the portrait lit.
            display->OnDeselect(player);
            const bool hovered = _hoveredCharacterByPlayer[player] == i && (twoPlayers || player == 0);
            if (hovered) {
                display->OnHover(player);
            } else {
                display->OnUnhover(player);
            }
        }
    }
}

void UI_ScreenCharacterSelect::UpdateHovered() {
    ApplyHoverLooks(TwoPlayers());
}

void UI_ScreenCharacterSelect::OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                                        bool& _makeSound, bool& _internalMove) {
    // An open question takes the move, and its answer decides whether a sound plays.
    if (_currentConfirm) {
        _makeSound = _currentConfirm->CheckConfirmMove(_player, _dir);
        return;
    }
    // A player who has picked is locked in place until the pick is undone. Any player number above
    // 1 shares the second entry, since the arrays hold two.
    if (!InputsDenied(_player) && _selectedCharacterByPlayer[std::min(_player, 1)] == -1)
        UI_MenuScreen::OnPlayerMovedDoubleCheck(_player, _dir, _selectable, _makeSound, _internalMove);
}

void UI_ScreenCharacterSelect::OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                             bool& _makeSound, bool& _internalMove) {
    if (InputsDenied(_player)) return;
    if (_currentConfirm) {
        _makeSound = _currentConfirm->CheckConfirmMove(_player, _dir);
        return;
    }
    const int player = std::min(_player, 1);
    if (_selectedCharacterByPlayer[player] != -1) return;
    // The base call comes first because it receives _selectable by reference and may change it;
    // the index below is taken from what it leaves there.
    UI_MenuScreen::OnPlayerMoved(_player, _dir, _selectable, _makeSound, _internalMove);
    const int index = IndexOf(_selectables, _selectable);
    // An empty target, or one that is not on this screen, leaves the cursor where it was, so the
    // stored index stays valid.
    if (!_selectable || index < 0) return;
    _hoveredCharacterByPlayer[player] = index;
    ShowCursor(player);
    _makeSound = true;
    _internalMove = false;
}

// The order of the checks matters: an open question first, then player two joining, and only then
// a pick. In one-player mode a single pick starts the game; with two players the first pick plays
// the ready sound and waits for the second.
void UI_ScreenCharacterSelect::OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    if (_currentConfirm) {
        AnswerConfirm(_player, _makeSound);
        return;
    }
    const bool twoPlayers = TwoPlayers();
    // Handled before the portrait lookup, so the press that brings player two in does not also
    // pick a character.
    if (_player == kPlayerTwo && !twoPlayers) {
        JoinPlayerTwo();
        _makeSound = true;
        return;
    }
    const int index = IndexOf(_selectables, _selectable);
    if (index < 0 || !_characterDisplays[index]) return;
    const int player = std::min(_player, 1);
    // With two players a portrait can be taken once. The test also stops a player from confirming
    // their own pick a second time.
    if (twoPlayers && (_selectedCharacterByPlayer[0] == index || _selectedCharacterByPlayer[1] == index)) return;
    const PlayerCharacters character = Pick(player, index);
    if (!CheckAllPlayersReady()) {
        TVXAudio::PlayOneShot(_readyPlayerOneAudioEvent);
        return;
    }
    OnConfirm(true);
    ReportPick(player, character);
}

void UI_ScreenCharacterSelect::AnswerConfirm(int player, bool& makeSound) {
    // The answer has to be read before CloseConfirm, which drops the pointer to the question.
    const bool yes = _currentConfirm->CheckConfirmSelect(player);
    makeSound = true;
    if (!yes) ReturnToPreviousScreen(player);
    CloseConfirm();
}

void UI_ScreenCharacterSelect::JoinPlayerTwo() {
    // The mode changes first because UpdateButtonPrompts reads it to decide on the Back prompt.
    // The repaint then shows player two's cursor at their stored index, the starting portrait
    // unless they had moved before.
    GlobalSettings::instance()->SetSinglePlayer(false);
    ApplyHoverLooks(true);
    UpdateButtonPrompts();
}

// The caller must have checked that the index is in range and its display exists. The stored index
// locks the player's cursor, while the character in the settings is what OnConfirm and the game go
// by.
PlayerCharacters UI_ScreenCharacterSelect::Pick(int player, int index) {
    const PlayerCharacters character = _characterDisplays[index]->Character();
    _characterDisplays[index]->OnSelect(player);
    _selectedCharacterByPlayer[player] = index;
    GlobalSettings::instance()->SetPlayerCharacter(player, character);
    if (FlashAnim) FlashAnim->Begin();
    return character;
}

void UI_ScreenCharacterSelect::ReportPick(int player, PlayerCharacters character) const {
    if (const Ref<TVXAnalytics> analytics = TVXAnalytics::instance()) {
        const nlohmann::ordered_json properties{{"PlayerId", player},
                                                {"Character", EnumName(character)},
                                                {"newgameplus", PersistentData::Instance()->IsNewGamePlus}};
        analytics->Event("CharacterSelect", properties, true);
    }
}

// Counts the filled entries. Picks of 2 and -1 are enough for one player, but not for two.
bool UI_ScreenCharacterSelect::CheckAllPlayersReady() const {
    const int needed = TwoPlayers() ? 2 : 1;
    return std::ranges::count_if(_selectedCharacterByPlayer, [](int picked) { return picked != -1; }) >= needed;
}

// GlobalSettings and SceneLoader must exist here; the other managers are each skipped when absent.
// Settings, inventories, attributes and map data are prepared before the scene load is asked for.
void UI_ScreenCharacterSelect::OnConfirm(bool confirmed) {
    if (!confirmed) return;
    GlobalSettings& settings = *GlobalSettings::instance();
    // A lone player still needs a second character, so the partner that belongs to their pick
    // fills slot 1.
    if (settings.SinglePlayer())
        settings.SetPlayerCharacter(1, GlobalSettings::GetSinglePlayerPartner(settings.Player0Character()));
    // Goes through all characters, not just the two in play, so each has its inventory and
    // attributes initialised.
    for (const PlayerCharacters character : kAllCharacters) {
        if (PlayerGlobalInventory::instance())
            PlayerGlobalInventory::instance()->InitSelectedPlayerInventory(character);
        if (PlayerAttributes::Instance()) PlayerAttributes::Instance()->InitPlayerCharacter(0, character);
    }
    if (MapDataManager::Instance()) {
        // The list of seen scenes may be null, which is passed on as an empty list.
        const SharedList<std::string>& seen = PersistentData::Instance()->SeenScenes();
        MapDataManager::Instance()->ResetMapData(seen ? *seen : std::vector<std::string>{});
    }
    if (PlayerManager::Instance()) PlayerManager::Instance()->TriggerBattleStartSequence(kFanfareDelay, kFanfareLength);
    SceneLoader& loader = *SceneLoader::instance();
    // LoadActiveScene takes no scene name, so the scene has to be set first.
    loader.SetActiveTVXScene(kLoadFromSave);
    loader.LoadActiveScene(kAuthoredFadeTime, false);
    GameState::CurrentState = GameStates::Playing;
    if (MusicManager::instance()) MusicManager::instance()->SwitchLevelMusic("null", kMusicFadeOut);
    TVXAudio::PlayOneShot(_readyPlayerAllAudioEvent);
}

// Each press takes back one step. Player two with a pick first loses the pick and then leaves the
// game; after that InputsDenied ignores them. Player one first loses the pick and then goes back a
// screen.
void UI_ScreenCharacterSelect::OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    if (InputsDenied(_player)) return;
    const int player = std::min(_player, 1);
    if (_currentConfirm) {
        // Back on the two-player notice answers it as no would.
        ReturnToPreviousScreen(_player);
        CloseConfirm();
        _makeSound = true;
        return;
    }
    if (_selectedCharacterByPlayer[player] != -1) {
        // Moves are blocked while a pick stands, so the selectable under the cursor is still the
        // picked portrait.
        if (const Ref<UI_CharacterSelectOption> display = DisplayOf(_selectable)) display->OnDeselect(player);
        _selectedCharacterByPlayer[player] = -1;
        _makeSound = true;
        return;
    }
    if (player == kPlayerTwo && TwoPlayers()) {
        // Player two leaves.
        GlobalSettings::instance()->SetSinglePlayer(true);
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        if (const Ref<UI_CharacterSelectOption> display = DisplayOf(_selectable)) display->OnUnhover(kPlayerTwo);
        // Runs after the mode has changed back, so the prompts are those for one player.
        UpdateButtonPrompts();
        return;
    }
    ReturnToPreviousScreen(_player);
    _makeSound = true;
}

// Answering no, pressing Back on the question and backing out of the screen all pass through here,
// so the shared multiplayer flag is cleared on each of these ways out.
void UI_ScreenCharacterSelect::ReturnToPreviousScreen(int player) {
    if (_isMultiplayerActive) _isMultiplayerActive->SetValue(false);
    PopScreenAndSelect(player);
}

void UI_ScreenCharacterSelect::CloseConfirm() {
    if (_currentConfirm) _currentConfirm->DismissPopUp();
    // Must be cleared before the prompts are rebuilt, or UpdateButtonPrompts would show the
    // question's prompts again.
    _currentConfirm = nullptr;
    UpdateButtonPrompts();
}

void UI_ScreenCharacterSelect::ShowMultiplayerRequirement() {
    // Without a question assigned, the two-player screen can be used at once.
    if (!_confirmMultiplayer) return;
    // From here until CloseConfirm, the move and press handlers pass their input to the question.
    _currentConfirm = _confirmMultiplayer;
    _currentConfirm->DisplayPopUp();
    _currentConfirm->SetHoveredOption(0, _currentConfirm->StartOption);
    ShowConfirmPrompts();
}

void UI_ScreenCharacterSelect::LocalizeStaticTexts() {
    UI_MenuScreen::LocalizeStaticTexts();
    // A language changed while this screen shows reaches its prompt line too.
    if (LoadRequiredAssets::HasLoaded() && IsActiveAndEnabled()) UpdateButtonPrompts();
}

void UI_ScreenCharacterSelect::UpdateButtonPrompts() {
    if (!_buttonPrompt || !_promptText) return;
    // Callers need not know whether a question is open; its prompts take precedence.
    if (_currentConfirm) {
        ShowConfirmPrompts();
        return;
    }
    const Localizer& localizer = *Localizer::instance();
    const auto text = [&](std::string_view key) {
        return localizer.GetTranslatedKey(key, FontType::KOMTITA, *_promptText);
    };
    std::vector<ButtonPrompt> prompts{{PromptType::Accept, text("LBL_CONFIRM_CHARACTER_OR_JOIN")}};
    // Back is listed only with two players and keeps its place between the other two, so one
    // player sees two prompts and two players see three.
    if (TwoPlayers()) prompts.push_back({PromptType::Cancel, text("LBL_BACK")});
    prompts.push_back({PromptType::LStick, text("LBL_SELECT")});
    _buttonPrompt->Show(*_promptText, prompts);
}

void UI_ScreenCharacterSelect::ShowConfirmPrompts() {
    if (!_buttonPrompt || !_promptText) return;
    const Localizer& localizer = *Localizer::instance();
    const auto text = [&](std::string_view key) {
        return localizer.GetTranslatedKey(key, FontType::KOMTITA, *_promptText);
    };
    _buttonPrompt->Show(*_promptText, {{PromptType::Accept, text("LBL_CONFIRM")},
                                       {PromptType::Cancel, text("LBL_BACK")},
                                       {PromptType::LStick, text("LBL_SELECT")}});
}

} // namespace TVX
