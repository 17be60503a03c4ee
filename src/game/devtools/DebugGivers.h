#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

class Data_InventoryItem;
class PlayerInventory;

/// Drops a row of money for a developer to pick up.
class TEMPDEBUG_CoinSpawner : public Component {
public:
    static void Describe(Type<TEMPDEBUG_CoinSpawner>& type);

    /// Template k lands k(k + 1)/2 units right of the spawner, once for each of AmountToSpawn.
    void SpawnMonies();

    int AmountToSpawn = 1;

private:
    std::vector<Ref<Template>> _monies;
};

/// Puts one item into an inventory, if it has room.
class TEMPItemAdder : public Component {
public:
    static void Describe(Type<TEMPItemAdder>& type);

    void AddItem();

    Ref<PlayerInventory> PlayerInv;
    Ref<Data_InventoryItem> Item;
};

} // namespace TVX
