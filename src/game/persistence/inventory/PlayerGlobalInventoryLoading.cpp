/*
 * Copies a chosen save slot into the live inventories and mirrors later quest changes back to the
 * saved list. InitFileSpecificData replaces seen items, quests and seen scenes, while
 * InitSelectedPlayerInventory starts a timed routine that fills one character's bundle. Saved
 * records hold only ids, so items are looked up again in InventoryDatabase, and seen or consumed
 * records that find nothing are skipped. When play starts without character select,
 * OnLoadingSceneFinished builds the lists through InitInventories instead.
 */
#include "engine/base/Enum.h"
#include "engine/base/ScopeExit.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/PlayerAttributes.h"

namespace TVX {
namespace {

// Waited twice in CoWaitToLoadAllItems, so a full load takes at least 0.1 + 0.1 = 0.2 s.
constexpr float kLoadStepSeconds = 0.1f;
constexpr int kOutfitSlots = 2;

// Searches every PlayerInventory on the object that holds `_inv`, so any list of that object will
// do as a starting point. The first of the wanted kind wins, and null comes back when there is
// none.
Ref<PlayerInventory> GetSubInventory(const PlayerInventory& _inv, InventoryItemTypes _type) {
    for (const Ref<PlayerInventory>& list : _inv.GetObject().GetComponents<PlayerInventory>()) {
        if (list->InventoryType() == _type) return list;
    }
    Log::Info("UH OH! There's a missing inventory! Double check that!");
    return nullptr;
}

/// The last quest that has the English name of the one saved.
Ref<Data_Item> QuestToRestore(const SaveDataInventoryItem& record) {
    const Data_InventoryDatabase& quests = *InventoryDatabase::instance()->Quests();
    Ref<Data_Item> found = quests.GetItem(record.ItemID);
    // Replacing `found` during the scan is harmless, because the replacement has the same English
    // name and later comparisons give the same answer. With matches at positions 2 and 7, the
    // quest at 7 is returned. An unknown id leaves `found` null throughout.
    for (const Ref<Data_Item>& quest : quests.ItemList()) {
        if (found && quest->ItemNameEnglish() == found->ItemNameEnglish()) found = quest;
    }
    return found;
}

} // namespace

void PlayerGlobalInventory::InitFileSpecificData() {
    SeenItems.clear();
    for (const SaveDataInventoryItem& record : *PersistentData::Instance()->SeenItems()) {
        const Ref<Data_Item> item = InventoryDatabase::instance()->OfKind(record.ItemType)->GetItem(record.ItemID);
        if (item) SeenItems.push_back(item);
    }
    RestoreQuests();
    SeenScenes = *PersistentData::Instance()->SeenScenes();
}

void PlayerGlobalInventory::RestoreQuests() {
    // While this is set, UpdateInventoryAddRemoveQuestItem returns at once. Without it, quests
    // added here could be appended to the very saved list that the loop below is walking.
    _restoringQuests = true;
    const ScopeExit resumeMirroring([this] { _restoringQuests = false; });
    _questManager->ClearQuests();
    for (const SaveDataInventoryItem& record : *PersistentData::Instance()->QuestInventory()) {
        const Ref<Data_QuestItem> copy = _questManager->AddQuestToInventory(QuestToRestore(record));
        // A record without a list of amounts leaves the new copy's progress as it was created.
        if (copy && record.AmountCollectedList) copy->SetAmountsCollected(*record.AmountCollectedList);
    }
}

void PlayerGlobalInventory::UpdateInventoryAddRemoveQuestItem(const std::string& name, InventoryItemTypes type,
                                                              bool isAdd) const {
    if (_restoringQuests) return;
    auto& saved = *PersistentData::Instance()->QuestInventory();
    // Removal needs only the name and kind. Adding also needs the database entry, from which the
    // collected amounts are taken, and a name that is no Data_QuestItem there is not recorded.
    if (!isAdd) return MirrorAddRemove(saved, {name, type}, false);
    const auto quest = InventoryDatabase::instance()->Quests()->GetItem(name).As<Data_QuestItem>();
    if (quest) saved.push_back({name, type, quest->AmountsCollected()});
}

void PlayerGlobalInventory::InitSelectedPlayerInventory(PlayerCharacters _savePlayerID) {
    Of(_savePlayerID).Init(_savePlayerID);
    // The routine fills in items, moves, money and equips after this method has returned, so
    // callers can't rely on them yet.
    StartRoutine(CoWaitToLoadAllItems(_savePlayerID));
}

Routine PlayerGlobalInventory::CoWaitToLoadAllItems(PlayerCharacters _savePlayerID) {
    co_await Seconds(kLoadStepSeconds);
    Of(_savePlayerID).LoadAllItems();
    // At once, or an item received during the next wait would record the bought moves as unknown.
    LoadAcquiredMoves(_savePlayerID);
    co_await Seconds(kLoadStepSeconds);
    // Runs after the saved moves are marked, so only moves that the level grants and the save
    // lacks are taught here. The returned list is dropped: nothing in this routine announces them.
    UnlockLevelMoves(_savePlayerID, PersistentData::Instance()->Level.Get(_savePlayerID));
    // Assigned directly and not through ReceiveMonies, so loading a balance neither raises
    // OnInventoryChanged nor checks the money achievement.
    Of(_savePlayerID).Money = PersistentData::Instance()->Money.Get(_savePlayerID);
    InitConsumedItemsForPlayer(_savePlayerID);
    InitEquipsForPlayer(_savePlayerID);
}

void PlayerGlobalInventory::InitConsumedItemsForPlayer(PlayerCharacters _savePlayerID) {
    std::vector<Ref<Data_Item>>& consumed = _consumedItems[_savePlayerID];
    // Emptied first, so that loading the same character twice replaces the list and doesn't double
    // it.
    consumed.clear();
    for (const SaveDataInventoryItem& record : *PersistentData::Instance()->PlayerConsumedItems.Get(_savePlayerID)) {
        const Ref<Data_Item> item = InventoryDatabase::instance()->Useables()->GetItem(record.ItemID);
        if (item) consumed.push_back(item);
    }
}

void PlayerGlobalInventory::InitEquipsForPlayer(PlayerCharacters _savePlayerID) const {
    Log::Info("<color=blue>Player Being Saved: {}</color>", EnumName(_savePlayerID));
    const SharedList<std::string> worn = PersistentData::Instance()->EquippedItems.Get(_savePlayerID);
    // Both slots are written, however many ids are saved. With one saved id, slot 0 gets that item
    // and slot 1 is cleared of anything from an earlier load.
    for (int slot = 0; slot < kOutfitSlots; ++slot)
        EquipItem(HasIndex(*worn, slot) ? (*worn)[slot] : "", _savePlayerID, slot);
}

void PlayerGlobalInventory::EquipItem(std::string_view _itemID, PlayerCharacters _player, int _slot) const {
    const Ref<Data_Item> item = _itemID.empty() ? nullptr : InventoryDatabase::instance()->Equips()->GetItem(_itemID);
    // An item that isn't a Data_EquipItem is stored as null, which leaves the slot empty.
    PlayerAttributes::Instance()->Players.at(static_cast<size_t>(_player)).Equips.at(_slot) = item.As<Data_EquipItem>();
}

void PlayerGlobalInventory::SetUseableSlotCount(PlayerCharacters _playerNumber) {
    const int level = PersistentData::Instance()->Level.Get(_playerNumber);
    Of(_playerNumber)
        .UseablesInventory->SetInventoryCount(PlayerAttributes::Instance()->AttributeData->GetInventorySlots(level));
}

Routine PlayerGlobalInventory::CoSetUseableSlotCount(PlayerCharacters _playerNumber) {
    while (!PlayerAttributes::Instance() || !PlayerAttributes::Instance()->AttributeData) co_await NextFrame();
    SetUseableSlotCount(_playerNumber);
}

void PlayerGlobalInventory::OnLoadingSceneFinished() {
    // Without character select, as when play starts in a room, nothing has built the lists.
    if (!Of(PlayerCharacters::Ridoze).MoveInventory->Items().at(0)) InitInventories();
}

void PlayerGlobalInventory::InitInventories() {
    const std::array played{GlobalSettings::instance()->Player0Character(),
                            GlobalSettings::instance()->Player1Character()};
    // If both players chose the same character, the second pass clears and refills the same list,
    // so nothing is doubled.
    for (const PlayerCharacters character : played) InitConsumedItemsForPlayer(character);
    for (const PlayerCharacters character : kAllCharacters) {
        PlayerFullInventory& bundle = Of(character);
        bundle.UseablesInventory = GetSubInventory(*bundle.UseablesInventory, InventoryItemTypes::Useable);
        bundle.EquipInventory = GetSubInventory(*bundle.EquipInventory, InventoryItemTypes::Equip);
        bundle.MoveInventory = GetSubInventory(*bundle.MoveInventory, InventoryItemTypes::Move);
        StartRoutine(CoSetUseableSlotCount(character));
    }
    // Has to follow the loop above, which points MoveInventory at the list of kind Move that
    // InitMovesInventory then fills.
    for (const PlayerCharacters character : played) InitMovesInventory(character);
}

void PlayerGlobalInventory::ResetToDefaults() {
    _questManager->ClearQuests();
    for (PlayerFullInventory& bundle : PlayerInventories) bundle.ClearAll();
    _consumedItems.clear();
    SeenItems.clear();
    SeenScenes.clear();
}

} // namespace TVX
