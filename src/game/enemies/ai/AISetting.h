#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

class MoveDescription;
enum class EnemyAttackType;

/// How a brain presses its pad for one kind of attack.
struct AIAttackDetails { // UNBUILT
    static void Describe(Type<AIAttackDetails>& type);

    float Weight = 0;
};

/// The tuning of one kind of enemy's brain.
class AISetting : public Asset { // UNBUILT
public:
    static void Describe(Type<AISetting>& type);

    int Retaliate_AfterManyHitsWithoutIdle_HPCount = 0;
    bool Retaliate_AftersHPCount_ByBlocking = false;

    // What the body and its defence read.

    /// The move that answers a repeated attack, by form; none for no answer.
    Ref<MoveDescription> GetRetaliate_AntiInfinite(int index) const { // UNBUILT
        return HasIndex(Retaliate_Special, index) ? Retaliate_Special[static_cast<size_t>(index)] : nullptr;
    }

    std::vector<Ref<MoveDescription>> Retaliate_Special;
    float AttackTime_StunFromHit = 1;
    float Blocking_LastHitDoNotBlockUntil = 1;
    float Blocking_Percentage = 5;
    float Blocking_Percentage_RunningAttack = 25;
    float DodgeAttack_Percentage = 0;
    float Blocking_HowLongToBlock = 1;
    int Blocking_HowManyBlockHitsBeforeRetaliation = -1;
    float AntiAirPercentage = 0;
    EnemyAttackType AnitiAirCommand{};
    EnemyAttackType ChasingAttack_WhatToUse{9};
    float PercentageOfGetupAttack = 0;
    AIAttackDetails AIAttackDetails_QuickCombo;
    AIAttackDetails AIAttackDetails_Heavy;
    AIAttackDetails AIAttackDetails_ForwardHeavy;
    AIAttackDetails AIAttackDetails_Special;
    AIAttackDetails AIAttackDetails_JumpQuick;
    AIAttackDetails AIAttackDetails_JumpHeavy;
    AIAttackDetails AIAttackDetails_RunQuickAttack;
    AIAttackDetails AIAttackDetails_RunHeavyAttack;
    AIAttackDetails AIAttackDetails_RunSpecialAttack;
    AIAttackDetails AIAttackDetails_ForwardSpecial;
};

} // namespace TVX
