/*
 * Bakes the item table, whose lists each hold one kind of item, into one asset file for each kind
 * and a file of databases that list the items by path. The Kind constants describe how a list is
 * converted, so most changes to columns are made there and not in the code. DataItemArray first
 * enlists the rows of all kinds, which checks their names and records their paths; only then can
 * Assets and Database turn the name of an item into its path. LoadItemData drives this and does
 * the writing.
 */
#include "import/ItemImport.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "engine/base/Strings.h"
#include "import/Tables.h"

namespace bake {
namespace {

using engine::Node;

constexpr std::string_view kItemsDataPath = "tables/items.json";

/// One row of the table.
using AllItemData = Node;

/// Where a column goes. The game checks the value when it reads the asset.
struct Column {
    std::string_view name;
    // Each field listed gets the same value. An empty list means that the column is accepted but
    // not copied by itself, as with "Asset", which names the asset, and "CollectItem", which
    // QuestRequirements reads.
    std::vector<std::string> fields;
    /// The value is another row's asset name.
    bool namesItem = false;
};

/// One list of the table, and the assets that it becomes.
struct Kind {
    std::string_view list;
    // Serves both as the file that WriteAssets is given and as the first part of each item's path,
    // so changing it also changes the paths by which items refer to each other.
    std::string file;
    std::string itemType;
    /// What every asset of the kind starts from.
    Json defaults;
    // These come on top of kCommonColumns. A column may stand in both, and its value then goes to
    // the fields of both: the "Description" of an equip fills _itemDescription and
    // _equipDescription.
    std::vector<Column> columns;
};

// "Asset", "Item" and "Name" are required in every row by Enlist; the others may be missing.
const std::vector<Column> kCommonColumns{
    {"Asset", {}},
    {"Item", {"_itemNameEnglish"}},
    {"Name", {"_itemName"}},
    {"ItemPrice", {"_itemPrice"}},
    {"Description", {"_itemDescription"}},
    {"SpritePath", {"_sprite"}},
};

const Kind kUseables{
    "Useables",
    "items/useables",
    "Useable",
    {{"type", "Data_InventoryItem"}},
    {
        {"DescriptionBonus", {"_descBonus"}},
        {"SpritePath", {"_itemSpriteUI"}},
        {"StaminaRegen", {"_staminaRegen"}},
        {"Stat_ST", {"_stat_ST"}},
        {"Stat_SP", {"_stat_SP"}},
        {"Stat_AG", {"_stat_AG"}},
        {"Stat_WP", {"_stat_WP"}},
        {"Stat_AT", {"_stat_AT"}},
        {"Stat_LK", {"_stat_LK"}},
        {"SpecialEffect", {"_specialEffect"}},
        {"HeldEffect", {"_useableHelfEffect"}},
    },
};

const Kind kEquips{
    "Equips",
    "items/equips",
    "Equip",
    {{"type", "Data_EquipItem"}},
    {
        {"Description", {"_equipDescription"}},
        {"EquipType", {"_equipType"}},
        {"EquipEffect", {"_equipEffect"}},
    },
};

// The two collect columns have no fields because they are combined into _questRequirements. They
// are still listed, or the column check would refuse them.
const Kind kQuests{
    "Quests",
    "items/quests",
    "Quest",
    {{"type", "Data_QuestItem"}, {"_displayInfo", "items/display/Quests"}, {"_new", true}},
    {
        {"Description", {"_description"}},
        {"QuestSuperType", {"_questType"}},
        {"QuestSubType", {"_questSubType"}},
        {"CollectItem", {}},
        {"CollectAmount", {}},
        {"Location", {"_location"}},
        {"QuestXPReward", {"_xpReward"}},
        {"QuestMoneyReward", {"_moneyReward"}},
        {"QuestItemReward", {"_rewardItem"}, true},
        {"FullCompleteEventString", {"_fullCompleteEventString"}},
    },
};

const Kind kMoves{
    "Moves",
    "items/moves",
    "Move",
    {{"type", "Data_MovesItem"}, {"_displayInfo", "items/display/Moves"}, {"_previouslyLocked", true}},
    {
        {"MoveType", {"_moveType"}},
        {"BelongsTo", {"_belongsTo"}},
        {"Inputs", {"_inputs"}},
        {"Condition", {"_condition"}},
        {"AutoUnlockLevel", {"_autoUnlockLevel"}},
        {"AvailableInStoreLevel", {"_availableInStoreLevel"}},
        {"Damage", {"_damage"}},
        {"Stun", {"_stun"}},
        {"SPCost", {"_spcost"}},
        {"EdgeFall", {"_edgeFall"}},
    },
};

const Kind kQuestItems{
    "QuestItems",
    "items/questItems",
    "QuestItem",
    {{"type", "Data_QuestItemRequirement"}},
    {
        {"AssociatedQuest", {"AssociatedQuest"}, true},
        {"AssociatedUseable", {"AssociatedUseable"}, true},
        {"OnPickupSound", {"OnPickupSound"}},
    },
};

const Kind kWeapons{
    "Weapons",
    "items/weapons",
    "Weapon",
    {{"type", "Data_WeaponItem"}},
    {
        {"WeaponCategory", {"WeaponCategory"}},
        {"WeaponType", {"WeaponType"}},
        {"WeaponUses", {"WeaponUses"}},
        {"WeaponPassthrough", {"WeaponPassthrough"}},
        {"WeaponAttackDamage", {"WeaponAttackDamage"}},
        {"WeaponThrowDamage", {"WeaponThrowDamage"}},
        {"WeaponStunDamage", {"WeaponStunDamage"}},
        {"WeaponVelocity", {"WeaponVelocity"}},
        {"WeaponGravityScale", {"WeaponGravityScale"}},
    },
};

// Kinds are handled by pointer and told apart by address, as in the tests against kQuests and
// kQuestItems. A copy of a Kind would fail those tests. A new kind needs an entry here and its
// list name in the key check of DataItemArray.
const std::vector<const Kind*> kKinds{&kUseables, &kEquips, &kQuests, &kMoves, &kQuestItems, &kWeapons};
/// In the order that Data_AllInventoryDatabases relies on. Weapons have no database.
const std::vector<const Kind*> kDatabases{&kEquips, &kMoves, &kQuestItems, &kQuests, &kUseables};

/// The whole table, whose rows may name each other.
class DataItemArray {
public:
    explicit DataItemArray(Node table) : _table(std::move(table)) {
        _table.AllowKeys({"Useables", "Equips", "Quests", "Moves", "QuestItems", "Weapons"});
        // All kinds are enlisted before anything is converted, so a quest may give a reward from
        // any list, wherever that list stands.
        for (const Kind* kind : kKinds) {
            for (const AllItemData& row : _table[kind->list].Items()) Enlist(row, *kind);
        }
    }

    Json Assets(const Kind& kind) const {
        Json assets = Json::object();
        for (const AllItemData& row : _table[kind.list].Items()) assets[row["Asset"].Text()] = Convert(row, kind);
        return assets;
    }

    Json Database(const Kind& kind) const {
        Json items = Json::array();
        // PathOf cannot miss here, since the constructor has enlisted each of these rows.
        for (const AllItemData& row : _table[kind.list].Items()) items.push_back(PathOf(row["Asset"]));
        const auto* type =
            &kind == &kQuestItems ? "Data_InventoryDatabaseQuestItemRequirement" : "Data_InventoryDatabase";
        return {{"type", type}, {"_itemType", kind.itemType}, {"_itemList", items}};
    }

private:
    /// The game tells items apart by each of their three names.
    void Enlist(const AllItemData& row, const Kind& kind) {
        for (const std::string_view column : {"Asset", "Item", "Name"}) {
            const Node& name = row.Require(column);
            // The column is part of the entry, so one row may use the same text for all three
            // names, while two rows may not share an "Item" even when they are of different kinds.
            // The views in the set point to string literals and so stay valid.
            if (!_namesTaken.emplace(column, name.Text()).second) name.Fail("'" + name.Text() + "' names another item");
        }
        // An "Asset" of Soda in Useables is recorded as items/useables/Soda.
        _paths[row["Asset"].Text()] = kind.file + "/" + row["Asset"].Text();
    }

    const std::string& PathOf(const Node& name) const {
        const auto path = _paths.find(name.Text());
        // A name that no row has as its "Asset" stops the import here, which keeps unresolved
        // references out of the baked files.
        if (path == _paths.end()) name.Fail(engine::UnknownName("item", name.Text(), engine::KeysOf(_paths)));
        return path->second;
    }

    Json Convert(const AllItemData& row, const Kind& kind) const {
        // The defaults go in first, so a column that writes the same field replaces them.
        Json asset = kind.defaults;
        asset["_itemType"] = kind.itemType;
        std::vector<std::string_view> known;
        for (const std::vector<Column>* columns : {&kCommonColumns, &kind.columns}) {
            for (const Column& column : *columns) {
                // The name is noted before a missing value is skipped. AllowKeys needs the full
                // set of columns, not just those that this row fills.
                known.push_back(column.name);
                const Node& value = row[column.name];
                if (!value) continue;
                for (const std::string& field : column.fields)
                    asset[field] = column.namesItem ? Json(PathOf(value)) : ToJson(value);
            }
        }
        AllowKeys(row, "column", known);
        if (&kind == &kQuests) asset["_questRequirements"] = QuestRequirements(row);
        return asset;
    }

    // Each collected item gets an entry of its own, and all of them share the row's one amount,
    // which is 1 when not given. Two items with a CollectAmount of 3 make two entries of 3 each.
    Json QuestRequirements(const AllItemData& row) const {
        Json requirements = Json::array();
        for (const Node& item : row["CollectItem"].Items()) {
            requirements.push_back({{"WhatToCollect", PathOf(item)},
                                    {"StringToCollect", item.Text()},
                                    {"AmountToCollect", row["CollectAmount"].AsInt(1)}});
        }
        return requirements;
    }

    Node _table;
    std::map<std::string, std::string> _paths;
    std::set<std::pair<std::string_view, std::string>> _namesTaken;
};

const StepRegistration kRegistration(ImportStep([](auto source) { return source == kItemsDataPath; }, LoadItemData));

} // namespace

void LoadItemData(Job& job) {
    const DataItemArray table(ReadTable(job, job.Source()));
    // Weapons are written here like the other kinds, though no database lists them.
    for (const Kind* kind : kKinds) WriteAssets(job, kind->file, {{"assets", table.Assets(*kind)}});

    Json databases{{"All", {{"type", "Data_AllInventoryDatabases"}}}};
    for (const Kind* kind : kDatabases) {
        databases[std::string(kind->list)] = table.Database(*kind);
        // The first push_back turns the absent "Databases" value into an array. The names land in
        // the order of kDatabases, so reordering that list changes the baked order.
        databases["All"]["Databases"].push_back(kind->list);
    }
    WriteAssets(job, "items/databases", {{"assets", databases}});
}

} // namespace bake
