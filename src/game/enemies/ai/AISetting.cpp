#include "game/enemies/ai/AISetting.h"

#include "engine/types/Type.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/enemies/EnemyEnitity.h"

namespace TVX {

REGISTER_TYPE(AISetting);

void AIAttackDetails::Describe(Type<AIAttackDetails>& type) { // UNBUILT
    type.Field("Weight", &AIAttackDetails::Weight);
}

void AISetting::Describe(Type<AISetting>& type) { // UNBUILT
    type.Field("Retaliate_AfterManyHitsWithoutIdle_HPCount", &AISetting::Retaliate_AfterManyHitsWithoutIdle_HPCount)
        .Field("Retaliate_AftersHPCount_ByBlocking", &AISetting::Retaliate_AftersHPCount_ByBlocking)
        .Field("Retaliate_Special", &AISetting::Retaliate_Special)
        .Field("AttackTime_StunFromHit", &AISetting::AttackTime_StunFromHit)
        .Field("Blocking_LastHitDoNotBlockUntil", &AISetting::Blocking_LastHitDoNotBlockUntil)
        .Field("Blocking_Percentage", &AISetting::Blocking_Percentage)
        .Field("Blocking_Percentage_RunningAttack", &AISetting::Blocking_Percentage_RunningAttack)
        .Field("DodgeAttack_Percentage", &AISetting::DodgeAttack_Percentage)
        .Field("Blocking_HowLongToBlock", &AISetting::Blocking_HowLongToBlock)
        .Field("Blocking_HowManyBlockHitsBeforeRetaliation", &AISetting::Blocking_HowManyBlockHitsBeforeRetaliation)
        .Field("AntiAirPercentage", &AISetting::AntiAirPercentage)
        .Field("AnitiAirCommand", &AISetting::AnitiAirCommand)
        .Field("ChasingAttack_WhatToUse", &AISetting::ChasingAttack_WhatToUse)
        .Field("PercentageOfGetupAttack", &AISetting::PercentageOfGetupAttack)
        .Field("AIAttackDetails_QuickCombo", &AISetting::AIAttackDetails_QuickCombo)
        .Field("AIAttackDetails_Heavy", &AISetting::AIAttackDetails_Heavy)
        .Field("AIAttackDetails_ForwardHeavy", &AISetting::AIAttackDetails_ForwardHeavy)
        .Field("AIAttackDetails_Special", &AISetting::AIAttackDetails_Special)
        .Field("AIAttackDetails_JumpQuick", &AISetting::AIAttackDetails_JumpQuick)
        .Field("AIAttackDetails_JumpHeavy", &AISetting::AIAttackDetails_JumpHeavy)
        .Field("AIAttackDetails_RunQuickAttack", &AISetting::AIAttackDetails_RunQuickAttack)
        .Field("AIAttackDetails_RunHeavyAttack", &AISetting::AIAttackDetails_RunHeavyAttack)
        .Field("AIAttackDetails_RunSpecialAttack", &AISetting::AIAttackDetails_RunSpecialAttack)
        .Field("AIAttackDetails_ForwardSpecial", &AISetting::AIAttackDetails_ForwardSpecial);
}

} // namespace TVX
