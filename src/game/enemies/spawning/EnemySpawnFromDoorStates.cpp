/*
 * Two states bring an enemy out of a doorway: the first counts down a delay taken from the enemy,
 * and the second slides the body along one axis to a fixed end point. Each takes the doorway hold
 * on entry and releases it on exit, so the walk has to take it again after the wait lets go. The
 * exit direction stored on the enemy picks both the facing and the axis of the walk.
 */
#include "game/enemies/spawning/EnemySpawnFromDoorStates.h"

#include "game/combat/weapons/PickupObject.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

using HowToEnter = TVX::HowToEnter;

/// The state's own animation, or its carrying form while the enemy holds something.
std::string DoorAnimation(const EnemyEnitity& enemy, std::string_view action) {
    const Ref<PickupObject> carried = enemy.PickupObject();
    // With the class name "X" and the action "Walk", this gives "XWalk" empty-handed and
    // "XHeavyObjectCarryWalk" with a heavy object.
    if (!carried) return enemy.ClassName + std::string(action);
    return enemy.ClassName + (carried->IsHeavy ? std::string("Heavy") : std::string("Light")) + "ObjectCarry" +
           std::string(action);
}

/// Stepping out sideways faces that way; stepping down or up faces the target.
void FaceTheWayOut(EnemyEnitity& enemy) {
    switch (enemy._HowToMoveAtSpawn) {
        case HowToEnter::MoveLeft:
            enemy._AlwaysFaceTarget = false;
            enemy.Facing.FaceLeft();
            break;
        case HowToEnter::MoveRight:
            enemy._AlwaysFaceTarget = false;
            enemy.Facing.FaceRight();
            break;
        case HowToEnter::MoveDown:
        case HowToEnter::MoveUp:
            enemy._AlwaysFaceTarget = true;
            enemy.SetFacingFromTarget();
            break;
    }
}

/// Untouchable and single-minded while it comes out of the door.
void HoldInDoorway(EnemyEnitity& enemy, bool held) {
    enemy.bEnableAIChangeState = !held;
    enemy.mCannotGetHit = held;
    // Only the release touches this flag: a sideways exit cleared it in FaceTheWayOut, and it must
    // not stay cleared afterwards.
    if (!held) enemy._AlwaysFaceTarget = true;
}

} // namespace

std::string EnemySpawnFromDoor_Wait::EnterAnim() const {
    return DoorAnimation(Self(), "Idle");
}

void EnemySpawnFromDoor_Wait::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    HoldInDoorway(enemy, true);
    fWaitTime = enemy.WaitBeforeMovingStart;
    FaceTheWayOut(enemy);
}

void EnemySpawnFromDoor_Wait::OnUpdate() {
    Self().SetFacingFromTarget();
    fWaitTime -= Time::DeltaTime();
    // A wait of zero or less moves on at the first update.
    if (fWaitTime <= 0) ChangeState<EnemySpawnFromDoor_Walk>();
}

void EnemySpawnFromDoor_Wait::OnExit() {
    EnemyStates::OnExit();
    HoldInDoorway(Self(), false);
}

std::string EnemySpawnFromDoor_Walk::EnterAnim() const {
    return DoorAnimation(Self(), "Walk");
}

void EnemySpawnFromDoor_Walk::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    HoldInDoorway(enemy, true);
    // Both ends start at the current position, so the switch below shifts one axis and the height
    // stays as it was.
    vec3_start = vec3_end = enemy.Position();
    FaceTheWayOut(enemy);
    switch (enemy._HowToMoveAtSpawn) {
        case HowToEnter::MoveDown: vec3_end.z -= fHowAway; break;
        case HowToEnter::MoveLeft: vec3_end.x -= fHowAway; break;
        case HowToEnter::MoveRight: vec3_end.x += fHowAway; break;
        case HowToEnter::MoveUp: vec3_end.z += fHowAway; break;
    }
    fCurrentTime = 0;
    // Progress runs from 0 to 1 whatever the distance: a WalkSpeed of 3 over 1.5 gives 2 a second,
    // so the walk takes half a second.
    fSpeed = enemy.WalkSpeed / fDuration;
}

void EnemySpawnFromDoor_Walk::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    if (enemy._HowToMoveAtSpawn == HowToEnter::MoveDown || enemy._HowToMoveAtSpawn == HowToEnter::MoveUp) {
        enemy.SetFacingFromTarget();
    }
    fCurrentTime += fSpeed * Time::FixedDeltaTime();
    enemy.SetPosition(Lerp(vec3_start, vec3_end, std::clamp(fCurrentTime, 0.0f, 1.0f)));
    // The position uses the clamped progress and this test the raw one: a step from 0.98 to 1.02
    // puts the body exactly on the end point, then leaves.
    if (fCurrentTime < 1) return;
    if (enemy.IsCarryingPickupObject()) return ChangeState<EnemyObjectCarryIdle>();
    ChangeState<EnemyIdle>();
}

void EnemySpawnFromDoor_Walk::OnExit() {
    EnemyStates::OnExit();
    EnemyEnitity& enemy = Self();
    HoldInDoorway(enemy, false);
    // This sits in the exit, so a walk cut short also sends the enemy on.
    enemy.ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
    enemy.SetColliderByTag(true);
}

} // namespace TVX
