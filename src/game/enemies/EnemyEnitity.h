#pragma once

#include <array>
#include <vector>

#include "game/combat/CombatEntity.h"
#include "game/combat/SpawningSetup.h"
#include "game/combat/fighter/AntiInfinite.h"
#include "game/enemies/ai/AISetting.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

class AISetting;
class EnemyInput;
class EnemyNavMeshAgent;

/// The kinds of attack that a brain chooses between, and that forced attacks name.
enum class EnemyAttackType {
    Quick,
    Heavy,
    ForwardHeavy,
    Special,
    JumpQuick,
    JumpHeavy,
    RunAttack_Quick,
    RunAttack_Heavy,
    RunAttack_Special,
    None,
    ForwardSpecial,
    Weapon_Attack_Multiple,
    Size,
};

/// An enemy's fighter.
class EnemyEnitity : public CombatEntity { // UNBUILT
public:
    using enumDifficultyType = TVX::enumDifficultyType;
    using AttackType = EnemyAttackType;
    enum class enum_JumpImpulse { Navigation, Attack, SuperJump, JumpImpulse_MaxValue };

    // The brain's switches. An ordinary change obeys both permissions; a non-standard one ignores them.

    template <class T>
    void AI_ChangeState(int priority = TVX::Fsm::kOrdinaryPriority) {
        if (GetEnableAIChangeState()) AI_ChangeState_NonStandard<T>(priority);
    }
    template <class T>
    void AI_ChangeState_NonStandard(int priority = TVX::Fsm::kOrdinaryPriority) {
        if (FsmAIBrain) FsmAIBrain->ChangeState<T>(priority);
    }
    template <class T>
    bool AI_IsCurrentState() const {
        return FsmAIBrain && FsmAIBrain->IsCurrentState<T>();
    }
    bool GetEnableAIChangeState() const { return bEnableAIChangeState && bEnableAIChangeState_CombatEntityMainManager; }
    Ref<EnemyInput> Input() const { return mInput; } // UNBUILT
    void SetJumpImpulse(enum_JumpImpulse kind) {     // UNBUILT
        JumpImpulse = JumpImpulseValues.at(static_cast<size_t>(kind));
    }

    Ref<CombatEntity> GetTarget() const { return mTarget ? mTarget : mTargetNext; } // UNBUILT
    void SetFacingFromTarget() {}                                                   // UNBUILT
    virtual bool IsCurrentlyLieState() { return false; }                            // UNBUILT
    virtual bool DoChasingAttack() { return false; }                                // UNBUILT
    virtual void OnPlayerDeathCallback() {}                                         // UNBUILT
    bool IsRecruitAssist() const { return _recruit_PlayerID >= 0; }                 // UNBUILT

    void ValidateHit_CheckForBlockAndDodge(Collider& /*attack*/, Collider& /*defense*/, IAttacking& /*by*/) {
    }                                                                            // UNBUILT
    void RetaliateAfterHit() {}                                                  // UNBUILT
    void SetRetaliate_StaminaAtIdle() {}                                         // UNBUILT
    int GetRetaliate_Difference(int currntDamage) const { return currntDamage; } // UNBUILT
    void SetColliderByTag(bool /*enabled*/) {}                                   // UNBUILT
    void BlackToGrayScaleToColor() {}                                            // UNBUILT
    void ChangeToAttackState() override {}                                       // UNBUILT
    void ReactGetHit() override {}                                               // UNBUILT
    void ReactKnockdown() override {}                                            // UNBUILT
    void ReactBlownback() override {}                                            // UNBUILT
    void ReactGroundhit() override {}                                            // UNBUILT
    void ReactHeldhit() override {}                                              // UNBUILT

    float WalkRunSpeed() const { return 3; } // UNBUILT

    float SpeedZPercent = 0.5f;
    Ref<TVX::Fsm> FsmAIBrain;
    Ref<AISetting> _AISetting;
    AntiInfinite antiInfinite{*this};
    enumDifficultyType _DifficultyType = enumDifficultyType::Normal;
    Ref<CombatEntity> mTarget;
    Ref<CombatEntity> mTargetNext;
    bool IsAggressive = false;
    bool IsLeftOfTarget = false;
    bool bEnableAIChangeState_CombatEntityMainManager = true;
    bool _CanDoGetupAttack = false;
    int _recruit_PlayerID = -1;
    float WaitBeforeMovingStart = 0;
    HowToEnter _HowToMoveAtSpawn = HowToEnter::MoveDown;

    // Read by the brain; the fighter's own Parts define them. UNBUILT
    bool _AlwaysFaceTarget = true;
    bool _AlwaysEngageTargetDirectly = false;
    float JumpImpulse = 18;
    std::array<float, 3> JumpImpulseValues{18, 14, 25};
    std::vector<AttackType> mAllAttackToIgnore;
    Ref<EnemyNavMeshAgent> mNavMeshAgent;
    Ref<EnemyInput> mInput;
    int SuperJumpDirection = 0;
    bool IsEngageWithTarget = false;
    float Countdown_AttackTime = 0;
    bool HasHitTarget = false;
    float TimeSinceLastPickup = 0;
    bool IsAttackingTarget = false;
    bool bEnableAIChangeState = true;
    bool bDoingChasingAttack = false;
    bool IsForceAttackOnIdle() const { return false; } // UNBUILT
    bool IsRecruitJumpInFinish = false;
    bool IsRecruitBeenHit = false;

public:
    // The brain's side, which the brain's states and the registry call.

    /// Switches the brain on or off; a brain that is off runs no states.
    void AIBrain_SetEnable(bool bEnable);
    void SetAIChangeState(bool inEnable) { bEnableAIChangeState = inEnable; }
    void SetAIChangeState_CombatEntityMainManager(bool inEnable) {
        bEnableAIChangeState_CombatEntityMainManager = inEnable;
    }
    /// Sent by the registry as the first attacker of its target.
    void ChangeState_GoToTarget();
    /// Adopts the registry's choice of target, and takes the role of its place in that target's list of attackers:
    /// the first two fight on opposite sides, the next two hover, and the rest idle.
    void ChangeState_GoToTargetBaseOnIndexOfAttackBy(bool bCallEndOfAttack);
    /// Whether the registry may hand it a new role now.
    virtual bool CheckForReadyToChangeTarget();
    virtual bool IsCurrentStateReadyToAttack();
    /// The forward and running attacks do not count.
    bool AI_IsAboutToOrIsAttackingSomeone() const;
    const AISetting::AttackDetails* AI_GetAttackDetailToUse() const;
    void AI_SetAttackDetailToUse(const AISetting::AttackDetails* details);
    /// Aggressive only while no other attacker of the target is.
    void SetIsAggressive();
};

} // namespace TVX
