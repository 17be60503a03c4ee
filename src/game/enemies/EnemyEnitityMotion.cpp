/*
 * Decides how fast an enemy moves, when its input lets it walk or run, and how it jumps, turns and
 * gets pushed. The queries read the body's state machine, the AI state and CombatInput, while the
 * other methods write to EntityPhysics, _airControl and Facing. In the fixed step, CustomFixedMove
 * adds the velocity queued in addingVelocityPerFrame to FrameVelocity and then clears the queue.
 */
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/PlayerEquipEffectManager.h"

namespace TVX {
namespace {

/// Below this squared length, a velocity to add counts as none.
constexpr float kNoVelocity = 1e-10f;
/// A contact whose normal leans this far sideways is a wall.
constexpr float kSideWallNormal = 0.1f;

} // namespace

float EnemyEnitity::WalkRunSpeed() const {
    // The order matters: running wins over a super jump, and only the last case, plain walking, is
    // scaled by the equipment effect.
    if (Fsm->IsCurrentStateAny<EnemyRun, EnemyObjectCarryRun>() || AI_IsCurrentState<AI_RunInFromOffscreen_Jump>()) {
        return RunSpeed;
    }
    if (AI_IsCurrentState<AI_SuperJump>()) return SuperJumpSpeed;
    const Ref<PlayerEquipEffectManager> effects = PlayerEquipEffectManager::Instance();
    return effects ? WalkSpeed * effects->AthleticTopEffect(*this) : WalkSpeed;
}

bool EnemyEnitity::CanWalk() const {
    // With ZNavLock on, input that points only up or down does not count as walking.
    return CombatInput && CombatInput->HasDirectionalInput() &&
           (!ZNavLock.Enabled() || CombatInput->HorizontalDir != 0);
}

bool EnemyEnitity::IsIdleOrWalking() const {
    return Fsm->IsCurrentState<EnemyIdle>() || Fsm->IsCurrentState<EnemyWalk>();
}

bool EnemyEnitity::CanRun() const {
    return CombatInput && CombatInput->Run && !Fsm->IsCurrentState<EnemyRun>() &&
           !Fsm->IsCurrentState<EnemyObjectCarryRun>();
}

void EnemyEnitity::Jump() {
    EntityPhysics.SetVelocityY(JumpImpulse);
    IsGrounded = false;
}

bool EnemyEnitity::IsSuperJump() const {
    // An exact comparison, so it holds only while JumpImpulse is an unscaled copy of the table
    // entry.
    return JumpImpulse == JumpImpulseValues[static_cast<size_t>(enum_JumpImpulse::SuperJump)];
}

void EnemyEnitity::PerformSuperJump(int nDirection) {
    SuperJumpDirection = nDirection;
    AI_ChangeState_NonStandard<AI_SuperJump>();
}

void EnemyEnitity::EnableAirControl(bool lockedVelocity, bool force) {
    // Once air control is on, its present mode wins over the argument: a locked one stays locked
    // after EnableAirControl(false, false), and only force can unlock it.
    const bool locked = _airControl.Enabled && !force ? _airControl.LockedVelocity : lockedVelocity;
    if (locked) {
        _airControl.EnableLockedVelocity();
    } else {
        _airControl.EnableUnlockedVelocity();
    }
}

void EnemyEnitity::AirAttack() {
    _airControl.EnableLockedVelocity();
    _airControl.AllowFacingControl = false;
}

void EnemyEnitity::SetFacingFromInput() {
    if (CombatInput && CombatInput->HorizontalDir != 0) Facing.SetFacingFromSign(CombatInput->HorizontalDir);
}

void EnemyEnitity::SetFacingFromTarget() {
    if (!_AlwaysFaceTarget) return SetFacingFromInput();
    const Ref<CombatEntity> target = GetTarget();
    if (!target) return;
    // At x 3 with the target at 5 the offset is -2, so it faces right; at equal x the facing is
    // kept.
    const float offset = Position().x - target->Position().x;
    if (offset > 0) Facing.FaceLeft();
    if (offset < 0) Facing.FaceRight();
}

void EnemyEnitity::CheckFall() {
    if (GroundCheck.LeftGround) ChangeState<EnemyFall>(10);
}

void EnemyEnitity::CustomFixedMove() {
    CombatEntity::CustomFixedMove();
    if (!Climb.IsClimbing) _airControl.SetLockedVelocity(FrameVelocity, true);
    // The cap rises to fit the push: with MaxSpeedX 8 and a push of -12 it becomes 12, and it is
    // not lowered again here.
    if (std::abs(addingVelocityPerFrame.x) > EntityPhysics.MaxSpeedX) {
        EntityPhysics.MaxSpeedX = std::abs(addingVelocityPerFrame.x);
    }
    // The dot product is a squared length, so a push shorter than 0.00001 is dropped.
    if (glm::dot(addingVelocityPerFrame, addingVelocityPerFrame) >= kNoVelocity) {
        FrameVelocity += addingVelocityPerFrame;
        if (_DoNotApplyDragWhenAddingVelocityPerFrame) EntityPhysics.ApplyDrag = false;
    }
    addingVelocityPerFrame = {};
}

void EnemyEnitity::OnCollisionEnter(const Contact& contact) {
    CombatEntity::OnCollisionEnter(contact);
    // A floor's normal (0, 1) leaves the charge running; a wall's (-1, 0) sets its countdown to
    // zero.
    if (Fsm->IsCurrentState<EnemyChargeAttack>() && std::abs(contact.normal.x) > kSideWallNormal) _CountdownInState = 0;
}

} // namespace TVX
