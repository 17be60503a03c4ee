/*
 * Looks items up by asset name, at three levels: in one database, across an asset's array of
 * databases, and in the running game's merged list. The searches are linear and end in null when
 * nothing matches; they differ in what they log on the way. The merged list is built in OnEnable,
 * so InventoryDatabase::GetItem finds nothing before that has run.
 */
#include "game/persistence/items/InventoryDatabase.h"

#include "engine/types/Type.h"

namespace TVX {
namespace {

// The first match wins, so of two items with the same name the later one cannot be reached.
Ref<Data_Item> FindByName(const std::vector<Ref<Data_Item>>& items, std::string_view name) {
    const auto item = std::ranges::find(items, name, &Data_Item::Name);
    return item == items.end() ? nullptr : *item;
}

} // namespace

REGISTER_TYPE(Data_InventoryDatabase);
REGISTER_TYPE(Data_InventoryDatabaseQuestItemRequirement, Data_InventoryDatabase);

void Data_InventoryDatabase::Describe(Type<Data_InventoryDatabase>& type) {
    type.Field("_itemType", &Data_InventoryDatabase::_itemType).Field("_itemList", &Data_InventoryDatabase::_itemList);
}

Ref<Data_Item> Data_InventoryDatabase::GetItem(std::string_view _item) const {
    // An empty name is reported as an error and never searched for, which sets it apart from a
    // name that is merely unknown.
    if (_item.empty()) {
        Log::Error("Data_InventoryDatabase::GetItem::_item is null!");
        return nullptr;
    }
    const Ref<Data_Item> item = FindItem(_item);
    if (!item) {
        Log::Warning(
            "Data_InventoryDatabase::GetItem({}) returned null in {}! Are you sure you sent in the right data?", _item,
            Name());
    }
    return item;
}

Ref<Data_Item> Data_InventoryDatabase::FindItem(std::string_view name) const {
    return FindByName(_itemList, name);
}

REGISTER_TYPE(Data_AllInventoryDatabases);

void Data_AllInventoryDatabases::Describe(Type<Data_AllInventoryDatabases>& type) {
    type.Field("Databases", &Data_AllInventoryDatabases::Databases);
}

Ref<Data_Item> Data_AllInventoryDatabases::GetItem(std::string_view _name) const {
    for (const Ref<Data_InventoryDatabase>& database : Databases) {
        // Goes through GetItem rather than FindItem, so an item in the third database leaves two
        // warnings behind before it is found.
        if (const Ref<Data_Item> item = database->GetItem(_name)) return item;
    }
    Log::Info("No item called {0} found.", _name);
    return nullptr;
}

REGISTER_TYPE(InventoryDatabase);

void InventoryDatabase::Describe(Type<InventoryDatabase>& type) {
    type.Field("_useables", &InventoryDatabase::_useables)
        .Field("_equips", &InventoryDatabase::_equips)
        .Field("_quests", &InventoryDatabase::_quests)
        .Field("_moves", &InventoryDatabase::_moves)
        .Field("_questRequired", &InventoryDatabase::_questRequired);
}

void InventoryDatabase::OnEnable() {
    _instance = this;
    GetObject().KeepAcrossSceneLoads();
    // Without this, enabling the component again would append every item a second time.
    _allItems.clear();
    // The order settles name clashes, since GetItem takes the first match: a useable comes before
    // an equip of the same name. The list is a copy, so items added to a database later do not
    // show up in it.
    for (const Ref<Data_InventoryDatabase>& database : {_useables, _equips, _quests, _moves, _questRequired}) {
        _allItems.insert(_allItems.end(), database->ItemList().begin(), database->ItemList().end());
    }
}

Ref<Data_InventoryDatabase> InventoryDatabase::OfKind(InventoryItemTypes kind) const {
    switch (kind) {
        case InventoryItemTypes::Equip: return _equips;
        case InventoryItemTypes::Quest: return _quests;
        case InventoryItemTypes::Move: return _moves;
        case InventoryItemTypes::QuestItem: return _questRequired;
        default: return _useables;
    }
}

Ref<Data_Item> InventoryDatabase::GetItem(std::string_view _item) const {
    // Searches the merged list instead of asking the databases, so a miss logs this one error and
    // none of their warnings.
    const Ref<Data_Item> item = FindByName(_allItems, _item);
    if (!item) Log::Error("UH OH! We couldn't find {}.", _item);
    return item;
}

} // namespace TVX
