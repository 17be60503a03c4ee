/*
 * Decides which follow-up an attack goes on to, and reports move data that could leave a fighter
 * with no way out of a move. NextMove lets each ComboMove in the list evaluate itself against the
 * fighter, and the ComboMove passes the question on to its conditions. Check goes through the same
 * list without a fighter, so it can judge a follow-up only by the kinds of its conditions.
 */
#include "game/combat/moves/MoveDescription.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/combat/moves/ComboConditions.h"

namespace TVX {
namespace {

// True if no condition waits for a button and none is a FailCondition. A follow-up without
// conditions counts too, since none_of is true for an empty list. Other conditions, such as a
// landed hit, may still hold the follow-up back.
bool NeedsNoButton(const ComboMove& followUp) {
    return std::ranges::none_of(followUp.Conditions, [](Ref<ComboCondition> condition) {
        return condition.As<InputCondition>() || condition.As<FailCondition>();
    });
}

} // namespace

void MoveOnHit::Describe(Type<MoveOnHit>& type) {
    type.Field("Enabled", &MoveOnHit::Enabled).Field("Impulse", &MoveOnHit::Impulse);
}

void ComboMove::Describe(Type<ComboMove>& type) {
    type.Field("ToMove", &ComboMove::ToMove)
        .Field("Priority", &ComboMove::Priority)
        .Field("Conditions", &ComboMove::Conditions);
}

bool ComboMove::Evaluate(CombatEntity& fighter) const {
    // all_of is true for an empty list, so a follow-up without conditions can be taken at once.
    return std::ranges::all_of(Conditions,
                               [&](const auto& condition) { return condition->IsComplete(fighter, *this); });
}

REGISTER_TYPE(MoveDescription);

void MoveDescription::Describe(Type<MoveDescription>& type) {
    type.Field("ComboList", &MoveDescription::ComboList)
        .Field("DamageInfo", &MoveDescription::DamageInfo)
        .Field("_AttackType", &MoveDescription::_AttackType)
        .Field("Unblockable", &MoveDescription::Unblockable)
        .Field("_IsKickMove", &MoveDescription::_IsKickMove)
        .Field("_IsRunAttack", &MoveDescription::_IsRunAttack)
        .Field("_VictimDoNotRetaliation", &MoveDescription::_VictimDoNotRetaliation)
        .Field("_UseStandardEndOfAnimation", &MoveDescription::_UseStandardEndOfAnimation)
        .Field("SpecialCost", &MoveDescription::SpecialCost)
        .Field("SpecialToAdd", &MoveDescription::SpecialToAdd)
        .Field("MoveOnHit", &MoveDescription::MoveOnHit)
        .Field("PauseOnHitTime", &MoveDescription::PauseOnHitTime)
        .Field("VictimShouldPause", &MoveDescription::VictimShouldPause)
        .Field("HitVfx", &MoveDescription::HitVfx)
        .Field("ScreenShake", &MoveDescription::ScreenShake)
        .Field("TrackToEnemyZ", &MoveDescription::TrackToEnemyZ)
        .Field("FaceTarget", &MoveDescription::FaceTarget)
        .Field("MoveToTargetDistance", &MoveDescription::MoveToTargetDistance)
        .Field("MoveToTargetMaxDistanceX", &MoveDescription::MoveToTargetMaxDistanceX)
        .Field("MoveToTargetDistance_Z", &MoveDescription::MoveToTargetDistance_Z)
        .Field("MoveToTargetDistance_Z_Speed", &MoveDescription::MoveToTargetDistance_Z_Speed)
        .Field("MoveToTargetDistance_MoveOnlyOnAnimMoverOn",
               &MoveDescription::MoveToTargetDistance_MoveOnlyOnAnimMoverOn)
        .Field("GoToTargetSpecial", &MoveDescription::GoToTargetSpecial)
        .Field("GoToTargetSpecial_SpeedMultiplier", &MoveDescription::GoToTargetSpecial_SpeedMultiplier)
        .Field("GoToTargetSpecial_FaceTarget", &MoveDescription::GoToTargetSpecial_FaceTarget)
        .Field("GoToTargetSpecial_MaxDistance_X", &MoveDescription::GoToTargetSpecial_MaxDistance_X);
}

const ComboMove* MoveDescription::NextMove(CombatEntity& fighter) const {
    const ComboMove* best = nullptr;
    for (const ComboMove& candidate : ComboList) {
        // Evaluate runs before the priorities are compared, so even a follow-up that is already
        // beaten has its conditions asked; that matters for a condition that changes the fighter.
        // With priorities 1, 3, 3 and 2 all open, >= picks the second 3. The result points into
        // ComboList and lasts only as long as the list is unchanged.
        if (candidate.Evaluate(fighter) && (!best || candidate.Priority >= best->Priority)) best = &candidate;
    }
    return best;
}

void MoveDescription::Check() {
    for (const ComboMove& followUp : ComboList) {
        if (!followUp.ToMove) Source().Fail("a follow-up needs a ToMove");
    }
    // An empty ComboList fails here as well. A sole follow-up with an InputCondition fails, while
    // one with just an AnimFinishedCondition passes.
    if (!_UseStandardEndOfAnimation && std::ranges::none_of(ComboList, NeedsNoButton)) {
        Source().Fail("without _UseStandardEndOfAnimation, a move needs a follow-up that starts by itself");
    }
}

} // namespace TVX
