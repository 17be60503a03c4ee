/*
 * Keeps a row of slots in which null means empty. Adding fills the first gap, and removing packs
 * the rest forward before listeners are told. The slots sit behind a shared pointer that the
 * default list may share, so edits in place reach both until MatchInventoryToCount gives the slots
 * a vector of their own.
 */
#include "game/persistence/inventory/PlayerInventory.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(PlayerInventory);

void PlayerInventory::Describe(Type<PlayerInventory>& type) {
    type.Field("_inventoryType", &PlayerInventory::_inventoryType)
        .Field("_maxItemCount", &PlayerInventory::_maxItemCount)
        .Field("_allowDuplicates", &PlayerInventory::_allowDuplicates)
        .Field("_items", &PlayerInventory::_items)
        .Method("ClearInventory", &PlayerInventory::Clear);
}

void PlayerInventory::Awake() {
    if (_items->empty()) MatchInventoryToCount();
    // Must come after the resize, which replaces the vector; otherwise the default would keep the
    // old empty one.
    SetDefaultToCurrentInventory();
}

int PlayerInventory::GetItemIndex(const Data_Item& _item) const {
    for (int index = Count(*_items) - 1; index >= 0; --index) {
        // Compares addresses, so another copy with the same name doesn't count.
        if (Items()[index] == &_item) return index;
    }
    Log::Warning("Sent Item {} does not exist in inventory!", _item.ItemName());
    return -1;
}

bool PlayerInventory::CheckCanAddItem(const Data_Item& _item) const {
    if (_item.ItemType() != _inventoryType) return false;
    // Moves are accepted before the checks for space and namesakes.
    if (_inventoryType == InventoryItemTypes::Move) return true;
    const auto isNamesake = [&](const Ref<Data_Item>& held) { return held && held->ItemName() == _item.ItemName(); };
    return Contains(nullptr) && (_allowDuplicates || std::ranges::none_of(*_items, isNamesake));
}

void PlayerInventory::AddItem(Ref<Data_Item> _item, bool _sendEvents) {
    if (!_item) return;
    if (const int emptySlot = IndexOf(*_items, nullptr); emptySlot >= 0) (*_items)[emptySlot] = _item;
    if (!_sendEvents) return;
    UpdateInventory();
    UpdateInventoryAddRemove(_item->Name(), _item->ItemType(), true);
}

Ref<Data_Item> PlayerInventory::RemoveItem(int _idx) {
    Ref<Data_Item> removed;
    // An index of -1 from GetItemIndex ends up in the error branch: null is returned and no
    // add/remove event is sent, though OnInventoryUpdated still is.
    if (HasIndex(*_items, _idx)) {
        removed = std::exchange((*_items)[_idx], nullptr);
    } else {
        Log::Error("Sent Index: {}. That ain't allowed!", _idx);
    }
    PushItemsToFront();
    UpdateInventory();
    if (removed) UpdateInventoryAddRemove(removed->Name(), removed->ItemType(), false);
    return removed;
}

void PlayerInventory::PushItemsToFront() {
    // Stable, so the order of the items survives: A, empty, C, empty becomes A, C, empty, empty.
    std::ranges::stable_partition(*_items, [](const Ref<Data_Item>& item) { return item != nullptr; });
}

void PlayerInventory::Clear() {
    // Keeps the number of slots. The slots are emptied before the copies are destroyed, so none is
    // left pointing at a dead item.
    std::ranges::fill(*_items, nullptr);
    _copies.clear();
}

void PlayerInventory::SetInventoryCount(int _amount) {
    _maxItemCount = _amount;
    MatchInventoryToCount();
    UpdateInventory();
}

void PlayerInventory::MatchInventoryToCount() {
    // Copied before resizing so that a default sharing the old vector keeps its length and
    // contents.
    _items = std::make_shared<Slots>(*_items);
    _items->resize(_maxItemCount);
}

} // namespace TVX
