/*
 * Takes a fighter through lifting, holding and throwing an object, with one shared OnEnter that
 * plays the clip each state names.
 */
#include "game/combat/weapons/CarryStates.h"

#include "game/combat/CombatEntity.h"
#include "game/core/input/CombatInput.h"

namespace TVX {

CombatEntity& CombatEntityStates::Fighter() const {
    // The owner has to be a CombatEntity, as the result of the cast is used untested.
    return *Owner().As<CombatEntity>();
}

void CombatEntityStates::OnEnter() {
    const std::string anim = EnterAnim();
    // A state without a clip also leaves the gravity setting as it was.
    if (anim.empty()) return;
    Fighter().PlayAnimation(anim);
    Fighter().EntityPhysics.ApplyGravity = true;
}

std::string CombatEntityObjectPickup::EnterAnim() const {
    return Fighter().ClassName + "ObjectPickup";
}

void CombatEntityObjectPickup::OnUpdate() {
    if (Fighter().IsAnimFinished()) Fighter().ChangeState<CombatEntityObjectCarryIdle>();
}

std::string CombatEntityObjectCarryIdle::EnterAnim() const {
    return Fighter().ClassName + "ObjectCarryIdle";
}

void CombatEntityObjectCarryIdle::OnUpdate() {
    if (Fighter().CombatInput && Fighter().CombatInput->Quick) Fighter().ChangeState<CombatEntityObjectThrow>();
}

std::string CombatEntityObjectThrow::EnterAnim() const {
    return Fighter().ClassName + "ObjectThrow";
}

} // namespace TVX
