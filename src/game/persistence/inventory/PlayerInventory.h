#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/persistence/items/Data_Item.h"

namespace TVX {

/// A row of slots for one kind of item. Additions fill the first empty slot, and removals close the gap.
class PlayerInventory : public Component {
public:
    using Slots = std::vector<Ref<Data_Item>>;

    static void Describe(Type<PlayerInventory>& type);

    InventoryItemTypes InventoryType() const { return _inventoryType; }
    int MaxItemCount() const { return _maxItemCount; }
    /// Empty slots included.
    const Slots& Items() const { return *_items; }
    /// A snapshot of the items of that class, in slot order.
    template <class Kind>
    std::vector<Ref<Kind>> ItemsOf() const {
        std::vector<Ref<Kind>> found;
        for (const Ref<Data_Item>& slot : *_items) {
            if (const Ref<Kind> item = slot.As<Kind>()) found.push_back(item);
        }
        return found;
    }

    bool Contains(Ref<Data_Item> _item) const { return engine::Contains(*_items, _item); }
    /// The last slot that holds it; -1, with a warning, when none does.
    int GetItemIndex(const Data_Item& _item) const;

    bool CheckCanAddItem(const Data_Item& _item) const;
    /// The item is lost when no slot is empty: ask CheckCanAddItem first.
    void AddItem(Ref<Data_Item> _item, bool _sendEvents);
    /// Keeps a run-time copy alive until the list is cleared. It does not put it in a slot.
    Ref<Data_Item> Own(std::unique_ptr<Data_Item> copy) { return *_copies.emplace_back(std::move(copy)); }
    Ref<Data_Item> RemoveItem(int _idx);
    Ref<Data_Item> RemoveItem(const Data_Item& _item) { return RemoveItem(GetItemIndex(_item)); }
    void PushItemsToFront();
    /// Empties every slot, and tells nobody.
    void Clear();

    /// Drops whatever lies beyond the new count.
    void SetInventoryCount(int _amount);
    void MatchInventoryToCount();

    // The default is a list shared with the slots, not a snapshot of them.

    void SetDefault(std::shared_ptr<Slots> _newItems) { _defaultItems = std::move(_newItems); }
    void SetDefaultToCurrentInventory() { _defaultItems = _items; }
    void ResetToDefault() { _items = _defaultItems; }

    void UpdateInventory() const { OnInventoryUpdated.Invoke(); }
    void UpdateInventoryAddRemove(const std::string& name, InventoryItemTypes type, bool isAdd) const {
        OnInventoryUpdatedAddRemove.Invoke(name, type, isAdd);
    }

    Event<> OnInventoryUpdated;
    /// With the item's asset name and kind, and whether it came or went.
    Event<const std::string&, InventoryItemTypes, bool> OnInventoryUpdatedAddRemove;

private:
    void Awake() override;

    InventoryItemTypes _inventoryType = InventoryItemTypes::Useable;
    /// Also the number of slots to start with, when content lists none.
    int _maxItemCount = 0;
    bool _allowDuplicates = false;
    std::shared_ptr<Slots> _items = std::make_shared<Slots>();
    std::shared_ptr<Slots> _defaultItems;
    std::vector<std::unique_ptr<Data_Item>> _copies;
};

} // namespace TVX
