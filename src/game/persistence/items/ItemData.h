/*
 * Gives the story flags a small set of item types to compile against, with lookups that return
 * null. InventoryDatabase.h defines some of the same class names, so a source file can include
 * only one of the two headers.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

// UNBUILT: only what the story flags need of the items.

namespace TVX {

class Data_Item : public Asset {
public:
    std::string _itemName;
};

class Data_QuestItem : public Data_Item {};

class Data_QuestItemRequirement : public Data_Item {
public:
    Ref<Data_QuestItem> AssociatedQuest() const { return nullptr; }
};

class Data_InventoryDatabase : public Asset {
public:
    const std::vector<Ref<Data_Item>>& ItemList() const { return _itemList; }

private:
    std::vector<Ref<Data_Item>> _itemList;
};

class InventoryDatabase : public Component {
public:
    static Ref<InventoryDatabase> instance() { return nullptr; }
    Ref<Data_InventoryDatabase> Quests() const { return nullptr; }
};

} // namespace TVX
