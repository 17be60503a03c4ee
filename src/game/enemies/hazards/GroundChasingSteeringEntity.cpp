/*
 * Moves floor hazards through a chain of states: a timed wind-up, a glide to the spawn point, then
 * a steered chase that ends in destruction. The entity holds the settings and the glide's
 * geometry, while each state keeps its own timers and velocity. The spawner must fill in
 * _vec3SpawnPoint before the wind-up ends, because the glide reads it on entry. The glide places
 * the body directly by MoveTo; the chase sets a velocity on each fixed step.
 */
#include "game/enemies/hazards/GroundChasingSteeringEntity.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"

namespace TVX {
namespace {

/// The floor that fire tornadoes keep to: deep at the back, narrower toward the front.
constexpr float kTornadoBack = -4.2f;
constexpr float kTornadoFront = -1.8f;
constexpr float kTornadoHalfWidthAtBack = 6.5f;
constexpr float kTornadoNarrowing = 2;

/// The states of this file run on ground hazards alone.
GroundChasingSteeringEntity& Ground(const FloatingChasingObjectState& state) {
    // The cast must succeed, as the result is dereferenced at once; these states cannot run on a
    // plain flying hazard.
    return *state.Owner().As<GroundChasingSteeringEntity>();
}

} // namespace

REGISTER_TYPE(GroundChasingSteeringEntity, FloatingChasingEntity);

void GroundChasingSteeringEntity::Describe(Type<GroundChasingSteeringEntity>& type) {
    using Hazard = GroundChasingSteeringEntity;
    type.Field("_IsFireTornado", &Hazard::_IsFireTornado)
        .Field("_Duration_Starting", &Hazard::_Duration_Starting)
        .Field("_Duration_MoveToSpawnPoint", &Hazard::_Duration_MoveToSpawnPoint)
        .Field("_Duration_WaitAtSpawnPoint", &Hazard::_Duration_WaitAtSpawnPoint)
        .Field("_CurveToSpawnPoint", &Hazard::_CurveToSpawnPoint)
        .Field("_Duration_Chasing", &Hazard::_Duration_Chasing)
        .Field("_MaxSpeed_Min", &Hazard::_MaxSpeed_Min)
        .Field("_MaxSpeed_Max", &Hazard::_MaxSpeed_Max)
        .Field("_Acceleration_Min", &Hazard::_Acceleration_Min)
        .Field("_Acceleration_Max", &Hazard::_Acceleration_Max)
        .Field("_AlwaysFacingTarget", &Hazard::_AlwaysFacingTarget)
        .Field("_DieOnHitSomething", &Hazard::_DieOnHitSomething);
}

void GroundChasingSteeringEntity::Start() {
    FloatingChasingEntity::Start();
    // Without a hitbox of its own there is no pair to exempt. The loop below also skips this
    // hazard itself and others that lack a hitbox.
    if (!mCollider_Hitbox) return;
    // Tornadoes pass through one another.
    for (const Ref<CombatEntity>& fighter :
         CombatEnitityMainManager::GetInstance(true)->GetListOfCombatEntity(TeamType::Enemy)) {
        const Ref<GroundChasingSteeringEntity> other = fighter.As<GroundChasingSteeringEntity>();
        if (other && other != this && other->mCollider_Hitbox) {
            Physics::IgnoreCollision(*mCollider_Hitbox, *other->mCollider_Hitbox);
        }
    }
}

void GroundChasingSteeringEntity::Update() {
    FloatingChasingEntity::Update();
    if (_AlwaysFacingTarget) FaceTarget();
}

void GroundChasingSteeringEntity::HitSomething(IDamageable& victim, const SharedDamageInfo& info) {
    // The base class handles the hit first, while the hazard has not yet begun to die.
    FloatingChasingEntity::HitSomething(victim, info);
    if (_DieOnHitSomething) DieFromHit();
}

Vec3 GroundChasingSteeringEntity::KeepInTornadoArea(Vec3 position) {
    // Depth is clamped first, because the permitted width depends on the depth that is kept.
    position.z = std::clamp(position.z, kTornadoBack, kTornadoFront);
    const float frontness = std::clamp((position.z - kTornadoBack) / (kTornadoFront - kTornadoBack), 0.0f, 1.0f);
    // Halfway at z = -3, frontness is 1.2 / 2.4 = 0.5 and the half width 6.5 - 2 * 0.5 = 5.5, so
    // an x of 7 becomes 5.5. At the front edge the half width is 4.5.
    const float halfWidth = kTornadoHalfWidthAtBack - kTornadoNarrowing * frontness;
    position.x = std::clamp(position.x, -halfWidth, halfWidth);
    return position;
}

Vec3 GroundChasingSteeringEntity::GlidePosition(Vec3 start, float progress) const {
    // A curve without keys means a steady glide: from x = 0 to x = 4, a progress of 0.25 gives x =
    // 1.
    const float eased = _CurveToSpawnPoint.Keys().empty() ? progress : _CurveToSpawnPoint.Evaluate(progress);
    // The clamp lands a last step beyond 1 exactly on the spawn point, and also cuts off any
    // overshoot drawn into the curve.
    const Vec3 position = start + (_vec3SpawnPoint - start) * std::clamp(eased, 0.0f, 1.0f);
    return _IsFireTornado ? KeepInTornadoArea(position) : position;
}

void FCO_GroundChasingAndSteering_Starting::OnEnter() {
    FloatingChasingObjectState::OnEnter();
    Hazard().FindTarget();
    Hazard().Stop();
    _left = Ground(*this)._Duration_Starting;
}

void FCO_GroundChasingAndSteering_Starting::OnUpdate() {
    _left -= Time::DeltaTime();
    if (_left < 0) ChangeState<FCO_GroundChasingAndSteering_GoToSpawnPoint>();
}

void FCO_GroundChasingAndSteering_GoToSpawnPoint::OnEnter() {
    FloatingChasingObjectState::OnEnter();
    GroundChasingSteeringEntity& hazard = Ground(*this);
    // Progress per second: a duration of 2 seconds gives 0.5.
    _speed = 1 / hazard._Duration_MoveToSpawnPoint;
    _start = hazard.Position();
    _progress = 0;
    // Places the body at once by the same rule as later frames, so a tornado that starts outside
    // its area is pulled inside before the first update.
    EntityBody().MoveTo(hazard.GlidePosition(_start, _progress));
}

void FCO_GroundChasingAndSteering_GoToSpawnPoint::OnUpdate() {
    const GroundChasingSteeringEntity& hazard = Ground(*this);
    _progress += Time::DeltaTime() * _speed;
    EntityBody().MoveTo(hazard.GlidePosition(_start, _progress));
    // Tested after the move, so the final position has been set before the chase begins.
    if (_progress >= 1) ChangeState<FCO_GroundChasingAndSteering_Moving>();
}

void FCO_GroundChasingAndSteering_Moving::OnEnter() {
    FloatingChasingObjectState::OnEnter();
    const GroundChasingSteeringEntity& hazard = Ground(*this);
    _remaining = hazard._Duration_Chasing;
    _velocity = {};
    // Drawn once per chase, so hazards with the same settings can still move differently. The Vec2
    // keeps the z value in its y; the y of the settings is not used.
    _topSpeed = {Random.Range(hazard._MaxSpeed_Min.x, hazard._MaxSpeed_Max.x),
                 Random.Range(hazard._MaxSpeed_Min.z, hazard._MaxSpeed_Max.z)};
    _acceleration = {Random.Range(hazard._Acceleration_Min.x, hazard._Acceleration_Max.x),
                     Random.Range(hazard._Acceleration_Min.z, hazard._Acceleration_Max.z)};
    Hazard().Stop();
}

void FCO_GroundChasingAndSteering_Moving::OnFixedUpdate() {
    FloatingChasingEntity& hazard = Hazard();
    // A target is kept for as long as it exists and is looked up again only once lost, unlike the
    // flying chase, which searches on each fixed step.
    if (!hazard.mTarget) hazard.FindTarget();
    const float step = Time::FixedDeltaTime();
    if (hazard.mTarget) {
        const Vec3 towards = hazard.DirectionToTarget(true);
        // Velocity builds up rather than pointing straight at the target, so a hazard that runs
        // past must first lose its speed and swings round. With acceleration 10, a step of 0.02
        // and a direction of 1, x gains 0.2 per step and reaches a top speed of 5 after 25 steps.
        // Top speeds must not be negative, since std::clamp needs its lower bound at or below its
        // upper one.
        _velocity.x = std::clamp(_velocity.x + towards.x * _acceleration.x * step, -_topSpeed.x, _topSpeed.x);
        _velocity.z = std::clamp(_velocity.z + towards.z * _acceleration.y * step, -_topSpeed.y, _topSpeed.y);
        _velocity.y = 0;
    } else {
        // With nobody left to chase it stands where it is, and still burns out on time.
        _velocity = {};
    }
    EntityBody().SetVelocity(_velocity);
    _remaining -= step;
    // The end of the chase destroys the object directly, without passing through another state.
    if (_remaining < 0) hazard.GetObject().Destroy();
}

void FCO_GroundChasingAndSteering_WaitAtSpawnPoint::OnEnter() {
    FloatingChasingObjectState::OnEnter();
    Hazard().FindTarget();
    Hazard().Stop();
    _left = Ground(*this)._Duration_WaitAtSpawnPoint;
}

void FCO_GroundChasingAndSteering_WaitAtSpawnPoint::OnUpdate() {
    _left -= Time::DeltaTime();
    if (_left < 0) ChangeState<FCO_GroundChasingAndSteering_Moving>();
}

void FCO_GroundChasingAndSteering_Ending::OnEnter() {
    FloatingChasingObjectState::OnEnter();
    Hazard().Stop();
}

} // namespace TVX
