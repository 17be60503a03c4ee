/*
 * Carries an enemy from its spawn point into the fight. WaitToStepOut puts the brain into a
 * waiting state, which changes to the matching AI_MoveFromSpawn, and that walks to a mark fixed on
 * entry before asking CombatEnitityMainManager for a role. Leaving the walk for whatever reason
 * runs ComeOutAmongTheFighters, so the enemy can be hit again.
 */
#include "game/enemies/ai/AISpawnStepOutStates.h"

#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/ai/EnemyInput.h"

namespace TVX {
namespace {

template <class... States>
bool IsOrIsAboutToBeIn(const Fsm& brain) {
    return (brain.IsCurrentOrNextState<States>() || ...);
}

} // namespace

void ComeOutAmongTheFighters(EnemyEnitity& enemy) {
    enemy.SetColliderByTag(true);
    enemy.mCannotGetHit = false;
}

float AI_MoveFromSpawn::TimeAllowed(const EnemyEnitity& enemy) const {
    constexpr float kGettingGoing = 0.5f;
    constexpr float kMargin = 2;
    const float speed = enemy.WalkRunSpeed() * (_vertical != 0 ? enemy.SpeedZPercent : 1);
    // At speed 2 a step of 1 to the side gets 0.5 + 2 * 1 / 2 = 1.5 seconds. Down, with
    // SpeedZPercent at 0.5, the speed is 1 and it gets 2.5. A speed of zero would divide by zero,
    // so it gets the half second alone.
    return speed > 0 ? kGettingGoing + kMargin * fHowFarDown / speed : kGettingGoing;
}

void AI_MoveFromSpawn::OnEnter() {
    EnemyAIState::OnEnter();
    const EnemyEnitity& enemy = *Enemy();
    fHowFarDown_World = Along(enemy.Position()) + static_cast<float>(Way()) * fHowFarDown;
    fStepTimeLeft = TimeAllowed(enemy);
    _stepEnded = false;
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(_horizontal, _vertical);
}

void AI_MoveFromSpawn::OnUpdate() {
    EnemyEnitity& enemy = *Enemy();
    if (!_stepEnded) {
        fStepTimeLeft -= Time::DeltaTime();
        // Multiplying by Way lets one test serve both directions: going down to depth 3, a depth
        // of 2.9 gives -1 * (2.9 - 3) = 0.1, which is there.
        const bool there = static_cast<float>(Way()) * (Along(enemy.Position()) - fHowFarDown_World) >= 0;
        if (!there && fStepTimeLeft > 0) return;
        if (!there) {
            Log::Warning("{} could not step out of its spawn point at ({}, {}); it joins the fight where it stands",
                         enemy.Name(), enemy.Position().x, enemy.Position().z);
        }
        // Stopped here, it waits on its spot should the fight be held.
        if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(0, 0);
        // Later updates skip the walk, so the warning is logged once and only the hand-over is
        // left to try.
        _stepEnded = true;
    }
    // A held fight would refuse the new role after the registry had already counted it among its target's attackers.
    if (enemy.GetEnableAIChangeState()) CombatEnitityMainManager::SetEnemyAIToAttackTarget(enemy);
}

void AI_MoveFromSpawn::OnExit() {
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(0, 0);
    if (const Ref<EnemyEnitity> enemy = Enemy()) ComeOutAmongTheFighters(*enemy);
}

bool WaitToStepOut(EnemyEnitity& enemy, HowToEnter way, int priority) {
    switch (way) {
        case HowToEnter::MoveDown:
            enemy.AI_ChangeState_NonStandard<AI_WaitBeforeMovingDownSpawn>(priority);
            return true;
        case HowToEnter::MoveRight:
            enemy.AI_ChangeState_NonStandard<AI_WaitBeforeMovingRightSpawn>(priority);
            return true;
        case HowToEnter::MoveLeft:
            enemy.AI_ChangeState_NonStandard<AI_WaitBeforeMovingLeftSpawn>(priority);
            return true;
        case HowToEnter::MoveUp: return false;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

bool IsSteppingOutOfSpawn(const EnemyEnitity& enemy) {
    return enemy.FsmAIBrain &&
           IsOrIsAboutToBeIn<AI_WaitBeforeMovingDownSpawn, AI_WaitBeforeMovingRightSpawn, AI_WaitBeforeMovingLeftSpawn,
                             AI_MoveDownFromSpawn, AI_MoveRightFromSpawn, AI_MoveLeftFromSpawn>(*enemy.FsmAIBrain);
}

} // namespace TVX
