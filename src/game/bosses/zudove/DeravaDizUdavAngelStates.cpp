/*
 * Carries the angel from its rise out of the fallen body to its return, one state at a time.
 * Flights interpolate from a start point recorded by BeginFlight and end by changing state or
 * calling the director, while the recoil moves by added velocity and wall bounces. The states
 * share data through the angel's public fields, such as the end point, the push direction and the
 * move count, which must be set before a state reads them. Shielded states also close the fallen
 * body to blows on entry and open it again on exit.
 */
#include "game/bosses/zudove/DeravaDizUdavAngelStates.h"

#include <algorithm>

#include "game/bosses/zudove/DeravaDizUdavAngel.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"

namespace TVX {
namespace {

constexpr int kNext = -1;
constexpr int kHomePriority = 99999;

} // namespace

Ref<DeravaDizUdavAngel> DeravaDizUdavAngelState::Angel() const {
    return Owner().As<DeravaDizUdavAngel>();
}

DeravaDizUdavAngel& DeravaDizUdavAngelState::Spirit() const {
    return *Angel();
}

DeravaDizUdavBossEntity& DeravaDizUdavAngelState::Director() const {
    return *Spirit().MainBoss();
}

std::string DeravaDizUdavAngelState::EnterAnim() const {
    return Spirit().AnimationName(_clip.duza, _clip.zudoveSuffix);
}

// Shielded states can follow one another, as when the flight to the body leads into the mouth
// laser. The body then stays closed only if the old state's exit runs before the new state's
// entry.
void DeravaDizUdavAngelState::OnEnter() {
    EnemyStates::OnEnter();
    if (_body == Body::Shielded) Director().Set_CanHitLieDownDeadBoss(false);
}

void DeravaDizUdavAngelState::OnExit() {
    EnemyStates::OnExit();
    if (_body == Body::Shielded) Director().Set_CanHitLieDownDeadBoss(true);
}

void DeravaDizUdavAngelState::BeginFlight() {
    _flightStart = Spirit().Position();
    _flightTime = 0;
}

// The position is worked out from the recorded start, not from the last step, so errors do not add
// up: with a duration of 3, 1.5 seconds puts the angel exactly halfway. A duration of zero or less
// arrives on the first step.
bool DeravaDizUdavAngelState::FlyTowards(Vec3 destination, float duration) {
    _flightTime += Time::FixedDeltaTime();
    const float along = duration <= 0 ? 1 : std::clamp(_flightTime / duration, 0.0f, 1.0f);
    Spirit().SweepTo(_flightStart + along * (destination - _flightStart));
    return along >= 1;
}

void ZADAngel_Spawn::OnEnter() {
    DeravaDizUdavAngelState::OnEnter();
    Spirit().mCannotGetHit = true;
    _start = Spirit().Position();
    _time = 0;
    _risen = false;
}

void ZADAngel_Spawn::OnUpdate() {
    if (_risen) return;
    DeravaDizUdavAngel& angel = Spirit();
    _time += Time::DeltaTime();
    const float along = angel._SpawnDuration <= 0 ? 1 : std::clamp(_time / angel._SpawnDuration, 0.0f, 1.0f);
    angel.PlaceBody({_start.x, _start.y + along * (DeravaDizUdavAngel::kFlightHeight - _start.y), _start.z});
    if (along < 1) return;
    // The angel stays in this state until the director sends it off, so the flag keeps
    // FinishFakeDying from being called again every frame.
    _risen = true;
    Director().FinishFakeDying();
}

void ZADAngel_GoToLocation::OnEnter() {
    DeravaDizUdavAngelState::OnEnter();
    BeginFlight();
}

void ZADAngel_GoToLocation::OnFixedUpdate() {
    if (FlyTowards(Spirit()._GoToLocation_EndPos, Spirit()._MoveDuration))
        Spirit().ChangeState<ZADAngel_WaitAtLocation>(kNext);
}

void ZADAngel_WaitAtLocation::OnEnter() {
    DeravaDizUdavAngelState::OnEnter();
    Spirit().StopMoving();
    _time = 0;
    _decided = false;
}

void ZADAngel_WaitAtLocation::OnFixedUpdate() {
    _time += Time::FixedDeltaTime();
    if (_decided || _time < Spirit()._WaitAtLocation) return;
    _decided = true;
    Spirit().FindNextMove();
}

void ZADAngel_GetHit::OnEnter() {
    DeravaDizUdavAngelState::OnEnter();
    DeravaDizUdavAngel& angel = Spirit();
    angel.StopMoving();
    // The facing takes the opposite sign of the push: a push of -1 gives a facing of 1.
    angel.Facing.SetFacingFromSign(angel._DoHitReactionDirection == -1 ? 1 : -1);
    angel.PlayGetHitSounds();
}

void ZADAngel_GetHit::OnFixedUpdate() {
    DeravaDizUdavAngel& angel = Spirit();
    angel.addingVelocityPerFrame.x = static_cast<float>(angel._DoHitReactionDirection);
    if (!IsAnimFinished()) return;
    if (angel.PoolEmpty()) {
        angel.ChangeState<ZADAngel_GoBackIntoBody>(kHomePriority);
    } else {
        angel.FindAndGoToLocation();
    }
}

void ZADAngel_GetHit::OnExit() {
    DeravaDizUdavAngelState::OnExit();
    Spirit().StopMoving();
}

void ZADAngel_GetHit_Fly::OnEnter() {
    DeravaDizUdavAngelState::OnEnter();
    DeravaDizUdavAngel& angel = Spirit();
    angel.StopMoving();
    // Without drag, the skid slows only by the deceleration below. OnExit has to switch drag back
    // on.
    angel._DoNotApplyDragWhenAddingVelocityPerFrame = true;
    const int direction = angel._DoHitReactionDirection;
    angel.Facing.SetFacingFromSign(direction == -1 ? 1 : -1);
    angel._Angel_HurtDIR_X = static_cast<float>(direction);
    // The push in depth leads back across the line z = -3: from z = -4 it is +1, from z = -2 it is
    // -1.
    angel._Angel_HurtDIR_Z = angel.Position().z < -3 ? 1.0f : -1.0f;
    _time = 0;
    _speedX = angel._Angel_Speed_X;
    _speedZ = angel._Angel_Speed_Z;
    angel.PlayGetHitSounds();
}

void ZADAngel_GetHit_Fly::OnFixedUpdate() {
    DeravaDizUdavAngel& angel = Spirit();
    const float dt = Time::FixedDeltaTime();
    angel.EntityPhysics.Velocity = {};
    angel.addingVelocityPerFrame = {_speedX * angel._Angel_HurtDIR_X, 0, _speedZ * angel._Angel_HurtDIR_Z};
    angel.Facing.SetFacingFromSign(angel.addingVelocityPerFrame.x < 0 ? 1 : -1);
    _time += dt;
    // Speed holds for the hurt duration and then falls. With the default values, both axes lose
    // their speed in one second after the first three, so the recoil lasts about four seconds. It
    // ends as soon as either axis stops.
    if (_time > angel._Angel_HurtDuration) {
        _speedX = std::max(0.0f, _speedX - angel._Angel_Deceleration_X * dt);
        _speedZ = std::max(0.0f, _speedZ - angel._Angel_Deceleration_Z * dt);
    }
    if (_speedX > 0 && _speedZ > 0) return;
    if (angel.PoolEmpty()) {
        angel.ChangeState<ZADAngel_GoBackIntoBody>(kHomePriority);
    } else {
        angel._currentMoveCount = 1;
        angel.ChangeState<ZADAngel_WaitAtLocation>(kNext);
    }
}

// The wall's name picks the axis and the sign that leads away from it, so LeftCollision sets x to
// 1. If the angel already heads that way nothing happens, which keeps a lasting contact from
// replaying the bounce.
void ZADAngel_GetHit_Fly::Bounce(std::string_view wallName, Vec3 contactPoint) {
    DeravaDizUdavAngel& angel = Spirit();
    float* sign = nullptr;
    float towards = 0;
    if (wallName == "BackCollision") {
        sign = &angel._Angel_HurtDIR_Z;
        towards = -1;
    } else if (wallName == "FrontCollision") {
        sign = &angel._Angel_HurtDIR_Z;
        towards = 1;
    } else if (wallName == "LeftCollision") {
        sign = &angel._Angel_HurtDIR_X;
        towards = 1;
    } else if (wallName == "RightCollision") {
        sign = &angel._Angel_HurtDIR_X;
        towards = -1;
    }
    if (!sign || *sign == towards) return;
    *sign = towards;
    angel.PlayAngleHurt_WallBounce(contactPoint);
}

void ZADAngel_GetHit_Fly::OnExit() {
    DeravaDizUdavAngelState::OnExit();
    DeravaDizUdavAngel& angel = Spirit();
    angel.StopMoving();
    angel._DoNotApplyDragWhenAddingVelocityPerFrame = false;
    angel.PlaceBody(DeravaDizUdavAngel::KeepInFlightArea(angel.Position()));
}

void ZADAngel_GoBackIntoBody::OnEnter() {
    DeravaDizUdavAngelState::OnEnter();
    Spirit().mCannotGetHit = true;
    Time::SetScale(1);
    // This state is not Shielded, so its own exit does not open the body again after this call.
    Director().Set_CanHitLieDownDeadBoss(false);
    BeginFlight();
    _home = false;
}

void ZADAngel_GoBackIntoBody::OnFixedUpdate() {
    if (_home || !FlyTowards(Spirit()._GoToLocation_EndPos, Spirit()._FlyToBodyLocation_Dead)) return;
    _home = true;
    Director().AngelReenterBody();
}

void ZADAngel_FireLaserEyes::OnEnter() {
    DeravaDizUdavAngelState::OnEnter();
    Spirit().mCannotGetHit = false;
    _done = false;
}

void ZADAngel_FireLaserEyes::OnFixedUpdate() {
    if (_done || !IsAnimFinished()) return;
    _done = true;
    Spirit()._currentMoveCount = 0;
    Spirit().ChangeState<ZADAngel_WaitAtLocation>(kNext);
}

void ZADAngel_FireLaserMouth_GoToLocation::OnEnter() {
    DeravaDizUdavAngelState::OnEnter();
    // The end point has to be moved above the body before the flight begins, as each flight step
    // reads it.
    Director().SetAngelGoToLocationToTopOfBody();
    Spirit().mCannotGetHit = true;
    BeginFlight();
}

void ZADAngel_FireLaserMouth_GoToLocation::OnFixedUpdate() {
    if (FlyTowards(Spirit()._GoToLocation_EndPos, Spirit()._FlyToBodyLocation_LaserMouth))
        Spirit().ChangeState<ZADAngel_FireLaserMouth>(kNext);
}

void ZADAngel_FireLaserMouth_GoToLocation::OnExit() {
    DeravaDizUdavAngelState::OnExit();
    Spirit().mCannotGetHit = false;
}

} // namespace TVX
