/*
 * Gives the enemy tuning its named fields, checks a tuning once it has data, and answers which
 * move retaliates. Each Describe ties a name to a member through the type system, with the two
 * attack structs described apart from the setting that holds them. Check then refuses a setting
 * whose attacks carry no weight between them. GetRetaliate_AntiInfinite is virtual: the base
 * setting has a single move, while the derived one picks from a list by index.
 */
#include "game/enemies/ai/AISetting.h"

#include "engine/types/Type.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/enemies/EnemyEnitity.h"

namespace TVX {

void AISetting::AttackDetails::Describe(Type<AttackDetails>& type) {
    type.Field("Weight", &AttackDetails::Weight)
        .Field("RangeX_Min", &AttackDetails::RangeX_Min)
        .Field("RangeX_Max", &AttackDetails::RangeX_Max);
}

// The three inherited fields are named again here beside the two new ones, because
// AttackDetails::Describe takes a Type of its own struct and is not called from this one. A field
// added to AttackDetails therefore needs an entry in both places.
void AISetting::RunAttackDetails::Describe(Type<RunAttackDetails>& type) {
    type.Field("Weight", &RunAttackDetails::Weight)
        .Field("RangeX_Min", &RunAttackDetails::RangeX_Min)
        .Field("RangeX_Max", &RunAttackDetails::RangeX_Max)
        .Field("RangeWhenToAttack", &RunAttackDetails::RangeWhenToAttack)
        .Field("RangeWhenToAttack_ChasingPredictAhead", &RunAttackDetails::RangeWhenToAttack_ChasingPredictAhead);
}

REGISTER_TYPE(AISetting);

// The names are spelt exactly as the members, odd spellings such as AnitiAirCommand included, so a
// renamed member needs its string looked at too. A new member has to be added to this chain by
// hand to be described at all.
void AISetting::Describe(Type<AISetting>& type) {
    type.Field("Debug_AttackTarget", &AISetting::Debug_AttackTarget)
        .Field("IdleRetest_Min", &AISetting::IdleRetest_Min)
        .Field("IdleRetest_Max", &AISetting::IdleRetest_Max)
        .Field("InRangeVar_Min", &AISetting::InRangeVar_Min)
        .Field("InRangeVar_Max", &AISetting::InRangeVar_Max)
        .Field("InRangeVar_Outside_Min", &AISetting::InRangeVar_Outside_Min)
        .Field("InRangeVar_Outside_Max", &AISetting::InRangeVar_Outside_Max)
        .Field("InRangeVar_Outside_WaitRange_X", &AISetting::InRangeVar_Outside_WaitRange_X)
        .Field("InRangeVar_Outside_WaitRange_Z", &AISetting::InRangeVar_Outside_WaitRange_Z)
        .Field("InRangeVar_Outside_MoveTime", &AISetting::InRangeVar_Outside_MoveTime)
        .Field("AttackTime_Min", &AISetting::AttackTime_Min)
        .Field("AttackTime_Max", &AISetting::AttackTime_Max)
        .Field("AttackTime_StunFromHit", &AISetting::AttackTime_StunFromHit)
        .Field("RunIntoTheScreenFromOffscreen_FromCamera", &AISetting::RunIntoTheScreenFromOffscreen_FromCamera)
        .Field("AlwaysEngagePlayer", &AISetting::AlwaysEngagePlayer)
        .Field("Blocking_Percentage", &AISetting::Blocking_Percentage)
        .Field("Blocking_Percentage_RunningAttack", &AISetting::Blocking_Percentage_RunningAttack)
        .Field("DodgeAttack_Percentage", &AISetting::DodgeAttack_Percentage)
        .Field("Blocking_HowLongToBlock", &AISetting::Blocking_HowLongToBlock)
        .Field("Blocking_LastHitDoNotBlockUntil", &AISetting::Blocking_LastHitDoNotBlockUntil)
        .Field("Blocking_HowManyBlockHitsBeforeRetaliation", &AISetting::Blocking_HowManyBlockHitsBeforeRetaliation)
        .Field("AIAttackDetails_QuickCombo", &AISetting::AIAttackDetails_QuickCombo)
        .Field("AIAttackDetails_Heavy", &AISetting::AIAttackDetails_Heavy)
        .Field("AIAttackDetails_ForwardHeavy", &AISetting::AIAttackDetails_ForwardHeavy)
        .Field("AIAttackDetails_Special", &AISetting::AIAttackDetails_Special)
        .Field("AIAttackDetails_ForwardSpecial", &AISetting::AIAttackDetails_ForwardSpecial)
        .Field("AIAttackDetails_JumpQuick", &AISetting::AIAttackDetails_JumpQuick)
        .Field("AIAttackDetails_JumpHeavy", &AISetting::AIAttackDetails_JumpHeavy)
        .Field("AIAttackDetails_RunQuickAttack", &AISetting::AIAttackDetails_RunQuickAttack)
        .Field("AIAttackDetails_RunHeavyAttack", &AISetting::AIAttackDetails_RunHeavyAttack)
        .Field("AIAttackDetails_RunSpecialAttack", &AISetting::AIAttackDetails_RunSpecialAttack)
        .Field("Percent_AttackButNoWait", &AISetting::Percent_AttackButNoWait)
        .Field("AntiAirPercentage", &AISetting::AntiAirPercentage)
        .Field("AnitiAirCommand", &AISetting::AnitiAirCommand)
        .Field("ChasingAttack_WhatToUse", &AISetting::ChasingAttack_WhatToUse)
        .Field("Weapon_InRangeVarX_Min", &AISetting::Weapon_InRangeVarX_Min)
        .Field("Weapon_InRangeVarX_Max", &AISetting::Weapon_InRangeVarX_Max)
        .Field("Weapon_TooClose_UseQuick", &AISetting::Weapon_TooClose_UseQuick)
        .Field("Weapon_AIAttackDetails_Melee", &AISetting::Weapon_AIAttackDetails_Melee)
        .Field("Weapon_AIAttackDetails_Throw", &AISetting::Weapon_AIAttackDetails_Throw)
        .Field("Weapon_HowLongToHoldOnBeforeThrowing", &AISetting::Weapon_HowLongToHoldOnBeforeThrowing)
        .Field("Weapon_GoToWeaponIfClose_X", &AISetting::Weapon_GoToWeaponIfClose_X)
        .Field("Weapon_GoToWeaponIfClose_Z", &AISetting::Weapon_GoToWeaponIfClose_Z)
        .Field("PercentageOfGetupAttack", &AISetting::PercentageOfGetupAttack)
        .Field("Retaliate_AntiInfinite", &AISetting::Retaliate_AntiInfinite)
        .Field("Retaliate_AfterManyHitsWithoutIdle_HPCount", &AISetting::Retaliate_AfterManyHitsWithoutIdle_HPCount)
        .Field("Retaliate_AftersHPCount_ByBlocking", &AISetting::Retaliate_AftersHPCount_ByBlocking);
}

// Adds up the ten unarmed and running attacks and leaves the two weapon attacks out, so a setting
// with weight only on Weapon_AIAttackDetails_Melee still fails. Every Weight starts at 0, so an
// untouched setting fails as well, while a single attack at 0.5 is enough to pass.
void AISetting::Check() {
    const float weights = AIAttackDetails_QuickCombo.Weight + AIAttackDetails_Heavy.Weight +
                          AIAttackDetails_ForwardHeavy.Weight + AIAttackDetails_Special.Weight +
                          AIAttackDetails_ForwardSpecial.Weight + AIAttackDetails_JumpQuick.Weight +
                          AIAttackDetails_JumpHeavy.Weight + AIAttackDetails_RunQuickAttack.Weight +
                          AIAttackDetails_RunHeavyAttack.Weight + AIAttackDetails_RunSpecialAttack.Weight;
    // Tested with <= because a negative weight counts against the others: 1 and -3 add up to -2.
    if (weights <= 0) Source().Fail("an AISetting needs an attack of positive Weight");
}

// The index is ignored, so every form gets the same move, and the result is null when the setting
// names none.
Ref<MoveDescription> AISetting::GetRetaliate_AntiInfinite(int /*nIndex*/) const {
    return Retaliate_AntiInfinite;
}

// AISetting is named as the base type here, and the Describe below adds just the one list that
// this class brings.
REGISTER_TYPE(AISetting_Veduzo, AISetting);

void AISetting_Veduzo::Describe(Type<AISetting_Veduzo>& type) {
    type.Field("Retaliate_Special", &AISetting_Veduzo::Retaliate_Special);
}

Ref<MoveDescription> AISetting_Veduzo::GetRetaliate_AntiInfinite(int nIndex) const {
    // This has to come before the lookup, since the fallback to entry 0 needs at least one entry.
    // The caller gets null in that case and must cope with having no move.
    if (Retaliate_Special.empty()) {
        Log::Error("AISetting_Veduzo: Retaliate_Special is empty in {}", Name());
        return nullptr;
    }
    // With three moves, index 2 gives the third and index 3 falls back to the first. The index is
    // cast to size_t only after HasIndex has accepted it.
    return Retaliate_Special[HasIndex(Retaliate_Special, nIndex) ? static_cast<size_t>(nIndex) : 0];
}

} // namespace TVX
