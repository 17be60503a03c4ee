/*
 * Binds an enemy's brain component to its owner and tells whether the brain's current state is one
 * of those that lead up to or carry out an attack.
 */
#include "game/enemies/ai/Fsm_AIBrain.h"

#include "engine/types/Type.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AIStates.h"

namespace TVX {

REGISTER_TYPE(Fsm_AIBrain, Fsm);

void Fsm_AIBrain::Describe(Type<Fsm_AIBrain>& /*type*/) {}

Ref<Fsm_AIBrain> Fsm_AIBrain::Init_AIBrain(EnemyEnitity& owner) {
    const Ref<Fsm_AIBrain> brain = owner.GetComponent<Fsm_AIBrain>();
    if (!brain) return nullptr;
    // The owner is set first, so that it is already in place when AwakeInit runs.
    brain->SetOwner(owner);
    brain->AwakeInit();
    return brain;
}

bool Fsm_AIBrain::IsAboutToOrIsAttackingSomeone() const {
    return IsCurrentState<AI_ReadyToAttack>() || IsCurrentState<AI_MoveToAttackRange>() ||
           IsCurrentState<AI_DoAttack_QuickCombo>() || IsCurrentState<AI_DoAttack_Heavy>() ||
           IsCurrentState<AI_DoAttack_Special>() || IsCurrentState<AI_DoAttack_JumpQuick>() ||
           IsCurrentState<AI_DoAttack_JumpHeavy>();
}

} // namespace TVX
