#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

class MoveDescription;
enum class EnemyAttackType;

/// The tuning of one kind of enemy's brain: its distances, timers and chances. Kinds share their asset, so nothing
/// but the attack chooser writes to it, and that only to mend a negative weight.
class AISetting : public Asset {
public:
    /// How often a kind of attack is chosen, and the band in x beside the target from which it starts.
    struct AttackDetails {
        static void Describe(Type<AttackDetails>& type);
        virtual ~AttackDetails() = default;

        /// Relative to the other usable kinds.
        float Weight = 0;
        /// In front of the target, mirrored for an enemy on its left.
        float RangeX_Min = 1;
        float RangeX_Max = 1.5f;
    };

    /// A running attack strikes as it nears where the target is heading.
    struct RunAttackDetails : AttackDetails {
        static void Describe(Type<RunAttackDetails>& type);

        /// In x from the target's predicted position.
        float RangeWhenToAttack = 1;
        /// How far ahead the target's position is predicted.
        float RangeWhenToAttack_ChasingPredictAhead = 0.5f;
    };

    static void Describe(Type<AISetting>& type);
    /// An engaged enemy with no attack to choose would stand beside its target for ever.
    void Check() override;

    /// The move with which to answer a foe who keeps punishing it; the index is a boss's form.
    virtual Ref<MoveDescription> GetRetaliate_AntiInfinite(int nIndex) const;

    // Percentages are 0 to 100 unless said otherwise; times are in seconds.

    /// The engaged countdown to an attack runs only while this is set.
    bool Debug_AttackTarget = true;
    float IdleRetest_Min = 1;
    float IdleRetest_Max = 3;

    // Where it stands
    float InRangeVar_Min = 1.25f;
    float InRangeVar_Max = 2;
    float InRangeVar_Outside_Min = 5;
    float InRangeVar_Outside_Max = 6;
    float InRangeVar_Outside_WaitRange_X = 1;
    float InRangeVar_Outside_WaitRange_Z = 1;
    float InRangeVar_Outside_MoveTime = 3;
    float AttackTime_Min = 1;
    float AttackTime_Max = 2;
    float AttackTime_StunFromHit = 1;
    /// From the camera, in x, where an enemy running in from off screen slows to a walk.
    float RunIntoTheScreenFromOffscreen_FromCamera = 6;
    bool AlwaysEngagePlayer = false;

    // Blocking and dodging
    float Blocking_Percentage = 5;
    float Blocking_Percentage_RunningAttack = 25;
    /// Tried after the block chance.
    float DodgeAttack_Percentage = 0;
    float Blocking_HowLongToBlock = 1;
    float Blocking_LastHitDoNotBlockUntil = 1;
    /// -1 never retaliates from a block.
    int Blocking_HowManyBlockHitsBeforeRetaliation = -1;

    // Attacks
    AttackDetails AIAttackDetails_QuickCombo;
    AttackDetails AIAttackDetails_Heavy;
    AttackDetails AIAttackDetails_ForwardHeavy;
    AttackDetails AIAttackDetails_Special;
    AttackDetails AIAttackDetails_ForwardSpecial;
    AttackDetails AIAttackDetails_JumpQuick;
    AttackDetails AIAttackDetails_JumpHeavy;
    RunAttackDetails AIAttackDetails_RunQuickAttack;
    RunAttackDetails AIAttackDetails_RunHeavyAttack;
    RunAttackDetails AIAttackDetails_RunSpecialAttack;
    /// 0 to 1: the chance to strike at once on reaching the band.
    float Percent_AttackButNoWait = 0;

    // Forced attacks
    float AntiAirPercentage = 0;
    EnemyAttackType AnitiAirCommand{0};
    /// None (9) never chases.
    EnemyAttackType ChasingAttack_WhatToUse{9};

    // A carried weapon
    float Weapon_InRangeVarX_Min = 1.25f;
    float Weapon_InRangeVarX_Max = 3;
    /// Nearer than this in x, a carrier swings instead of throwing or rushing in.
    float Weapon_TooClose_UseQuick = 2;
    AttackDetails Weapon_AIAttackDetails_Melee;
    AttackDetails Weapon_AIAttackDetails_Throw;
    float Weapon_HowLongToHoldOnBeforeThrowing = 30;
    float Weapon_GoToWeaponIfClose_X = 5;
    float Weapon_GoToWeaponIfClose_Z = 2.5f;

    // Retaliation
    float PercentageOfGetupAttack = 100;
    Ref<MoveDescription> Retaliate_AntiInfinite;
    /// Damage taken without an idle between; 0 or less never.
    int Retaliate_AfterManyHitsWithoutIdle_HPCount = 0;
    bool Retaliate_AftersHPCount_ByBlocking = false;
};

/// The tuning of a boss who answers punishment with a move of its current form.
class AISetting_Veduzo : public AISetting {
public:
    static void Describe(Type<AISetting_Veduzo>& type);

    /// The first move for an index out of range; none, with an error, for an empty list.
    Ref<MoveDescription> GetRetaliate_AntiInfinite(int nIndex) const override;

    std::vector<Ref<MoveDescription>> Retaliate_Special;
};

} // namespace TVX
