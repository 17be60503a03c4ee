/*
 * Hands a collected drop to the inventory of the character that the given player is using, and
 * reports whether it was taken.
 */
#include "game/world/DropGiving.h"

#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_Item.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX::DropGiving {

bool Give(int player, DropTypes type, const Ref<Data_Item>& item, float money) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> collector = players ? players->GetPlayer(player) : nullptr;
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    if (!collector || !inventory) return false;
    const PlayerCharacters character = collector->ClassNameToPlayerCharacter();
    // A missing item gives false; otherwise the inventory decides. Every other type is paid out as
    // money, ignores the item and reports true whatever the amount.
    if (type == DropTypes::Item) return item && inventory->ReceiveItem(character, item);
    inventory->ReceiveMonies(character, money);
    return true;
}

} // namespace TVX::DropGiving
