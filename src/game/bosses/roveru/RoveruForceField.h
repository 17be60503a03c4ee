#pragma once

#include <array>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "game/combat/CombatEntity.h"

namespace TVX {

class RoveruForceFieldObject_Single_Damage;

/// The ring of three or six things that Roveru lifts around a point, spins at a breathing radius, draws in while she
/// gets ready and then flings outward. Her force-field clips drive it through their events.
class RoveruForceFieldObjectCircle : public Component {
public:
    enum class State { Nothing, StartingUp, Spinning, Firing, PrepairToFire, MAX };
    static constexpr int kSpots = 6;
    /// The pool entry that always takes the first spot.
    static constexpr int kFirstSpotEntry = 6;

    static void Describe(Type<RoveruForceFieldObjectCircle>& type);

    /// For the content check: the pool must fill a ring of six besides its first spot.
    void Check() override;
    void SummonObjects(bool three);
    void StartSpinning();
    void PrepairToFire() { currentState = State::PrepairToFire; }
    void FireObjects();
    void ForceStop();
    void ClearAllObjects();
    int GetNumberOfActiveObjects() const;
    bool IsCurrentlyActive() const { return currentState != State::Nothing; }
    bool IsCurrentlyActiveAndNotFiring() const;
    /// The spoke of a spot: three spokes 120° apart, or six that split each of them.
    Vec3 getDirectionBaseOnIndex(int index) const;
    State CurrentState() const { return currentState; }
    void SetCurrentState(State state) { currentState = state; }
    const std::array<Ref<RoveruForceFieldObject_Single_Damage>, kSpots>& Spots() const { return _allSpots; }

    std::vector<Ref<RoveruForceFieldObject_Single_Damage>> _allSingleObjects;
    Ref<SceneObject> _TransformToSpin;
    std::vector<Ref<SceneObject>> _Transforms_Directions;
    Ref<SceneObject> _TransformOriginPosition;
    Ref<SceneObject> _Target;
    float smoothTime = 0.3f;
    float _TargetYPosition_Min = -99999;
    float _TargetYPosition_Max = 99999;
    Vec3 velocity{};
    /// Per-axis scale of the radius, which makes the ring an ellipse on the floor.
    Vec3 _ScaleExpand{1, 1, 1};
    float _HowFarAway = 0;
    /// Degrees per second.
    float _CurrentSpinSpeed = 0;
    float _SpinSpeed_WhileSpinning = 1;
    float _SpinAcceleration = 1;
    float _SpinDistanceMin = 2.5f;
    float _SpinDistanceMax = 3.5f;
    /// Radius over the breathing phase, 0 to 1.
    Curve _Spin_Curve;
    float _CurveChangeSpeed = 1;
    int _CurveDirection = 1;
    float _CurveChange_Percentage = 0;
    EventPath spinningSFX;
    float _PrepairToFire_SpinSpeed = 1;
    float _PrepairToFire_Acceleration = 1;
    float _PrepairToFire_CloseToDistance = 1;
    float _PrepairToFire_CloseToDistance_Speed = 1;
    float _FiringSpeed = 1;
    float _DistanceToStop = 40;
    bool _SummonThreeItems = true;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetObjects();
    void SetObjectPosition(bool atInit);
    Vec3 Centre() const;
    void StopSpinSound(StopMode mode) const;

    std::array<Ref<RoveruForceFieldObject_Single_Damage>, kSpots> _allSpots{};
    std::vector<int> _Lst_ObjectSet;
    State currentState = State::Nothing;
    EventInstance _spinSound;
};

/// One thing of the ring: a small fighter that hurts the first player it touches and breaks at any blow.
class RoveruForceFieldObject_Single_Damage : public CombatEntity {
public:
    static void Describe(Type<RoveruForceFieldObject_Single_Damage>& type);

    void EnableCollision(bool on) const;
    void Move(Vec3 position, bool useRigidBody) const;

    void ReactGetHit() override { Break(); }
    void ReactKnockdown() override { Break(); }
    void ReactBlownback() override { Break(); }
    void ReactGroundhit() override { Break(); }
    void ReactHeldhit() override { Break(); }
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    /// A ring object has no attack states.
    void ChangeToAttackState() override {}

    Ref<Template> _template_VFX_HitSomething;
    EventPath _SFX_HitSomething;
    Ref<Collider> _AttackCollider;
    Ref<Collider> _DefendCollider;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kEndlessStamina = 99999;

    void Break() const { GetObject().SetActive(false); }
};

/// Carries an apple on a ring object; once a player has taken it, the object goes too.
class RoveruForceFieldObject_Apple : public Component {
public:
    static void Describe(Type<RoveruForceFieldObject_Apple>& type);

    Ref<SceneObject> ActiveApple() const { return _ActiveApple; }

    Ref<Template> _AppleToHealWith;

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

    Ref<SceneObject> _ActiveApple;
    Ref<RigidBody> appleRigidbody;
};

/// Marks the ring object that heals rather than hurts.
class RoveruForceFieldObject_Single_Heal : public Component {
public:
    static void Describe(Type<RoveruForceFieldObject_Single_Heal>& type);
};

} // namespace TVX
