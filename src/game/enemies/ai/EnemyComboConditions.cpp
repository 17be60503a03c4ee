/*
 * Answers yes-or-no questions about a fighter, for use as conditions on combo moves. The types are
 * registered under ComboCondition, and those with settings list them in Describe, so the same test
 * can be set up differently for different moves. IsComplete then reads the live state of the
 * fighter, its foe or the other player; it stores nothing and ignores the move it is given.
 */
#include "game/enemies/ai/EnemyComboConditions.h"

#include <cmath>

#include "engine/types/Type.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {
namespace {

// Tests a box, not a circle: each axis is compared on its own, and y of both the positions and the
// tolerance is ignored. With (0.4, 0, 0.2), a gap of 0.3 in x and 0.1 in z passes, while 0.1 in x
// and 0.3 in z fails.
bool IsWithin(const CombatEntity& a, const CombatEntity& b, Vec3 tolerance) {
    return std::abs(a.Position().x - b.Position().x) <= tolerance.x &&
           std::abs(a.Position().z - b.Position().z) <= tolerance.z;
}

} // namespace

REGISTER_TYPE(EnemyLieCondition, ComboCondition);

void EnemyLieCondition::Describe(Type<EnemyLieCondition>& type) {
    type.Field("Tolerance", &EnemyLieCondition::Tolerance);
}

bool EnemyLieCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    const Ref<CombatEntity> foe = fighter.GetEnemyTarget();
    // The null test must come first, since the later terms read the foe.
    return foe && foe->IsLying && foe->CanBeGroundhit && !foe->CanDie() && IsWithin(fighter, *foe, Tolerance);
}

REGISTER_TYPE(ForceAttackOnIdleCondition, ComboCondition);

void ForceAttackOnIdleCondition::Describe(Type<ForceAttackOnIdleCondition>& type) {
    type.Field("_IsForceAttackOnIdleCondition", &ForceAttackOnIdleCondition::_IsForceAttackOnIdleCondition);
}

bool ForceAttackOnIdleCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    const auto* enemy = dynamic_cast<const EnemyEnitity*>(&fighter);
    // The flag selects which answer counts as complete, but a fighter that is not an enemy fails
    // with either setting.
    return enemy && enemy->IsForceAttackOnIdle() == _IsForceAttackOnIdleCondition;
}

REGISTER_TYPE(IsMasterIdleFrontCondition, ComboCondition);

void IsMasterIdleFrontCondition::Describe(Type<IsMasterIdleFrontCondition>& type) {
    type.Field("IsGrabFront", &IsMasterIdleFrontCondition::IsGrabFront);
}

bool IsMasterIdleFrontCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    return fighter.IsMasterIdleFront() == IsGrabFront;
}

REGISTER_TYPE(NextToDyingPlayerCondition, ComboCondition);

void NextToDyingPlayerCondition::Describe(Type<NextToDyingPlayerCondition>& type) {
    type.Field("Tolerance", &NextToDyingPlayerCondition::Tolerance);
}

bool NextToDyingPlayerCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    const auto* player = dynamic_cast<const Player*>(&fighter);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!player || !players) return false;
    const Ref<Player> other = players->GetOtherPlayer(*player);
    // Only this one state counts, so the other player does not match in any other state, however
    // close.
    return other && other->Fsm && other->Fsm->IsCurrentState<PlayerDeathLie_Down>() &&
           IsWithin(fighter, *other, Tolerance);
}

REGISTER_TYPE(RecruitJumpInFinishCondition, ComboCondition);

bool RecruitJumpInFinishCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    const auto* enemy = dynamic_cast<const EnemyEnitity*>(&fighter);
    return enemy && enemy->IsRecruitJumpInFinish && !enemy->IsRecruitBeenHit;
}

REGISTER_TYPE(TimePassedSinceThisAsPreviousMoveCondition, ComboCondition);

void TimePassedSinceThisAsPreviousMoveCondition::Describe(Type<TimePassedSinceThisAsPreviousMoveCondition>& type) {
    type.Field("_ReturnValueIfNotPreviousMove",
               &TimePassedSinceThisAsPreviousMoveCondition::_ReturnValueIfNotPreviousMove)
        .Field("_MoveDescription_ToCompareWith",
               &TimePassedSinceThisAsPreviousMoveCondition::_MoveDescription_ToCompareWith)
        .Field("_TimePassed", &TimePassedSinceThisAsPreviousMoveCondition::_TimePassed);
}

bool TimePassedSinceThisAsPreviousMoveCondition::IsComplete(CombatEntity& fighter,
                                                            const ComboMove& /*comboMove*/) const {
    const Ref<MoveDescription> previous = fighter.PreviousMove();
    // The null tests keep two missing moves from comparing as equal.
    if (!previous || !_MoveDescription_ToCompareWith || previous != _MoveDescription_ToCompareWith)
        return _ReturnValueIfNotPreviousMove;
    // This is the time in the body's current state, not since the move began, so a state change
    // restarts the wait. With 0.5, a StateTime of 0.3 fails and 0.5 passes.
    return fighter.Fsm->StateTime >= _TimePassed;
}

} // namespace TVX
