#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/combat/hits/PropAttacker.h"
#include "game/combat/projectiles/BulletProjectiles.h"
#include "game/core/Game.h"

namespace engine {
class Animator;
class ParticleSystem;
class SphereCollider;
} // namespace engine

namespace TVX {

/// A note of the riff made solid: it rises beside DODED, harmless, then homes in on a player and bursts on them.
class DODED_RiffOrb : public Component, public PropAttacker {
public:
    struct SpawnAnimation {
        static void Describe(Type<SpawnAnimation>& type);

        float AnimationTime = 0.5f;
        /// From the spawn point; x is mirrored by the side it rises to.
        Vec3 TargetPosition;
        Curve TargetPositionCurve;
        float AnimationTimer = 0;
    };

    static void Describe(Type<DODED_RiffOrb>& type);

    void Init(bool _superVersion, int _dir, Ref<SceneObject> _targetPlayer);
    void DefaultInit();
    void Kill(bool _hitPlayer);

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }
    bool CheckZPosition() const override { return false; }
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;

    bool Rising() const;
    bool Dying() const { return _dying; }
    int Direction() const { return _direction; }
    Ref<SceneObject> Target() const { return _targetPlayer; }

private:
    void OnEnable() override;
    void Update() override;
    void Check() override;

    void TempShadow() const;
    void Home();
    Routine CoDestroySelf();

    SharedDamageInfo _damageInfo;
    std::vector<SpawnAnimation> _spawnAnimations;
    float _timeAlive = 4;
    Vec3 _targetOffset;
    float _moveSpeed = 4;
    float _minDistanceToPlayer = 0.2f;
    Ref<Collider> _collider;
    Ref<SceneObject> ShadowObject;
    Ref<Template> _spawnVFX;
    Ref<Template> _constantVFX;
    Ref<Template> _dissolveVFX;
    Ref<Template> _explodeVFX;

    int _direction = 1;
    bool _initialized = false;
    bool _dying = false;
    float _timeAliveTimer = 0;
    int _currentAnimation = -1;
    Vec3 _startPosition;
    Ref<SceneObject> _targetPlayer;
};

/// Sends rows of floor waves from the stage, left and right at once.
class DODED_ShockwaveController : public Component {
public:
    static void Describe(Type<DODED_ShockwaveController>& type);

    void TriggerWaves();
    Routine CoTriggerShockwave(int _waves, bool right);

private:
    Ref<SceneObject> _dodedAvatar;
    Ref<Template> _waveTemplate;
    /// Euler angles in degrees.
    Vec3 _startLeftRotation;
    Vec3 _startRightRotation;
    float _speed = 5;
    float _timeBetweenColumns = 0.2f;
    int _waves = 6;
};

/// A floor wave: a projectile that stops emitting at a wall and goes once its trails have faded.
class DODED_WaveProjectile : public BulletProjectiles {
public:
    static void Describe(Type<DODED_WaveProjectile>& type);

protected:
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool IsWall(Collider& other) const;
    void HitWall();

    /// Where its wall effect shows, from the wave.
    Vec3 _center{0, 1.5f, 0};
    bool _hitWall = false;
};

/// A standing column of sound that grows to its size and hurts at its own depth.
class DODED_ShockwaveColumn : public Component, public PropAttacker {
public:
    static void Describe(Type<DODED_ShockwaveColumn>& type);

    void Init();
    void DisableSceneObject();

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }

private:
    void OnEnable() override;
    void Check() override;

    SharedDamageInfo _damageInfo;
    int _size = 1;
    Ref<Animator> _animator;
};

/// An expanding ring that hurts only at its rim: jump it, or be inside it.
class DODED_PortalShockwave : public Component, public PropAttacker {
public:
    static void Describe(Type<DODED_PortalShockwave>& type);

    void DestroySelf();
    void SetShockwaveParticleValues();

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }
    bool CheckZPosition() const override { return false; }

    /// Animated by the template, with the collider's radius.
    float ParticleRadius = 0;
    float ParticleEmission = 0;

private:
    void Awake() override;
    void Update() override;
    void Check() override;

    Ref<ParticleSystem> FindShockwaveSystem() const;

    Ref<Template> ShockwaveParticle;
    int ShockwaveChildIndex = 0;
    SharedDamageInfo _damageInfo;
    float _maxYTolerance = 0.25f;
    float _radiusInwardOffset = 1;
    Ref<SphereCollider> _sphereCollider;
    Ref<ParticleSystem> _shockwaveChildSystem;
};

} // namespace TVX
