#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "game/combat/hits/PropAttacker.h"
#include "game/core/Game.h"

namespace engine {
class Sprite;
}

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {

using TwoP5::SpriteComponent;
class DODED_Controller;
class QuadraticSpline;

/// A waypoint of the arena for DODED's dashes and the axe's flight, with the neighbours it leads to.
class DODED_DashPoint : public Component {
public:
    static void Describe(Type<DODED_DashPoint>& type);

    bool IsEdgePoint() const { return _isEdgePoint; }
    const std::vector<Ref<DODED_DashPoint>>& AdjacentDashPoints() const { return _adjacentDashPointsRandom; }
    Ref<DODED_DashPoint> GetRandomAdjacentPoint() const;
    Ref<DODED_DashPoint> GetRandomAdjacentAxeGrindPoint() const;

private:
    void Check() override;

    std::vector<Ref<DODED_DashPoint>> _adjacentDashPointsRandom;
    std::vector<Ref<DODED_DashPoint>> _adjacentDashPointAxeGrind;
    bool _isEdgePoint = true;
};

/// DODED's guitar, which is also an axe. Thrown, it whirls along a curve through the route's dash points and ends
/// DODED's waiting state when it arrives; launched at DODED's death, it flies along authored curves and sticks in
/// the floor.
class DODED_SpinningAxe : public Component, public PropAttacker {
public:
    static void Describe(Type<DODED_SpinningAxe>& type);

    void Init(const std::vector<Ref<DODED_DashPoint>>& _positions, Ref<DODED_Controller> _controller);
    void Launch(Vec3 _endPosition);
    void DEBUGLaunch();

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }
    bool CheckZPosition() const override { return false; }

    bool IsThrown() const { return _regularInit; }
    bool Landed() const { return _landed; }
    /// The time the thrown axe takes over its route.
    float FlightTime() const { return _addedTime; }
    float MoveWaitTime() const { return _moveWaitTime; }
    float DashPointAddedTime() const { return _dashPointAddedTime; }
    float BaseAddedTime() const { return _baseAddedTime; }
    Ref<QuadraticSpline> Spline() const { return _spline; }

private:
    void Awake() override;
    void Update() override;
    void Check() override;

    /// Builds the flight curve through the route, the last point moved by DODED's grab offset.
    void GetExtendedPoints();
    void StepThrown();
    void StepLaunched();
    void TempShadow() const;
    void ClearEffects();
    Routine CoDisableHits();

    SharedDamageInfo _damageInfo;
    Ref<SpriteComponent> _spriteComponent;
    Ref<SceneObject> _rendererTransform;
    Ref<Template> _spinningVFX;
    Vec3 _spinningVFXSpawnPosition;
    Ref<Template> _dustVFX;
    Vec3 _dustVFXSpawnPosition;
    float _moveWaitTime = 0.3f;
    /// Its y is the height of the flight.
    Vec3 _positionOffset;
    float _startupExtension = 0.5f;
    float _dashPointExtension = 0.3f;
    float _baseAddedTime = 0.5f;
    float _dashPointAddedTime = 0.6f;
    float _launchAnimationTime = 1;
    Curve _launchXCurve;
    Curve _launchYCurve;
    Curve _launchZCurve;
    Ref<engine::Sprite> _stuckInGroundSprite;
    float _timeToDamage = 0.5f;
    Vec3 DEBUGLaunchToPosition;
    Ref<Collider> _collider;
    Ref<SceneObject> ShadowObject;

    bool _regularInit = true;
    bool _landed = false;
    bool _hitsDisabled = false;
    float _addedTime = 0;
    float _addedTimeTimer = 0;
    float _moveWaitTimer = 0;
    float _launchAnimationTimer = 0;
    float _newHitIDTimer = 0;
    std::vector<Ref<DODED_DashPoint>> _positionsToGoTo;
    Ref<DODED_Controller> _controller;
    std::vector<Ref<SceneObject>> _spawnedVFX;
    Vec3 _startPosition;
    Vec3 _endLaunchPosition;
    Ref<QuadraticSpline> _spline;
};

/// Remembers every collider that has stood in its volume.
class DODED_SlashTriggerVolume : public Component {
public:
    static void Describe(Type<DODED_SlashTriggerVolume>& type);

    /// The players among them, in the order they came.
    std::vector<Ref<SceneObject>> GetPlayersInRange() const;

private:
    void OnTriggerStay(Collider& other) override;

    std::vector<Ref<Collider>> _colliders;
};

} // namespace TVX
