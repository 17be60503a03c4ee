#include "game/enemies/ai/AISpawnStepOutStates.h"

#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/ai/EnemyInput.h"

namespace TVX {
namespace {

template <class... States>
bool IsOrIsAboutToBeIn(const Fsm& brain) {
    return ((brain.IsCurrentState<States>() || brain.IsNextState<States>()) || ...);
}

} // namespace

void ComeOutAmongTheFighters(EnemyEnitity& enemy) {
    enemy.SetColliderByTag(true);
    enemy.mCannotGetHit = false;
}

void AI_MoveFromSpawn::OnEnter() {
    EnemyAIState::OnEnter();
    fHowFarDown_World = Along(Enemy()->Position()) + static_cast<float>(Way()) * fHowFarDown;
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(_horizontal, _vertical);
}

void AI_MoveFromSpawn::OnUpdate() {
    EnemyEnitity& enemy = *Enemy();
    if (static_cast<float>(Way()) * (Along(enemy.Position()) - fHowFarDown_World) < 0) return;
    // Stopped here, it waits on its spot should the registry not take it at once.
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(0, 0);
    CombatEnitityMainManager::SetEnemyAIToAttackTarget(enemy);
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
    return false;
}

bool IsSteppingOutOfSpawn(const EnemyEnitity& enemy) {
    return enemy.FsmAIBrain &&
           IsOrIsAboutToBeIn<AI_WaitBeforeMovingDownSpawn, AI_WaitBeforeMovingRightSpawn, AI_WaitBeforeMovingLeftSpawn,
                             AI_MoveDownFromSpawn, AI_MoveRightFromSpawn, AI_MoveLeftFromSpawn>(*enemy.FsmAIBrain);
}

} // namespace TVX
