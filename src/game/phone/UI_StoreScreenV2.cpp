/*
 * Runs the full-screen store from opening to closing: its frame and art, the sale list, moves over
 * the rows, the hand-over to a second player and the return to the level. ShowStore opens it
 * through the base class, whose overridden steps here fill the counter and the list. Every list is
 * built for one slot, so a turn change throws the rows away and builds them again. _inStore and
 * _changingTurn decide when moves and leaving count, and CurrentPlayerInput names the slot that
 * may act. Waits use real seconds, because the game's time scale is 0 meanwhile.
 */
#include "game/phone/UI_StoreScreenV2.h"

#include "engine/assets/Template.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/util/LerpTool.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_HUDManager.h"
#include "game/menus/UI_Confirm.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/phone/UI_StoreItemDisplayV2.h"
#include "game/phone/UI_Store_DojoMoveDisplay.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/LevelMusic.h"
#include "game/space/audio/MusicManager.h"

namespace TVX {

REGISTER_TYPE(UI_StoreScreenV2, StoreScreenParts);

namespace {

/// The dojo teaches these air moves along with their ground moves, never on their own.
constexpr std::array<std::string_view, 4> kAirVariants{"Air Cheer Drill", "Jump Dropkick", "Jump Half Moon Kick",
                                                       "Jump Hurricane Kick"};
// Real seconds after the store is shown before OnPlayerMoved lets the shopper move through the
// list.
constexpr float kInStoreDelay = 1;
constexpr float kTurnChangeMargin = 0.1f;
constexpr float kScrollButtonFlashTime = 0.175f;
constexpr const char* kLevelMusicObject = "LevelMusic";
constexpr const char* kSpecialItemKey = "ITEM_NAME_VOVI_DOUBLE";
constexpr const char* kQuestItemAcquiredKey = "QUEST_ITEM_ACQUIRED";

// Compares the whole English name, so the result does not depend on the language being played. An
// air move whose name differs from the table in a single letter gets a row of its own in the dojo.
bool IsAirVariant(std::string_view englishName) {
    return std::ranges::find(kAirVariants, englishName) != kAirVariants.end();
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void UI_StoreScreenV2::Describe(Type<UI_StoreScreenV2>& type) {
    type.Field("_walletImage", &UI_StoreScreenV2::_walletImage)
        .Field("_playerMoneyText", &UI_StoreScreenV2::_playerMoneyText)
        .Field("_playerNameText", &UI_StoreScreenV2::_playerNameText)
        .Field("_characterWalletSprites", &UI_StoreScreenV2::_characterWalletSprites)
        .Field("_storeInterfaceBackground", &UI_StoreScreenV2::_storeInterfaceBackground)
        .Field("_dojoInterfaceBackground", &UI_StoreScreenV2::_dojoInterfaceBackground)
        .Field("_dojoInterfaceBackgroundSprite", &UI_StoreScreenV2::_dojoInterfaceBackgroundSprite)
        .Field("_dojoScrollForeground", &UI_StoreScreenV2::_dojoScrollForeground)
        .Field("_dojoScrollForegroundBottom", &UI_StoreScreenV2::_dojoScrollForegroundBottom)
        .Field("_dojoScrollButtonGroup", &UI_StoreScreenV2::_dojoScrollButtonGroup)
        .Field("_dojoScrollButtonUp", &UI_StoreScreenV2::_dojoScrollButtonUp)
        .Field("_dojoScrollButtonDown", &UI_StoreScreenV2::_dojoScrollButtonDown)
        .Field("_dojoScrollButtonPressColor", &UI_StoreScreenV2::_dojoScrollButtonPressColor)
        .Field("_dojoMoveDisplay", &UI_StoreScreenV2::_dojoMoveDisplay)
        .Field("_viewportRect", &UI_StoreScreenV2::_viewportRect)
        .Field("_viewportRegularStore", &UI_StoreScreenV2::_viewportRegularStore)
        .Field("_viewportDojoStore", &UI_StoreScreenV2::_viewportDojoStore)
        .Field("_confirmBuyIt", &UI_StoreScreenV2::_confirmBuyIt)
        .Field("_confirmUseNow", &UI_StoreScreenV2::_confirmUseNow)
        .Field("_backButton", &UI_StoreScreenV2::_backButton)
        .Field("_newPlayerTransitionOut", &UI_StoreScreenV2::_newPlayerTransitionOut)
        .Field("_newPlayerTransitionIn", &UI_StoreScreenV2::_newPlayerTransitionIn)
        .Field("_storeEnterSFX", &UI_StoreScreenV2::_storeEnterSFX)
        .Field("_purchaseLerpTool", &UI_StoreScreenV2::_purchaseLerpTool)
        .Field("_moneyBuyVFX", &UI_StoreScreenV2::_moneyBuyVFX)
        .Field("_moneyBuyVFXLocation", &UI_StoreScreenV2::_moneyBuyVFXLocation)
        .Field("_moneyBuySFX", &UI_StoreScreenV2::_moneyBuySFX)
        .Field("_zodirEatSFX", &UI_StoreScreenV2::_zodirEatSFX)
        .Field("_ridozeEatSFX", &UI_StoreScreenV2::_ridozeEatSFX)
        .Field("_vadiEatSFX", &UI_StoreScreenV2::_vadiEatSFX)
        .Field("_tobiruEatSFX", &UI_StoreScreenV2::_tobiruEatSFX)
        .Field("_statPlusTemplate", &UI_StoreScreenV2::_statPlusTemplate)
        .Field("_statPlusSpawnWaitTime", &UI_StoreScreenV2::_statPlusSpawnWaitTime)
        .Field("_statPlusLeftSpawn", &UI_StoreScreenV2::_statPlusLeftSpawn)
        .Field("_statPlusRightSpawn", &UI_StoreScreenV2::_statPlusRightSpawn)
        .Method("ShowStore", &UI_StoreScreenV2::ShowStore)
        .Method("LeaveStore", &UI_StoreScreenV2::LeaveStore)
        .Method("UpdateStoreDisplay", &UI_StoreScreenV2::UpdateStoreDisplay)
        .Method("PromptYesTapped", &UI_StoreScreenV2::PromptYesTapped)
        .Method("PromptNoTapped", &UI_StoreScreenV2::PromptNoTapped);
}

// The screen enabled last becomes the instance, whereas Start fills the instance only when there
// is none.
void UI_StoreScreenV2::OnEnable() {
    _instance = this;
    StoreScreenParts::OnEnable();
}

void UI_StoreScreenV2::Start() {
    if (!_instance) _instance = this;
    StoreScreenParts::Start();
}

void UI_StoreScreenV2::ShowStore(int playerWhoDidIt) {
    if (!OpenStore(playerWhoDidIt)) return;
    // Cleared on each opening, since the last visit may have left it true; list moves stay refused
    // until CoWaitToInStore sets it again.
    _inStore = false;
    ShowWallet(playerWhoDidIt);
    ApplyStoreFrame();
    ShowShopperName(playerWhoDidIt);
    RefreshHUD();
}

// A slot without a character leaves the money text as it was.
void UI_StoreScreenV2::ShowWallet(int slot) {
    const PlayerCharacters character = CharacterInSlot(slot);
    if (character != PlayerCharacters::Count) ShowMoney(character);
}

void UI_StoreScreenV2::ShowMoney(PlayerCharacters character) {
    if (_playerMoneyText)
        _playerMoneyText->SetText("$" + FormatNumber(PlayerGlobalInventory::instance()->Of(character).Money, "0.00"));
}

void UI_StoreScreenV2::ShowShopperName(int slot) {
    const PlayerCharacters character = SettingsCharacter(slot);
    if (_playerNameText) _playerNameText->SetText(EnumName(character));
    // The enum value is the index into the wallet sprites, so their order must follow
    // PlayerCharacters. A value past the end of the list, or a negative one, which turns into a
    // huge size_t, keeps the current sprite.
    const auto index = static_cast<size_t>(character);
    if (_walletImage && index < _characterWalletSprites.size()) _walletImage->SetSprite(_characterWalletSprites[index]);
}

// Sets both the dojo and the regular look in full, because the same screen serves both kinds of
// store and may still wear the other's frame. Without store data it takes the regular one.
void UI_StoreScreenV2::ApplyStoreFrame() {
    const bool dojo = StoreDisplayData && StoreDisplayData->StoreType() == StoreTypes::Dojo;
    if (_dojoInterfaceBackground)
        _dojoInterfaceBackground->SetSprite(dojo ? _dojoInterfaceBackgroundSprite : _storeInterfaceBackground);
    Show(_dojoScrollForeground, dojo);
    Show(_dojoScrollForegroundBottom, dojo);
    for (const Ref<Image>& button : {_dojoScrollButtonUp, _dojoScrollButtonDown}) {
        if (!button) continue;
        button->SetEnabled(dojo);
        // White also removes a press colour that an earlier flash may have left on the button.
        if (dojo) button->SetColor(kWhite);
    }
    const Rect& viewport = dojo ? _viewportDojoStore : _viewportRegularStore;
    if (_viewportRect) {
        // The rectangle is in the viewport's own layout units: its minimum corner becomes the
        // anchored position and its size the size delta.
        _viewportRect->SetAnchoredPosition(viewport.Min());
        _viewportRect->SetSizeDelta(viewport.Size());
    }
    if (_dojoMoveDisplay) _dojoMoveDisplay->GetObject().SetActive(dojo);
}

void UI_StoreScreenV2::ApplyStoreArt() {
    const Data_Store& store = *StoreDisplayData;
    // Both list builders walk _storeItems, so it has to be filled before either of them runs.
    _storeItems = store.Items();
    // Whoever shops, the counter shows the first two characters.
    ShowStoreArt(store, store.GetCharacterArt(PlayerCharacters::Ridoze), store.GetCharacterArt(PlayerCharacters::Zodir),
                 FontType::KOMTITA);
    if (_storeCounterArt) _storeCounterArt->GetObject().SetSiblingIndex(store.CounterArtSiblingIndex());
    if (_npcArt) _npcArt->GetObject().SetSiblingIndex(store.StoreNPCSiblingIndex());
    ResetScroll();
}

void UI_StoreScreenV2::OnStoreShown() {
    if (MusicManager::instance()) MusicManager::instance()->SwitchLevelMusic(StoreDisplayData->StoreMusic(), 0);
    StartRoutine(CoWaitToInStore());
    ShowFirstMove();
}

// The empty check has to come before front(), which has no valid result on an empty list. A dojo
// can have no rows when the shopper's level or character matches none of its moves.
void UI_StoreScreenV2::ShowFirstMove() {
    if (StoreDisplayData->StoreType() != StoreTypes::Dojo || !_dojoMoveDisplay || _spawnedItems.empty()) return;
    _dojoMoveDisplay->DisplayMove(_spawnedItems.front()->Item()->ItemNameEnglish());
}

// Besides the rows, this drops each reference to one of them. If _startSelectable stayed, a turn
// change to an empty list would select a row of the previous shopper.
void UI_StoreScreenV2::ClearList() {
    ClearRows(_selectables);
    _spawnedItems.clear();
    _previousStoreItem = _currentStoreItem = nullptr;
    _startSelectable = nullptr;
}

Ref<UI_StoreItemDisplayV2> UI_StoreScreenV2::AddRow(const Ref<Data_Item>& item, bool isFirst) {
    // Read before the new row is pushed, so it is the row above, or null for the first one.
    // Entries that the builders skip never reach this point, so the chain runs over visible rows
    // alone.
    const Ref<UI_InputSelectable> previous = _selectables.empty() ? nullptr : _selectables.back();
    const Ref<SceneObject> object = Instantiate(_storeItemTemplate, _contentParent.Get());
    const Ref<UI_StoreItemDisplayV2> row = object->GetComponent<UI_StoreItemDisplayV2>();
    row->Init(this, item, previous, isFirst);
    // Both lists grow together, which keeps a row and its selectable at the same index.
    _spawnedItems.push_back(row);
    _selectables.push_back(row->InputSelectable());
    return row;
}

void UI_StoreScreenV2::BuildRegularList(int slot) {
    ClearList();
    const bool debugStore = StoreDisplayData->IsDebugStore();
    const PlayerCharacters character = CharacterInSlot(slot);
    for (const Data_Store::StoreDataItem& entry : _storeItems) {
        if (!OnSale(entry.Item)) continue;
        // A quest item requirement counts as a first row wherever it stands: a plain item, a
        // requirement and another plain item give true, true, false.
        const bool isFirst = _selectables.empty() || entry.Item.As<Data_QuestItemRequirement>();
        const Ref<UI_StoreItemDisplayV2> row = AddRow(entry.Item, isFirst);
        // The count already includes the new row, so 1 means the top row, and just that one starts
        // out hovered.
        row->ToggleHover(_spawnedItems.size() == 1);
        if (character != PlayerCharacters::Count && CheckAlreadyOwnItem(character, entry.Item))
            row->ToggleAlreadyPurchased(true, true);
    }
    // With nothing on sale these stay null, as ClearList left them, and HandControlToShopper then
    // ends the turn.
    if (!_spawnedItems.empty()) {
        _startSelectable = _selectables.front();
        _previousStoreItem = _currentStoreItem = _spawnedItems.front();
    }
    // A regular list fits its frame; a test store may be longer.
    ToggleScrolling(debugStore);
}

void UI_StoreScreenV2::BuildDojoList(int slot) {
    ClearList();
    // Belongs to one shopper's list, so it is cleared before the early return too; otherwise the
    // previous shopper's air move would remain.
    _unspawnedAirMove = nullptr;
    const PlayerCharacters character = CharacterInSlot(slot);
    if (character == PlayerCharacters::Count) return;
    const int level = PlayerAttributes::Instance()->Of(character).Level;
    for (const Data_Store::StoreDataItem& entry : _storeItems) {
        const Ref<Data_MovesItem> move = entry.Item.As<Data_MovesItem>();
        // A move is listed when the shopper's level allows it and it belongs to the shopper's
        // character. The other character's moves are left out entirely, which is why the list has
        // to be rebuilt for each turn.
        if (!move || !move->AvailableInStore(level) || move->BelongsTo() != character) continue;
        // Tested after the filter, so only an air move this shopper could be taught is remembered.
        // It gets no row, and if several pass, the last in store order is kept.
        if (IsAirVariant(move->ItemNameEnglish())) {
            _unspawnedAirMove = move;
            continue;
        }
        const bool first = _selectables.empty();
        const Ref<UI_StoreItemDisplayV2> row = AddRow(move, first);
        if (CheckAlreadyOwnItem(character, move)) row->ToggleAlreadyPurchased(true, !first);
    }
    if (!_spawnedItems.empty()) {
        _startSelectable = _selectables.front();
        _previousStoreItem = _currentStoreItem = _spawnedItems.front();
    }
    ToggleScrolling(true);
}

void UI_StoreScreenV2::ToggleScrolling(bool enabled) {
    if (_scrollbar) _scrollbar->SetEnabled(enabled);
    // Inactive objects are searched as well, because the store's children are hidden until it
    // shows and the scroll view would not be found among them.
    if (const Ref<ScrollView> view = GetObject().GetComponentInChildren<ScrollView>(Inactive::Include))
        view->SetEnabled(enabled);
}

void UI_StoreScreenV2::HandControlToShopper() {
    // A list without a row has nothing to choose: that shopper's turn ends at once.
    if (_spawnedItems.empty()) {
        LeaveStore();
        return;
    }
    // Update switches the store's input on once this is no longer -1, so the shopper gains control
    // here.
    CurrentPlayerInput = _targetPlayerInput;
}

void UI_StoreScreenV2::OnIntroStep() {
    PlayLine(_storeEnterSFX);
}

Routine UI_StoreScreenV2::CoWaitToInStore() {
    co_await RealSeconds(kInStoreDelay);
    // If the shopper leaves within the first second, the turn change is already running and sets
    // _inStore itself at its end. Setting it here would allow moves in the middle of the
    // transition.
    if (!_changingTurn) _inStore = true;
}

void UI_StoreScreenV2::RefreshHUD() const {
    if (const Ref<UI_HUDManager> hud = UI_HUDManager::Instance()) hud->UpdatePlayerHUD();
}

void UI_StoreScreenV2::LeaveStore() {
    // A second press or tap during the leaving fade or the hand-over must not close twice or hand over again.
    if (_leaving || _changingTurn || !IsShowing()) return;
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // The turn passes on at most once per visit: the first leave finds _playerCount at 0 and hands
    // over, which raises it to 1, so the next leave goes on to close the store. A single player,
    // or a pair with one player down, closes at once.
    if (!GlobalSettings::instance()->SinglePlayer() && _playerCount == 0 && players && players->BothPlayersAlive()) {
        _changingTurn = true;
        StartRoutine(CoChangeToNextPlayer());
        return;
    }
    CloseStore();
    RefreshHUD();
    // Brings back the level's own music, which OnStoreShown replaced with the store's.
    if (const Ref<SceneObject> music = Scenes::FindObject(kLevelMusicObject)) {
        if (const Ref<LevelMusic> level = music->GetComponent<LevelMusic>()) level->PlayMusic();
    }
    // The flag outlives a hand-over, so the message comes when the store really closes, whichever
    // shopper bought the item. Clearing it keeps the message from coming again after the next
    // visit.
    if (_voviDoublePurchased) {
        _voviDoublePurchased = false;
        const Localizer& localizer = *Localizer::instance();
        DialogMessage message;
        message.Narrator = ".";
        message.Character = DialogCharacterTypes::Quest;
        message.Message = localizer.JoinPhrases(localizer.GetTranslatedKey(kSpecialItemKey),
                                                localizer.GetTranslatedKey(kQuestItemAcquiredKey));
        message.NarratorTextColor = kBlack;
        message.Overwritters = {DialogCharacterTypes::Boss,  DialogCharacterTypes::Count,  DialogCharacterTypes::Player,
                                DialogCharacterTypes::Quest, DialogCharacterTypes::System, DialogCharacterTypes::Thug};
        message.Subtype = DialogSubType::ItemCollect;
        if (const Ref<UI_DialogSystem> ticker = UI_DialogSystem::instance()) ticker->AddDialogMessage(message);
    }
}

// Works in two timed halves: the first covers the old shopper's list, then everything is rebuilt
// for the other slot, and the second uncovers it. _changingTurn stays true throughout, so
// LeaveStore does nothing until the end.
Routine UI_StoreScreenV2::CoChangeToNextPlayer() {
    ++_playerCount;
    if (_newPlayerTransitionOut) _newPlayerTransitionOut->Begin();
    _inStore = false;
    DismissPrompts();
    // The margin is added to the animation's length: a transition of 0.5 seconds waits 0.6, and
    // without a transition the wait is still 0.1.
    co_await RealSeconds((_newPlayerTransitionOut ? _newPlayerTransitionOut->AnimDuration : 0) + kTurnChangeMargin);

    if (_newPlayerTransitionOut) _newPlayerTransitionOut->End();
    // Slot 0 becomes 1 and anything else becomes 0. Both fields change together, as one names the
    // shopper and the other the slot whose input is accepted.
    _targetPlayerInput = CurrentPlayerInput = _targetPlayerInput == 0 ? 1 : 0;
    BuildList(_targetPlayerInput);
    // Has to follow BuildList, since the selectable chosen before belonged to a row that is now
    // gone.
    if (_screenManager && _startSelectable) _screenManager->SetCurrentSelectable(_startSelectable);
    ShowFirstMove();
    ResetScroll();
    UpdateStoreDisplay();
    RefreshHUD();
    ShowShopperName(_targetPlayerInput);
    ShowWallet(_targetPlayerInput);
    if (_newPlayerTransitionIn) _newPlayerTransitionIn->Begin();
    co_await RealSeconds((_newPlayerTransitionIn ? _newPlayerTransitionIn->AnimDuration : 0) + kTurnChangeMargin);

    _changingTurn = false;
    _inStore = true;
    PlayLine(StoreDisplayData->VOOnEnter());
    // Comes after _changingTurn is cleared, or LeaveStore would return at once and leave the
    // second shopper in front of an empty list. As _playerCount is 1 by now, this call closes the
    // store.
    if (_spawnedItems.empty()) LeaveStore();
}

void UI_StoreScreenV2::OnStoreHidden() {
    DismissPrompts();
}

// Setting the count back to 0 lets the next visit hand over to the second player again.
void UI_StoreScreenV2::ResetVisit() {
    _playerCount = 0;
    _changingTurn = false;
}

void UI_StoreScreenV2::UpdateStoreDisplay() {
    for (const Ref<UI_StoreItemDisplayV2>& row : _spawnedItems) {
        if (row) row->OnRelocalize();
    }
}

void UI_StoreScreenV2::Update() {
    // Without a gamepad the player scrolls the list by touch.
    if (IsGamepadActive()) EaseScroll();
    // Checked every frame, so setting CurrentPlayerInput to -1 is enough to cut off input. During
    // a turn change it still holds a slot; there _inStore is what refuses the list moves.
    if (_storeInputSystem) _storeInputSystem->SetEnabled(CurrentPlayerInput != -1);
    AgePurchaseLine();
}

// Gives null for a null selectable and for one that is no row, so callers must test the result.
Ref<UI_StoreItemDisplayV2> UI_StoreScreenV2::RowOf(const Ref<UI_InputSelectable>& selectable) const {
    return selectable ? selectable->GetObject().GetComponent<UI_StoreItemDisplayV2>() : nullptr;
}

// The buy prompt is looked at first and wins should both be active.
Ref<UI_Confirm> UI_StoreScreenV2::ActivePrompt() const {
    if (_confirmBuyIt && _confirmBuyIt->GetObject().ActiveInHierarchy()) return _confirmBuyIt;
    if (_confirmUseNow && _confirmUseNow->GetObject().ActiveInHierarchy()) return _confirmUseNow;
    return nullptr;
}

bool UI_StoreScreenV2::PromptShowsNotice() const {
    const Ref<UI_Confirm> prompt = ActivePrompt();
    return prompt && prompt->DisplayingNotice();
}

// Skips a prompt that is not shown, so it can be called at any stage, as the turn change and the
// closing both do.
void UI_StoreScreenV2::DismissPrompts() const {
    for (const Ref<UI_Confirm>& prompt : {_confirmBuyIt, _confirmUseNow}) {
        if (prompt && prompt->IsShown()) prompt->DismissPopUp();
    }
}

void UI_StoreScreenV2::OnPlayerMovedDoubleCheck(int player, Vec2 dir, Ref<UI_InputSelectable>& selectable,
                                                bool& makeSound, bool& internalMove) {
    // A notice offers no choice, so moves are dropped while it is up.
    if (player != CurrentPlayerInput || PromptShowsNotice()) return;
    // An open prompt gets the move first, to change its own answer, and decides whether there is a
    // sound.
    if (const Ref<UI_Confirm> prompt = ActivePrompt()) makeSound = prompt->CheckConfirmMove(player, dir);
    UI_MenuScreen::OnPlayerMovedDoubleCheck(player, dir, selectable, makeSound, internalMove);
}

void UI_StoreScreenV2::OnPlayerMoved(int player, Vec2 dir, Ref<UI_InputSelectable>& selectable, bool& makeSound,
                                     bool& internalMove) {
    if (player != CurrentPlayerInput) return;
    const Ref<UI_StoreItemDisplayV2> row = RowOf(selectable);
    // While a row asks its question or animates, the list must not move, or the question would
    // stay open over a row that is no longer the current one.
    if (!_inStore || (row && (row->BuyItOpen() || row->UseNowOpen() || row->Animating()))) {
        makeSound = false;
        return;
    }
    // The selectable is passed by reference, and the scroll target and the highlight below use its
    // value after this call.
    UI_MenuScreen::OnPlayerMoved(player, dir, selectable, makeSound, internalMove);
    AimScroll(GetSelectableIndex(selectable), static_cast<int>(_selectables.size()));
    HighlightStoreItem(player, dir, selectable, makeSound);
}

void UI_StoreScreenV2::HighlightStoreItem(int player, Vec2 dir, Ref<UI_InputSelectable> selectable, bool& makeSound) {
    const Ref<UI_StoreItemDisplayV2> row = RowOf(selectable);
    if (!row) return;
    // The old hover goes off before the new one comes on. When both are the same row, as with a
    // second tap on it, the reverse order would leave it without a hover.
    if (_previousStoreItem) _previousStoreItem->ToggleHover(false);
    _currentStoreItem = row;
    row->ToggleHover(true);
    const PlayerCharacters character = CharacterInSlot(player);
    if (const Ref<Data_MovesItem> move = row->Item().As<Data_MovesItem>()) {
        if (_dojoMoveDisplay) _dojoMoveDisplay->DisplayMove(move->ItemNameEnglish());
    }
    if (character != PlayerCharacters::Count && CheckAlreadyOwnItem(character, row->Item()))
        row->ToggleAlreadyPurchased(true, false);
    if (StoreDisplayData && StoreDisplayData->StoreType() == StoreTypes::Dojo)
        StartRoutine(CoHighlightScrollButton(dir));
    makeSound = true;
    _previousStoreItem = _currentStoreItem;
}

// A direction that is neither up nor down, such as the zero one a tap passes, finds no button and
// ends without a flash.
Routine UI_StoreScreenV2::CoHighlightScrollButton(Vec2 direction) {
    Ref<Image> button;
    if (SameDirection(direction, {0, 1})) button = _dojoScrollButtonUp;
    if (SameDirection(direction, {0, -1})) button = _dojoScrollButtonDown;
    if (!button) co_return;
    button->SetColor(_dojoScrollButtonPressColor);
    co_await RealSeconds(kScrollButtonFlashTime);
    // Tested again because the button may have gone during the wait.
    if (button) button->SetColor(kWhite);
}

void UI_StoreScreenV2::OnTouchPressed(Ref<UI_InputSelectable> selectable) {
    // The screen has one shopper at a time, and a finger acts for whoever it is.
    const int shopper = CurrentPlayerInput;
    bool makeSound = true;
    // A tap acts on the row it touches; one on another row while a row asks is refused.
    Answer(shopper, selectable, makeSound);
    if (RowOf(selectable)) {
        bool highlightSound = true;
        // A tap has no direction, so the zero vector moves the highlight without lighting a scroll
        // button.
        HighlightStoreItem(shopper, {0, 0}, selectable, highlightSound);
    }
}

// The scroll buttons go with the gamepad, just as Update eases the scroll for a gamepad alone.
void UI_StoreScreenV2::OnIsGamepadActiveChanged(bool active) {
    UI_MenuScreen::OnIsGamepadActiveChanged(active);
    Show(_dojoScrollButtonGroup, active);
}

void UI_StoreScreenV2::Check() {
    StoreScreenParts::Check();
    if (!_confirmBuyIt || !_confirmUseNow) GetObject().Source().Fail("the store needs its buy and use-now prompts");
    if (!GetObject().ActiveSelf()) GetObject().Source().Fail("the store screen stays active; it shows by its children");
    // A child left active in the scene would make the store count as open from the start, and
    // ShowStore is ignored while it shows.
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        if (child->ActiveSelf())
            GetObject().Source().Fail(
                "the store's children start hidden, since a shown first child means an open store");
    }
}

} // namespace TVX
