/*
 * Keeps one character's three item lists in step with the save state. Init prepares the lists and
 * then listens to them, so that later gains and losses reach the saved records through
 * MirrorAddRemove. LoadAllItems goes the other way, emptying the lists and refilling them from
 * those records with the help of InventoryDatabase.
 */
#include "game/persistence/inventory/PlayerFullInventory.h"

#include "engine/types/Type.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {

// Only one match is erased, so removing one of two equal items leaves the other's record; with no
// match the list stays as it is.
void MirrorAddRemove(std::vector<SaveDataInventoryItem>& saved, SaveDataInventoryItem record, bool isAdd) {
    if (isAdd) return saved.push_back(std::move(record));
    const auto first = std::ranges::find_if(saved, [&](const SaveDataInventoryItem& other) {
        return other.ItemID == record.ItemID && other.ItemType == record.ItemType;
    });
    if (first != saved.end()) saved.erase(first);
}

void PlayerFullInventory::Describe(Type<PlayerFullInventory>& type) {
    type.Field("UseablesInventory", &PlayerFullInventory::UseablesInventory)
        .Field("EquipInventory", &PlayerFullInventory::EquipInventory)
        .Field("MoveInventory", &PlayerFullInventory::MoveInventory)
        .Field("BelongsTo", &PlayerFullInventory::BelongsTo)
        .Field("Money", &PlayerFullInventory::Money);
}

void PlayerFullInventory::Init(PlayerCharacters _character) {
    // Lets Init run again without a second listener, which would record each change twice.
    UnInitialize();
    PlayerGlobalInventory::instance()->SetUseableSlotCount(_character);
    PlayerGlobalInventory::instance()->InitMovesInventory(_character);
    // Listening begins only after the slots and moves are set up, so that setup is not recorded as
    // gains. The callback keeps a pointer to this record, which must therefore stay at the same
    // address until UnInitialize.
    for (const Ref<PlayerInventory>& list : Lists()) {
        // A record cannot own a listener, so each list owns its own mirror.
        list->OnInventoryUpdatedAddRemove.Add(list.Get(),
                                              std::bind_front(&PlayerFullInventory::UpdateInventoryAddRemove, this));
    }
}

void PlayerFullInventory::UnInitialize() {
    for (const Ref<PlayerInventory>& list : Lists()) list->OnInventoryUpdatedAddRemove.RemoveAll(list);
}

void PlayerFullInventory::UpdateInventoryAddRemove(const std::string& name, InventoryItemTypes type, bool isAdd) const {
    MirrorAddRemove(*PersistentData::Instance()->PlayerInventory.Get(BelongsTo), {name, type}, isAdd);
}

void PlayerFullInventory::LoadAllItems() {
    ClearAll();
    const InventoryDatabase& database = *InventoryDatabase::instance();
    // This is the very list that UpdateInventoryAddRemove appends to. The adds below must not
    // reach the mirror, or the vector could reallocate under the loop and the records would
    // double.
    for (const SaveDataInventoryItem& record : *PersistentData::Instance()->PlayerInventory.Get(BelongsTo)) {
        if (record.ItemType == InventoryItemTypes::Move) {
            const Ref<Data_Item> move = database.Moves()->GetItem(record.ItemID);
            // Moves are copied because ClearAll rewrites them through Init, which must not touch
            // the database's own. A move that the database no longer knows is skipped.
            if (move) MoveInventory->AddItem(MoveInventory->Own(MakeRunTimeCopy<Data_MovesItem>(*move)), false);
        } else if (record.ItemType == InventoryItemTypes::Equip) {
            EquipInventory->AddItem(database.Equips()->GetItem(record.ItemID), false);
        } else {
            // Takes records of any type other than Move and Equip.
            UseablesInventory->AddItem(database.Useables()->GetItem(record.ItemID), false);
        }
    }
}

void PlayerFullInventory::ClearAll() {
    UseablesInventory->Clear();
    EquipInventory->Clear();
    for (const Ref<Data_MovesItem>& move : MoveInventory->ItemsOf<Data_MovesItem>()) {
        // Moves stay in the list and go back to their authored state. The lookup result is
        // dereferenced, so each move's name must exist in the database.
        move->Init(*InventoryDatabase::instance()->Moves()->GetItem(move->Name()));
    }
}

bool PlayerFullInventory::Contains(Ref<Data_Item> _item) const {
    return std::ranges::any_of(Lists(), [&](const Ref<PlayerInventory>& list) { return list->Contains(_item); });
}

} // namespace TVX
