#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/core/boot/IAssetable.h"
#include "game/persistence/items/Data_Item.h"

namespace TVX {

/// All the items of one kind.
class Data_InventoryDatabase : public Asset {
public:
    static void Describe(Type<Data_InventoryDatabase>& type);

    InventoryItemTypes ItemType() const { return _itemType; }
    const std::vector<Ref<Data_Item>>& ItemList() const { return _itemList; }
    /// By asset name, with a warning when there is none.
    Ref<Data_Item> GetItem(std::string_view _item) const;
    /// The same in silence.
    Ref<Data_Item> FindItem(std::string_view name) const;

private:
    InventoryItemTypes _itemType = InventoryItemTypes::Useable;
    std::vector<Ref<Data_Item>> _itemList;
};

/// The database of the things that quests ask for.
class Data_InventoryDatabaseQuestItemRequirement : public Data_InventoryDatabase {};

/// The five databases, for assets and templates that look items up by name.
class Data_AllInventoryDatabases : public Asset {
public:
    static void Describe(Type<Data_AllInventoryDatabases>& type);

    Ref<Data_InventoryDatabase> Equips() const { return Databases[0]; }
    Ref<Data_InventoryDatabase> Moves() const { return Databases[1]; }
    Ref<Data_InventoryDatabase> QuestRequirementItems() const { return Databases[2]; }
    Ref<Data_InventoryDatabase> Quests() const { return Databases[3]; }
    Ref<Data_InventoryDatabase> Useables() const { return Databases[4]; }

    /// Each database that is searched in vain logs its warning.
    Ref<Data_Item> GetItem(std::string_view _name) const;

    std::array<Ref<Data_InventoryDatabase>, 5> Databases;
};

/// The running game's registry of every item.
class InventoryDatabase : public Component, public IAssetable {
public:
    static void Describe(Type<InventoryDatabase>& type);
    static Ref<InventoryDatabase> instance() { return _instance; }

    Ref<Data_InventoryDatabase> Useables() const { return _useables; }
    Ref<Data_InventoryDatabase> Equips() const { return _equips; }
    Ref<Data_InventoryDatabase> Quests() const { return _quests; }
    Ref<Data_InventoryDatabase> Moves() const { return _moves; }
    Ref<Data_InventoryDatabase> QuestsRequired() const { return _questRequired; }
    /// The useables stand in for a kind that has no database.
    Ref<Data_InventoryDatabase> OfKind(InventoryItemTypes kind) const;

    /// By asset name, with an error when there is none.
    Ref<Data_Item> GetItem(std::string_view _item) const;

private:
    void OnEnable() override;

    static inline Ref<InventoryDatabase> _instance;

    Ref<Data_InventoryDatabase> _useables;
    Ref<Data_InventoryDatabase> _equips;
    Ref<Data_InventoryDatabase> _quests;
    Ref<Data_InventoryDatabase> _moves;
    Ref<Data_InventoryDatabase> _questRequired;
    std::vector<Ref<Data_Item>> _allItems;
};

} // namespace TVX
