/*
 * Drives the twins' bodies, one physics step at a time, through the two joint attacks and through
 * the shock of the one left standing. A state carries its body along an arc or a spline, or waits
 * for a clip to end, and then either changes its own state or reports to the director. The
 * director is called where the twins have to act as a pair: on arrival at the marks, on entry to
 * the joint move and at its end. Distances, durations, curves and marks are read from the body,
 * the rolling speeds and the path from the director. Overrides call the base first, because the
 * base entry and exit switch gravity.
 */
#include "game/bosses/zudove/ZudoveStates.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "game/bosses/SubBossBaseEntity.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/splines/SplineComponents.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/entity/Helper_Level.h"

namespace TVX {
namespace {

constexpr int kNext = -1;
constexpr int kLandingPriority = 99999;
constexpr int kGroggyPriority = 999;
/// The floor of the tank room, from above: deep and wide at the front, narrower at the back.
constexpr Vec2 kArenaDepth{-4.27f, -1.83f};
constexpr Vec3 kArenaBackX{-4.3f, 4.59f, 0};
constexpr Vec2 kArenaFrontX{-6.6f, 7};
/// The last hop of the tornado comes down just off the middle.
constexpr float kLastHopX = 0.2f;
constexpr float kAimAhead = 1.5f;

// Tells the twins apart by the first letter of the class name, so the name must keep its initial
// for the sides below to hold.
bool IsZudoveSide(const SubBossBaseEntity& body) {
    return body.ClassName.starts_with("Z");
}

} // namespace

// The twins' own states

Ref<SubBossBaseEntity> DeravaDizUdavState::Twin() const {
    return Owner().As<SubBossBaseEntity>();
}

// Dereferences without a check: these states may only be given to an owner that is a
// SubBossBaseEntity with its main boss set.
SubBossBaseEntity& DeravaDizUdavState::Body() const {
    return *Twin();
}

DeravaDizUdavBossEntity& DeravaDizUdavState::Director() const {
    return *Body().MainBoss();
}

void DeravaDizUdavState::OnEnter() {
    EnemyStates::OnEnter();
    // The state before may have left gravity off, as the airborne join does, so each entry
    // restores it. States that need it off must switch it after this call.
    Self().EntityPhysics.ApplyGravity = true;
    // No brain may start an attack out of a scripted move.
    LockPad();
}

void TwinScriptedMove::OnEnter() {
    DeravaDizUdavState::OnEnter();
    Self().EntityPhysics.ApplyGravity = false;
    Body().StopMoving();
}

void TwinScriptedMove::OnExit() {
    DeravaDizUdavState::OnExit();
    Self().EntityPhysics.ApplyGravity = true;
}

void TwinArc::Begin(Vec3 start, Vec3 end, float duration, float peak) {
    _start = start;
    _end = end;
    // The floor keeps Step from dividing by zero; a duration of zero or less ends the leap on the
    // first step.
    _duration = std::max(duration, 1e-4f);
    _peak = peak;
    _t = 0;
}

// Time is counted as a fraction of the leap: with a duration of 0.5 and a step of 0.02 it grows by
// 0.04. At 0.75 the body is three quarters of the way across and the curve is read at 0.5 on its
// way back. Height is the curve times the peak alone; the y of start and end plays no part.
Vec3 TwinArc::Step(float dt, const Curve& curve) {
    _t += dt / _duration;
    const float along = std::clamp(_t, 0.0f, 1.0f);
    // The curve is read up to its end and back again.
    const float rise = _t <= 0.5f ? 2 * _t : 2 * (1 - _t);
    return {_start.x + along * (_end.x - _start.x), curve.Evaluate(rise) * _peak,
            _start.z + along * (_end.z - _start.z)};
}

// The shock

void ZAD_OtherDefeatState::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<ZAD_OtherDefeatState_Loop>(kNext);
}

void ZAD_OtherDefeatState_Loop::OnEnter() {
    DeravaDizUdavState::OnEnter();
    // Cleared on entry so that a flag left from earlier cannot pass for the end of this wait.
    Body()._ReadyToChangeHud = false;
}

void ZAD_OtherDefeatState_Loop::OnFixedUpdate() {
    if (Self().Fsm->StateTime >= kSecondsUntilBarChange) Body()._ReadyToChangeHud = true;
}

void ZAD_GetupAfterOtherDefeat::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>(kNext);
}

// The double tornado

void ZAD_DoubleTornado_JumpToLocation::OnEnter() {
    TwinScriptedMove::OnEnter();
    SubBossBaseEntity& body = Body();
    const Vec3 mark = body._Transform_DoubleTornado ? body._Transform_DoubleTornado->Position() : body.Position();
    _arc.Begin(body.Position(), mark, body._DoubleTornado_DurationOfStart, body._DoubleTornado_HeightMax);
    _arrived = false;
}

void ZAD_DoubleTornado_JumpToLocation::OnFixedUpdate() {
    // After landing the body is no longer moved and the director is told only once per entry, even
    // if this state runs on.
    if (_arrived) return;
    SubBossBaseEntity& body = Body();
    body.PlaceBody(_arc.Step(Time::FixedDeltaTime(), body._DoubleTornado_AnimationCurve));
    if (!_arc.Done()) return;
    _arrived = true;
    Director().DoDoubleTornado_BothTogetherStart();
}

void Zudove_DoubleTornado_Join::OnEnter() {
    DeravaDizUdavState::OnEnter();
    Director().DoDoubleTornado_BothTogetherStart_OnEnter();
}

void Zudove_DoubleTornado_Join::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<Zudove_DoubleTornado_Attacking>(kNext);
}

void Zudove_DoubleTornado_Attacking::OnEnter() {
    TwinScriptedMove::OnEnter();
    SubBossBaseEntity& body = Body();
    // Must be set before the first pick, which tests it for the last hop. With 3, two hops go at
    // players and the third to the middle; with 1, the first hop is already the closing one.
    _hopsLeft = body._DoubleTornado_BounceAmount;
    _firstTarget = true;
    _target = nullptr;
    PickTargetAndHop();
    // The first hop winds up longer than the rest, so that the players see the tornado coming.
    body.PlayAnimation(body.ClassName + std::string(kFirstWindUp), 0);
}

// Looks through the layers that have weight for either wind-up clip, so a clip on a layer faded to
// zero does not hold the hop back.
bool Zudove_DoubleTornado_Attacking::WindingUp() const {
    const Ref<Animator> animator = Self().GetAnimator();
    if (!animator) return false;
    const std::string windUp = Self().ClassName + std::string(kWindUp);
    const std::string firstWindUp = Self().ClassName + std::string(kFirstWindUp);
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        if (animator->LayerWeight(layer) <= 0) continue;
        const std::string_view playing = animator->StateName(layer);
        if (playing == windUp || playing == firstWindUp) return true;
    }
    return false;
}

void Zudove_DoubleTornado_Attacking::OnFixedUpdate() {
    // The arc's clock stands still during the wind-up, so the clip's length adds to the hop's
    // duration instead of eating into it.
    if (WindingUp()) return;
    SubBossBaseEntity& body = Body();
    body.SweepTo(_arc.Step(Time::FixedDeltaTime(), body._DoubleTornado_AnimationCurve));
    if (!_arc.Done()) return;
    if (--_hopsLeft < 1) return Director().DoDoubleTornado_Finish();
    PickTargetAndHop();
    body.PlayAnimation(body.ClassName + std::string(kWindUp), 0);
}

Vec3 Zudove_DoubleTornado_Attacking::ClampToArena(Vec3 point) {
    return Helper_Level::ClampWithLevel(point, kArenaDepth, kArenaBackX, kArenaFrontX);
}

void Zudove_DoubleTornado_Attacking::PickTargetAndHop() {
    SubBossBaseEntity& body = Body();
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (_firstTarget) {
        _target = players ? Ref<CombatEntity>(players->GetRandomAlivePlayer()) : nullptr;
        _firstTarget = false;
    } else if (players) {
        // In turn: the other player when there is one standing, else the same again.
        const Ref<Player> current = _target.As<Player>();
        // If the other player is missing or out of stamina, the current target is kept; if that
        // one is out too, a random living player replaces it.
        const Ref<Player> other = current ? players->GetOtherPlayer(current) : players->GetRandomAlivePlayer();
        if (other && other->Stamina() > 0) _target = other;
        if (_target && _target->Stamina() <= 0) _target = players->GetRandomAlivePlayer();
    }
    const Vec3 here = body.Position();
    // Hops start and end at floor level, whatever height the body has now. Without a target, the
    // end stays at the start and the twin hops on the spot, subject to the clamp.
    const Vec3 start{here.x, 0, here.z};
    Vec3 end = start;
    if (_target) {
        const Vec3 predicted = CombatEnitityMainManager::PredictPosition(_target, kAimAhead, kAimAhead);
        end = {predicted.x, 0, predicted.z};
    }
    // Overrides the player chosen above, so the spin ends near the middle, with room for the twins
    // to part to both sides.
    if (_hopsLeft == 1) {
        const Ref<SceneObject> mark = body._Transform_DoubleTornado;
        end = mark ? Vec3{kLastHopX, mark->Position().y, mark->Position().z} : Vec3{kLastHopX, 0, here.z};
    }
    _arc.Begin(start, ClampToArena(end), body._DoubleTornado_DurationOfEachBounceAttack,
               body._DoubleTornado_HeightMax_DuringAttack);
}

void ZAD_DoubleTornado_TwirlEnd::OnEnter() {
    TwinScriptedMove::OnEnter();
    SubBossBaseEntity& body = Body();
    const Vec3 start{body.Position().x, 0, body.Position().z};
    const float side = IsZudoveSide(body) ? -kSeparation : kSeparation;
    _arc.Begin(start, start + Vec3{side, 0, 0}, body._DoubleTornado_DurationOfStart, body._DoubleTornado_HeightMax);
}

void ZAD_DoubleTornado_TwirlEnd::OnFixedUpdate() {
    SubBossBaseEntity& body = Body();
    body.SweepTo(_arc.Step(Time::FixedDeltaTime(), body._DoubleTornado_AnimationCurve));
    if (!_arc.Done()) return;
    // The stun is forced before the landing, which leads on into the groggy state.
    body.Stun.ForceStun(true);
    body._AlwaysFaceTarget = true;
    body.AIBrain_SetEnable(true);
    ChangeState<ZAD_DoubleTornado_TwirlLanding>(kLandingPriority);
}

void ZAD_DoubleTornado_TwirlEnd::OnExit() {
    TwinScriptedMove::OnExit();
    SubBossBaseEntity& body = Body();
    // A blow that cuts the twirl short must not leave the twin fighting with its back turned for good.
    body._AlwaysFaceTarget = true;
    body.AIBrain_SetEnable(true);
}

void ZAD_DoubleTornado_TwirlLanding::OnFixedUpdate() {
    SubBossBaseEntity& body = Body();
    // Zudove came down on the lower x side and faces right, Duza on the higher and faces left, so
    // they look at each other.
    body.Facing.SetFacingFromSign(IsZudoveSide(body) ? 1 : -1);
    if (!IsAnimFinished()) return;
    body.PlayDizzySfx();
    ChangeState<EnemyGroggy>(kGroggyPriority);
}

// The rage wheel

void ZAD_RageWheel_JumpToLocation::OnEnter() {
    TwinScriptedMove::OnEnter();
    SubBossBaseEntity& body = Body();
    _start = body.Position();
    _end = body._Transform_RageWheel_Air ? body._Transform_RageWheel_Air->Position() : _start;
    _t = 0;
    _arrived = false;
}

void ZAD_RageWheel_JumpToLocation::OnFixedUpdate() {
    SubBossBaseEntity& body = Body();
    _t += Time::FixedDeltaTime() / std::max(body._DoubleTornado_DurationOfStart, 1e-4f);
    const float along = std::clamp(_t, 0.0f, 1.0f);
    // The curve is read once from 0 to 1, not there and back as in the tornado's arc, so the body
    // can stay up at the mark's height. The starting height is not blended in.
    const float height = body._RageWheel_AnimationCurve.Evaluate(std::min(_t, 1.0f)) * _end.y;
    body.PlaceBody({_start.x + along * (_end.x - _start.x), height, _start.z + along * (_end.z - _start.z)});
    // Unlike the tornado's leap, the body goes on being placed at the mark after arrival, which
    // holds it in the air until the state changes.
    if (_t < 1 || _arrived) return;
    _arrived = true;
    Director().DoRageWheel_BothTogether_Air();
}

void Duza_RageWheel_Join_Air::OnEnter() {
    DeravaDizUdavState::OnEnter();
    SubBossBaseEntity& body = Body();
    // Has to follow the base entry, which turns gravity on.
    body.EntityPhysics.ApplyGravity = false;
    body.StopMoving();
    Director().DoRageWheel_BothTogetherStartAir_OnEnter();
}

void Duza_RageWheel_Join_Air::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<Duza_RageWheel_BallRolling>(kNext);
}

void Duza_RageWheel_Join_Air::OnExit() {
    // Gravity stays off: the ball rolls along its path, not under its own weight.
    DeravaDizUdavState::OnExit();
    Director().CameraTargetWeightSet(1, 1, 0, 0);
}

void Duza_RageWheel_BallRolling::OnEnter() {
    TwinScriptedMove::OnEnter();
    SubBossBaseEntity& body = Body();
    DeravaDizUdavBossEntity& director = Director();
    body.PlaceBody({body.Position().x, kRollingHeight, body.Position().z});
    _lapsLeft = body._RageWheel_LoopAmount;
    _spline = director.RageWheelSpline();
    // Time on the path is a fraction of a lap, from 0 up to 1.
    _time = 0;
    body._RageWheel_CurrentTime = 0;
    _speed = 0;
    _topSpeed = director._RageWheel_Speed;
    _acceleration = director._RageWheel_Acceleration;
    _rolling = true;
    body.Duza_RageWheel_StartLoop_sfx();
}

void Duza_RageWheel_BallRolling::OnFixedUpdate() {
    if (!_rolling) return;
    SubBossBaseEntity& body = Body();
    const float dt = Time::FixedDeltaTime();
    // With both values at 0.1 and a step of 0.02, speed grows by 0.002 a step and reaches the top
    // after one second; a lap at full speed then takes ten.
    _speed = std::min(_speed + dt * _acceleration, _topSpeed);
    _time += dt * _speed;
    body._RageWheel_CurrentTime = _time;
    if (_time >= 1) {
        // Carrying the remainder over, not resetting to zero, keeps the ball from jerking at the
        // seam: 1.001 goes on at 0.001.
        _time -= 1;
        body._RageWheel_CurrentTime = _time;
        if (--_lapsLeft <= 0) {
            // Set before the call, so that no later step can move the ball or finish the attack
            // twice.
            _rolling = false;
            Director().DoRageWheel_Finish();
            return;
        }
    }
    // Without a path the ball stays put, but the laps above are still counted, so the attack ends
    // all the same.
    if (!_spline) return;
    Vec3 at = _spline->Evaluate(_time);
    at.y = kRollingHeight;
    // Compares with the place from the step before, so it must come ahead of PlaceBody.
    body.Facing.SetFacingFromSign(at.x < body.Position().x ? -1 : 1);
    body.PlaceBody(at);
}

void Duza_RageWheel_BallRolling::OnExit() {
    TwinScriptedMove::OnExit();
    // Stopped on exit, not at the last lap, so the loop also ends when the roll is cut short.
    Body().Duza_RageWheel_StopLoop_sfx();
}

} // namespace TVX
