/*
 * Each call asks the inventory to take the full amount from every character in turn, so the sum is
 * not split between them. Calling it again takes it again; without an inventory nothing happens.
 */
#include "game/world/RemoveMoneyFromPlayers.h"

#include "engine/types/Type.h"
#include "game/core/PlayerCharacters.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"

namespace TVX {

REGISTER_TYPE(RemoveMoneyFromPlayers);

void RemoveMoneyFromPlayers::Describe(Type<RemoveMoneyFromPlayers>& type) {
    type.Field("_amountToRemove", &RemoveMoneyFromPlayers::_amountToRemove)
        .Method("RemoveMoney", &RemoveMoneyFromPlayers::RemoveMoney);
}

void RemoveMoneyFromPlayers::RemoveMoney() {
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    if (!inventory) return;
    for (const PlayerCharacters character : kAllCharacters) inventory->TakeMonies(character, _amountToRemove);
}

} // namespace TVX
