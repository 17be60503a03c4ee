/*
 * Runs an enemy through being hit, launched, floored, stunned, guarding and getting up again. A
 * flinch ends in a ground state, a fall or a counterattack; a launch goes through the bounce
 * towards lying, and from there to getting up. The launched, flung and lying-hit states build on
 * EnemyGetHit, whose OnEnter saves physics values that its OnExit puts back, so an override must
 * keep both calls. Flags on the shared enemy object, such as IsBlocking or _CanWallBounce, carry
 * facts from one state to another.
 */
#include "game/enemies/states/EnemyReactionStates.h"

#include "engine/animation/AnimationClip.h"
#include "engine/base/Random.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/core/input/RumbleDefs.h"
#include "game/enemies/ai/AISetting.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr int kRetaliationPriority = 999;
/// The downward pull that a knocked-down body falls back on, whatever the hit asked for.
constexpr Vec3 kNormalGravity{0, -9.8f, 0};
/// A descending knocked-down body falls this many times faster than its own scale.
constexpr float kFasterDrop = 2;

Ref<Player> AttackingPlayer(const EnemyEnitity& enemy) {
    const SharedDamageInfo& info = enemy.VictimReaction.GetAttackDamageInfo();
    return info ? info->Attacker.As<Player>() : nullptr;
}

void Retaliate(EnemyEnitity& enemy, const Ref<MoveDescription>& move) {
    enemy.SetCurrentMove(move);
    enemy.ChangeState<EnemyAttack>(kRetaliationPriority);
}

} // namespace

// Also the first step of the launched, flung and lying-hit reactions. The animation comes from the
// reaction description, not from EnemyStates::OnEnter; a missing description is only logged, and
// the physics, flags and pad lock still apply.
void EnemyGetHit::OnEnter() {
    EnemyEnitity& enemy = Self();
    enemy.SetCurrentMove(nullptr);
    _reactionType = enemy.VictimReaction.GetReactionType(false);
    _reactionDescription = enemy.GetReactionDescription(_reactionType);
    if (!_reactionDescription || !_reactionDescription->Animation) {
        Log::Warning(
            "Missing Enemy,reactionDescription, or animation. possible that this is a NPC which doesn't use it");
    } else {
        enemy.PlayAnimation(_reactionDescription->Animation->Name(), 0);
    }
    if (enemy.VictimReaction.ForcedFacing())
        enemy.VictimReaction.FaceAttacker(enemy.VictimReaction.FlippedForcedFacing());
    if (AlignHorizontal()) AlignWithPlayerHorizontally();
    if (VictimReactionApplyImpulse() && !enemy.VictimReaction.ShouldMoveWithAttacker())
        enemy.VictimReaction.ApplyImpulse();
    // Comes after the impulse because PushBehindPlayer reads the depth speed and gives way to one
    // the hit has already set.
    if (AlignDepthical()) PushBehindPlayer();

    // Saved before the hit's drag replaces it, since OnExit writes this value back. kKeepOwnDrag
    // is a marker, not a drag: when the reaction returns it, within the float tolerance, the
    // enemy's own drag stays.
    _oldHorizontalDrag = enemy.EntityPhysics.HorizontalDrag();
    const float drag = enemy.VictimReaction.HorizontalDrag();
    if (std::abs(drag - AttackReaction::kKeepOwnDrag) > CombatEntity::kFloatEpislon) {
        enemy.EntityPhysics.SetHorizontalDrag(drag);
    }
    enemy.EntityPhysics.ApplyGravity = true;
    enemy.IsGettingHit = true;
    enemy.PauseOnHit.UnPause();
    LockPad();
    enemy.SetAnimationForWeapon("");
    enemy.CanBeBeggingAt15PercentBelowHealth();

    bRetaliate = false;
    // An enemy about to strike back has mCannotGetHit raised for its flinch. The move found here
    // is not stored; OnFixedUpdate asks for it again when the animation ends.
    if (enemy.CanRetaliate() && IsPlainGetHit() && enemy.RetaliationMove()) {
        bRetaliate = true;
        bCannotGetHitRetaliateLastSetting = enemy.mCannotGetHit;
        enemy.mCannotGetHit = true;
    }
    RumblePlayerController(RumbleDefs::instance()->EnemyGethit);
}

bool EnemyGetHit::IsPlainGetHit() const {
    return Self().Fsm->IsStateType<EnemyGetHit>(this);
}

void EnemyGetHit::AlignWithPlayerHorizontally() const {
    EnemyEnitity& enemy = Self();
    const Ref<Player> attacker = AttackingPlayer(enemy);
    if (!attacker || std::abs(attacker->Position().x - enemy.Position().x) >= 1) return;
    const auto facing = static_cast<float>(attacker->Facing.FacingSign());
    const float push = (1 - std::abs(attacker->Position().x + facing - enemy.Position().x)) * 10 * facing;
    enemy.EntityPhysics.SetVelocityX(push);
    enemy.EntityPhysics.MaxSpeedX = std::abs(push);
}

void EnemyGetHit::PushBehindPlayer() const {
    EnemyEnitity& enemy = Self();
    const Ref<Player> attacker = AttackingPlayer(enemy);
    // Only an enemy at a smaller z than the attacker is moved, towards greater z. A gap of 0.1
    // gives a speed of 5, which alone would close it in 0.02 seconds.
    if (!attacker || enemy.Position().z >= attacker->Position().z) return;
    if (std::abs(enemy.EntityPhysics.Velocity.z) >= 0.01f) return;
    const float snap = (attacker->Position().z - enemy.Position().z) * 50;
    enemy.EntityPhysics.SetVelocityZ(snap);
    enemy.EntityPhysics.MaxSpeedZ = std::abs(snap);
}

void EnemyGetHit::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    if (!IsAnimFinished()) return;
    if (_reactionType == ReactionType::Slammed) return enemy.ChangeToLieState();
    if (!enemy.IsGrounded) return ChangeState<EnemyFall>();
    // The ordinary choice is made first because IsNextState reads it. A counterattack replaces
    // only a choice of walking or standing; whatever else was chosen stands.
    SetOnGroundNextState();
    if (!IsPlainGetHit() || !(IsNextState<EnemyWalk>() || IsNextState<EnemyIdle>())) return;
    if (!enemy.CanRetaliate()) return;
    if (const Ref<MoveDescription> move = enemy.RetaliationMove()) Retaliate(enemy, move);
}

void EnemyGetHit::OnExit() {
    EnemyStates::OnExit();
    EnemyEnitity& enemy = Self();
    enemy.EntityPhysics.SetHorizontalDrag(_oldHorizontalDrag);
    enemy.IsGettingHit = false;
    // Put back only if OnEnter raised the flag; otherwise the saved value does not belong to this
    // flinch and could overwrite a live setting.
    if (bRetaliate) enemy.mCannotGetHit = bCannotGetHitRetaliateLastSetting;
}

void EnemyKnockdown::OnEnter() {
    EnemyGetHit::OnEnter();
    EnemyEnitity& enemy = Self();
    _oldGravityScale = enemy.EntityPhysics.GravityScale();
    enemy.EntityPhysics.SetGravityScale(enemy.VictimReaction.GravityScale());
    // Cleared by hand so that the first steps of the launch are not taken for a landing:
    // OnFixedUpdate starts the bounce once the body is grounded and no longer rising.
    enemy.IsGrounded = false;
    enemy.Puppet.Break(false);
    enemy.InKnockdown = true;
    LockPad();
}

void EnemyKnockdown::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    EntityPhysics& physics = enemy.EntityPhysics;
    enemy.CheckForWallBounce();
    // With a scale of 0, gravity switched off or a pull that is not downward, the body could hang
    // in the air and this state would not end, so a working pull is forced.
    if (physics.GravityScale() <= 0 || !physics.ApplyGravity || physics.Gravity.y >= 0) {
        physics.ApplyGravity = true;
        physics.SetGravityScale(1);
        physics.Gravity = kNormalGravity;
    }
    enemy.Facing.CheckForSignCorrection();
    if (physics.Velocity.y > 0) return;
    if (!enemy.IsGrounded) {
        // Applies once the body stops rising, and only where the scale differs from its own. With
        // an own scale of 1 and a hit scale of 0.5 it rises at 0.5 and drops at 2; later steps
        // write the same 2.
        if (physics.GravityScale() != _oldGravityScale) physics.SetGravityScale(_oldGravityScale * kFasterDrop);
        return;
    }
    ChangeState<EnemyKnockdownBounce>();
}

void EnemyKnockdown::OnExit() {
    EnemyGetHit::OnExit();
    Self().EntityPhysics.SetGravityScale(_oldGravityScale);
    Self().InKnockdown = false;
}

void EnemyBlownback::OnEnter() {
    EnemyGetHit::OnEnter();
    Self().Puppet.Break(false);
    LockPad();
    RumblePlayerController(RumbleDefs::instance()->EnemyBlownback);
}

void EnemyBlownback::OnFixedUpdate() {
    Self().CheckForWallBounce();
    if (IsAnimFinished()) Self().ChangeToLieState();
}

void EnemyGroundhit::OnEnter() {
    EnemyGetHit::OnEnter();
    EnemyEnitity& enemy = Self();
    enemy.SetIsLying(true);
    enemy.GroundReactionTracker.Hit();
    LockPad();
}

void EnemyGroundhit::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    if (!IsAnimFinished()) return;
    if (enemy.GroundReactionTracker.IsReadyToGetup() && !enemy.CanDie()) {
        if (!enemy._Debug_DoNotGetUp) ChangeState<EnemyGetup>();
        return;
    }
    enemy.ChangeToLieState();
}

void EnemyGroundhit::OnExit() {
    EnemyGetHit::OnExit();
    EnemyEnitity& enemy = Self();
    enemy.SetIsLying(false);
    // The count lives on through lying and further ground hits, so that blows to one floored body
    // add up; leaving for another state starts it afresh.
    if (!IsNextState<EnemyLie>() && !IsNextState<EnemyGroundhit>()) enemy.GroundReactionTracker.ResetCount();
}

void EnemyKnockdownBounce::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    LockPad();
    if (!enemy.IsBoss()) enemy.GetUpIfLieDown(true);
    if (std::exchange(enemy._ScreenShakeOnBlownbackBounce, false)) {
        enemy._ANIMATION_Screenshake_Default();
    }
}

void EnemyKnockdownBounce::OnFixedUpdate() {
    if (IsAnimFinished()) Self().ChangeToLieState();
}

void EnemyLie::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    enemy.EnableWeaponEnemybodyController(true);
    _lieTimer = enemy._LieDownTime;
    enemy.SetIsLying(true);
    _DebugIsNormalEnemy = !enemy.IsBoss();
    if (_DebugIsNormalEnemy) enemy.GetUpIfLieDown(false);
    _Debug_LieTimer = 0;
    LockPad();
}

void EnemyLie::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    if (enemy._Debug_DoNotGetUp) return;
    // A beaten enemy that does not blink out stays down for good.
    if (_DebugIsNormalEnemy && enemy.HasDeathRun() && !enemy.IsRecruitAssistEntity()) return;
    // The clock advances only on steps that pass the checks above, so time under the debug flag
    // does not count. At a fixed step of 0.02 seconds, 1.25 is reached on step 63.
    if (_DebugIsNormalEnemy) {
        _Debug_LieTimer += Time::FixedDeltaTime();
        if (_Debug_LieTimer >= _Debug_LieTimerUpCounter) ChangeState<EnemyGetup>();
        return;
    }
    _lieTimer -= Time::FixedDeltaTime();
    if (_lieTimer <= 0) ChangeState<EnemyGetup>();
}

void EnemyLie::OnExit() {
    EnemyStates::OnExit();
    Self().SetIsLying(false);
    Self().EnableWeaponEnemybodyController(false);
}

void EnemyLie_DeadBlinkOut::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    _blinkRateConter = enemy._DefeatedBlinkRate;
    nBlinkOffCount = enemy._DeafeatedBlinkCount;
    enemy.SpawnItems();
    enemy.ShowExpEarn();
    bActive = true;
    enemy.EnableWeaponEnemybodyController(false);
}

void EnemyLie_DeadBlinkOut::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    _blinkRateConter -= Time::FixedDeltaTime();
    if (_blinkRateConter > 0) return;
    for (const Ref<SpriteComponent>& sprite : enemy.mSprites) {
        if (!sprite) continue;
        // Each sprite that goes dark takes one off the count. With a count of 3, one visible
        // sprite reaches 0 on the fifth flip, three visible sprites on the first.
        if (sprite->color.a == 1) {
            sprite->color.a = 0;
            --nBlinkOffCount;
        } else {
            sprite->color.a = 1;
        }
    }
    if (nBlinkOffCount <= 0 && std::exchange(bActive, false)) enemy.DeleteThisPlayer(true);
    // Adding instead of assigning carries the overshoot on: at a rate of 0.1, a timer at -0.01
    // becomes 0.09, which keeps the blink even.
    _blinkRateConter += enemy._DefeatedBlinkRate;
}

void EnemyGetup::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    LockPad();
    const float roll = Random.Range(0.0f, 100.0f);
    // A setting of 30 passes for rolls below 30, about 30 times in 100; 0 never passes, and an
    // enemy without AI settings gets no attack. The result holds until OnExit clears it.
    enemy._CanDoGetupAttack = enemy._AISetting && roll < enemy._AISetting->PercentageOfGetupAttack;
    enemy.VictimReaction.ClearHitID();
}

void EnemyGetup::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    if (!IsAnimFinished()) return;
    if (enemy.IsRecruitAssistEntity()) return ChangeState<EnemyRecruitJumpOffScreen>();
    if (StunAndBeggingPreamble()) return;
    SetOnGroundNextState();
    enemy.FinishGetup();
}

void EnemyGetup::OnExit() {
    EnemyStates::OnExit();
    EnemyEnitity& enemy = Self();
    enemy.SetCanBeUseAsWeapon(true);
    // Undoes the switch-off in EnemyWallHitIntro. Being in OnExit, it also happens when getting up
    // is cut short.
    enemy._CanWallBounce = true;
    enemy._HasBeenHitByKnockDownDomino = false;
    enemy._CanDoGetupAttack = false;
}

void EnemyBlock::OnEnter() {
    EnemyStates::OnEnter();
    Self().IsBlocking = true;
    Self().antiInfinite.Reset();
}

void EnemyBlock::OnFixedUpdate() {
    if (!Self().CombatInput->Block) SetOnGroundNextState();
}

void EnemyBlock::OnExit() {
    EnemyStates::OnExit();
    Self().IsBlocking = false;
}

void EnemyBlockedHit::OnEnter() {
    EnemyStates::OnEnter();
    Self().IsBlocking = true;
}

void EnemyBlockedHit::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    if (!IsAnimFinished()) return;
    if (enemy.antiInfinite._BlockRetaliate) {
        if (const Ref<MoveDescription> move = enemy.RetaliationMove()) return Retaliate(enemy, move);
    }
    if (enemy.CombatInput->Block) return ChangeState<EnemyBlock>();
    ChangeState<EnemyIdle>();
}

void EnemyBlockedHit::OnExit() {
    EnemyStates::OnExit();
    EnemyEnitity& enemy = Self();
    // Both block states raise the guard again as they begin; an idle enemy must not keep it.
    enemy.IsBlocking = false;
    enemy.antiInfinite.Reset();
    if (IsNextState<EnemyAttack>()) enemy.antiInfinite.TurnOffBlockRetaliation();
}

void EnemyBlockPushedByPlayer::OnEnter() {
    EnemyStates::OnEnter();
    if (Self().IsCarryingPickupObject()) Self().ThrowPickup(true);
    LockPad();
}

void EnemyBlockPushedByPlayer::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    enemy.CheckFall();
    if (!IsAnimFinished()) return;
    if (enemy.IsGrounded) return SetOnGroundNextState();
    ChangeState<EnemyFall>();
}

void EnemyGroggy::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    enemy.IsGroggy = true;
    enemy.EnterGroggy();
    enemy.antiInfinite.Reset();
    enemy.Stun.SetStunned();
    LockPad();
}

void EnemyGroggy::OnUpdate() {
    EnemyEnitity& enemy = Self();
    // Begging is tested before the end of the stun, so it wins when both hold in the same frame.
    // _Groggy_DoNotGoToBeg bars it for this spell only, as OnExit clears the flag.
    if (!enemy._Groggy_DoNotGoToBeg && CanGoToBeggingState()) {
        ChangeState<EnemyBegging>();
        enemy.EnterBegging();
        return;
    }
    if (!enemy.Stun.Stunned()) ChangeState<EnemyIdle>();
}

void EnemyGroggy::OnExit() {
    EnemyStates::OnExit();
    EnemyEnitity& enemy = Self();
    enemy.IsGroggy = false;
    enemy._Groggy_DoNotGoToBeg = false;
    enemy.Stun.Reset();
}

void EnemyWallHitIntro::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    enemy._CanWallBounce = false;
    // Holds the body at the height of impact while the animation plays. The state does not itself
    // turn gravity on again; a following hit reaction does so in EnemyGetHit::OnEnter.
    enemy.EntityPhysics.ApplyGravity = false;
    enemy.EntityPhysics.SetVelocityY(0);
    enemy.DisableAirControl();
    if (enemy.IsCarryingHeavyPickupObject()) enemy.DropPickupObject();
    LockPad();
    bDone = false;
    enemy.PlayWallHitVFX();
}

void EnemyWallHitIntro::OnFixedUpdate() {
    // The exchange is reached only once the animation has finished, so the first such step sets
    // bDone and starts the knockdown, and further steps return.
    if (!IsAnimFinished() || std::exchange(bDone, true)) return;
    Self().DoWallKnockdown(true);
}

} // namespace TVX
