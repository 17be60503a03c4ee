#include "game/world/Pit.h"

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"

namespace TVX {

REGISTER_TYPE(Pit);

// UNBUILT
void Pit::OnTriggerEnter(Collider& other) {
    if (const Ref<CombatEntity> fighter = other.GetComponent<CombatEntity>()) fighter->FallIntoPit(0, 0);
}

} // namespace TVX
