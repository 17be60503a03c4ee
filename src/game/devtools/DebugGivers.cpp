#include "game/devtools/DebugGivers.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/persistence/inventory/PlayerInventory.h"
#include "game/persistence/items/Data_InventoryItem.h"

namespace TVX {

REGISTER_TYPE(TEMPDEBUG_CoinSpawner);

void TEMPDEBUG_CoinSpawner::Describe(Type<TEMPDEBUG_CoinSpawner>& type) {
    type.Field("AmountToSpawn", &TEMPDEBUG_CoinSpawner::AmountToSpawn)
        .Field("_monies", &TEMPDEBUG_CoinSpawner::_monies)
        .Method("SpawnMonies", &TEMPDEBUG_CoinSpawner::SpawnMonies);
}

void TEMPDEBUG_CoinSpawner::SpawnMonies() {
    for (int round = 0; round < AmountToSpawn; ++round) {
        Vec3 position = GetObject().Position();
        for (size_t k = 0; k < _monies.size(); ++k) {
            position.x += static_cast<float>(k);
            if (_monies[k]) Instantiate(_monies[k], position);
        }
    }
}

REGISTER_TYPE(TEMPItemAdder);

void TEMPItemAdder::Describe(Type<TEMPItemAdder>& type) {
    type.Field("PlayerInv", &TEMPItemAdder::PlayerInv)
        .Field("Item", &TEMPItemAdder::Item)
        .Method("AddItem", &TEMPItemAdder::AddItem);
}

void TEMPItemAdder::AddItem() {
    if (!PlayerInv || !Item || !PlayerInv->CheckCanAddItem(*Item)) return;
    PlayerInv->AddItem(Item.As<Data_Item>(), true);
}

} // namespace TVX
