/*
 * Adds one accessory to Ridoze and one to Zodir through PlayerGlobalInventory, a quarter of a
 * second after waking.
 */
#include "game/persistence/inventory/Inventory_StartWithItem.h"

#include "engine/types/Type.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_EquipItem.h"

namespace TVX {

REGISTER_TYPE(Inventory_StartWithItem);

void Inventory_StartWithItem::Describe(Type<Inventory_StartWithItem>& type) {
    type.Field("_zodirEquip", &Inventory_StartWithItem::_zodirEquip)
        .Field("_ridozeEquip", &Inventory_StartWithItem::_ridozeEquip);
}

void Inventory_StartWithItem::Awake() {
    StartRoutine(GiveOnceLoaded());
}

Routine Inventory_StartWithItem::GiveOnceLoaded() {
    // A little longer than a character takes to load.
    constexpr float kDelaySeconds = 0.25f;
    co_await Seconds(kDelaySeconds);
    // AddItem logs and refuses a null item, so a field left empty costs that character the
    // accessory without stopping the other's.
    PlayerGlobalInventory::instance()->AddItem(PlayerCharacters::Ridoze, _ridozeEquip);
    PlayerGlobalInventory::instance()->AddItem(PlayerCharacters::Zodir, _zodirEquip);
}

} // namespace TVX
