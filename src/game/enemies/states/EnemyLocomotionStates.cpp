/*
 * Moves an enemy about: standing, walking, running, jumping, falling and climbing. On each frame
 * the grounded states read the pad and the Climb component, try climbing, blocking and jumping
 * before walking or running, and finish with CheckFall. Jump and fall open air attacks on entry
 * and close them on exit. Climbing switches gravity off and places the body directly, going from
 * EnemyClimbTopDown to EnemyClimb to EnemyClimbTopUp, so the heights used by these three must
 * agree.
 */
#include "game/enemies/states/EnemyLocomotionStates.h"

#include "engine/physics/RigidBody.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"
#include "game/world/Climable.h"

namespace TVX {
namespace {

/// A walk lasts this long without directional input.
constexpr float kWalkWithoutInput = 0.2f;
/// After this long, a fall that did not start from a run lets the pad steer.
constexpr float kFallSteerAfter = 1;

/// The jump that the pad asks for: a super jump when the brain has chosen its impulse.
void RequestJump(EnemyEnitity& enemy) {
    if (enemy.IsSuperJump()) {
        enemy.ChangeState<EnemySuperJumpStart>();
    } else {
        enemy.ChangeState<EnemyJump>();
    }
}

/// Up or down a climbable, a block or a jump, in that order, as the body and the pad allow; says whether the state
/// changed.
bool StartClimbBlockOrJump(EnemyEnitity& enemy) {
    const CombatInput& pad = *enemy.CombatInput;
    // Climbing comes first, so a block or jump pressed at a usable climbable is ignored for that
    // frame.
    if (enemy.Climb.CanClimb()) {
        enemy.ChangeState<EnemyClimb>();
    } else if (enemy.Climb.CanClimbDown()) {
        enemy.ChangeState<EnemyClimbTopDown>();
    } else if (pad.Block) {
        enemy.ChangeState<EnemyBlock>();
    } else if (pad.Jump) {
        RequestJump(enemy);
    } else {
        return false;
    }
    return true;
}

void ApplyForcedAttack(EnemyEnitity& enemy) {
    if (enemy._forceAttackOnIdle == EnemyAttackType::None) return;
    // The request is reset to None before ForceAttack runs, so it is carried out once and a later
    // entry into idle or walk does not repeat it.
    enemy.ForceAttack(std::exchange(enemy._forceAttackOnIdle, EnemyAttackType::None));
}

void EnterOnFoot(EnemyEnitity& enemy) {
    enemy.EnableGroundControl();
    // A held enemy keeps its recruitable mark, which EnemySlaveIdle reads to show the icon.
    if (!enemy.Puppet.IsSlave) enemy._CanBeRecruted = false;
    enemy._DoNotAttemptToBlock = false;
}

void DropCarried(EnemyEnitity& enemy) {
    if (enemy.IsCarryingPickupObject()) enemy.DropPickupObject();
}

void StopBody(EnemyEnitity& enemy) {
    enemy.EntityPhysics.Velocity = {};
    enemy.EntityPhysics.PredragVelocity = {};
}

} // namespace

std::string EnemyIdle::EnterAnim() const {
    return Self().GetIdleName();
}

void EnemyIdle::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    EnterOnFoot(enemy);
    enemy._TimeInIdle = 0;
    if (enemy.mNavMeshAgent) enemy.mNavMeshAgent->ResetPath();
    // Zero means no forced facing. The facing is set before the forced attack below, so that
    // attack starts in the right direction.
    if (enemy._ForceFacingOnIdle != 0) enemy.Facing.SetFacingFromSign(enemy._ForceFacingOnIdle);
    ApplyForcedAttack(enemy);
}

void EnemyIdle::OnUpdate() {
    EnemyEnitity& enemy = Self();
    enemy._TimeInIdle += Time::DeltaTime();
    // A stun or begging change handled by the preamble skips the pad for this frame, but CheckFall
    // still runs.
    if (!StunAndBeggingPreamble() && !StartClimbBlockOrJump(enemy)) {
        if (enemy.CombatInput->Run) {
            ChangeState<EnemyRun>();
        } else if (enemy.CanWalk()) {
            ChangeState<EnemyWalk>();
        }
    }
    enemy.CheckFall();
}

std::string EnemyWalk::EnterAnim() const {
    return Self().GetWalkName();
}

void EnemyWalk::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    EnterOnFoot(enemy);
    ApplyForcedAttack(enemy);
    _CanWallOffForTime = 0;
}

void EnemyWalk::OnUpdate() {
    EnemyEnitity& enemy = Self();
    if (enemy.Stun.IsForced()) {
        EnterGroggyState();
    } else if (!StartClimbBlockOrJump(enemy)) {
        if (enemy.CanRun()) {
            ChangeState<EnemyRun>();
        } else if (enemy.CanWalk()) {
            // Directional input restarts the count, so only an unbroken 0.2 seconds without it
            // leads to idle. With frames of 0.06 seconds, the fourth empty frame reaches 0.24 and
            // stops the walk.
            _CanWallOffForTime = 0;
        } else if ((_CanWallOffForTime += Time::DeltaTime()) >= kWalkWithoutInput) {
            ChangeState<EnemyIdle>();
        }
    }
    enemy.CheckFall();
}

void EnemyRun::OnEnter() {
    EnemyWalk::OnEnter();
    Self().SpawnDashVFX();
}

void EnemyRun::OnUpdate() {
    const EnemyEnitity& enemy = Self();
    const CombatInput& pad = *enemy.CombatInput;
    const int facing = enemy.Facing.FacingSign();
    // Pressing right (1) while facing left (-1) counts as reversed, and so does the mirror case.
    // Either this or input along the depth alone ends the run.
    const bool reversed = (pad.HorizontalDir == 1 && facing == -1) || (pad.HorizontalDir < 0 && facing == 1);
    const bool depthOnly = pad.VerticalDir != 0 && pad.HorizontalDir == 0;
    if (reversed || depthOnly) ChangeState<EnemyWalk>();
    EnemyWalk::OnUpdate();
}

void EnemyJump::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    enemy.SpawnJumpVFX();
    DropCarried(enemy);
    enemy.Jump();
    _jumpRelease = false;
    enemy.EnableAirControl(enemy.Fsm->IsCurrentState<EnemyRun>(), true);
    enemy.CanAirAttack = true;
    enemy._CanBeRecruted = false;
}

void EnemyJump::OnUpdate() {
    EnemyEnitity& enemy = Self();
    if (!_jumpRelease && enemy.CombatInput->JumpRelease) {
        // Letting go of the jump early cuts the rise once: an upward speed of 8 becomes 4. Without
        // the latch, another frame with JumpRelease set would halve it again.
        _jumpRelease = true;
        enemy.EntityPhysics.Velocity.y *= 0.5f;
    }
    // At the peak the jump becomes a fall, unless a jump attack is already the next state;
    // changing to EnemyFall would then take its place.
    if (enemy.EntityPhysics.Velocity.y <= 0 && !IsNextState<EnemyJumpAttack>()) return ChangeState<EnemyFall>();
    if (enemy.Climb.CanClimb()) ChangeState<EnemyClimb>();
    JumpFallUpdate(true);
}

void EnemyJump::OnExit() {
    EnemyStates::OnExit();
    Self().CanAirAttack = false;
}

void EnemySuperJumpStart::OnEnter() {
    EnemyStates::OnEnter();
    LockPad();
}

void EnemySuperJumpStart::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyJump>();
}

void EnemySuperJumpEnd::OnEnter() {
    EnemyStates::OnEnter();
    Self().EntityPhysics.Velocity.x = 0;
    LockPad();
}

void EnemySuperJumpEnd::OnFixedUpdate() {
    // Nothing is decided until the landing animation has finished; then the shared jump and fall
    // update picks what follows.
    if (IsAnimFinished()) JumpFallUpdate(true);
}

void EnemyFall::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    DropCarried(enemy);
    // Removes any upward speed and keeps a downward one: 3 becomes 0, while -2 stays -2.
    enemy.EntityPhysics.Velocity.y = std::min(enemy.EntityPhysics.Velocity.y, 0.0f);
    bLastStateWasRun = enemy.Fsm->IsCurrentState<EnemyRun>();
    enemy.EnableAirControl(true, false);
    enemy.CanAirAttack = true;
    enemy._CanBeRecruted = false;
    enemy._TimeInFallState = 0;
}

void EnemyFall::OnUpdate() {
    EnemyEnitity& enemy = Self();
    if (enemy.Climb.CanClimb()) ChangeState<EnemyClimb>();
    enemy._TimeInFallState += Time::DeltaTime();
    // A fall that began from a run never reaches this call and keeps the air control set on entry.
    if (!bLastStateWasRun && enemy._TimeInFallState >= kFallSteerAfter) enemy.EnableAirControl(false, false);
    JumpFallUpdate(false);
}

void EnemyFall::OnExit() {
    EnemyStates::OnExit();
    Self().CanAirAttack = false;
}

void EnemyClimb::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    enemy.Climb.Start();
    enemy.EntityPhysics.ApplyGravity = false;
    if (const std::optional<Vec3> climbable = enemy.Climb.ClimablePos()) {
        const Vec3 at = enemy.Position();
        // Only the depth is aligned with the climbable; x and height stay as they were. With no
        // climbable position the body is not moved.
        enemy.PlaceBody({at.x, at.y, climbable->z});
    }
    DropCarried(enemy);
}

void EnemyClimb::OnUpdate() {
    EnemyEnitity& enemy = Self();
    if (enemy.IsGrounded && enemy.CombatInput->VerticalDir == -1) return ChangeState<EnemyWalk>();
    if (enemy.CombatInput->Jump) {
        // Set before the change because EnemyFall asks CanClimb on every frame, with the climbable
        // still close by.
        enemy.Climb.FallNoClimb = true;
        ChangeState<EnemyFall>();
    }
}

void EnemyClimb::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    if (!enemy.Climb.TouchingClimbSurface) {
        enemy.Climb.FallNoClimb = true;
        return ChangeState<EnemyFall>();
    }
    // The top is reached when the climber's height plus its reach meets it. With a top at 3 and an
    // offset of 1.2, that is from a height of 1.8 upwards.
    if (enemy.Climb.ClimableHeight() <= enemy.Position().y + enemy.Climb.ClimbTopOffset) ChangeState<EnemyClimbTopUp>();
}

void EnemyClimb::OnExit() {
    EnemyStates::OnExit();
    EnemyEnitity& enemy = Self();
    enemy.Climb.End();
    enemy.SetFacingFromTarget();
    enemy.ZNavLock.Disable();
    // An attack launched from the climb starts from rest, so neither the climbing speed nor a
    // locked air velocity carries into it.
    if (IsNextState<EnemyJumpAttack>()) {
        StopBody(enemy);
        enemy.ResetAirControlLockedVelocity();
    }
}

void EnemyClimbTopUp::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    enemy.EntityPhysics.ApplyGravity = false;
    StopBody(enemy);
    // The position, height and lock are copied now and used again when the animation ends and on
    // exit, so those steps do not depend on the climbable still being current. PlaceOnTop reads
    // these fields, so they must be filled before it is called.
    _climablePos = enemy.Climb.ClimablePos().value_or(enemy.Position());
    _climableHeight = enemy.Climb.ClimableHeight();
    _lockZPos = enemy.Climb.CurrentClimable && enemy.Climb.CurrentClimable->LockZPos;
    PlaceOnTop();
    enemy.DisableAirControl();
    DropCarried(enemy);
    enemy.ZNavLock.Disable();
    LockPad();
}

void EnemyClimbTopUp::OnFixedUpdate() {
    if (!IsAnimFinished()) return;
    // Placed a second time to undo any drift during the animation. The offsets are added to the
    // stored position, so they do not build up.
    PlaceOnTop();
    StopBody(Self());
    ChangeState<EnemyIdle>();
}

void EnemyClimbTopUp::OnExit() {
    EnemyStates::OnExit();
    EnemyEnitity& enemy = Self();
    if (enemy.mNavMeshAgent) enemy.mNavMeshAgent->ResetPath();
    // The lock takes the depth at which the enemy now stands, so it must follow the final
    // placement.
    if (_lockZPos) enemy.ZNavLock.Enable(enemy.Position().z);
    enemy.Climb.ResetClimbCount();
}

void EnemyClimbTopUp::PlaceOnTop() const {
    EnemyEnitity& enemy = Self();
    constexpr float kAboveTop = 0.05f;
    constexpr float kOntoTop = 0.2f;
    // Slightly above the surface and a little further in: a top at 3 with depth 5 puts the body at
    // height 3.05 and depth 5.2.
    enemy.PlaceBody({enemy.Position().x, _climableHeight + kAboveTop, _climablePos.z + kOntoTop});
}

void EnemyClimbTopDown::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    enemy.EntityPhysics.ApplyGravity = false;
    StopBody(enemy);
    DropCarried(enemy);
    LockPad();
}

void EnemyClimbTopDown::OnFixedUpdate() {
    if (!IsAnimFinished()) return;
    EnemyEnitity& enemy = Self();
    constexpr float kBelowTop = 0.1f;
    const float depth = enemy.Climb.ClimablePos().value_or(enemy.Position()).z;
    // Hangs the body just below the point where EnemyClimb would send it back up. With a top at 3
    // and an offset of 1.2 it is held at 1.7, and 1.7 plus 1.2 is 2.9, short of the top. Without
    // the extra 0.1 the two heights would meet and the climb down would turn straight into a climb
    // up.
    const float hold = enemy.Climb.ClimableHeight() - enemy.Climb.ClimbTopOffset - kBelowTop;
    // One lower than the climber's reach is climbed in a single pull, up as down: held below its top, the climber
    // would stand at its foot, already high enough to be put back on top.
    if (const Ref<Climable> climbable = enemy.Climb.CurrentClimable; climbable && hold <= climbable->Bounds().min.y) {
        enemy.PlaceBody({enemy.Position().x, climbable->Bounds().min.y, depth});
        return ChangeState<EnemyIdle>();
    }
    enemy.PlaceBody({enemy.Position().x, hold, depth});
    // EnemyClimb falls on its first fixed step if TouchingClimbSurface is not set, so contact is
    // made before the change of state.
    enemy.Climb.TouchClimableSurface(enemy.Climb.CurrentClimable);
    ChangeState<EnemyClimb>();
}

void EnemyClimbTopDown::OnExit() {
    EnemyStates::OnExit();
    if (Self().mNavMeshAgent) Self().mNavMeshAgent->ResetPath();
}

} // namespace TVX
