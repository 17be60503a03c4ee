#pragma once

#include <array>
#include <string>

#include "game/core/PlayerCharacters.h"
#include "game/persistence/inventory/PlayerInventory.h"

namespace TVX {

/// Appends an item's record to a saved list, or takes out the first like it.
void MirrorAddRemove(std::vector<SaveDataInventoryItem>& saved, SaveDataInventoryItem record, bool isAdd);

/// Everything that one character owns.
struct PlayerFullInventory {
    static void Describe(Type<PlayerFullInventory>& type);

    /// Sizes and builds the lists, and from then on mirrors what comes and goes into the save state.
    void Init(PlayerCharacters _character);
    /// Stops the mirroring.
    void UnInitialize();
    void UpdateInventoryAddRemove(const std::string& name, InventoryItemTypes type, bool isAdd) const;

    /// Replaces the items by those of the save state.
    void LoadAllItems();
    /// Drops the items and forgets the moves; the money stays.
    void ClearAll();

    bool Contains(Ref<Data_Item> _item) const;
    bool CanAfford(float _monies) const { return _monies <= Money; }
    std::array<Ref<PlayerInventory>, 3> Lists() const { return {UseablesInventory, EquipInventory, MoveInventory}; }

    Ref<PlayerInventory> UseablesInventory;
    Ref<PlayerInventory> EquipInventory;
    /// Holds a copy of each of the character's moves, acquired or not.
    Ref<PlayerInventory> MoveInventory;
    PlayerCharacters BelongsTo = PlayerCharacters::Ridoze;
    /// Not mirrored: the players' own saves copy it into the save state.
    float Money = 0;
};

} // namespace TVX
