/*
 * Runs both sides of a grab, and the handling of carried objects. The holder's and the victim's
 * states are linked through Puppet: the idle ones poll its IsMaster and IsSlave flags and carry on
 * once the hold is gone, and each hold state calls EndHoldOnLeaving on exit, so a state cut short
 * from outside passes through it too. The carrying states take their animation name from the
 * load's weight and, while idle, walking or running, share CarryDecision to choose the next state.
 */
#include "game/enemies/states/EnemyGrabStates.h"

#include "game/combat/fighter/BodyStates.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/core/input/RumbleDefs.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {

void EnemyMasterIdle::OnEnter() {
    EnemyStates::OnEnter();
    Self().EntityPhysics.Velocity = {};
}

void EnemyMasterIdle::OnFixedUpdate() {
    // The hold can be ended from elsewhere, so the flag is checked on each fixed step; otherwise
    // the enemy would go on holding nobody.
    if (!Self().Puppet.IsMaster) CarryOn();
}

void EnemyMasterIdle::OnExit() {
    EnemyStates::OnExit();
    BodyStates::EndHoldOnLeaving(Self());
}

void EnemyMasterAttack::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    if (!IsAnimFinished()) return;
    LockPad();
    // A blow that keeps the grip returns to holding, ready for another. Only when the hold is over
    // does the move end in the standard way.
    if (enemy.Puppet.IsMaster) return ChangeState<EnemyMasterIdle>();
    EndWhenFinished();
}

void EnemyMasterAttack::OnExit() {
    EnemyAttack::OnExit();
    BodyStates::EndHoldOnLeaving(Self());
}

void EnemyMasterThrow::OnEnter() {
    EnemyAttack::OnEnter();
    LockPad();
}

void EnemyMasterThrow::OnExit() {
    EnemyAttack::OnExit();
    BodyStates::EndHoldOnLeaving(Self());
}

void EnemySlaveIdle::OnEnter() {
    EnemyStates::OnEnter();
    Self().EntityPhysics.ApplyGravity = false;
    // The icon is removed again in OnExit, whichever way the hold ends.
    if (Self()._CanBeRecruted) Self().ShowCanRecruitIcon();
}

void EnemySlaveIdle::OnFixedUpdate() {
    if (!Self().Puppet.IsSlave) CarryOn();
}

void EnemySlaveIdle::OnExit() {
    EnemyStates::OnExit();
    Self().DestroyCanRecruitIcon();
    BodyStates::EndHoldOnLeaving(Self());
}

void EnemySlaveThrow::OnEnter() {
    EnemyEnitity& enemy = Self();
    const Ref<CombatEntity> master = enemy.Puppet.Master;
    // Remembered so that OnFixedUpdate can tell whether the holder is still in this same throw. It
    // is null when there is no holder or its move is not a throw.
    masterMove = master ? master->CurrentMove().As<ThrowMoveDescription>() : nullptr;
    if (masterMove && !masterMove->GrabHit) enemy.PlayAnimation(enemy.ClassName + masterMove->SlaveMoveName, 0);
    enemy.Puppet.GrabBehind = false;
    enemy.Puppet.LockToOffset();
    Log::Info("bAnimationFinishTest = {0}", enemy.IsAnimFinished());
    enemy.RefreshAnimator();
    enemy.EntityPhysics.ApplyGravity = false;
    LockPad();
    enemy.EntityPhysics.SetVelocityX(0);
    enemy.EntityPhysics.SetVelocityY(0);
}

void EnemySlaveThrow::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    // The victim's own animation must finish first. After that it still waits while the holder is
    // in the same throw, unless that throw uses the standard end of animation and is not a
    // GrabHit. Then it goes to its on-ground state or falls, depending on whether it is grounded.
    if (!IsAnimFinished()) return;
    const Ref<CombatEntity> master = enemy.Puppet.Master;
    const bool masterStillThrowing = master && masterMove && master->CurrentMove() == masterMove &&
                                     (!masterMove->_UseStandardEndOfAnimation || masterMove->GrabHit);
    if (masterStillThrowing) return;
    if (enemy.IsGrounded) return SetOnGroundNextState();
    ChangeState<EnemyFall>();
}

void EnemySlaveThrow::OnExit() {
    EnemyStates::OnExit();
    BodyStates::EndHoldOnLeaving(Self());
}

void EnemyHeldhit::OnEnter() {
    EnemyGetHit::OnEnter();
    LockPad();
    RumblePlayerController(RumbleDefs::instance()->EnemyGrabhit);
}

void EnemyHeldhit::OnFixedUpdate() {
    // Returns to the held idle without checking the hold: if that has ended meanwhile,
    // EnemySlaveIdle notices on its next fixed step and carries on.
    if (IsAnimFinished()) ChangeState<EnemySlaveIdle>();
}

void EnemyHeldhit::OnExit() {
    EnemyGetHit::OnExit();
    BodyStates::EndHoldOnLeaving(Self());
}

std::string EnemyCarryState::EnterAnim() const {
    const EnemyEnitity& enemy = Self();
    const Ref<PickupObject> carried = enemy.PickupObject();
    // No load counts as "Light", so a name can be built even with empty hands. A heavy load in the
    // idle state gives the class name followed by "HeavyObjectCarryIdle".
    const std::string_view weight = carried && carried->IsHeavy ? "Heavy" : "Light";
    return enemy.ClassName + std::string(weight) + std::string(AnimSuffix());
}

bool EnemyCarryState::CarryDecision(bool walking) const {
    EnemyEnitity& enemy = Self();
    if (!enemy.IsCarryingPickupObject()) return false;
    const CombatInput& pad = *enemy.CombatInput;
    // The first match wins: a pressed Heavy throws even when a swing is also possible, and a run
    // is considered only while CanWalk holds. True means that something is carried, not that the
    // state changed, so callers use CarryOn only for empty hands.
    if (pad.Heavy) {
        ChangeState<EnemyObjectThrow>();
    } else if (enemy.CanSwingPickup()) {
        ChangeState<EnemyObjectSwing>();
    } else if (enemy.QuickHeavySpecialPerformThrow()) {
        ChangeState<EnemyObjectThrow>();
    } else if (pad.Jump) {
        ChangeState<EnemyJump>();
    } else if (!walking && enemy.CanWalk()) {
        ChangeState<EnemyObjectCarryWalk>();
    } else if (walking && !enemy.CanWalk()) {
        ChangeState<EnemyObjectCarryIdle>();
    } else if (walking && enemy.CanRun()) {
        ChangeState<EnemyObjectCarryRun>();
    }
    enemy.CheckFall();
    return true;
}

void EnemyPickupObject::OnEnter() {
    EnemyCarryState::OnEnter();
    Self().antiInfinite.Reset();
    // The enemy cannot be hit during the pickup. OnExit lifts this, so it also ends if the pickup
    // is cut short.
    Self().mCannotGetHit = true;
    LockPad();
}

void EnemyPickupObject::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyObjectCarryIdle>();
}

void EnemyPickupObject::OnExit() {
    EnemyCarryState::OnExit();
    Self().mCannotGetHit = false;
}

void EnemyObjectCarryIdle::OnUpdate() {
    if (!CarryDecision(false)) CarryOn();
}

void EnemyObjectCarryWalk::OnEnter() {
    EnemyCarryState::OnEnter();
    Self().EnableGroundControl();
}

void EnemyObjectCarryWalk::OnUpdate() {
    if (!CarryDecision(true)) CarryOn();
}

void EnemyObjectCarryRun::OnUpdate() {
    EnemyObjectCarryWalk::OnUpdate();
    EnemyEnitity& enemy = Self();
    // The walk's update has already called CarryOn in this case, so nothing more may be decided
    // here.
    if (!enemy.IsCarryingPickupObject()) return;
    const CombatInput& pad = *enemy.CombatInput;
    // Input along the depth alone drops the run to a walk.
    if (pad.VerticalDir != 0 && pad.HorizontalDir == 0) return ChangeState<EnemyObjectCarryWalk>();
    if (pad.Heavy) return ChangeState<EnemyObjectThrow>();
    if (enemy.CanSwingPickup()) return ChangeState<EnemyObjectSwing>();
    if (enemy.QuickHeavySpecialPerformThrow()) ChangeState<EnemyObjectThrow>();
}

void EnemyObjectThrow::OnEnter() {
    EnemyCarryState::OnEnter();
    LockPad();
}

void EnemyObjectThrow::OnFixedUpdate() {
    if (!IsAnimFinished()) return;
    if (IsGrounded()) return ChangeState<EnemyIdle>();
    ChangeState<EnemyFall>();
}

void EnemyObjectSwing::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    if (!enemy.IsCarryingPickupObject()) return CarryOn();
    // A swing begun from a run keeps moving: on each fixed step the speed is added along the
    // facing, so a speed of 4 facing left adds -4 to x.
    if (enemy.Fsm->IsPreviousState<EnemyObjectCarryRun>()) {
        enemy.addingVelocityPerFrame.x += enemy.WalkRunSpeed() * static_cast<float>(enemy.Facing.FacingSign());
    }
    if (!IsAnimFinished()) return;
    // The load is still in hand, so the enemy returns to the carrying idle. In the air it goes to
    // EnemyFall, whose entry drops the load.
    if (IsGrounded()) return ChangeState<EnemyObjectCarryIdle>();
    ChangeState<EnemyFall>();
}

} // namespace TVX
