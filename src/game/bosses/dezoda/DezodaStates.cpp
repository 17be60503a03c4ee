/*
 * Runs a boss's charge, her leap and drop, her roar and the time she spends lying. A state sets
 * itself up in OnEnter, then polls the end of its clip or a countdown and changes to the next
 * state or hands back to the boss through an End call. Values that outlive a state, such as the
 * lie countdown, the attempts left and the charge direction, are kept on the boss, so they must be
 * set before the state that reads them. Whatever a state borrows, such as drag, speed, gravity or
 * colliders, goes back in OnExit, which also covers an early way out.
 */
#include "game/bosses/dezoda/DezodaStates.h"

#include "engine/animation/Animator.h"
#include "game/bosses/dezoda/DezodaEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/input/RumbleDefs.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/entity/Helper_Level.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

// Given to ChangeState for the two changes that start or abandon a charge: the opening taunt into
// the start, and the run into a taunt when nobody is left to chase.
constexpr int kScriptedMovePriority = 100;
// Multiplies her saved gravity scale once she starts to fall from the pillar, so a saved scale of
// 1 becomes 2.
constexpr float kPillarBounceGravity = 2;
constexpr float kMaxSpeedXAfterGlide = 2;
constexpr float kMaxSpeedZAfterGlide = 1;
/// The hall's floor, where her meteor may land: deep at the front, narrower at the back.
constexpr Vec2 kArenaDepth{-4.5f, 0};
// Both widths are measured from x = 0 to one side: the front spans -12.5 to 12.5, the back -7.5 to
// 7.5.
constexpr float kArenaHalfWidthFront = 12.5f;
constexpr float kArenaHalfWidthBack = 7.5f;
constexpr Color kWhite{1, 1, 1, 1};

// White stands in for a fighter without a sprite, so the roar can store and write back a colour
// without checking for one.
Color SpriteColour(const CombatEntity& fighter) {
    return fighter.CharacterSprite ? fighter.CharacterSprite->color : kWhite;
}

void SetSpriteColour(const CombatEntity& fighter, Color colour) {
    if (fighter.CharacterSprite) fighter.CharacterSprite->color = colour;
}

// Points the camera at the players again and then unlocks their controls. Without a registry the
// controls are skipped, but the camera still goes back.
void GiveControlsBack(DezodaEntity& boss) {
    boss.CameraControl_SetWhoToFollow_base(BossBaseEntity::CameraFollowingBase::Players);
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        registry->EnableControlsOnAllPlayers(true);
}

/// Restarts the lying clip, which may be the one that is already playing.
void RestartLie(DezodaEntity& boss) {
    // Both lying states call this before their base OnEnter, so the idle clip is in place by the
    // time their own entry clip is asked for.
    if (const Ref<Animator> animator = boss.GetAnimator()) animator->Play("DezodaIdle", 0);
}

} // namespace

// Hits on the floor and during the charge

void DezodaHitState::SetUpHit(bool resetAntiInfinite) {
    // Stands in for the base OnEnter in both hit states, whose EnterAnim is empty, so the clip is
    // played from here. TearDownHit must follow, or the drag and the IsGettingHit flag stay as the
    // hit left them.
    DezodaEntity& boss = Boss();
    if (resetAntiInfinite) boss.antiInfinite.Reset();
    boss.PlayAnimation(boss.ClassName + "GroundHit", 0);
    TVX::VictimReaction& reaction = boss.VictimReaction;
    if (reaction.ForcedFacing()) reaction.FaceAttacker(reaction.FlippedForcedFacing());
    if (!reaction.ShouldMoveWithAttacker()) reaction.ApplyImpulse();
    // Saved before the reaction can replace it, and restored by TearDownHit even if the reaction
    // left it alone.
    _savedDrag = boss.EntityPhysics.HorizontalDrag();
    const float drag = reaction.HorizontalDrag();
    // kKeepOwnDrag is a marker for "leave her drag alone", compared with a tolerance relative to
    // the reaction's drag. A reaction drag of 5 has to differ from the marker by more than
    // 0.000005 to be applied.
    if (std::abs(drag - AttackReaction::kKeepOwnDrag) > std::abs(drag) * 1e-6f)
        boss.EntityPhysics.SetHorizontalDrag(drag);
    boss.EntityPhysics.ApplyGravity = true;
    boss.IsGettingHit = true;
    boss.PauseOnHit.UnPause();
}

void DezodaHitState::TearDownHit() {
    DezodaEntity& boss = Boss();
    boss.EntityPhysics.SetHorizontalDrag(_savedDrag);
    boss.IsGettingHit = false;
}

// Records whether this state raised mCannotGetHit itself. If she has not lost too much, the record
// stays false and LiftGuard will not touch a flag that something else raised.
void DezodaHitState::GuardAfterTooMuch() {
    DezodaEntity& boss = Boss();
    _setCannotGetHit = false;
    if (!boss.Tackle_GetHitTooMuch()) return;
    boss.mCannotGetHit = true;
    _setCannotGetHit = true;
}

void DezodaHitState::LiftGuard() {
    // The exchange clears the record as it reads it, so a second call does nothing.
    if (std::exchange(_setCannotGetHit, false)) Boss().mCannotGetHit = false;
}

// The shoulder tackle

void Dezoda_ShoulderTackle_TauntAtStart::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<Dezoda_ShoulderTackle_Start>(kScriptedMovePriority);
}

void Dezoda_ShoulderTackle_Start::OnEnter() {
    DezodaNamedState::OnEnter();
    DezodaEntity& boss = Boss();
    boss.antiInfinite.Reset();
    // Zero means that no side has been chosen yet. With her at x = 5, a target at x = 3 gives -1;
    // a target level with her, or no target, gives 1. A direction that is already set is kept.
    if (boss.mnDirectionToChase_SholderTackle == 0) {
        const Ref<CombatEntity> target = boss.GetTarget();
        boss.mnDirectionToChase_SholderTackle = !target || target->Position().x >= boss.Position().x ? 1 : -1;
    }
    boss.Facing.SetFacingFromSign(boss.mnDirectionToChase_SholderTackle);
}

void Dezoda_ShoulderTackle_Start::OnUpdate() {
    if (IsAnimFinished()) ChangeState<Dezoda_ShoulderTackle_Running>();
}

void Dezoda_ShoulderTackle_Running::OnEnter() {
    DezodaNamedState::OnEnter();
    DezodaEntity& boss = Boss();
    boss.antiInfinite.Reset();
    // Tunings are copied at each entry, and Turning leads back here, so every turn restarts the
    // run with a full countdown and the direction then stored on the boss.
    fTargetBehindTime = boss._sholdertackle_fTargetBehindTime;
    fTargetBehindCountdown = fTargetBehindTime;
    _Timer_DoNotMoveZInital = boss._sholdertackle_DoNotMoveZInital;
    nDirection = boss.mnDirectionToChase_SholderTackle;
    boss.Facing.SetFacingFromSign(nDirection);
    boss.EnableGroundControl();
    // The run borrows WalkSpeed. The old value must be read before it is overwritten, because
    // OnExit restores from it.
    fOldSpeed = boss.WalkSpeed;
    boss.WalkSpeed = boss.RunSpeed;
    boss.Tackle_FindTarget();
    boss.PlaySpecialMoveVO(DezodaEntity::VO_meteor::tackle);
    // A cleared timer and no remembered player let her steer in depth from the first frame: the
    // first player found does not count as a change of target.
    _Timer_DoNotMoveZCountDown = 0;
    _PreviouseChasingPlayer = nullptr;
    _CurrentChasingPlayer = nullptr;
}

void Dezoda_ShoulderTackle_Running::OnUpdate() {
    DezodaEntity& boss = Boss();
    boss.Tackle_FindTarget();
    const Ref<Player> chased = boss.ChasedPlayer();
    // Swapping one player for another holds her depth for _Timer_DoNotMoveZInital seconds, so she
    // keeps a straight line for a moment instead of veering at once.
    if (chased != _CurrentChasingPlayer) {
        const bool hadOne = _CurrentChasingPlayer != nullptr;
        _PreviouseChasingPlayer = std::exchange(_CurrentChasingPlayer, chased);
        if (hadOne) _Timer_DoNotMoveZCountDown = _Timer_DoNotMoveZInital;
    }
    if (!chased) return ChangeState<Dezoda_Taunt>(kScriptedMovePriority);

    const float dx = chased->Position().x - boss.Position().x;
    int depth = 0;
    // Ahead means on the side she runs towards: running right from x = 2, a player at x = 5 is
    // ahead. A player at exactly her x counts as behind.
    if ((nDirection > 0 && dx > 0) || (nDirection < 0 && dx < 0)) {
        fTargetBehindCountdown = fTargetBehindTime;
        // Depth differences under fOffsetZChase are ignored so that she does not jitter. With
        // 0.25, a player 0.3 deeper gives 1 and one 0.1 deeper gives 0.
        const float dz = chased->Position().z - boss.Position().z;
        depth = dz >= fOffsetZChase ? 1 : dz <= -fOffsetZChase ? -1 : 0;
    } else {
        // She runs on past a player until this has run out, and any frame with the player ahead
        // again refills it. Only an unbroken spell behind her makes her turn.
        fTargetBehindCountdown -= Time::DeltaTime();
        if (fTargetBehindCountdown <= 0) return boss.Tackle_TurnAround(-boss.Facing.FacingSign());
    }
    _Timer_DoNotMoveZCountDown -= Time::DeltaTime();
    if (const Ref<EnemyInput> pad = Input()) pad->Move(nDirection, _Timer_DoNotMoveZCountDown > 0 ? 0 : depth);
}

// Without this restore the next charge would save the running speed as her old speed, and she
// would never walk again at her own pace.
void Dezoda_ShoulderTackle_Running::OnExit() {
    DezodaNamedState::OnExit();
    DezodaEntity& boss = Boss();
    boss.DisableGroundControl();
    boss.WalkSpeed = fOldSpeed;
}

void Dezoda_ShoulderTackle_Turning::OnUpdate() {
    if (IsAnimFinished()) ChangeState<Dezoda_ShoulderTackle_Running>();
}

// She is moved to the tagged position before the base OnEnter. The gravity scale is saved before
// the reaction's own replaces it for the way up.
void Dezoda_ShoulderTackle_CollideWithPillar::OnEnter() {
    DezodaEntity& boss = Boss();
    boss.SetToAnimTagPosition();
    DezodaState::OnEnter();
    _savedGravityScale = boss.EntityPhysics.GravityScale();
    boss.EntityPhysics.SetGravityScale(boss.VictimReaction.GravityScale());
    boss.Puppet.Break(false);
    if (const Ref<RumbleDefs> rumble = RumbleDefs::FindInstance())
        Rumble::RumbleAllControllers(rumble->DezodaPillarBreak);
}

void Dezoda_ShoulderTackle_CollideWithPillar::OnFixedUpdate() {
    DezodaEntity& boss = Boss();
    // She has to be moving upwards by the first tick. If she is grounded and not rising, the state
    // goes straight on to the bounce.
    if (boss.EntityPhysics.Velocity.y > 0) return;
    if (!IsGrounded()) {
        // The heavier fall applies only if the reaction changed her gravity. With 1 saved and 0.5
        // from the reaction, she rises at 0.5 and falls at 2; if both are 1, she falls at 1.
        if (boss.EntityPhysics.GravityScale() != _savedGravityScale)
            boss.EntityPhysics.SetGravityScale(kPillarBounceGravity * _savedGravityScale);
        return;
    }
    ChangeState<Dezoda_ShoulderTackle_CollideWithPillarBounce>();
}

void Dezoda_ShoulderTackle_CollideWithPillar::OnExit() {
    DezodaState::OnExit();
    Boss().EntityPhysics.SetGravityScale(_savedGravityScale);
    Boss().InKnockdown = false;
}

void Dezoda_ShoulderTackle_CollideWithPillarBounce::OnEnter() {
    DezodaState::OnEnter();
    Boss().antiInfinite.Reset();
}

void Dezoda_ShoulderTackle_CollideWithPillarBounce::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<Dezoda_ShoulderTackle_CollideWithPillarLie>();
}

void Dezoda_ShoulderTackle_CollideWithPillarLie::OnEnter() {
    // The clip restart comes first, then the base entry, then the lying marks. The guard comes
    // last and is judged afresh on each return from a hit.
    DezodaEntity& boss = Boss();
    RestartLie(boss);
    boss.antiInfinite.Reset();
    DezodaHitState::OnEnter();
    boss.SetStartLyingSpecial();
    GuardAfterTooMuch();
}

void Dezoda_ShoulderTackle_CollideWithPillarLie::OnFixedUpdate() {
    DezodaEntity& boss = Boss();
    // Counted on the boss in fixed steps, so the time left is not lost when this state object is
    // left. At a step of 0.02, 3 seconds take 150 ticks.
    boss.mfTackle_LieDownTime_Countdown -= Time::FixedDeltaTime();
    if (boss.mfTackle_LieDownTime_Countdown > 0) return;
    boss.SetEndLyingSpecial();
    ChangeState<Dezoda_ShoulderTackle_Getup>();
}

void Dezoda_ShoulderTackle_CollideWithPillarLie::OnExit() {
    DezodaHitState::OnExit();
    LiftGuard();
    // The lying clip marks her as lying; whatever comes next, she no longer is, or her brain would wait for good.
    Boss().SetIsLying(false);
}

void Dezoda_ShoulderTackle_Getup::OnFixedUpdate() {
    if (IsAnimFinished()) Boss().EndSholderTackle();
}

// The lie has usually ended the special lying already. Repeating it here means SetEndLyingSpecial
// must stand being called twice.
void Dezoda_ShoulderTackle_Getup::OnExit() {
    DezodaState::OnExit();
    Boss().SetEndLyingSpecial();
}

void Dezoda_ShoulderTackle_GetHit::OnEnter() {
    SetUpHit(true);
    GuardAfterTooMuch();
}

// A hit that sets off a phase change leaves the charge for her general lie; otherwise she drops
// back into the charge's own lie. That lie's countdown does not run during this clip.
void Dezoda_ShoulderTackle_GetHit::OnFixedUpdate() {
    if (!IsAnimFinished()) return;
    DezodaEntity& boss = Boss();
    if (boss.m_bChangingPhase()) return boss.ChangeToLieState();
    ChangeState<Dezoda_ShoulderTackle_CollideWithPillarLie>();
}

void Dezoda_ShoulderTackle_GetHit::OnExit() {
    DezodaHitState::OnExit();
    TearDownHit();
    LiftGuard();
}

// The meteor

void Dezoda_Meteor_JumpUpStart::OnEnter() {
    DezodaNamedState::OnEnter();
    DezodaEntity& boss = Boss();
    boss.antiInfinite.Reset();
    // Stays set through the whole sequence, repeats included, until the exit of Landing_Hit or
    // Landing_Missed_End.
    boss.mbMeteorAttack = true;
    boss.PlaySpecialMoveVO(DezodaEntity::VO_meteor::jump_up);
}

void Dezoda_Meteor_JumpUpStart::OnUpdate() {
    if (IsAnimFinished()) ChangeState<Dezoda_Meteor_JumpUpLoop>();
}

void Dezoda_Meteor_JumpUpLoop::OnEnter() {
    DezodaNamedState::OnEnter();
    DezodaEntity& boss = Boss();
    _start = boss.Position();
    _end = {_start.x, kJumpHeight, _start.z};
    _progress = 0;
    // Progress runs from 0 to 1, so the speed is turned into a share of the height per second. A
    // speed of 21.28 gives 2, a rise of half a second. A speed of zero or less falls back to 0.1,
    // ten seconds, so the rise still ends.
    _rate = boss.mfMeteor_JumpSpeed / kJumpHeight;
    if (_rate <= 0) _rate = 0.1f;
}

void Dezoda_Meteor_JumpUpLoop::OnUpdate() {
    _progress += _rate * Time::DeltaTime();
    Boss().PlaceBody(_start + (_end - _start) * std::clamp(_progress, 0.0f, 1.0f));
    if (_progress >= 1) ChangeState<Dezoda_Meteor_ChaseInAir>();
}

void Dezoda_Meteor_ChaseInAir::OnEnter() {
    DezodaNamedState::OnEnter();
    DezodaEntity& boss = Boss();
    fTimeInAir = 0;
    fJumpTime = boss.mfMeteor_AirTime;
    vec3_Position_Start = boss.Position();
    // The end starts out equal to the start, so with no living player she hovers in place for the
    // full time and falls where she rose.
    vec3_Position_End = vec3_Position_Start;
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (const Ref<Player> aim = players ? players->GetRandomAlivePlayer() : nullptr) {
        const Vec3 predicted =
            CombatEnitityMainManager::PredictPosition(aim, boss.mfMeteor_AimAhead_X, boss.mfMeteor_AimAhead_Z);
        const Vec3 landing =
            Helper_Level::ClampWithLevel(predicted, kArenaDepth, {-kArenaHalfWidthBack, kArenaHalfWidthBack, 0},
                                         {-kArenaHalfWidthFront, kArenaHalfWidthFront});
        vec3_Position_End = {landing.x, vec3_Position_Start.y, landing.z};
    }
    // fTimeInAir is a fraction of the glide, not seconds. An air time of 2 advances it by 0.5 a
    // second; zero or less makes the glide last one second and avoids a division by zero.
    fMovementSpeed = fJumpTime > 0 ? 1 / fJumpTime : 1;
    boss.SetColliders(false);
}

void Dezoda_Meteor_ChaseInAir::OnUpdate() {
    DezodaEntity& boss = Boss();
    fTimeInAir += fMovementSpeed * Time::DeltaTime();
    // The curve decides how far along the path she is, so she reaches the aimed point only if it
    // is at 1 when the fraction gets there. The clamp stops a curve that overshoots from carrying
    // her past it.
    const float k = std::clamp(boss.mAnimationCurve_AirMoving.Evaluate(fTimeInAir), 0.0f, 1.0f);
    boss.PlaceBody(vec3_Position_Start + (vec3_Position_End - vec3_Position_Start) * k);
    if (fTimeInAir >= 1) ChangeState<Dezoda_Meteor_Falling>();
}

void Dezoda_Meteor_ChaseInAir::OnExit() {
    DezodaNamedState::OnExit();
    DezodaEntity& boss = Boss();
    // Her colliders were off for the glide and must be back before the fall.
    boss.SetColliders(true);
    boss.EntityPhysics.MaxSpeedX = kMaxSpeedXAfterGlide;
    boss.EntityPhysics.MaxSpeedZ = kMaxSpeedZAfterGlide;
}

void Dezoda_Meteor_Falling::OnEnter() {
    DezodaNamedState::OnEnter();
    DezodaEntity& boss = Boss();
    // The tuning may have either sign; she falls both ways.
    _fallSpeed = -std::abs(boss.mfMeteor_FallSpeed);
    boss.PlaySpecialMoveVO(DezodaEntity::VO_meteor::falling);
}

void Dezoda_Meteor_Falling::OnUpdate() {
    DezodaEntity& boss = Boss();
    Vec3 at = boss.Position() + Vec3(0, _fallSpeed * Time::DeltaTime(), 0);
    // Either the floor flag or the height ends the fall, and both snap her to y = 0. From 0.3 at
    // 20 a second, a frame of 0.02 would put her at -0.1. Clearing the velocity keeps earlier
    // motion out of the landing.
    if (boss.mbMeteor_CollideWithFloor || at.y <= 0) {
        at.y = 0;
        boss.PlaceBody(at);
        boss.EntityPhysics.Velocity = Vec3();
        return ChangeState<Dezoda_Meteor_Landing>();
    }
    boss.PlaceBody(at);
}

void Dezoda_Meteor_Falling::OnExit() {
    DezodaNamedState::OnExit();
    Boss().antiInfinite.Reset();
}

void Dezoda_Meteor_Landing::OnEnter() {
    DezodaNamedState::OnEnter();
    Boss().antiInfinite.Reset();
}

void Dezoda_Meteor_Landing::OnUpdate() {
    if (!IsAnimFinished()) return;
    DezodaEntity& boss = Boss();
    // A hit is tested first and costs no attempt. With 3 attempts, the first two misses send her
    // up again and the third leaves her dazed.
    if (boss.mbMeteor_HitSomeoneWhileLanding) return ChangeState<Dezoda_Meteor_Landing_Hit>();
    if (--boss.mMetor_AttackAttemps <= 0) return ChangeState<Dezoda_Meteor_Landing_Missed>();
    boss.ForceMeteorAttack();
}

void Dezoda_Meteor_Landing_Hit::OnEnter() {
    DezodaNamedState::OnEnter();
    Boss().PlaySpecialMoveVO(DezodaEntity::VO_meteor::landed_hit);
}

void Dezoda_Meteor_Landing_Hit::OnUpdate() {
    if (IsAnimFinished()) Boss().EndMeteor();
}

void Dezoda_Meteor_Landing_Hit::OnExit() {
    DezodaNamedState::OnExit();
    Boss().mbMeteorAttack = false;
}

void Dezoda_Meteor_Landing_Missed::OnEnter() {
    DezodaNamedState::OnEnter();
    Boss().PlaySpecialMoveVO(DezodaEntity::VO_meteor::landed_miss);
}

void Dezoda_Meteor_Landing_Missed::OnUpdate() {
    if (IsAnimFinished()) ChangeState<Dezoda_Meteor_Landing_Missed_Loop>();
}

void Dezoda_Meteor_Landing_Missed_Loop::OnEnter() {
    DezodaNamedState::OnEnter();
    Boss().PlaySpecialMoveVO(DezodaEntity::VO_meteor::butt_rubb);
}

void Dezoda_Meteor_Landing_Missed_Loop::OnUpdate() {
    DezodaEntity& boss = Boss();
    // The dazed time must be set on the boss before this state is entered, as nothing here refills
    // it.
    boss.mfMeteor_MissDizzyTime_Countdown -= Time::DeltaTime();
    if (boss.mfMeteor_MissDizzyTime_Countdown < 0) ChangeState<Dezoda_Meteor_Landing_Missed_End>();
}

void Dezoda_Meteor_Landing_Missed_End::OnUpdate() {
    if (IsAnimFinished()) Boss().EndMeteor();
}

void Dezoda_Meteor_Landing_Missed_End::OnExit() {
    DezodaNamedState::OnExit();
    Boss().mbMeteorAttack = false;
}

// The roar

std::string DezodaRoarState::EnterAnim() const {
    // Only phase 1 uses the plain clip. Later phases, and a state without a boss, use the red one.
    const Ref<DezodaEntity> boss = AsBoss();
    return std::string(boss && boss->m_HealthPhase == 1 ? PlainClip() : RedClip());
}

void DezodaRoarState::OnEnter() {
    DezodaState::OnEnter();
    Boss().antiInfinite.Reset();
}

// Needs a call every frame: it samples the tint while the clip plays, so what it writes back at
// the end is the colour of the last frame before the clip finished.
bool DezodaRoarState::KeepColour() {
    DezodaEntity& boss = Boss();
    if (!IsAnimFinished()) {
        _remembered = SpriteColour(boss);
        return false;
    }
    SetSpriteColour(boss, _remembered);
    return true;
}

void DezodaRoarState::OnExit() {
    DezodaState::OnExit();
    // Written after the base exit, so a roar that is cut short also keeps the last tint sampled.
    SetSpriteColour(Boss(), _remembered);
}

void Dezoda_Roar_TurnRed::OnUpdate() {
    if (KeepColour()) ChangeState<Dezoda_Roar_TurnRed_End>();
}

void Dezoda_Roar_TurnRed::OnExit() {
    DezodaRoarState::OnExit();
    GiveControlsBack(Boss());
}

void Dezoda_Roar_TurnRed_End::OnUpdate() {
    if (KeepColour()) Boss().EndRoar();
}

void Dezoda_Taunt::OnFixedUpdate() {
    if (!IsAnimFinished()) return;
    Boss().EndTaunt();
    Boss().antiInfinite.Reset();
}

// Raises the flag directly instead of through GuardAfterTooMuch, so she is covered however much
// she has lost, and OnExit clears it without asking who set it.
void Dezoda_GetupRoar::OnEnter() {
    DezodaState::OnEnter();
    DezodaEntity& boss = Boss();
    boss.mCannotGetHit = true;
    boss.antiInfinite.Reset();
}

void Dezoda_GetupRoar::OnFixedUpdate() {
    if (!IsAnimFinished()) return;
    DezodaEntity& boss = Boss();
    boss.SetEndLyingSpecial();
    boss.StartRoar({});
}

void Dezoda_GetupRoar::OnExit() {
    DezodaState::OnExit();
    DezodaEntity& boss = Boss();
    boss.mCannotGetHit = false;
    GiveControlsBack(boss);
}

// Her own lying

void Dezoda_SpecialLieDown::OnEnter() {
    DezodaEntity& boss = Boss();
    RestartLie(boss);
    boss.antiInfinite.Reset();
    DezodaHitState::OnEnter();
    boss.antiInfinite.Reset();
    GuardAfterTooMuch();
}

void Dezoda_SpecialLieDown::OnFixedUpdate() {
    DezodaEntity& boss = Boss();
    boss.mfTackle_LieDownTime_Countdown -= Time::FixedDeltaTime();
    // While CanDie holds she stays down even after her time is up. The countdown goes on below
    // zero, so she gets up on the first tick after that stops being true.
    if (boss.mfTackle_LieDownTime_Countdown > 0 || boss.CanDie()) return;
    boss.SetEndLyingSpecial();
    ChangeState<EnemyGetup>();
}

void Dezoda_SpecialLieDown::OnExit() {
    DezodaHitState::OnExit();
    LiftGuard();
    Boss().SetIsLying(false);
}

void Dezoda_SpecialGroundHit::OnEnter() {
    // False keeps the antiInfinite count running from one floor hit to the next, where a hit
    // during the charge resets it.
    SetUpHit(false);
}

void Dezoda_SpecialGroundHit::OnFixedUpdate() {
    DezodaEntity& boss = Boss();
    // Time spent being hit counts towards the lie. With 1 second left and a clip of 0.4, 0.6 is
    // left when ChangeToLieState is called.
    boss.mfTackle_LieDownTime_Countdown -= Time::FixedDeltaTime();
    if (IsAnimFinished()) boss.ChangeToLieState();
}

void Dezoda_SpecialGroundHit::OnExit() {
    DezodaHitState::OnExit();
    TearDownHit();
}

} // namespace TVX
