/*
 * Moves a player on foot, through jumps, falls and climbs, and through dodges, blocks and parries.
 * Updates mostly turn input and contacts into the next state, while fixed updates mostly wait for
 * an animation, a timer or a released button. A jump gets its impulse on entry, and RiseOrFall
 * then leads it into a wall jump, a fall or a climb. Gravity, velocity and air control live on the
 * Player and outlast a state, so each state must allow for what the last one left; PlayerFall
 * turns gravity back on for that reason.
 */
#include "game/player/states/PlayerLocomotionStates.h"

#include "engine/physics/RigidBody.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/core/input/PlayerInput.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/player/Player.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/world/Climable.h"

namespace TVX {
namespace {

/// Faster than this upwards, a jump is still rising too fast to catch a wall.
constexpr float kWallJumpRiseLimit = 2;
// A fallback, used only when a fall finds the scale at zero or below; kFallGravity likewise stands
// in only for gravity that does not point down.
constexpr float kFallGravityScale = 5;
const Vec3 kFallGravity{0, -9.8f, 0};
/// Above the climbable's top, where a climber stands once over it.
constexpr float kClimbTopClearance = 0.05f;
constexpr float kClimbTopInset = 0.2f;
constexpr float kClimbDownDrop = 0.1f;
constexpr int kParriesForAchievement = 9;
constexpr auto kParryAchievement = static_cast<AchievementList>(15);

int AwayFromWall(const Player& player) {
    // The contact normal points off the wall, so a wall on the right has a negative x and gives
    // -1. An x of exactly 0 counts as 1.
    return player.SideCollision.Normal.x >= 0 ? 1 : -1;
}

bool WasRunning(const Fsm& body, bool previous) {
    // During OnEnter the machine's current state is still the one being left, so false asks about
    // that state and true about the one before it.
    return previous ? body.IsPreviousState<PlayerRun>() : body.IsCurrentState<PlayerRun>();
}

} // namespace

void PlayerIdle::OnUpdate() {
    Player& player = Fighter();
    // A forced stun comes before any input, so the player cannot walk or climb out of it.
    if (player.Stun.IsForced()) {
        ChangeState<PlayerGroggy>();
    } else if (!StartClimb() && !StartGroundMove() && player.CanWalk()) {
        ChangeState<PlayerWalk>();
    }
    player.CheckFall();
}

void PlayerWalk::OnEnter() {
    PlayerStates::OnEnter();
    Fighter().EnableGroundControl();
}

void PlayerWalk::OnUpdate() {
    Player& player = Fighter();
    if (!StartClimb() && !StartGroundMove() && !player.CanWalk()) Idle();
    player.CheckFall();
}

void PlayerRun::OnEnter() {
    PlayerWalk::OnEnter();
    Fighter().SpawnDashVFX();
}

void PlayerRun::OnUpdate() {
    const CombatInput& input = *Fighter().CombatInput;
    // Moving purely in depth is done at a walk. The walk's update still runs afterwards, so
    // climbing, ground moves, stopping and falling are checked in the same frame.
    if (input.VerticalDir != 0 && input.HorizontalDir == 0) ChangeState<PlayerWalk>();
    PlayerWalk::OnUpdate();
}

void PlayerAirborne::OnExit() {
    PlayerStates::OnExit();
    Fighter().CanAirAttack = false;
}

void PlayerAirborne::RiseOrFall() const {
    Player& player = Fighter();
    const float risingSpeed = player.EntityPhysics.Velocity.y;
    // With the limit at 2, a jump press while rising at 3 does not catch the wall, but one at 2 or
    // while sinking does.
    if (player.CombatInput->Jump && player.SideCollision.CanWallJump() && risingSpeed <= kWallJumpRiseLimit) {
        // The wall comes before the fall, so a press on the very frame the rise ends still catches
        // it.
        ChangeState<PlayerWallJumpIntro>();
    } else if (risingSpeed <= 0 && !player.Fsm->IsNextState<PlayerJumpAttack>()) {
        // A jump attack already asked for in this frame must not be replaced by the fall.
        Fall();
    } else {
        if (player.Climb.CanClimb()) ChangeState<PlayerClimb>();
        JumpFallUpdate();
    }
}

std::string PlayerJump::EnterAnim() const {
    return Fighter().IsCarryingPickupObject() ? CarryAnim("ObjectCarryJump") : Anim("Jump");
}

void PlayerJump::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    player.SpawnJumpVFX();
    player.Jump(player.JumpImpulse);
    _jumpRelease = false;
    // The machine still stands in the state being left.
    _LockAirControl = WasRunning(*player.Fsm, false) || player.Fsm->IsCurrentState<PlayerObjectCarryRun>();
    player.EnableAirControl(_LockAirControl, true);
    player.CanAirAttack = true;
}

void PlayerJump::OnUpdate() {
    Player& player = Fighter();
    const CombatInput& input = *player.CombatInput;
    if (input.JumpRelease && !_jumpRelease) {
        // Letting go early makes a short hop.
        _jumpRelease = true;
        // A rise of 8 becomes 4. The flag lets this happen once per jump, or the speed would be
        // halved again on later releases.
        player.EntityPhysics.SetVelocityY(player.EntityPhysics.Velocity.y / 2);
    }

    if (!StartCarryAttack(true)) RiseOrFall();
    player.CheckForHitWallWhileInAirLock_JumpFall();
}

std::string PlayerFall::EnterAnim() const {
    Player& player = Fighter();
    // The drop comes before the choice of animation, so that the choice goes by what is still in
    // the hands.
    if (player.IsCarryingHeavyPickupObject()) player.DropPickupObject();
    return player.IsCarryingPickupObject() ? Anim("LightObjectCarryFall") : Anim("Fall");
}

void PlayerFall::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    // Whatever rise is left is cut, so a fall starts level or downwards. A speed that is already
    // downward is kept.
    if (player.EntityPhysics.Velocity.y > 0) player.EntityPhysics.SetVelocityY(0);
    const Fsm& body = *player.Fsm;
    const bool lock =
        WasRunning(body, true) || body.IsPreviousState<PlayerWallJump>() || body.IsCurrentState<PlayerObjectCarryRun>();
    player.EnableAirControl(lock, false);
    player.CanAirAttack = true;
}

void PlayerFall::OnUpdate() {
    Player& player = Fighter();
    EntityPhysics& physics = player.EntityPhysics;
    // A wall cling or a climb leaves gravity switched off, so the fall restores whatever it needs
    // to come down. Working values for direction and scale are left as they are.
    physics.ApplyGravity = true;
    if (physics.Gravity.y >= 0) physics.Gravity = kFallGravity;
    if (physics.GravityScale() <= 0) physics.SetGravityScale(kFallGravityScale);

    if (!StartCarryAttack(true)) {
        // No rise limit is needed as in RiseOrFall, since entry has removed any upward speed. A
        // wall jump wins over a climb when both are possible.
        if (player.CombatInput->Jump && player.SideCollision.CanWallJump()) {
            ChangeState<PlayerWallJumpIntro>();
        } else if (player.Climb.CanClimb()) {
            ChangeState<PlayerClimb>();
        }
    }
    JumpFallUpdate();
    player.CheckForHitWallWhileInAirLock_JumpFall();
}

std::string PlayerWallJumpIntro::EnterAnim() const {
    return Fighter().IsCarryingPickupObject() ? CarryAnim("ObjectCarryWallJump") : Anim("WallJump");
}

void PlayerWallJumpIntro::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    // Without gravity and vertical speed the player hangs at the height where it touched the wall
    // until the animation ends.
    player.EntityPhysics.ApplyGravity = false;
    player.EntityPhysics.SetVelocityY(0);
    player.Facing.SetFacingFromSign(AwayFromWall(player));
    player.DisableAirControl();
    if (player.IsCarryingHeavyPickupObject()) player.DropPickupObject();
    LockButtons();
}

void PlayerWallJumpIntro::OnFixedUpdate() {
    if (AnimFinished()) ChangeState<PlayerWallJump>();
}

std::string PlayerWallJump::EnterAnim() const {
    return Fighter().IsCarryingPickupObject() ? CarryAnim("ObjectCarryJump") : Anim("Jump");
}

void PlayerWallJump::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    player.Jump(player.WallJumpImpulse.y);
    // The sideways part is a locked velocity, so the leap carries away from the wall. With an
    // impulse x of 6 and the wall on the right, it is -1 * 6 = -6.
    player.SetAirControlLockedVelocity({static_cast<float>(AwayFromWall(player)) * player.WallJumpImpulse.x, 0, 0});
    player.EnableAirControl(true, true);
    player.CanAirAttack = true;
}

void PlayerWallJump::OnUpdate() {
    RiseOrFall();
}

void PlayerClimb::OnEnter() {
    Player& player = Fighter();
    if (!player.IsGrounded) player.PlaySound(player.JumpClimbSfx);
    PlayerStates::OnEnter();
    player.Climb.Start();
    player.EntityPhysics.ApplyGravity = false;
    if (const auto surface = player.Climb.ClimablePos()) {
        const Vec3 at = player.Position();
        // Only the depth is snapped to the climbable; x and y stay where the player caught it.
        player.GetRigidBody()->MoveTo({at.x, at.y, surface->z});
    }
    player.DropPickupObject();
}

void PlayerClimb::OnUpdate() {
    Player& player = Fighter();
    if (player.IsGrounded && player.CombatInput->VerticalDir == -1) {
        ChangeState<PlayerWalk>();
    } else if (player.CombatInput->Jump) {
        // Set before the fall, because PlayerFall starts a climb whenever CanClimb says yes.
        player.Climb.FallNoClimb = true;
        Fall();
    }
}

void PlayerClimb::OnFixedUpdate() {
    Player& player = Fighter();
    if (!player.Climb.TouchingClimbSurface) {
        player.Climb.FallNoClimb = true;
        Fall();
    } else if (player.Climb.ClimableHeight() <= player.Position().y + player.Climb.ClimbTopOffset) {
        ChangeState<PlayerClimbTopUp>();
    }
}

void PlayerClimb::OnExit() {
    PlayerStates::OnExit();
    Player& player = Fighter();
    player.Climb.End();
    player.ZNavLock.Disable();
    // The next state is already known during the exit, so only this one change clears the motion.
    if (player.Fsm->IsNextState<PlayerJumpAttack>()) {
        // An attack off a climbable starts from a standstill.
        player.EntityPhysics.Velocity = {};
        player.EntityPhysics.PredragVelocity = {};
        player.ResetAirControlLockedVelocity();
    }
}

void PlayerClimbTopUp::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    player.EntityPhysics.ApplyGravity = false;
    player.EntityPhysics.Velocity = {};
    // Copied on entry, because the player is placed by these values again when the animation ends.
    // Without a surface the player's own position stands in.
    _climablePos = player.Climb.ClimablePos().value_or(player.Position());
    _climableHeight = player.Climb.ClimableHeight();
    _lockZPos = player.Climb.CurrentClimable && player.Climb.CurrentClimable->LockZPos;
    const Vec3 at = player.Position();
    // With a top at 3 and a surface z of 1, the player goes to y = 3.05 and z = 1.2, clear of the
    // edge in height and depth.
    player.GetRigidBody()->MoveTo({at.x, _climableHeight + kClimbTopClearance, _climablePos.z + kClimbTopInset});
    player.DisableAirControl();
    player.ZNavLock.Disable();
    player.DropPickupObject();
    LockButtons();
}

void PlayerClimbTopUp::OnFixedUpdate() {
    if (!AnimFinished()) return;
    Player& player = Fighter();
    const Vec3 at = player.Position();
    // Placed once more, so that any drift during the animation is gone before standing starts.
    player.GetRigidBody()->MoveTo({at.x, _climableHeight + kClimbTopClearance, _climablePos.z + kClimbTopInset});
    player.EntityPhysics.Velocity = {};
    Idle();
}

void PlayerClimbTopUp::OnExit() {
    PlayerStates::OnExit();
    Player& player = Fighter();
    // Done last, so that the depth locked is the one on the ledge, and only where the climbable
    // asks for it.
    if (_lockZPos) player.ZNavLock.Enable(player.Position().z);
}

void PlayerClimbTopDown::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    player.EntityPhysics.ApplyGravity = false;
    player.EntityPhysics.Velocity = {};
    player.DropPickupObject();
    LockButtons();
}

void PlayerClimbTopDown::OnFixedUpdate() {
    if (!AnimFinished()) return;
    Player& player = Fighter();
    Climb& climb = player.Climb;
    const Vec3 at = player.Position();
    const float z = climb.ClimablePos() ? climb.ClimablePos()->z : at.z;
    // The extra drop keeps PlayerClimb from climbing straight back over. With a top at 3 and an
    // offset of 1, y is 1.9, which reaches 2.9 and stays below 3.
    player.GetRigidBody()->MoveTo({at.x, climb.ClimableHeight() - climb.ClimbTopOffset - kClimbDownDrop, z});
    // PlayerClimb falls as soon as no surface is touched, so the contact is made before it takes
    // over.
    climb.TouchClimableSurface(climb.CurrentClimable);
    ChangeState<PlayerClimb>();
}

void PlayerDodge::OnEnter() {
    PlayerStates::OnEnter();
    _timer = Fighter().DodgeTime;
    // Read once, so later input cannot turn the dodge. A direction of 0 gives no speed, yet the
    // state still lasts its full time.
    _direction = Fighter().CombatInput->VerticalDir;
    LockButtons();
}

void PlayerDodge::OnFixedUpdate() {
    Player& player = Fighter();
    // A DodgeTime of 0.05 with steps of 0.02 leaves 0.03, 0.01 and -0.01, so the dodge ends on the
    // third step.
    _timer -= Time::FixedDeltaTime();
    player.DodgeVelocity = player.DodgeSpeed * static_cast<float>(_direction);
    if (_timer > 0) return;
    LandOrFall();
}

void PlayerDodge::OnExit() {
    PlayerStates::OnExit();
    // The speed is kept on the player and would go on moving it after the dodge.
    Fighter().DodgeVelocity = 0;
}

void PlayerBlock::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    player.IsBlocking = true;
    player.DropPickupObject();
    player.ResetTimeSinceBlockStarted();
}

void PlayerBlock::OnFixedUpdate() {
    // The block lasts exactly as long as the button is held and has no time limit of its own.
    if (!Fighter().CombatInput->Block) SetOnGroundNextState();
}

void PlayerBlock::OnExit() {
    PlayerStates::OnExit();
    Fighter().IsBlocking = false;
}

void PlayerParry::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    // Leaving PlayerBlock clears this flag, so a parry has to raise its own guard.
    player.IsBlocking = true;
    PlayFeedback();
    player.ResetTimeSinceBlockStarted();
    player.AddSuccessfulParry();
    // The test is strict: a count of 9 is not enough, and 10 is.
    if (player.SuccessfulParries() > kParriesForAchievement) AchievementTracker::Complete(kParryAchievement);
}

void PlayerParry::PlayFeedback() const {
    Player& player = Fighter();
    player.PlaySound(player.ParrySfx);
    if (!player._templateVFX_Parry) return;
    const VfxObject effect =
        VfxManager::Get()->PlayInWorld(player._templateVFX_Parry, VfxManager::Flags::None, player.Position());
    const Ref<SceneObject> spark = effect.Vfx();
    if (!spark) return;
    // The turn goes on the first child, leaving the effect's own rotation alone. An effect without
    // children is shown unturned.
    if (spark->ChildCount() > 0) {
        const float turn = player.Facing.FacingSign() < 0 ? 180.0f : 0.0f;
        spark->Child(0)->SetLocalRotation({0, turn, 0});
    }
    VfxHelper::SetSortProxy(effect, VfxHelper::kKeepPriority, player.CharacterSprite->GetObject());
}

void PlayerParry::OnFixedUpdate() {
    // Unlike a plain block, a parry also ends with its animation, even if the button is still
    // held.
    if (!Fighter().CombatInput->Block || AnimFinished()) SetOnGroundNextState();
}

void PlayerParry::OnExit() {
    PlayerStates::OnExit();
    Fighter().IsBlocking = false;
}

} // namespace TVX
