/*
 * Shares out enemies around their targets by place in each target's attacker list: places 0 and 1
 * press the attack, 2 and 3 wait further out. A repeating pass picks targets, sorts the attackers
 * by distance, takes aggression from those too far down and then moves on the enemies that are
 * ready. Separate from that, a countdown offers a chase to a random enemy, and fighters standing
 * at nearly the same depth are nudged apart.
 */
#include <algorithm>

#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AISpawnStepOutStates.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

constexpr int kMeleeSlots = 2;
constexpr int kSlots = 4;
constexpr int kChaseAttempts = 10;
// Added to the nudge so that a pair starting at the same depth ends just past the minimum gap
// instead of right on it, where rounding could count it as too close again.
constexpr float kSeparationMargin = 0.001f;

// Reorders the defender's own list, since an attacker's index there is its slot. The sort is
// stable, so attackers at equal distance keep their places and don't trade roles from pass to
// pass.
void SortAttackersByDistance(CombatEntity& defender) {
    std::ranges::stable_sort(defender.GetListOfTargetBy(), {}, [&](Ref<CombatEntity> attacker) {
        return LengthSquared(attacker->Position() - defender.Position());
    });
}

bool IsHovering(Ref<EnemyEnitity> enemy) {
    return enemy && (enemy->FsmAIBrain->IsCurrentState<AI_WaitOutsideRange>() ||
                     enemy->FsmAIBrain->IsCurrentState<AI_MoveToRandomRange>());
}

} // namespace

void CombatEnitityMainManager::OnEnable() {
    _slotPasses = StartRoutine(AssignSlotsPeriodically());
}

Routine CombatEnitityMainManager::AssignSlotsPeriodically() {
    // The wait is the loop's step, so the first pass comes before any delay. The flag is read on
    // each round, so passes can be switched off and on without restarting the routine.
    for (;; co_await Seconds(mCheckAndSetEnemiesClosesToPlayer_TimeCount)) {
        if (mAlwaysCheckAndSetEnemiesClosesToPlayer) SetAndGoAllEnemyAI();
    }
}

void CombatEnitityMainManager::SetAndGoAllEnemyAI() {
    SetGroupOfEnemyToAttackPlayerV3(TeamType::Enemy, TeamType::Player);
    SetGroupOfEnemyToAttackPlayerV2_UpdateStates(TeamType::Enemy);
}

// The order matters: targets are chosen first because that changes the attacker lists, which are
// then sorted, and only then do the indices tell who is near enough. Passive idle enemies choose
// no new target but still go through the slot check.
void CombatEnitityMainManager::SetGroupOfEnemyToAttackPlayerV3(TeamType attackers, TeamType defenders) const {
    const std::vector<Ref<EnemyEnitity>> enemies = EnemiesOf(attackers);
    for (const Ref<EnemyEnitity>& enemy : enemies) {
        if (enemy->Fsm && !enemy->Fsm->IsCurrentState<EnemyPassiveIdle_Loop>()) ChooseNextTarget(*enemy);
    }
    for (const Ref<CombatEntity>& defender : Members(defenders)) SortAttackersByDistance(*defender);
    for (const Ref<EnemyEnitity>& enemy : enemies) {
        const Ref<CombatEntity> target = enemy->GetTarget();
        if (!target) continue;
        const int slot = target->GetIndexOfTargetBy(*enemy);
        // This only takes aggression away and never grants it. The third nearest attacker has
        // index 2 and loses it; one missing from the list, with a negative index, is treated the
        // same.
        if (slot < 0 || slot >= kMeleeSlots) enemy->IsAggressive = false;
    }
}

void CombatEnitityMainManager::ChooseNextTarget(EnemyEnitity& enemy) const {
    const Ref<CombatEntity> next = GetPlayer_TargetClosest(enemy);
    enemy.mTargetNext = next;
    // One stepping out of its spawn point is nobody's attacker yet: it only follows the choice, and the nearest player
    // lists it when it is out.
    if (IsSteppingOutOfSpawn(enemy)) {
        if (next) enemy.mTarget = next;
        return;
    }
    // With no current target there is no old list to leave, so the state change takes over from
    // here.
    if (!enemy.mTarget && next) return enemy.ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
    if (!enemy.mTarget || enemy.mTarget == next) return;

    // Moves the enemy's entry from the old target's list to the new one's but leaves mTarget as it
    // is; only mTargetNext names the choice. If no next target exists, the enemy just leaves the
    // old list.
    if (enemy.mTarget->ContainsTargetBy(enemy)) {
        enemy.mTarget->RemoveTargetBy(enemy);
    } else {
        Log::Info("Target Already been removed. Most likey current Enemy haven't swap over to new target yet.");
    }
    // A second entry for the same enemy would use up two of the target's slots.
    if (next && next->ContainsTargetBy(enemy)) {
        Log::Info("Target Already been added. Most likey current Enemy haven't swap over to new target yet.");
    } else if (next) {
        next->AddTargetBy(enemy);
    }
    enemy.IsAggressive = false;
}

void CombatEnitityMainManager::SetGroupOfEnemyToAttackPlayerV2_UpdateStates(TeamType attackers) const {
    for (const Ref<EnemyEnitity>& enemy : EnemiesOf(attackers)) {
        if (enemy->CheckForReadyToChangeTarget() ||
            (mAlsoChangeIfReadyToAttack && enemy->IsCurrentStateReadyToAttack())) {
            enemy->ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
        }
    }
}

void CombatEnitityMainManager::SetEnemyAIToAttackTarget(EnemyEnitity& enemy) {
    const Ref<CombatEntity> target = enemy.GetTarget();
    // The size is read before the enemy is added, so it equals the index the enemy will get: with
    // two attackers listed, it becomes 2 and heads outside the range on the other side. No target
    // counts as full, which leads to idling.
    const int slot = target ? target->GetSizeOfTargetBy() : kSlots;
    if (slot >= kSlots) return enemy.AI_ChangeState_NonStandard<AI_Idle>();

    target->AddTargetBy(enemy);
    switch (slot) {
        case 0: return enemy.AI_ChangeState<AI_MoveToRange>();
        case 1:
            // Takes the side opposite the first attacker, so that the two close in from both
            // sides.
            enemy.IsLeftOfTarget = !target->GetTargetByIndex(0).As<EnemyEnitity>()->IsLeftOfTarget;
            return enemy.AI_ChangeState<AI_MoveToRange_OtherSide>();
        case 2: return enemy.AI_ChangeState<AI_MoveToOutsideRange_Otherside>();
        default: return enemy.AI_ChangeState<AI_MoveToOutsideRange>();
    }
}

int CombatEnitityMainManager::HowManyIsAgressiveWithThisCombatEntity(CombatEntity& target) {
    return static_cast<int>(std::ranges::count_if(target.GetListOfTargetBy(), [](Ref<CombatEntity> attacker) {
        const auto enemy = attacker.As<EnemyEnitity>();
        return enemy && enemy->IsAggressive;
    }));
}

bool CombatEnitityMainManager::DoesTargetHasTwoWaitOutsideRange(CombatEntity& target) {
    const Fighters& attackers = target.GetListOfTargetBy();
    // The count is checked first because places 2 and 3 exist only with four attackers.
    return Count(attackers) >= kSlots && IsHovering(attackers[2].As<EnemyEnitity>()) &&
           IsHovering(attackers[3].As<EnemyEnitity>());
}

void CombatEnitityMainManager::Update() {
    m_CountdownToChase -= Time::DeltaTime();
    if (m_CountdownToChase > 0) return;
    OfferChaseAttack();
    // The countdown restarts even when no enemy took the offer, so the next try waits a full
    // period.
    ResetChaseCountdown();
}

void CombatEnitityMainManager::OfferChaseAttack() const {
    const Fighters& enemies = Members(TeamType::Enemy);
    // Draws may repeat an enemy, so ten attempts can miss a willing one. An empty roster ends the
    // loop before a draw.
    for (int attempt = 0; attempt < kChaseAttempts && !enemies.empty(); ++attempt) {
        const auto enemy = enemies[Random.Range(0, Count(enemies))].As<EnemyEnitity>();
        if (enemy && enemy->DoChasingAttack()) return;
    }
}

// Handles one fighter per call and takes the next one on the next call. The index moves on before
// the exemptions are checked, so a climbing or locked fighter can't hold up the rest.
void CombatEnitityMainManager::SeparateNextFighter() {
    if (lstAllCombatEntities.size() < 2) return;
    if (_MoveAwayZIndex >= Count(lstAllCombatEntities)) _MoveAwayZIndex = 0;
    const CombatEntity& fighter = *lstAllCombatEntities[_MoveAwayZIndex++];
    if (fighter.Climb.IsClimbing || fighter.ZNavLock.Enabled() || fighter.Puppet.InPuppet()) return;

    float gap = INFINITY;
    for (const Ref<CombatEntity>& other : lstAllCombatEntities) {
        const float apart = fighter.Position().z - other->Position().z;
        // Keeps the sign of the smallest gap, which tells on which side the nearest neighbour
        // stands.
        if (other != &fighter && std::abs(apart) < std::abs(gap)) gap = apart;
    }
    if (std::abs(gap) >= _MoveAwayZ_AmountToMoveAway) return;

    // The push leads away from the neighbour: with a minimum of 0.5 and a gap of 0.2, the fighter
    // moves 0.501 and ends 0.701 apart. At equal depth neither side is further away, so chance
    // decides.
    const bool goesBack = gap == 0 ? Random.Range(0, 2) == 0 : gap > 0;
    const Vec3 nudge = kForward * (_MoveAwayZ_AmountToMoveAway + kSeparationMargin);
    fighter.GetRigidBody()->MoveTo(fighter.Position() + (goesBack ? nudge : -nudge));
}

} // namespace TVX
