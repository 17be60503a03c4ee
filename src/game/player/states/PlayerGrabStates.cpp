/*
 * Runs the states in which a player holds or is held by another fighter, and those in which it
 * carries an object. Both sides of a hold read the shared Puppet: a blow or a completed grab throw
 * goes back to PlayerMasterIdle while this player is still master, and losing the hold lets either
 * side carry on. Pickup and catch both lead to PlayerObjectCarryIdle, whose update chooses between
 * attack, jump, block, walk and climb. Walk, run and swing keep asking whether the load is still
 * in the hands, since it can go at any moment.
 */
#include "game/player/states/PlayerGrabStates.h"

#include "game/combat/fighter/BodyStates.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/input/PlayerInput.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/player/Player.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {
namespace {

// Passed when a broken load ends a swing and when a catch ends. A swing that ends with its load
// intact uses 0 or the default instead.
constexpr int kOverSwingPriority = 100;
constexpr auto kBoomerangCatchAchievement = static_cast<AchievementList>(12);
constexpr auto kDodgeballCatchAchievement = static_cast<AchievementList>(11);

bool IsCarrying(const Player& player) {
    return player.IsCarryingPickupObject();
}

/// A light load can be jumped with from a stand or a walk; says whether the state changed.
bool StartCarriedJumpOrBlock(const Player& player) {
    // A heavy load skips the jump test but not the block test, so pressing both with a heavy load
    // blocks, while jump alone returns false and leaves the caller to try its other moves.
    const CombatInput& input = *player.CombatInput;
    if (!player.IsCarryingHeavyPickupObject() && input.Jump) {
        player.Fsm->ChangeState<PlayerJump>();
    } else if (input.Block) {
        player.Fsm->ChangeState<PlayerBlock>();
    } else {
        return false;
    }
    return true;
}

/// After a carry-run the throw and the swing keep walking pace forward.
void KeepRunPace(Player& player) {
    // The previous state is the one that led into the throw or swing, so the push lasts as long as
    // that state does. At a pace of 4 and facing left, it is 4 * -1 = -4 in x.
    if (player.Fsm->IsPreviousState<PlayerObjectCarryRun>())
        player.AddAdditionalVelocity({player.WalkRunSpeed() * static_cast<float>(player.Facing.FacingSign()), 0, 0});
}

/// A swing whose load broke ends in the break on the ground, and in a fall in the air.
void EndBrokenSwing(Player& player) {
    if (player.IsGrounded) {
        player.Fsm->ChangeState<PlayerObjectBreakWeaponAtSwing>(kOverSwingPriority);
    } else {
        player.ChangeToFallState(kOverSwingPriority);
    }
}

/// A finished swing goes back to standing with the load, or falls with it.
void EndSwing(Player& player) {
    if (player.IsGrounded) {
        player.Fsm->ChangeState<PlayerObjectCarryIdle>();
    } else {
        player.ChangeToFallState(0);
    }
}

} // namespace

void PlayerMasterIdle::OnEnter() {
    PlayerStates::OnEnter();
    Fighter().EntityPhysics.Velocity = {};
}

void PlayerMasterIdle::OnFixedUpdate() {
    // Polled because the hold can be ended from the other side, with no call into this state.
    if (!Fighter().Puppet.IsMaster) CarryOn();
}

void PlayerMasterIdle::OnExit() {
    PlayerStates::OnExit();
    // Runs on every way out, including a step into a blow or a throw; this state does not tell
    // them apart.
    BodyStates::EndHoldOnLeaving(Fighter());
}

void PlayerSlaveIdle::OnFixedUpdate() {
    if (!Fighter().Puppet.IsSlave) CarryOn();
}

void PlayerSlaveIdle::OnExit() {
    PlayerStates::OnExit();
    BodyStates::EndHoldOnLeaving(Fighter());
}

void PlayerMasterAttack::OnEnter() {
    PlayerAttack::OnEnter();
    LockButtons();
    Player& player = Fighter();
    // A blow from the front keeps the hold, and OnFixedUpdate then returns to PlayerMasterIdle.
    if (!player.Puppet.GrabBehind) return;

    // A blow from behind knocks the victim out of the hold and leaves it dazed.
    const Ref<CombatEntity> victim = player.Puppet.Slave;
    // The victim is copied out first, because the break ends the link it was read through.
    player.Puppet.Break(false);
    if (!victim) return;
    // This flag and the enemy's one below are set before the state change, so they already stand
    // when the groggy state is entered.
    victim->Stun._SetCountdownTimerForInvinibility = false;
    if (const auto enemy = victim.As<EnemyEnitity>()) {
        enemy->_Groggy_DoNotGoToBeg = true;
        enemy->ChangeState<EnemyGroggy>();
    } else {
        victim->ChangeState<PlayerGroggy>();
    }
}

void PlayerMasterAttack::OnFixedUpdate() {
    // After a blow from behind the hold is already broken, so the master test fails and
    // PlayerAttack's own ending takes over.
    if (AnimFinished() && Fighter().Puppet.IsMaster) {
        ChangeState<PlayerMasterIdle>();
    } else {
        PlayerAttack::OnFixedUpdate();
    }
}

void PlayerMasterAttack::OnExit() {
    PlayerAttack::OnExit();
    BodyStates::EndHoldOnLeaving(Fighter());
}

void PlayerMasterThrow::OnEnter() {
    PlayerAttack::OnEnter();
    Player& player = Fighter();
    player.RefreshAnimator();
    LockButtons();
    _masterMove = player.CurrentMove().As<ThrowMoveDescription>();
    nFacing = player.Facing.FacingSign();
    // The stick picks the throw's side, and the reverse flag mirrors it: left (-1) with reverse
    // set gives -1 * -1 = 1, a throw to the right. With the stick at rest, the facing stays or
    // flips as the move says.
    if (_masterMove && _masterMove->_CanChangeDirection) {
        const int reverse = _masterMove->_CanChangeDirection_Reverse ? -1 : 1;
        const int horizontal = player.CombatInput->HorizontalDir;
        if (horizontal != 0) {
            nFacing = (horizontal < 0 ? -1 : 1) * reverse;
        } else if (_masterMove->_ReverseThrowDirectionOnIdleMovement) {
            nFacing = -nFacing;
        }
    }
    player.Facing.SetFacingFromSign(nFacing);
    // Kept for OnExit, which puts the scale back however the throw ends.
    _OldGravityScale = player.EntityPhysics.GravityScale();
    if (_masterMove && _masterMove->_PauseGravity) {
        player.EntityPhysics.ApplyGravity = false;
        player.EntityPhysics.SetVelocityX(0);
        player.EntityPhysics.SetVelocityY(0);
    }
    player.DisableAirControl();
}

void PlayerMasterThrow::OnUpdate() {
    PlayerAttack::OnUpdate();
    Player& player = Fighter();
    // Set again on each update, so the side chosen on entry holds for the whole throw. The push
    // below is mirrored by it: x of 3 becomes -3 when facing left.
    player.Facing.SetFacingFromSign(nFacing);
    if (_masterMove && _masterMove->_AddVelocity) {
        const Vec3 push = _masterMove->_VelocityToAdd;
        player.AddAdditionalVelocity({push.x * static_cast<float>(player.Facing.FacingSign()), push.y, push.z});
    }
}

void PlayerMasterThrow::OnFixedUpdate() {
    // A move without the standard ending is not finished here, even when its animation is over.
    if (!AnimFinished() || !_masterMove || !_masterMove->_UseStandardEndOfAnimation) return;
    // Only a move marked as a grab hit keeps the victim and returns to the hold. Otherwise
    // PlayerAttack decides what follows.
    if (Fighter().Puppet.IsMaster && _masterMove->GrabHit) {
        ChangeState<PlayerMasterIdle>();
    } else {
        PlayerAttack::OnFixedUpdate();
    }
}

void PlayerMasterThrow::OnExit() {
    PlayerAttack::OnExit();
    BodyStates::EndHoldOnLeaving(Fighter());
    Player& player = Fighter();
    // Switched on for every throw, not just one that paused gravity.
    player.EntityPhysics.ApplyGravity = true;
    player.EntityPhysics.SetGravityScale(_OldGravityScale);
    if (_masterMove && _masterMove->_ReverseFacingAfterThrow)
        player.Facing.SetFacingFromSign(-player.Facing.FacingSign());
}

void PlayerSlaveThrow::OnEnter() {
    Player& player = Fighter();
    const Ref<CombatEntity> master = player.Puppet.Master;
    // The victim's animation is named by the holder's current move, so holder and victim play
    // matching parts. Without a holder, or with a move that is no throw, none is started here.
    if (const auto move = master ? master->CurrentMove().As<ThrowMoveDescription>() : nullptr)
        player.PlayAnimation(Anim(move->SlaveMoveName), 0);
    player.EntityPhysics.ApplyGravity = true;
    LockButtons();
}

void PlayerSlaveThrow::OnFixedUpdate() {
    // Both are needed: a victim still in the air when its animation ends waits for the ground.
    if (AnimFinished() && Fighter().IsGrounded) SetOnGroundNextState();
}

void PlayerSlaveThrow::OnExit() {
    PlayerStates::OnExit();
    BodyStates::EndHoldOnLeaving(Fighter());
}

void PlayerPickupObject::OnEnter() {
    PlayerStates::OnEnter();
    Fighter().mCannotGetHit = true;
    LockButtons();
}

void PlayerPickupObject::OnFixedUpdate() {
    if (AnimFinished()) ChangeState<PlayerObjectCarryIdle>();
}

void PlayerPickupObject::OnExit() {
    PlayerStates::OnExit();
    // Undoes the protection set on entry. It belongs to the player, not to this state, and would
    // otherwise outlast the pickup.
    Fighter().mCannotGetHit = false;
}

void PlayerCatchObject::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    player.mCannotGetHit = true;
    LockButtons();
    // PlayerObjectCarryIdle answers Block with PlayerBlock, which drops the load, so a button
    // still held from the catch must not count there.
    Input().LockBlockUntilRelease();

    const auto weapon = player.PickupObject().As<Weapon>();
    const auto data = weapon ? weapon->GetWeaponData() : nullptr;
    if (!data) return;
    if (data->enumWeapon == enumWeapon::Boomerang) AchievementTracker::Complete(kBoomerangCatchAchievement);
    const Ref<CombatEntity> lastOwner = weapon->_LastOwner;
    // The ball must come from another player: catching one's own, or one last owned by an enemy,
    // does not count. The boomerang above has no such test.
    if (data->enumWeapon == enumWeapon::Dodgeball && lastOwner.As<Player>() && lastOwner != &player)
        AchievementTracker::Complete(kDodgeballCatchAchievement);
}

void PlayerCatchObject::OnFixedUpdate() {
    if (AnimFinished()) ChangeState<PlayerObjectCarryIdle>(kOverSwingPriority);
}

void PlayerCatchObject::OnExit() {
    PlayerStates::OnExit();
    Fighter().mCannotGetHit = false;
}

void PlayerObjectCarryIdle::OnUpdate() {
    Player& player = Fighter();
    // Without a load this state has no meaning, so it hands over to its empty-handed twin and
    // skips the rest, the fall check included.
    if (!IsCarrying(player)) return ChangeState<PlayerIdle>();
    if (!StartCarryAttack() && !StartCarriedJumpOrBlock(player)) {
        if (player.CanWalk()) {
            ChangeState<PlayerObjectCarryWalk>();
        } else {
            StartClimb();
        }
    }
    player.CheckFall();
}

void PlayerObjectCarryWalk::OnEnter() {
    PlayerStates::OnEnter();
    Fighter().EnableGroundControl();
}

void PlayerObjectCarryWalk::OnUpdate() {
    Player& player = Fighter();
    if (!IsCarrying(player)) return ChangeState<PlayerWalk>();
    // The order is the priority: attack, then jump or block, then stopping, then running. A climb
    // is tried only when none of these applies.
    if (!StartCarryAttack() && !StartCarriedJumpOrBlock(player)) {
        if (!player.CanWalk()) {
            ChangeState<PlayerObjectCarryIdle>();
        } else if (player.CanRun()) {
            ChangeState<PlayerObjectCarryRun>();
        } else {
            StartClimb();
        }
    }
    player.CheckFall();
}

void PlayerObjectCarryRun::OnUpdate() {
    PlayerObjectCarryWalk::OnUpdate();
    Player& player = Fighter();
    // The walk's update has already asked for PlayerWalk in this case, and nothing below may
    // replace that.
    if (!IsCarrying(player)) return;
    const CombatInput& input = *player.CombatInput;
    // Running is sideways only, so moving purely in depth drops to a walk.
    if (input.VerticalDir != 0 && input.HorizontalDir == 0) {
        ChangeState<PlayerObjectCarryWalk>();
    } else if (!StartCarryAttack() && input.Jump) {
        // From a run even a heavy load can be jumped with.
        ChangeState<PlayerJump>();
    }
}

void PlayerObjectThrow::OnEnter() {
    PlayerStates::OnEnter();
    LockButtons();
}

void PlayerObjectThrow::OnUpdate() {
    Player& player = Fighter();
    KeepRunPace(player);
    // The throw can be cut short into a run, but only once the animation allows it and with the
    // feet on the ground.
    if (player.AnimBreakoutEnabled && player.IsGrounded && player.CombatInput->Run) ChangeState<PlayerRun>();
}

void PlayerObjectThrow::OnFixedUpdate() {
    if (!AnimFinished()) return;
    if (Fighter().IsGrounded) {
        Idle();
    } else {
        Fall();
    }
}

void PlayerObjectSwing::OnUpdate() {
    Player& player = Fighter();
    KeepRunPace(player);
    if (IsCarrying(player)) return;
    // It broke in the swing.
    player.SetAnimationForWeapon("");
    EndBrokenSwing(player);
}

void PlayerObjectSwing::OnFixedUpdate() {
    // The load is tested too, so a broken swing is ended by OnUpdate alone and not a second time
    // here.
    if (AnimFinished() && IsCarrying(Fighter())) EndSwing(Fighter());
}

void PlayerObjectSwingInAir::OnFixedUpdate() {
    Player& player = Fighter();
    KeepRunPace(player);
    // The break goes to the ground state after a landing and to a fall otherwise. The test is
    // repeated further down, so a broken load does not also take the normal ending.
    if (!IsCarrying(player)) {
        player.SetAnimationForWeapon("");
        player.RefreshAnimator();
        EndBrokenSwing(player);
    }
    JumpFallUpdate();
    if (IsCarrying(player) && AnimFinished()) EndSwing(player);
}

void PlayerObjectSwingInAir::OnExit() {
    PlayerStates::OnExit();
    // Leaving in mid-air must not leave the player hanging without gravity. On the ground the
    // setting is left alone.
    if (!Fighter().IsGrounded) Fighter().EntityPhysics.ApplyGravity = true;
}

void PlayerObjectBreakWeaponAtSwing::OnEnter() {
    PlayerStates::OnEnter();
    LockButtons();
}

void PlayerObjectBreakWeaponAtSwing::OnFixedUpdate() {
    if (AnimFinished()) Idle();
}

} // namespace TVX
