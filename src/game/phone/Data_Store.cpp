/*
 * Holds what one shop shows, sells and says, and turns its authored item names into sale entries.
 * The store screen calls LoadItems on each opening, before it builds its rows, and then reads the
 * entries, art and voice lines through the accessors. Names, entries and purchase events are
 * matched by index alone, so the order of the names matters. Check looks each name up in the item
 * databases and reports those that can't be sold.
 */
#include "game/phone/Data_Store.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/items/InventoryDatabase.h"

namespace TVX {

REGISTER_TYPE(Data_Store);

void Data_Store::StoreDataItem::Describe(Type<StoreDataItem>& type) {
    type.Field("Name", &StoreDataItem::Name)
        .Field("Item", &StoreDataItem::Item)
        .Field("EventOnPurchase", &StoreDataItem::EventOnPurchase);
}

void Data_Store::Describe(Type<Data_Store>& type) {
    type.Field("_storeName", &Data_Store::_storeName)
        .Field("_storeType", &Data_Store::_storeType)
        .Field("_counterArtSiblingIndex", &Data_Store::_counterArtSiblingIndex)
        .Field("_storeNPCSiblingIndex", &Data_Store::_storeNPCSiblingIndex)
        .Field("_storeBackgroundArt", &Data_Store::_storeBackgroundArt)
        .Field("_storeCounterArt", &Data_Store::_storeCounterArt)
        .Field("_storeNPCArt", &Data_Store::_storeNPCArt)
        .Field("_ridozeArt", &Data_Store::_ridozeArt)
        .Field("_zodirArt", &Data_Store::_zodirArt)
        .Field("_tobiruArt", &Data_Store::_tobiruArt)
        .Field("_vadiArt", &Data_Store::_vadiArt)
        .Field("_allItems", &Data_Store::_allItems)
        .Field("_itemNames", &Data_Store::_itemNames)
        .Field("_items", &Data_Store::_items)
        .Field("_storeMusic", &Data_Store::_storeMusic)
        .Field("_voOnEnter", &Data_Store::_voOnEnter)
        .Field("_voOnPurchase", &Data_Store::_voOnPurchase)
        .Field("_voOnExit", &Data_Store::_voOnExit);
}

void Data_Store::Init(const Data_Store& other) {
    _storeName = other._storeName;
    _storeType = other._storeType;
    _storeBackgroundArt = other._storeBackgroundArt;
    _storeCounterArt = other._storeCounterArt;
    _storeNPCArt = other._storeNPCArt;
    _ridozeArt = other._ridozeArt;
    _zodirArt = other._zodirArt;
}

// If the names A, B, C become A, X, C, the count is still 3 and X takes over the event that
// belonged to B. A fourth name makes the counts differ, and all the events are dropped.
void Data_Store::LoadItems() {
    // The old entries are moved aside first, since their events are still needed after _items has
    // been filled with empty ones.
    const std::vector<StoreDataItem> old = std::move(_items);
    const bool keepEvents = old.size() == _itemNames.size();
    _items.assign(_itemNames.size(), StoreDataItem{});
    for (size_t i = 0; i < _itemNames.size(); ++i) {
        StoreDataItem& entry = _items[i];
        // An unknown name leaves its entry empty rather than dropping it, so that the purchase events keep their
        // places; an empty entry gets no row.
        entry.Item = _allItems ? _allItems->GetItem(_itemNames[i]) : nullptr;
        if (entry.Item) entry.Name = entry.Item->Name();
        if (keepEvents) entry.EventOnPurchase = old[i].EventOnPurchase;
    }
}

// StoreScreenParts::CharacterInSlot answers Count for a slot without a player, which falls to the
// default here and gives no picture.
Ref<Sprite> Data_Store::GetCharacterArt(PlayerCharacters character) const {
    switch (character) {
        case PlayerCharacters::Ridoze: return _ridozeArt;
        case PlayerCharacters::Zodir: return _zodirArt;
        case PlayerCharacters::Tobiru: return _tobiruArt;
        case PlayerCharacters::Vadi: return _vadiArt;
        default: return nullptr;
    }
}

// Looks at the asset's name, not at the title shown to players, so renaming the asset can turn
// free prices on or off.
bool Data_Store::IsDebugStore() const {
    return Contains(Name(), "Debug");
}

// The upper bound passed is the number of lines, so Range has to leave it out: three lines need an
// index from 0 to 2. An empty list gives an empty path.
std::string Data_Store::PickLine(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    return lines[static_cast<size_t>(Random.Range(0, static_cast<int>(lines.size())))];
}

// StoreScreenParts::FireQuestPurchase asks this before it updates the quests. The cast gives null
// for any other kind of item, which reads as false.
bool CountedOnReceipt(const Data_Item& item) {
    // Receiving a useable or a quest item already counts it toward its quests; counting the purchase again would
    // gather two for one.
    return item.ItemType() == InventoryItemTypes::Useable || dynamic_cast<const Data_QuestItemRequirement*>(&item);
}

void Data_Store::Check() {
    if (_voOnEnter.empty() || _voOnPurchase.empty() || _voOnExit.empty())
        Source().Fail("a store needs at least one voice line on entering, on a purchase and on leaving");
    if (!_allItems) Source().Fail("a store needs the item databases to look its items up in");
    // The loop below goes through the databases, so it can't run without them.
    if (!_allItems) return;
    for (const std::string& name : _itemNames) {
        Ref<Data_Item> item;
        for (const Ref<Data_InventoryDatabase>& database : _allItems->Databases) {
            // The first database that knows the name wins, and empty places in the list are
            // skipped.
            if (database && !item) item = database->FindItem(name);
        }
        if (!item) {
            // The dojo test needs an item to look at, so a name that isn't found gets this report
            // alone.
            Source().Fail("the store sells '" + name + "', which no item database holds");
        } else if (_storeType == StoreTypes::Dojo && !item.As<Data_MovesItem>()) {
            Source().Fail("a dojo teaches moves only, and '" + name + "' is none");
        }
    }
}

} // namespace TVX
