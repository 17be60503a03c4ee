#pragma once

#include "engine/base/Curve.h"
#include "game/enemies/hazards/FloatingChasingObjectStates.h"

namespace TVX {

/// A hazard bound to the floor, such as a fire tornado: it winds up, glides along a curve to its spawn point, chases
/// its target with an acceleration and top speed drawn for the chase, and vanishes after a while.
class GroundChasingSteeringEntity : public FloatingChasingEntity {
public:
    static void Describe(Type<GroundChasingSteeringEntity>& type);

    /// Where it is at this progress of its glide to the spawn point.
    Vec3 GlidePosition(Vec3 start, float progress) const;
    /// The area that a fire tornado keeps to, narrower at the front.
    static Vec3 KeepInTornadoArea(Vec3 position);

    bool _IsFireTornado = false;
    float _Duration_Starting = 1;
    float _Duration_MoveToSpawnPoint = 1;
    float _Duration_WaitAtSpawnPoint = 1;
    Vec3 _vec3SpawnPoint{};
    Curve _CurveToSpawnPoint;
    float _Duration_Chasing = 10;
    Vec3 _MaxSpeed_Min{};
    Vec3 _MaxSpeed_Max{};
    Vec3 _Acceleration_Min{};
    Vec3 _Acceleration_Max{};
    bool _AlwaysFacingTarget = false;
    bool _DieOnHitSomething = false;

protected:
    void Start() override;
    void Update() override;
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
};

/// Winds up where it was made.
class FCO_GroundChasingAndSteering_Starting : public FloatingChasingObjectState {
public:
    std::string_view EnterAnim() const override { return "StartUp"; }
    void OnEnter() override;
    void OnUpdate() override;

private:
    float _left = 0;
};

/// Glides along its curve to the spawn point.
class FCO_GroundChasingAndSteering_GoToSpawnPoint : public FloatingChasingObjectState {
public:
    std::string_view EnterAnim() const override { return "Move"; }
    void OnEnter() override;
    void OnUpdate() override;

private:
    float _speed = 1;
    float _progress = 0;
    Vec3 _start{};
};

/// Steers at the target until its time runs out.
class FCO_GroundChasingAndSteering_Moving : public FloatingChasingObjectState {
public:
    std::string_view EnterAnim() const override { return "Move"; }
    void OnEnter() override;
    void OnFixedUpdate() override;

private:
    float _remaining = 0;
    Vec3 _velocity{};
    Vec2 _topSpeed{};
    Vec2 _acceleration{};
};

/// Waits at the spawn point before the chase; nothing sends a hazard here.
class FCO_GroundChasingAndSteering_WaitAtSpawnPoint : public FloatingChasingObjectState {
public:
    std::string_view EnterAnim() const override { return "StartUp"; }
    void OnEnter() override;
    void OnUpdate() override;

private:
    float _left = 0;
};

class FCO_GroundChasingAndSteering_Ending : public FloatingChasingObjectState {
public:
    std::string_view EnterAnim() const override { return "Ending"; }
    void OnEnter() override;
};

} // namespace TVX
