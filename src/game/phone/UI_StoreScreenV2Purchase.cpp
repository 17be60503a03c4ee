// What a confirm or cancel press on a row of the store does: the two questions, payment, what is received or eaten,
// the dojo's air moves, sauna tickets, quest purchases, the keeper's thanks and the stat pop-ups.

#include <algorithm>
#include <limits>

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/util/LerpTool.h"
#include "game/menus/UI_Confirm.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/Helper_ApplyItemToPlayer.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/save/PersistentData.h"
#include "game/phone/UI_StoreItemDisplayV2.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

/// Ground moves that come with the air move of the same name.
constexpr std::array<std::string_view, 4> kMovesWithAirVariant{"Cheer Drill", "Dropkick", "Hurricane Kick",
                                                               "Half Moon Kick"};
// These two keys go to the prompts' notices: the first when the price can't be afforded, the
// second when the inventory refuses the item.
constexpr const char* kNotEnoughKey = "STORE_NOT_ENOUGH";
constexpr const char* kNoRoomKey = "STORE_NO_ROOM";
constexpr const char* kSpecialItemEnglishName = "Rara Ruzura";
constexpr float kPromptNoticeTime = 1.5f;

// Only the item's name is put in lower case, so `part` must already be in lower case to match.
bool NameHas(const Data_Item& item, std::string_view part) {
    return Contains(ToLowerAscii(item.Name()), part);
}

} // namespace

// Ownership goes by English name and exists only for moves and equipment. Every other kind of item
// gives false and can be bought again and again, and so do a null item and the `Count` character,
// which stands for nobody.
bool UI_StoreScreenV2::CheckAlreadyOwnItem(PlayerCharacters character, const Ref<Data_Item>& item) {
    if (!item || character == PlayerCharacters::Count) return false;
    const PlayerFullInventory& inventory = PlayerGlobalInventory::instance()->Of(character);
    if (item.As<Data_MovesItem>()) {
        for (const Ref<Data_Item>& owned : inventory.MoveInventory->Items()) {
            const Ref<Data_MovesItem> move = owned.As<Data_MovesItem>();
            // A move can be listed in the inventory without being acquired. Such an entry doesn't
            // count as owned, and the search goes on.
            if (move && move->ItemNameEnglish() == item->ItemNameEnglish() && move->Acquired()) return true;
        }
        return false;
    }
    if (item.As<Data_EquipItem>()) {
        for (const Ref<Data_Item>& owned : inventory.EquipInventory->Items()) {
            if (!owned) return false;
            if (owned->ItemNameEnglish() == item->ItemNameEnglish()) return true;
        }
    }
    return false;
}

void UI_StoreScreenV2::OnPlayerSelected(int player, Ref<UI_InputSelectable> selectable, bool& makeSound) {
    // A pad's confirm answers the open question wherever its cursor is: a finger can open one on another row.
    const Ref<UI_StoreItemDisplayV2> asking = AskingRow();
    // The back button keeps its own selectable, so that it still leaves the store while a row is
    // asking.
    Answer(player, asking && selectable != _backButton ? asking->InputSelectable() : selectable, makeSound);
}

// Sorts a press into leave, yes or no. Presses are dropped while a notice is on the prompt. The
// back button is handled before the prompt is looked up, so an open question can't swallow it.
void UI_StoreScreenV2::Answer(int player, const Ref<UI_InputSelectable>& selectable, bool& makeSound) {
    if (PromptShowsNotice()) return;
    if (selectable && selectable == _backButton) {
        LeaveStore();
        return;
    }
    const Ref<UI_Confirm> prompt = ActivePrompt();
    // With no prompt open there is no hovered option to read, and the press counts as a confirm.
    // That is how the first press on a row gets to `AskBuyIt`.
    if (!prompt || prompt->CheckConfirmSelect(player)) {
        ConfirmProcessing(player, selectable, makeSound);
    } else {
        CancelProcessing(player, selectable, makeSound);
    }
}

void UI_StoreScreenV2::OnPlayerDeselected(int player, Ref<UI_InputSelectable> selectable, bool& makeSound) {
    if (PromptShowsNotice()) return;
    CancelProcessing(player, selectable, makeSound);
}

// Gives the first row with either question open, or null. `PressedRow` refuses presses on other
// rows while one asks, which is what lets callers treat the result as the one asking row.
Ref<UI_StoreItemDisplayV2> UI_StoreScreenV2::AskingRow() const {
    const auto asking = std::ranges::find_if(_spawnedItems, [](const Ref<UI_StoreItemDisplayV2>& row) {
        return row && (row->BuyItOpen() || row->UseNowOpen());
    });
    return asking != _spawnedItems.end() ? *asking : nullptr;
}

void UI_StoreScreenV2::PromptYesTapped() {
    // The cursor may have moved on from the row that asks.
    const Ref<UI_StoreItemDisplayV2> asking = AskingRow();
    const Ref<UI_StoreItemDisplayV2> row = asking ? asking : _currentStoreItem;
    if (!row) return;
    // A tap has no caller that wants the sound flag back, so it is kept in a local and dropped.
    bool makeSound = true;
    ConfirmProcessing(CurrentPlayerInput, row->InputSelectable(), makeSound);
}

// Passing the current row is enough even if another row asks, since `CancelProcessing` looks up
// the asking row itself.
void UI_StoreScreenV2::PromptNoTapped() {
    if (!_currentStoreItem) return;
    bool makeSound = true;
    CancelProcessing(CurrentPlayerInput, _currentStoreItem->InputSelectable(), makeSound);
}

void UI_StoreScreenV2::PlayCannotSound() {
    if (_storeInputSystem) _storeInputSystem->PlayOneShot(_storeInputSystem->SFXCannot(), true);
}

// The gate that both confirm and cancel pass through. It returns null for a press that must do
// nothing: from a player who isn't shopping, outside the store, on no row, on a closing row, or on
// a row other than the asking one.
Ref<UI_StoreItemDisplayV2> UI_StoreScreenV2::PressedRow(int slot, const Ref<UI_InputSelectable>& selectable,
                                                        bool& makeSound) const {
    // `CurrentPlayerInput` can be negative, so equality alone would let a negative slot through.
    if (slot != CurrentPlayerInput || slot < 0) return nullptr;
    if (!_inStore) {
        makeSound = false;
        return nullptr;
    }
    const Ref<UI_StoreItemDisplayV2> row = RowOf(selectable);
    // Until a closing dialog has folded away its flags still say a question is open; a press now would buy twice.
    if (row && row->Closing()) {
        makeSound = false;
        return nullptr;
    }
    // One question at a time. A finger can reach another row while one row asks, and that row's question would share
    // the one prompt: answering either would put the prompt away under the other, which then asks with none shown.
    const auto asking = [&](const Ref<UI_StoreItemDisplayV2>& other) {
        // The pressed row is left out of the test, because a press on the asking row is its
        // answer.
        return other && other != row && (other->BuyItOpen() || other->UseNowOpen());
    };
    if (row && std::ranges::any_of(_spawnedItems, asking)) {
        makeSound = false;
        return nullptr;
    }
    return row;
}

// The row's own flags say which step the purchase has reached. No open question leads to
// `AskBuyIt`, an open buy question to `AnswerBuyIt`, and an open use-now question to `EatNow`, so
// an ordinary food takes three confirms.
void UI_StoreScreenV2::ConfirmProcessing(int slot, const Ref<UI_InputSelectable>& selectable, bool& makeSound) {
    const Ref<UI_StoreItemDisplayV2> found = PressedRow(slot, selectable, makeSound);
    if (!found) return;
    UI_StoreItemDisplayV2& row = *found;
    UI_MenuScreen::OnPlayerSelected(slot, selectable, makeSound);
    const PlayerCharacters character = CharacterInSlot(slot);
    if (character == PlayerCharacters::Count) return;
    if (row.BuyItOpen()) {
        AnswerBuyIt(row, slot, character, makeSound);
    } else if (row.UseNowOpen()) {
        EatNow(row, character, PriceOf(*row.Item()), makeSound);
    } else {
        AskBuyIt(row, slot, character, makeSound);
    }
}

// Opens the first question. Only ownership is tested here; money is tested when the question is
// answered, so a row that costs too much can still be asked about.
void UI_StoreScreenV2::AskBuyIt(UI_StoreItemDisplayV2& row, int slot, PlayerCharacters character, bool& makeSound) {
    if (CheckAlreadyOwnItem(character, row.Item())) {
        row.DoCannotBuyAlreadyOwn();
        PlayCannotSound();
        makeSound = false;
        return;
    }
    makeSound = true;
    row.Select(true);
    _confirmBuyIt->DisplayPopUp();
    _confirmBuyIt->SetHoveredOption(slot, _confirmBuyIt->StartOption);
}

// Handles a yes to the buy question. Goods and sauna tickets are paid for at once, while other
// useable items go on to the second question.
void UI_StoreScreenV2::AnswerBuyIt(UI_StoreItemDisplayV2& row, int slot, PlayerCharacters character, bool& makeSound) {
    const Data_Item& item = *row.Item();
    const float price = PriceOf(item);
    if (CheckAlreadyOwnItem(character, row.Item())) {
        row.DoAlreadyOwn();
        PlayCannotSound();
        makeSound = false;
        return;
    }
    // This is the one money check, and it comes before the branches on purpose: `EatNow` and
    // `KeepForLater` charge later without checking again.
    if (!PlayerGlobalInventory::instance()->Of(character).CanAfford(price)) {
        row.DoNotEnough();
        _confirmBuyIt->FlashNotificationLoc(kNotEnoughKey, kPromptNoticeTime);
        PlayCannotSound();
        PersistentData::Instance()->SaveAll(false);
        return;
    }
    if (item.ItemType() != InventoryItemTypes::Useable) {
        // Anything that can't be used on the spot goes straight to the inventory, without a second
        // question.
        BuyGoods(row, character, price, makeSound);
    } else if (NameHas(item, "sauna")) {
        BuySaunaTicket(row, character, price, makeSound);
    } else {
        // Nothing has been paid or received yet. A yes to the next question leads to `EatNow` and
        // a no to `KeepForLater`, and both of them charge.
        row.Select(true);
        _confirmBuyIt->DismissPopUp();
        _confirmUseNow->DisplayPopUp();
        _confirmUseNow->SetHoveredOption(slot, _confirmUseNow->StartOption);
        makeSound = true;
    }
}

// What a cancel means depends on the row. With no question open it leaves the store, on the buy
// question it calls the purchase off, and on the use-now question it still buys the item but keeps
// it in the inventory.
void UI_StoreScreenV2::CancelProcessing(int slot, const Ref<UI_InputSelectable>& selectable, bool& makeSound) {
    // Back answers the open question wherever the cursor is.
    const Ref<UI_StoreItemDisplayV2> asking = AskingRow();
    const Ref<UI_StoreItemDisplayV2> found =
        PressedRow(slot, asking ? asking->InputSelectable() : selectable, makeSound);
    if (!found) return;
    UI_StoreItemDisplayV2& row = *found;
    // A row that is still animating doesn't count as idle, so a cancel then closes its dialog
    // instead of leaving the store.
    if (!row.BuyItOpen() && !row.UseNowOpen() && !row.Animating()) {
        DismissPrompts();
        LeaveStore();
        UI_MenuScreen::OnPlayerDeselected(slot, selectable, makeSound);
        return;
    }
    if (row.UseNowOpen()) {
        const PlayerCharacters character = CharacterInSlot(slot);
        // The character is checked first because this branch spends money, and `Count` has no
        // inventory to take it from.
        if (character != PlayerCharacters::Count) KeepForLater(row, character, PriceOf(*row.Item()), makeSound);
        return;
    }
    row.CloseDialog(false);
    // A row can get here because it is animating, with no buy prompt on screen, hence the test
    // before dismissing.
    if (_confirmBuyIt->IsShown()) _confirmBuyIt->DismissPopUp();
    makeSound = true;
}

// Hands over the item before any money moves. `prompt` is the one that is open at that moment, so
// the no-room notice appears on it before it goes away. On false the caller must return without
// charging.
bool UI_StoreScreenV2::ReceiveOrRefuse(UI_StoreItemDisplayV2& row, PlayerCharacters character, UI_Confirm& prompt,
                                       bool& makeSound) {
    // What has no room is not paid for.
    if (PlayerGlobalInventory::instance()->ReceiveItem(character, row.Item())) return true;
    row.DoNoRoom();
    prompt.FlashNotificationLocAndDismiss(kNoRoomKey, kPromptNoticeTime);
    makeSound = false;
    return false;
}

void UI_StoreScreenV2::Thank(const Ref<Data_Item>& item) {
    MarkSeen(item);
    PlayPurchaseLine(*StoreDisplayData);
}

// Takes the money and shows that it went. The caller must already know that the price can be
// afforded. The display is refreshed after the payment so that it shows the new sum. A free item
// still gets the money effect and sound, but not the `_purchaseLerpTool` animation.
void UI_StoreScreenV2::Charge(PlayerCharacters character, float price) {
    Pay(character, price);
    PlayMoneyEffect();
    ShowMoney(character);
    if (price > 0 && _purchaseLerpTool) _purchaseLerpTool->Begin();
}

// Buys an item that is kept: receive, charge, mark, thank, close, refresh. Receiving comes first
// because it is the step that can fail, and a failure there leaves money, row state and seen items
// as they were.
void UI_StoreScreenV2::BuyGoods(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price, bool& makeSound) {
    const Ref<Data_Item> item = row.Item();
    if (!ReceiveOrRefuse(row, character, *_confirmBuyIt, makeSound)) return;
    Charge(character, price);
    // These are the two kinds that `CheckAlreadyOwnItem` can find, so only their rows are marked
    // as purchased. Other goods stay on offer.
    if (item.As<Data_MovesItem>() || item.As<Data_EquipItem>()) {
        row.ToggleAlreadyPurchased(true, false);
        // The English name must match the list exactly. Buying "Dropkick", for example, also hands
        // over `_unspawnedAirMove`, and the one price covers both.
        const bool hasAirVariant =
            std::ranges::find(kMovesWithAirVariant, item->ItemNameEnglish()) != kMovesWithAirVariant.end();
        if (hasAirVariant && _unspawnedAirMove)
            PlayerGlobalInventory::instance()->ReceiveItem(character, _unspawnedAirMove);
    }
    Thank(item);
    row.CloseDialog(true);
    _confirmBuyIt->DismissPopUp();
    UpdateStoreDisplay();
    makeSound = true;
}

// A sauna ticket never enters the inventory: it is paid for and takes effect at once. That is why
// there is no room check here and no second question.
void UI_StoreScreenV2::BuySaunaTicket(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price,
                                      bool& makeSound) {
    const Ref<Data_Item> item = row.Item();
    row.CloseDialog(true);
    _confirmBuyIt->DismissPopUp();
    Charge(character, price);
    PlayEatSound();
    // The ticket's name decides who benefits: "one" applies it to the buyer, "two" to every player
    // present.
    if (NameHas(*item, "one")) {
        Helper_ApplyItemToPlayer::ApplyItemToPlayer(character, item);
    } else if (NameHas(*item, "two")) {
        for (const Ref<Player>& player : PlayerManager::Instance()->Players()) {
            // Each player's own character is passed, not the buyer's, and empty player slots are
            // skipped.
            if (player) Helper_ApplyItemToPlayer::ApplyItemToPlayer(player->ClassNameToPlayerCharacter(), item);
        }
    }
    Thank(item);
    UpdateStoreDisplay();
    makeSound = true;
}

// Handles a yes to the use-now question. The item goes straight to the character without passing
// through the inventory, so a full inventory doesn't stop it. `AnswerBuyIt` has already checked
// the money.
void UI_StoreScreenV2::EatNow(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price, bool& makeSound) {
    const Ref<Data_Item> item = row.Item();
    row.Select(true);
    _confirmUseNow->DismissPopUp();
    Charge(character, price);
    PlayEatSound();
    // The pop-ups appear only if the item really was applied. They run as a routine, so the rest
    // of the purchase doesn't wait for them.
    if (Helper_ApplyItemToPlayer::ApplyItemToPlayer(character, item) && item.As<Data_InventoryItem>())
        StartRoutine(CoSpawnStatPlus(CurrentPlayerInput, item));
    Thank(item);
    UpdateStoreDisplay();
    makeSound = true;
}

// Handles a no to the use-now question, which turns down eating and not buying. The item is stored
// and charged for, unless there is no room; then nothing is paid.
void UI_StoreScreenV2::KeepForLater(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price,
                                    bool& makeSound) {
    const Ref<Data_Item> item = row.Item();
    if (!ReceiveOrRefuse(row, character, *_confirmUseNow, makeSound)) return;
    Charge(character, price);
    Thank(item);
    FirePurchaseEvent(item);
    UpdateStoreDisplay();
    row.Select(false);
    _confirmUseNow->DismissPopUp();
    makeSound = true;
}

// Does nothing for an item that has no quest entry in the store, which `QuestPurchase` reports as
// null.
void UI_StoreScreenV2::FirePurchaseEvent(const Ref<Data_Item>& item) {
    const Data_Store::StoreDataItem* entry = QuestPurchase(item);
    if (!entry) return;
    // The special item is announced once, as the shop closes, and only the first time it counts.
    if (item->ItemNameEnglish() == kSpecialItemEnglishName &&
        !EventManager::instance()->GetEventCalled(entry->EventOnPurchase))
        _voviDoublePurchased = true;
    // Fired after the test above, which needs to know whether the event had been called before
    // this purchase.
    FireQuestPurchase(*entry);
}

// The visual effect needs both an asset and a place to play. The sound doesn't depend on either.
void UI_StoreScreenV2::PlayMoneyEffect() const {
    if (_moneyBuyVFX && _moneyBuyVFXLocation)
        VfxManager::Get()->PlayInWorld(_moneyBuyVFX, VfxManager::Flags::None, _moneyBuyVFXLocation->Position());
    TVXAudio::PlayOneShot(_moneyBuySFX);
}

// Plays the eating sound of the character in the shopper's slot. It stays silent without a player
// manager, a valid slot, a player in that slot, or one of the four characters listed.
void UI_StoreScreenV2::PlayEatSound() const {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> shopper =
        players && CurrentPlayerInput >= 0 ? players->Players().at(static_cast<size_t>(CurrentPlayerInput)) : nullptr;
    if (!shopper) return;
    const std::string* path = nullptr;
    switch (shopper->ClassNameToPlayerCharacter()) {
        case PlayerCharacters::Zodir: path = &_zodirEatSFX; break;
        case PlayerCharacters::Ridoze: path = &_ridozeEatSFX; break;
        case PlayerCharacters::Vadi: path = &_vadiEatSFX; break;
        case PlayerCharacters::Tobiru: path = &_tobiruEatSFX; break;
        default: return;
    }
    TVXAudio::PlayOneShot(*path);
}

// Looks the item up first so that buying it again doesn't add it a second time.
void UI_StoreScreenV2::MarkSeen(const Ref<Data_Item>& item) {
    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    if (!inventory.HaveYouSeenThis(item)) inventory.AddToSeenItems(item);
}

// Spawns one pop-up after another for the stats that a food raises. With ST 2 and LK 1 it shows
// "+2 ST", waits, shows "+1 LK", waits once more and ends. `item` is taken by value so that the
// routine holds its own reference across the waits.
Routine UI_StoreScreenV2::CoSpawnStatPlus(int slot, Ref<Data_Item> item) {
    const Ref<Data_InventoryItem> food = item.As<Data_InventoryItem>();
    if (!food || !_statPlusTemplate) co_return;
    // Slot 0 gets the left spawn point and any other slot the right one.
    const Vec2 target = slot == 0 ? _statPlusLeftSpawn : _statPlusRightSpawn;
    const std::array<std::pair<int, const char*>, 6> stats{{{food->Stat_ST(), "+{0} ST"},
                                                            {food->Stat_AT(), "+{0} AT"},
                                                            {food->Stat_WP(), "+{0} WP"},
                                                            {food->Stat_SP(), "+{0} SP"},
                                                            {food->Stat_AG(), "+{0} AG"},
                                                            {food->Stat_LK(), "+{0} LK"}}};
    for (const auto& [value, format] : stats) {
        // A stat that isn't raised is skipped together with its wait, so it leaves no gap between
        // the others.
        if (value <= 0) continue;
        const Ref<SceneObject> popUp = Instantiate(_statPlusTemplate, GetObject().Parent().Get());
        // The largest index asks for the last place among the siblings, after pop-ups spawned
        // earlier.
        popUp->SetSiblingIndex(std::numeric_limits<int>::max());
        popUp->SetLocalScale({1, 1, 1});
        RectTransform::Of(*popUp).SetAnchoredPosition(target);
        if (const Ref<LerpTool> lerp = popUp->GetComponent<LerpTool>()) lerp->Begin();
        // The label may sit on an inactive child, so those are searched too. The format comes from
        // the table at run time, so it has to go through `fmt::runtime`.
        if (const Ref<Text> text = popUp->GetComponentInChildren<Text>(Inactive::Include))
            text->SetText(fmt::format(fmt::runtime(format), value));
        co_await RealSeconds(_statPlusSpawnWaitTime);
    }
}

} // namespace TVX
