#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/GameTest.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/quests/QuestManager.h"

namespace TVX {

/// The real game, with short ways to its items.
class ItemsFixture : public GameTest {
protected:
    using enum PlayerCharacters;

    static PlayerGlobalInventory& Inventory() { return *PlayerGlobalInventory::instance(); }
    static QuestManager& Quests() { return *QuestManager::instance(); }
    static PersistentData& State() { return *PersistentData::Instance(); }

    template <class Kind = Data_Item>
    static Ref<Kind> Item(std::string_view name) {
        return InventoryDatabase::instance()->GetItem(name).As<Kind>();
    }

    /// Slot by slot, with "" for an empty one.
    static std::vector<std::string> Names(const PlayerInventory& list) {
        std::vector<std::string> names;
        for (const Ref<Data_Item>& item : list.Items()) names.push_back(item ? item->Name() : "");
        return names;
    }

    static int Carried(PlayerCharacters character, std::string_view name) {
        return static_cast<int>(std::ranges::count(Names(*Inventory().Of(character).UseablesInventory), name));
    }

    static int Collected(std::string_view quest) {
        return Quests().GetQuestActual(Item<Data_QuestItem>(quest))->QuestRequirements().at(0).AmountCollected;
    }

    /// Leaves the slot in play, and enters another as file select and character select do.
    void EnterSlot(int slot) {
        Inventory().ResetToDefaults();
        ChooseSlot(slot);
        Inventory().InitFileSpecificData();
        for (const PlayerCharacters character : kAllCharacters) Inventory().InitSelectedPlayerInventory(character);
        RunSeconds(0.25f);
    }
};

} // namespace TVX
