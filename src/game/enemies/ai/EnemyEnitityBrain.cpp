/*
 * Connects an enemy to its brain: it hands out a role by the enemy's place in its target's list of
 * attackers and turns that role into a brain state. The first two places engage from opposite
 * sides, the next two hover, and the rest idle. IsEngageWithTarget and IsLeftOfTarget are read
 * across enemies, so one enemy's choice depends on what its partner chose before.
 */
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/ai/Fsm_AIBrain.h"

namespace TVX {
namespace {

enum class Role { Engage, EngageOtherSide, HoverBehind, HoverInFront, Wait };

// Maps a place in the list to a role. Place 0 gives way to the other side if the partner is
// already engaged, unless direct engagement is forced. Any value outside 0 to 3, negative ones
// included, waits.
Role RoleOfSlot(int slot, bool bPartnerEngaged, bool bAlwaysEngageDirectly) {
    switch (slot) {
        case 0: return bPartnerEngaged && !bAlwaysEngageDirectly ? Role::EngageOtherSide : Role::Engage;
        case 1: return Role::EngageOtherSide;
        case 2: return Role::HoverBehind;
        case 3: return Role::HoverInFront;
        default: return Role::Wait;
    }
}

Ref<Fsm_AIBrain> BrainOf(const EnemyEnitity& enemy) {
    return enemy.FsmAIBrain.As<Fsm_AIBrain>();
}

} // namespace

void EnemyEnitity::AIBrain_SetEnable(bool bEnable) {
    if (FsmAIBrain) FsmAIBrain->SetEnabled(bEnable);
    // A brain switched off mid-stride would leave the body walking for ever.
    if (!bEnable && mInput) {
        mInput->Move(0, 0);
        mInput->ToggleInput(EnemyInput::typeOfInput::Run, false);
    }
}

void EnemyEnitity::ChangeState_GoToTarget() {
    AI_ChangeState<AI_MoveToRange>();
}

void EnemyEnitity::ChangeState_GoToTargetBaseOnIndexOfAttackBy(bool /*bCallEndOfAttack*/) {
    // The pending target takes over even when it is null; the enemy then has no target and its
    // brain state is left as it was.
    mTarget = mTargetNext;
    if (!mTarget) return;

    std::vector<Ref<CombatEntity>>& attackers = mTarget->GetListOfTargetBy();
    // Joining the list has to come before the index is asked for, as the index decides the role.
    if (!mTarget->ContainsTargetBy(*this)) mTarget->AddTargetBy(*this);
    const int index = mTarget->GetIndexOfTargetBy(*this);

    // The partner is the other melee slot: the second for the first, the first for the second.
    const auto partnerAt = [&](int at) { return HasIndex(attackers, at) ? attackers[at].As<EnemyEnitity>() : nullptr; };
    const Ref<EnemyEnitity> second = partnerAt(1);
    const bool bPartnerEngaged = index == 0 && second && second->IsEngageWithTarget;

    // Forced direct engagement overrides the place: an enemy at index 3 is treated as slot 0 and
    // gets Engage, whatever the others are doing.
    const int slot = _AlwaysEngageTargetDirectly ? 0 : index;
    switch (RoleOfSlot(slot, bPartnerEngaged, _AlwaysEngageTargetDirectly)) {
        case Role::Engage: IsEngageWithTarget = true; return AI_ChangeState<AI_MoveToRange>();
        case Role::EngageOtherSide: {
            IsEngageWithTarget = true;
            const Ref<EnemyEnitity> partner = slot == 0 ? second : partnerAt(0);
            // Takes the side the partner does not have: if the partner is on the left, this enemy
            // goes right. Without a partner the old side is kept.
            if (partner) IsLeftOfTarget = !partner->IsLeftOfTarget;
            return AI_ChangeState<AI_MoveToRange_OtherSide>();
        }
        case Role::HoverBehind:
            IsEngageWithTarget = IsAggressive = false;
            return AI_ChangeState<AI_MoveToOutsideRange_Otherside>();
        case Role::HoverInFront:
            IsEngageWithTarget = IsAggressive = false;
            return AI_ChangeState<AI_MoveToOutsideRange>();
        case Role::Wait: IsEngageWithTarget = IsAggressive = false; return AI_ChangeState<AI_Idle>();
    }
}

bool EnemyEnitity::CheckForReadyToChangeTarget() {
    // AI_ReadyToAttack is not among these states, so an enemy that has got that far does not
    // report itself ready to switch.
    return AI_IsCurrentState<AI_Idle>() || AI_IsCurrentState<AI_MoveToRange>() ||
           AI_IsCurrentState<AI_MoveToRange_OtherSide>() || AI_IsCurrentState<AI_WaitOutsideRange>() ||
           AI_IsCurrentState<AI_MoveToOutsideRange_Otherside>() || AI_IsCurrentState<AI_MoveToOutsideRange>();
}

bool EnemyEnitity::IsCurrentStateReadyToAttack() {
    return AI_IsCurrentState<AI_ReadyToAttack>();
}

bool EnemyEnitity::AI_IsAboutToOrIsAttackingSomeone() const {
    const Ref<Fsm_AIBrain> brain = BrainOf(*this);
    return brain && brain->IsAboutToOrIsAttackingSomeone();
}

const AISetting::AttackDetails* EnemyEnitity::AI_GetAttackDetailToUse() const {
    const Ref<Fsm_AIBrain> brain = BrainOf(*this);
    return brain ? brain->mAttackDetail_ToUse : nullptr;
}

void EnemyEnitity::AI_SetAttackDetailToUse(const AISetting::AttackDetails* details) {
    // Keeps the pointer, not a copy, so the details must outlive their use by the brain. Without a
    // brain the call does nothing.
    if (const Ref<Fsm_AIBrain> brain = BrainOf(*this)) brain->mAttackDetail_ToUse = details;
}

void EnemyEnitity::SetIsAggressive() {
    const Ref<CombatEntity> target = GetTarget();
    // Claims the flag only while nobody is aggressive towards the target. It never clears it; the
    // hover and wait roles do that.
    if (target && CombatEnitityMainManager::HowManyIsAgressiveWithThisCombatEntity(*target) == 0) IsAggressive = true;
}

} // namespace TVX
