#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "game/combat/projectiles/BouncingProjectiles.h"

namespace TVX {

/// Throws a ring of bouncing fish out of one point of the arena, from a pool it owns, and knows whether any of them is
/// still in flight.
class FishRainController : public Component {
public:
    static constexpr int kVolley = 8;

    static void Describe(Type<FishRainController>& type);

    /// The eight-fish ring.
    void FireFishRain();
    /// Two fish aimed by the fraction of the caller's cycle, from the caller's position.
    void FireFishRain_ZAD(float _CurrentTime, Vec3 fireLocation);
    /// One fish; the factors scale the ring's radius and the launch speed along x and z.
    void CreateAndFireProjectile(float fDirHori, float fDirVert);
    /// A free pooled fish, placed and switched on; none when all are flying.
    Ref<SceneObject> GetBullet(Vec3 position, float fRotationInDegree, float fBulletSpeed);
    bool IsAnyBulletsActive() const;
    void StopAllBullets();
    Vec3 GetJumpLocation() const;
    void CreatePoolOfBullets();

    Ref<SceneObject> mTransform_JumpLocation;
    Curve mCurve_JumpY;
    float mJumpDuration = 0.5f;
    int nPoolAmount = 32;
    Ref<SceneObject> m_FireLocation;
    Vec3 m_Speed;
    int m_HowManyBounceBeforeDestroy = 3;
    float _DistanceAwayFromCenter = 0;

private:
    void Start() override;
    void Check() override;
    void PlayMuzzle() const;

    Ref<Template> m_template_Bullets;
    std::vector<Ref<BulletProjectiles>> m_Bullet_Projectiles;
    std::vector<Ref<SceneObject>> m_Bullet_SceneObject;
    Ref<Template> _VFX_Muzzle_Appear;
    std::string _sfx_HitPlayer;
    Ref<SceneObject> _ZAD_LocationTop;
    Ref<SceneObject> _ZAD_LocationLeft;
    Ref<SceneObject> _ZAD_LocationBottom;
    Ref<SceneObject> _ZAD_LocationRight;
};

/// A fish of the rain: it falls by its own gravity, bounces on the floor until its bounces are used up, and is turned
/// back by the arena's walls.
class FishRainProjectile : public BulletProjectiles {
public:
    static void Describe(Type<FishRainProjectile>& type);

    float fGravity = -9.8f;

protected:
    void FixedUpdate() override {}
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<SceneObject> mShadow;
    float raycastDistance = 25;
    float raycastStartHeight = 0.5f;
    Ref<Template> _VFX_Bounce;
};

/// The solid child of a lobbed grenade, which feels the floor and walls that its trigger passes through.
class FishRainController_OnCollider : public Component {
public:
    static void Describe(Type<FishRainController_OnCollider>& type);

private:
    void Awake() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;

    Ref<GrenadeProjectile> fishRainProjectile;
    Ref<RigidBody> _myRidgidbody;
    bool bHitGroundThisFrame = false;
};

} // namespace TVX
