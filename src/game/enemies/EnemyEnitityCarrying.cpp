#include "game/combat/weapons/PickupObject.h"
#include "game/core/input/CombatInput.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/world/InteractEntity_HeavyDrop.h"

namespace TVX {

void EnemyEnitity::OnPickupObject(TVX::PickupObject& object) {
    CombatEntity::OnPickupObject(object);
    TimeSinceLastPickup = 0;
    ChangeState<EnemyPickupObject>(10);
}

void EnemyEnitity::SceneTransitionPickup(TVX::PickupObject& object) {
    CombatEntity::SceneTransitionPickup(object);
    // One armed while it sits out the start keeps sitting; it takes the weapon up as it wakes.
    if (_StartAsPassiveIdle) return;
    ChangeState<EnemyObjectCarryIdle>(10);
}

void EnemyEnitity::ThrowPickup(bool fromBlockPushedByPlayer) {
    // A quest's item leaves the enemy's hands as if it had never been found.
    const Ref<TVX::PickupObject> carried = PickupObject();
    const auto quest = carried ? carried->GetComponent<InteractEntity_HeavyDrop>() : nullptr;
    if (quest && quest->QuestItem()) quest->UndoPickup();
    CombatEntity::ThrowPickup(fromBlockPushedByPlayer);
}

bool EnemyEnitity::CanSwingPickup() {
    return CombatEntity::CanSwingPickup() && CombatInput && CombatInput->Quick;
}

bool EnemyEnitity::QuickHeavySpecialPerformThrow() {
    return CombatEntity::QuickHeavySpecialPerformThrow() && CombatInput && CombatInput->IsAttacking();
}

} // namespace TVX
