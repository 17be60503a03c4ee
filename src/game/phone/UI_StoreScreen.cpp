/*
 * Runs a store in which one shopper at a time has control. The list builders turn the store's
 * items into rows, the move handlers steer between rows and between a row's two answers, and a
 * selection is either refused or paid for through PurchaseTail. CurrentPlayerInput holds the slot
 * whose input counts, and -1 means nobody. EndTurn passes control to the other player or leaves
 * the store.
 */
#include "game/phone/UI_StoreScreen.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/UI_TextMessageManager.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/phone/UI_StoreItemDisplay.h"
#include "game/phone/UI_Store_ChaChing.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerManager.h"

namespace TVX {

REGISTER_TYPE(UI_StoreScreen, StoreScreenParts);

void UI_StoreScreen::Describe(Type<UI_StoreScreen>& type) {
    type.Field("_chaChingTemplate", &UI_StoreScreen::_chaChingTemplate)
        .Method("ShowStore", &UI_StoreScreen::ShowStore)
        .Method("LeaveStore", &UI_StoreScreen::LeaveStore)
        .Method("UpdateStoreDisplay", &UI_StoreScreen::UpdateStoreDisplay);
}

// The screen enabled last becomes the instance; Start fills it in only if it is still empty.
void UI_StoreScreen::OnEnable() {
    _instance = this;
    StoreScreenParts::OnEnable();
}

void UI_StoreScreen::Start() {
    if (!_instance) _instance = this;
    StoreScreenParts::Start();
    // Builds rows only if a store is already set, since the items come from it.
    if (StoreDisplayData) BuildRegularList(_targetPlayerInput);
}

// The target is the number of turns before the store closes: one for a single player, otherwise
// two. It is left alone when the store does not open.
void UI_StoreScreen::ShowStore(int playerWhoDidIt) {
    if (OpenStore(playerWhoDidIt)) _playerShopTarget = GlobalSettings::instance()->SinglePlayer() ? 1 : 2;
}

// Needs StoreDisplayData to be set. Both list builders read _storeItems, so this has to run before
// them for a new store.
void UI_StoreScreen::ApplyStoreArt() {
    const Data_Store& store = *StoreDisplayData;
    _storeItems = store.Items();
    ShowStoreArt(store, store.GetCharacterArt(SettingsCharacter(0)), store.GetCharacterArt(SettingsCharacter(1)),
                 FontType::KOMTXTB);
    ResetScroll();
}

// The rows, their selectables and the start selectable describe the same list and are cleared
// together, so none of them points at a row that is gone.
void UI_StoreScreen::ClearList() {
    ClearRows(_selectables);
    _spawnedItems.clear();
    _startSelectable = nullptr;
}

// Appends one row and links it to the one before. The template must carry a UI_StoreItemDisplay,
// which is used without a check.
Ref<UI_StoreItemDisplay> UI_StoreScreen::AddRow(const Ref<Data_Item>& item) {
    const Ref<UI_InputSelectable> previous = _selectables.empty() ? nullptr : _selectables.back();
    const Ref<SceneObject> object = Instantiate(_storeItemTemplate, _contentParent.Get());
    const Ref<UI_StoreItemDisplay> row = object->GetComponent<UI_StoreItemDisplay>();
    row->Init(item, previous);
    // Has to come before the push: the list is empty only for the first row, which therefore
    // starts with the hovered look. The second row finds one entry and gets the plain look.
    row->SetDisplayMaterial(_spawnedItems.empty());
    _spawnedItems.push_back(row);
    _selectables.push_back(row->InputSelectable());
    return row;
}

// Lists what is on sale, the same for either shopper, so the slot is not used. A quest item whose
// event has already been called stays in the list, marked as sold out.
void UI_StoreScreen::BuildRegularList(int /*slot*/) {
    ClearList();
    const EventManager& events = *EventManager::instance();
    for (const Data_Store::StoreDataItem& entry : _storeItems) {
        if (!OnSale(entry.Item)) continue;
        const Ref<UI_StoreItemDisplay> row = AddRow(entry.Item);
        const Ref<Data_QuestItemRequirement> wanted = entry.Item.As<Data_QuestItemRequirement>();
        if (wanted && events.GetEventCalled(wanted->ItemNameEnglish(), *wanted)) row->MarkSoldOut();
    }
    if (!_selectables.empty()) _startSelectable = _selectables.front();
}

// Lists only the moves that belong to the shopper's character and are available at that
// character's level. Entries that are not moves are skipped. The result depends on the slot, so
// EndTurn builds it again for the second shopper.
void UI_StoreScreen::BuildDojoList(int slot) {
    ClearList();
    const PlayerCharacters character = SettingsCharacter(slot);
    const int level = PlayerAttributes::Instance()->Of(character).Level;
    for (const Data_Store::StoreDataItem& entry : _storeItems) {
        const Ref<Data_MovesItem> move = entry.Item.As<Data_MovesItem>();
        if (move && move->BelongsTo() == character && move->AvailableInStore(level)) AddRow(move);
    }
    if (!_selectables.empty()) _startSelectable = _selectables.front();
}

// Opens at most the given row and closes the rest. A null row matches none, so it closes them all,
// just as open = false does.
void UI_StoreScreen::ToggleItemDialogs(bool open, Ref<UI_StoreItemDisplay> row) {
    for (const Ref<UI_StoreItemDisplay>& each : _spawnedItems) {
        if (each) each->ToggleItemDialog(open && each == row);
    }
}

void UI_StoreScreen::HandControlToShopper() {
    // A list without a row has nothing to choose, so that shopper's turn ends at once.
    if (_spawnedItems.empty()) {
        // Set before EndTurn, which works out the next shopper from the current one.
        CurrentPlayerInput = _targetPlayerInput;
        EndTurn();
        return;
    }
    CurrentPlayerInput = _targetPlayerInput;
    ToggleItemDialogs(true, _spawnedItems.front());
}

// Null when nothing is selected or when the selectable is not on a store row; callers rely on that
// to ignore it.
Ref<UI_StoreItemDisplay> UI_StoreScreen::RowOf(const Ref<UI_InputSelectable>& selectable) const {
    return selectable ? selectable->GetObject().GetComponent<UI_StoreItemDisplay>() : nullptr;
}

// Sideways moves on an opened row go to its two answers and never reach the base class. Up and
// down, and moves on a closed row, take the normal menu path.
void UI_StoreScreen::OnPlayerMovedDoubleCheck(int player, Vec2 dir, Ref<UI_InputSelectable>& selectable,
                                              bool& makeSound, bool& internalMove) {
    if (player != CurrentPlayerInput) return;
    const bool vertical = SameDirection(dir, {0, 1}) || SameDirection(dir, {0, -1});
    const Ref<UI_StoreItemDisplay> row = RowOf(selectable);
    if (!vertical && row && row->Opened()) {
        // Both flags take the row's reply, so a move that changes no answer makes no sound.
        makeSound = internalMove = row->ChangeOption(dir);
        return;
    }
    UI_MenuScreen::OnPlayerMovedDoubleCheck(player, dir, selectable, makeSound, internalMove);
}

void UI_StoreScreen::OnPlayerMoved(int player, Vec2 dir, Ref<UI_InputSelectable>& selectable, bool& makeSound,
                                   bool& internalMove) {
    if (player != CurrentPlayerInput) return;
    UI_MenuScreen::OnPlayerMoved(player, dir, selectable, makeSound, internalMove);
    // The selectable is a reference handed to the base class first, so from here on it is read as
    // the base class left it. Dialog, material and scroll all follow that one value.
    ToggleItemDialogs(true, RowOf(selectable));
    for (const Ref<UI_StoreItemDisplay>& row : _spawnedItems) {
        if (row) row->SetDisplayMaterial(row->InputSelectable() == selectable);
    }
    AimScroll(GetSelectableIndex(selectable), static_cast<int>(_selectables.size()));
    makeSound = true;
}

// Settles what a press on a row means. Too little money shakes the row. Otherwise the first answer
// eats a useable item now or buys other goods, and the second answer takes a useable item along
// for later and does nothing for other goods.
void UI_StoreScreen::OnPlayerSelected(int player, Ref<UI_InputSelectable> selectable, bool& makeSound) {
    // The second test matters when nobody has control: CurrentPlayerInput is then -1, and a player
    // of -1 would pass the first one.
    if (player != CurrentPlayerInput || player < 0) return;
    UI_MenuScreen::OnPlayerSelected(player, selectable, makeSound);
    const Ref<UI_StoreItemDisplay> found = RowOf(selectable);
    const PlayerCharacters character = CharacterInSlot(player);
    if (!found || character == PlayerCharacters::Count) return;
    UI_StoreItemDisplay& row = *found;
    const Data_Item& item = *row.Item();
    const float price = PriceOf(item);
    // Affordability is tested before the answer is looked at, so even declining goods the shopper
    // cannot pay for gives the shake.
    if (!PlayerGlobalInventory::instance()->Of(character).CanAfford(price)) {
        Log::Info("We don't have any monies haha you suck");
        SpawnChaChing(row, std::nullopt);
        row.Shake();
        return;
    }
    Log::Info("We can afford the thing");
    const bool consumable = item.ItemType() == InventoryItemTypes::Useable;
    if (row.CheckDialogSelection() == OnOff::Off) {
        if (consumable) Receive(row, character, price, "Do a purchase things");
        return;
    }
    if (consumable) {
        Consume(row, character, price);
    } else {
        Receive(row, character, price, "Do a purchase thing please");
    }
}

// Eats the item on the spot, so it never enters the inventory. An item that is not a
// Data_InventoryItem is left alone and nothing is charged.
void UI_StoreScreen::Consume(UI_StoreItemDisplay& row, PlayerCharacters character, float price) {
    const Ref<Data_InventoryItem> food = row.Item().As<Data_InventoryItem>();
    if (!food) return;
    Log::Info("CONSUME THE ITEM! {}", food->Name());
    int amount = food->StaminaRegen();
    PlayerEquipEffectManager::Instance()->SafetyPinEarringsEffect(character, amount);
    // The slot indexes the player list, which is why OnPlayerSelected turns away negative slots.
    // Without a player there the stamina is skipped, but the rest of the purchase goes on.
    if (const Ref<Player> player = PlayerManager::Instance()->Players().at(static_cast<size_t>(CurrentPlayerInput)))
        player->SetStamina(player->Stamina() + amount);
    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    // Attributes are granted once per character and food. A second helping of the same food still
    // gives stamina and still costs its price.
    if (!inventory.HaveYouConsumedThis(food, character)) {
        PlayerAttributes::Instance()->Of(character).AddAttributes(*food);
        inventory.AddToConsumedItems(food, character);
    }
    if (!inventory.HaveYouSeenThis(food)) inventory.AddToSeenItems(food);
    PurchaseTail(row, character, price, false);
}

// The item is handed over first, and payment follows only if the inventory took it; a refusal
// returns false with nothing charged.
bool UI_StoreScreen::Receive(UI_StoreItemDisplay& row, PlayerCharacters character, float price, std::string_view line) {
    if (!PlayerGlobalInventory::instance()->ReceiveItem(character, row.Item())) return false;
    Log::Info("{}", line);
    PurchaseTail(row, character, price, true);
    return true;
}

// The common end of both kinds of purchase. Food eaten at once passes withEvent as false, so it
// fires no quest event.
void UI_StoreScreen::PurchaseTail(UI_StoreItemDisplay& row, PlayerCharacters character, float price, bool withEvent) {
    PlayPurchaseLine(*StoreDisplayData);
    const float cashBack = Pay(character, price);
    if (withEvent) {
        if (const Data_Store::StoreDataItem* entry = QuestPurchase(row.Item())) FireQuestPurchase(*entry);
    }
    // Refreshes the rows in place after the payment and the event. No row is replaced, so the row
    // reference is still good for the label below.
    UpdateStoreDisplay();
    // The label shows the net change: a price of 10 with 2 back gives -(10 - 2) = -8.
    SpawnChaChing(row, -(price - cashBack));
}

// No amount means a refused purchase and uses the label's plain form; an amount of zero still
// counts as an amount. The label hangs under the screen, not the row, and only takes its position
// from the row.
void UI_StoreScreen::SpawnChaChing(const UI_StoreItemDisplay& row, std::optional<float> amount) {
    if (!_chaChingTemplate) return;
    const Ref<SceneObject> label = Instantiate(_chaChingTemplate, &GetObject());
    label->SetPosition(row.ChaChingPosition());
    const Ref<UI_Store_ChaChing> money = label->GetComponent<UI_Store_ChaChing>();
    if (!money) return;
    if (amount) {
        money->Init(*amount);
    } else {
        money->Init();
    }
}

void UI_StoreScreen::OnPlayerDeselected(int player, Ref<UI_InputSelectable> selectable, bool& makeSound) {
    if (player != CurrentPlayerInput || player < 0) return;
    EndTurn();
    // Read after EndTurn on purpose: if the turn went to the other player, somebody still has
    // control and the sound is asked for; after the last turn it is -1.
    if (CurrentPlayerInput != -1) makeSound = true;
    UI_MenuScreen::OnPlayerDeselected(player, selectable, makeSound);
}

// Ends the current shopper's turn. In a game for two, counting from 0, the first call makes the
// count 1, which is below the target of 2, and slot 0 hands over to slot 1. The second call makes
// it 2 and the store closes.
void UI_StoreScreen::EndTurn() {
    if (GlobalSettings::instance()->SinglePlayer()) {
        LeaveStore();
        return;
    }
    ++_playerShopCount;
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // The turn passes only to a player who is there to take it.
    if (_playerShopCount < _playerShopTarget && players && players->BothPlayersAlive()) {
        CurrentPlayerInput = _targetPlayerInput = CurrentPlayerInput == 0 ? 1 : 0;
        for (const Ref<Image>& art : {_player0Art, _player1Art}) {
            if (art) art->SetColor(kWhite);
        }
        // Other stores keep the list they have, since it does not depend on the shopper.
        if (StoreDisplayData->StoreType() == StoreTypes::Dojo) BuildDojoList(CurrentPlayerInput);
        if (_spawnedItems.empty()) {
            // A second shopper with no moves to buy is passed over. The count has already gone up
            // and rises again in this call, so the recursion comes to an end.
            EndTurn();
            return;
        }
        if (_screenManager && _startSelectable) _screenManager->SetCurrentSelectable(_startSelectable);
        ToggleItemDialogs(true, _spawnedItems.front());
        return;
    }
    // Cleared before leaving, so input is off while the store closes.
    CurrentPlayerInput = -1;
    LeaveStore();
}

void UI_StoreScreen::LeaveStore() {
    // Lets repeated requests through only once: a store that is already closing or not showing is
    // left alone.
    if (_leaving || !IsShowing()) return;
    CloseStore();
}

void UI_StoreScreen::OnStoreHidden() {
    if (const Ref<UI_TextMessageManager> bubbles = UI_TextMessageManager::FindInstance())
        bubbles->EnableReceiveMessages();
}

// Rewrites the rows' texts without rebuilding the list, so the selection and the scroll position
// survive.
void UI_StoreScreen::UpdateStoreDisplay() {
    for (const Ref<UI_StoreItemDisplay>& row : _spawnedItems) {
        if (row) row->OnRelocalize();
    }
}

void UI_StoreScreen::Update() {
    EaseScroll();
    // Follows CurrentPlayerInput each frame, so code that changes the shopper need not switch the
    // input system itself.
    if (_storeInputSystem) _storeInputSystem->SetEnabled(CurrentPlayerInput != -1);
    AgePurchaseLine();
}

void UI_StoreScreen::Check() {
    StoreScreenParts::Check();
    // SpawnChaChing quietly does nothing without this template, so the missing label is reported
    // here.
    if (!_chaChingTemplate) GetObject().Source().Fail("the store needs its money label");
}

} // namespace TVX
