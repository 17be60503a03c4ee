#pragma once

#include "game/combat/CombatEntity.h"
#include "game/combat/SpawningSetup.h"
#include "game/combat/fighter/AntiInfinite.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

class AISetting;
class PlayerRecruit;

/// An enemy's fighter.
class EnemyEnitity : public CombatEntity { // UNBUILT
public:
    using enumDifficultyType = TVX::enumDifficultyType;

    template <class T>
    void AI_ChangeState(int /*priority*/ = TVX::Fsm::kOrdinaryPriority) {} // UNBUILT
    template <class T>
    void AI_ChangeState_NonStandard(int /*priority*/ = TVX::Fsm::kOrdinaryPriority) {} // UNBUILT

    Ref<CombatEntity> GetTarget() const { return mTarget ? mTarget : mTargetNext; } // UNBUILT
    void SetFacingFromTarget() {}                                                   // UNBUILT
    void ChangeState_GoToTargetBaseOnIndexOfAttackBy(bool /*force*/) {}             // UNBUILT
    virtual bool CheckForReadyToChangeTarget() { return false; }                    // UNBUILT
    virtual bool IsCurrentStateReadyToAttack() { return false; }                    // UNBUILT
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

    // What the spawners, arenas and the recruit manager use.
    void TransitionToActiveIdle() {}                             // UNBUILT
    void SetAsRecruitAssistAttack(PlayerRecruit& /*recruit*/) {} // UNBUILT
    EnemyClassType ClassType = EnemyClassType::Nothing;          // UNBUILT
    bool _NoExpLowCash = false;                                  // UNBUILT
    bool _CanBeRecruted = false;                                 // UNBUILT
    float _ValueOfCoinsDropped = 3.75f;                          // UNBUILT
    int _LastActCompleted = -1;                                  // UNBUILT
    bool _AlwaysFaceTarget = true;                               // UNBUILT
    Event<> onBeggingOrDeath;                                    // UNBUILT
    void DisableGroundControl() {}                               // UNBUILT
    void DisableAirControl() {}                                  // UNBUILT
};

} // namespace TVX
