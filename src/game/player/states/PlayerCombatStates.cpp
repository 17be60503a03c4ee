/*
 * Runs a player's attacks and the reactions to being hit. An attack plays the fighter's current
 * move and ends through the move's breakout window or with its animation. Knockdown, blownback,
 * ground and held hits build on PlayerGetHit, which reads the victim reaction for animation,
 * facing, impulse and drag. The heavy ones then pass through lying and getting up, with a groggy
 * spell if the stun is forced. What an enter step overrides for a while, such as drag or gravity
 * scale, the matching exit step puts back, so a derived state has to call its base's enter and
 * exit.
 */
#include "game/player/states/PlayerCombatStates.h"

#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/input/RumbleDefs.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {
namespace {

constexpr float kLieTime = 0.25f;
constexpr float kQuickGetupSpeed = 1.5f;

// The member pointer lets each state name its own preset. Without a RumbleDefs instance nothing
// vibrates.
void Vibrate(const Player& player, Ref<RumbleAttachmentData> RumbleDefs::*preset) {
    if (const auto presets = RumbleDefs::FindInstance())
        Rumble::RumbleController(player.PlayerID(), (*presets).*preset);
}

// Also false while there is no effect manager, so callers may use Instance() without a check of
// their own once this returns true.
bool WearsGetUpFaster(const Player& player) {
    const auto effects = PlayerEquipEffectManager::Instance();
    return effects && effects->IsInEffect(player.PlayerCharacter(), EquipEffect::GetUpFaster);
}

} // namespace

// With no current move nothing is paid or played, but gravity and the end-of-animation flag are
// still set up.
void PlayerAttack::OnEnter() {
    Player& player = Fighter();
    if (const Ref<MoveDescription> move = player.CurrentMove()) {
        player.SubtractSpecial(static_cast<int>(move->SpecialCost));
        player.PlayAnimation(move->MoveName(), 0);
    }
    player.EntityPhysics.ApplyGravity = true;
    // Set again on each entry, because OnFixedUpdate uses it up.
    _delayAnimFinished = true;
}

// Input ends the attack early only while the move's breakout is open, and only the matching kind
// does: a jump press does nothing during a Direction breakout.
void PlayerAttack::OnUpdate() {
    Player& player = Fighter();
    const CombatInput& input = *player.CombatInput;
    switch (player.NavigationBreakout.GeBreakoutType()) {
        case NavigationBreakout::BreakoutType::Jump:
            if (input.Jump) ChangeState<PlayerJump>();
            break;
        case NavigationBreakout::BreakoutType::Direction:
            if (input.HasDirectionalInput()) ChangeState<PlayerWalk>();
            break;
        case NavigationBreakout::BreakoutType::None: break;
    }
}

void PlayerAttack::OnFixedUpdate() {
    Player& player = Fighter();
    const Ref<MoveDescription> move = player.CurrentMove();
    // A move without the standard ending never leaves from here; something else has to end it.
    if (!AnimFinished() || !move || !move->_UseStandardEndOfAnimation) return;
    // The first finished report only clears the flag. If the animation reads as finished on fixed
    // steps 10 and 11, the attack ends on step 11.
    if (std::exchange(_delayAnimFinished, false)) return;
    LandOrFall();
}

// The base enter comes first, so the move is already paid for and playing when the air settings
// are applied.
void PlayerJumpAttack::OnEnter() {
    PlayerAttack::OnEnter();
    Player& player = Fighter();
    player.AirAttack();
    // Null when the current move is not a jump move; OnUpdate then takes the plain fall at the end
    // of the animation.
    _jumpMoveDescription = player.CurrentMove().As<JumpMoveDescription>();
    if (_jumpMoveDescription) {
        if (_jumpMoveDescription->AirControl_ZeroVelocity) player.ResetAirControlLockedVelocity();
        if (_jumpMoveDescription->AllowAirControl) player.EnableAirControl(false, true);
    }
    player.CanAirAttack = true;
}

// Handles the end of the animation by the jump move's own flags, then keeps the fall going:
// gravity, fall update and wall check run on frames that get past the early return.
void PlayerJumpAttack::OnUpdate() {
    Player& player = Fighter();
    if (AnimFinished()) {
        if (_jumpMoveDescription) {
            // This return also skips the gravity, fall and wall steps below.
            if (!_jumpMoveDescription->_UseStandardEndOfAnimation) return;
            if (!_jumpMoveDescription->HoldLastAttackFrame && player.CurrentAnimName != Anim("Fall"))
                player.PlayAnimation(Anim("Fall"));
            if (_jumpMoveDescription->ToFallStateAfterAnimation) Fall();
            if (_jumpMoveDescription->ToIdleStateAfterAnimation) ChangeState<PlayerIdle>();
        } else if (!std::exchange(_delayAnimFinished, false)) {
            // The flag is shared with the inherited OnFixedUpdate, which may already have used up
            // the first report.
            Fall();
        }
    }
    // Gravity is left alone while a hit pause lasts and is switched back on in the first frame
    // after it.
    if (!player.PauseOnHit.IsPaused() && !player.EntityPhysics.ApplyGravity) player.EntityPhysics.ApplyGravity = true;
    if (!_jumpMoveDescription || _jumpMoveDescription->UseJumpFallUpdate) JumpFallUpdate();
    player.CheckForHitWallWhileInAirLock_JumpFall();
}

void PlayerJumpAttack::OnExit() {
    PlayerAttack::OnExit();
    Fighter().CanAirAttack = false;
}

// Shared entry of the hit reactions. Derived states call it first and then add their own flags,
// gravity or rumble on top.
void PlayerGetHit::OnEnter() {
    Player& player = Fighter();
    VictimReaction& reaction = player.VictimReaction;
    player.SetCurrentMove(nullptr);

    _reactionType = reaction.GetReactionType(false);
    _reactionDescription = player.GetReactionDescription(_reactionType);
    // The reaction may have no description or no animation; the player then keeps the animation
    // already playing.
    if (_reactionDescription && _reactionDescription->Animation)
        player.PlayAnimation(_reactionDescription->Animation->Name(), 0);
    if (reaction.ForcedFacing()) reaction.FaceAttacker(reaction.FlippedForcedFacing());
    // A victim that is carried along with its attacker gets no push of its own.
    if (!reaction.ShouldMoveWithAttacker()) reaction.ApplyImpulse();

    // Saved before the override below, since OnExit writes this value back whether or not the drag
    // was changed.
    _oldHorizontalDrag = player.EntityPhysics.HorizontalDrag();
    const float drag = reaction.HorizontalDrag();
    // kKeepOwnDrag is a marker value, not a drag. The comparison allows for float error, and a
    // match leaves the player's own drag in place.
    if (std::abs(drag - AttackReaction::kKeepOwnDrag) > CombatEntity::kFloatEpislon)
        player.EntityPhysics.SetHorizontalDrag(drag);

    player.EntityPhysics.ApplyGravity = true;
    player.IsGettingHit = true;
    player.PauseOnHit.UnPause();
    player.DisableAirControl();
    player.DropPickupObject();
    player.SetAnimationForWeapon("");
    LockButtons();
    Vibrate(player, &RumbleDefs::PlayerGethit);
}

void PlayerGetHit::OnFixedUpdate() {
    if (!AnimFinished()) return;
    // A slam ends on the ground, so it goes on to lying; the other reactions stand or fall
    // depending on where the player is.
    if (_reactionType == ReactionType::Slammed) {
        ChangeState<PlayerLie>();
    } else {
        LandOrFall();
    }
}

void PlayerGetHit::OnExit() {
    PlayerStates::OnExit();
    Fighter().EntityPhysics.SetHorizontalDrag(_oldHorizontalDrag);
    Fighter().IsGettingHit = false;
}

void PlayerKnockdown::OnEnter() {
    PlayerGetHit::OnEnter();
    Player& player = Fighter();
    // Has to be read before the next line replaces it, because both the faster descent and OnExit
    // work from it.
    _oldGravityScale = player.EntityPhysics.GravityScale();
    player.EntityPhysics.SetGravityScale(player.VictimReaction.GravityScale());
    // OnFixedUpdate takes a grounded player as landed. Left true from standing, it could end the
    // knockdown before the flight began.
    player.IsGrounded = false;
    player.Puppet.Break(false);
    player.InKnockdown = true;
    player.DropPickupObject();
    LockButtons();
    Vibrate(player, &RumbleDefs::PlayerKnockdown);
}

void PlayerKnockdown::OnFixedUpdate() {
    Player& player = Fighter();
    player.CheckForWallBounce();
    player.Facing.CheckForSignCorrection();
    // Landing and the change of gravity count only from the top of the arc on, so ground contact
    // on the way up is ignored.
    if (player.EntityPhysics.Velocity.y > 0) return;
    // The scale is worked out from the saved one, so repeating this each step does not compound:
    // with a saved scale of 1 and a reaction scale of 0.6, it becomes 2 and stays 2. A reaction
    // that kept the player's own scale falls at that scale.
    if (!player.IsGrounded) {
        // The way down is faster than the way up.
        if (player.EntityPhysics.GravityScale() != _oldGravityScale)
            player.EntityPhysics.SetGravityScale(2 * _oldGravityScale);
    } else {
        player.PlaySound(player.KnockdownLandSfx);
        ChangeState<PlayerKnockdownBounce>();
    }
}

void PlayerKnockdown::OnExit() {
    PlayerGetHit::OnExit();
    Fighter().EntityPhysics.SetGravityScale(_oldGravityScale);
    Fighter().InKnockdown = false;
}

void PlayerKnockdownBounce::OnEnter() {
    PlayerStates::OnEnter();
    LockButtons();
    Vibrate(Fighter(), &RumbleDefs::PlayerGroundhit);
}

void PlayerKnockdownBounce::OnFixedUpdate() {
    if (AnimFinished()) ChangeState<PlayerLie>();
}

void PlayerBlownback::OnEnter() {
    PlayerGetHit::OnEnter();
    Fighter().Puppet.Break(false);
    Fighter().DropPickupObject();
    LockButtons();
}

// Unlike a knockdown, this ends with its animation and does not wait for the ground.
void PlayerBlownback::OnFixedUpdate() {
    Fighter().CheckForWallBounce();
    if (AnimFinished()) ChangeState<PlayerLie>();
}

void PlayerGroundhit::OnEnter() {
    PlayerGetHit::OnEnter();
    Fighter().SetIsLying(true);
    Fighter().GroundReactionTracker.Hit();
    LockButtons();
}

void PlayerGroundhit::OnFixedUpdate() {
    if (!AnimFinished()) return;
    // The tracker was told of this hit on enter, so the current hit already counts here.
    if (Fighter().GroundReactionTracker.IsReadyToGetup()) {
        ChangeState<PlayerGetup>();
    } else {
        ChangeState<PlayerLie>();
    }
}

void PlayerGroundhit::OnExit() {
    PlayerGetHit::OnExit();
    Player& player = Fighter();
    // If PlayerLie comes next, its own enter sets the flag again.
    player.SetIsLying(false);
    // Getting up from lying keeps the count; a ground hit that cuts this one short starts it over.
    if (!player.Fsm->IsNextState<PlayerLie>()) player.GroundReactionTracker.ResetCount();
}

void PlayerLie::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    _lieTimer = kLieTime;
    // The effect's value is a fraction of the lie time: 0.5 leaves 0.125 seconds, and 0 lets the
    // player up on the first fixed step.
    if (WearsGetUpFaster(player))
        _lieTimer = PlayerEquipEffectManager::Instance()->_FrillyBottomEffect_PercentageOfPlayerLieTimeDown * kLieTime;
    player.SetIsLying(true);
    LockButtons();
}

void PlayerLie::OnFixedUpdate() {
    _lieTimer -= Time::FixedDeltaTime();
    if (_lieTimer <= 0) ChangeState<PlayerGetup>();
}

void PlayerLie::OnExit() {
    PlayerStates::OnExit();
    Fighter().SetIsLying(false);
}

void PlayerGetup::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    LockButtons();
    // The faster animation is only for a fraction of exactly 0; with any other value the effect
    // shortens just the lie.
    if (WearsGetUpFaster(player) &&
        PlayerEquipEffectManager::Instance()->_FrillyBottomEffect_PercentageOfPlayerLieTimeDown == 0)
        player.GetAnimator()->SetSpeed(kQuickGetupSpeed);
    player.VictimReaction.ClearHitID();
}

void PlayerGetup::OnFixedUpdate() {
    if (!AnimFinished()) return;
    // A forced stun holds over the whole fall and takes effect only once the player is up.
    if (Fighter().Stun.IsForced()) {
        ChangeState<PlayerGroggy>();
    } else {
        SetOnGroundNextState();
    }
}

void PlayerGetup::OnExit() {
    PlayerStates::OnExit();
    Player& player = Fighter();
    // A player bound for the groggy state gets no invincible time here.
    if (!player.Stun.IsForced()) {
        if (!Player::IsBeatenBossListed()) player.StartInvincible();
        // PlayerWallHitIntro clears this flag; getting up allows the wall bounce again.
        player._CanWallBounce = true;
        player.GetAnimator()->SetSpeed(1);
        player._HasBeenHitByKnockDownDomino = false;
    }
}

void PlayerGroggy::OnEnter() {
    PlayerStates::OnEnter();
    Fighter().IsGroggy = true;
    Fighter().Stun.SetStunned();
    LockButtons();
}

// The state has no timer of its own: it follows the stun and ends when that wears off.
void PlayerGroggy::OnUpdate() {
    if (!Fighter().Stun.Stunned()) Idle();
}

void PlayerGroggy::OnExit() {
    PlayerStates::OnExit();
    Fighter().IsGroggy = false;
    // Also runs when a hit or grab cuts the state short, so no stun is left over.
    Fighter().Stun.Reset();
}

void PlayerHeldhit::OnEnter() {
    PlayerGetHit::OnEnter();
    LockButtons();
}

// The hold goes on after the hit, so the player returns to the held idle and not to standing.
void PlayerHeldhit::OnFixedUpdate() {
    if (AnimFinished()) ChangeState<PlayerSlaveIdle>();
}

void PlayerHeldhit::OnExit() {
    PlayerGetHit::OnExit();
    BodyStates::EndHoldOnLeaving(Fighter());
}

void PlayerWallHitIntro::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    player._CanWallBounce = false;
    // No gravity and no vertical speed keep the player at the height of impact while the animation
    // plays. This state does not switch gravity back on; PlayerGetHit does so when it is entered.
    player.EntityPhysics.ApplyGravity = false;
    player.EntityPhysics.SetVelocityY(0);
    player.DisableAirControl();
    if (player.IsCarryingHeavyPickupObject()) player.DropPickupObject();
    LockButtons();
    bDone = false;
    player.PlayWallHitVFX();
    Vibrate(player, &RumbleDefs::PlayerWallhit);
}

void PlayerWallHitIntro::OnFixedUpdate() {
    // The animation may still read as finished on later steps, so bDone keeps the wall knockdown
    // to one per entry.
    if (bDone || !AnimFinished()) return;
    bDone = true;
    Fighter().DoWallKnockdown(true);
}

void PlayerBattleStart::OnEnter() {
    Fighter().PlayAnimation(Anim("BattleStart"), 0);
}

} // namespace TVX
