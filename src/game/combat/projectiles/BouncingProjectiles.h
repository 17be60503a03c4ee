#pragma once

#include <string_view>

#include "game/combat/projectiles/BulletProjectiles.h"

namespace TVX {

/// How a lobbed projectile bounces. A floor keeps most of its fall speed and uses up a bounce, the last of them ending
/// the flight.
void BounceOnGround(BulletProjectiles& projectile, const Ref<Template>& bounceEffect);
/// Walls turn it back with a random kick along themselves.
void BounceOffSide(BulletProjectiles& projectile);
void BounceOffBackOrFront(BulletProjectiles& projectile);
/// Turns it at an arena wall, whose name ends in "Collision" and begins with its side's B, F, L or R, without using up
/// a bounce; one with no bounce left vanishes there. Anything else it passes through.
void BounceOffWallNamed(BulletProjectiles& projectile, std::string_view name);
/// A solid child's contact with a wall, by the wall's normal: it uses up a bounce, and the last one still turns it.
void BounceOffWallContact(BulletProjectiles& projectile, Vec3 normal);

/// A lobbed projectile with its own gravity: it bounces on the floor, is turned by walls with a sideways kick, and
/// vanishes when its bounces or its time run out. Floors have "Floor" in their names; walls end in "Collision" and
/// begin with B, F, L or R.
class GrenadeProjectile : public BulletProjectiles {
public:
    static void Describe(Type<GrenadeProjectile>& type);

    void CollideWithGround();
    void CollideWithSideWall();
    void CollideWithBackFrontWall();
    void TempShadow();

protected:
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    bool Update_WallCollisionTest() override { return false; }
    void Check() override;

    float fGravity = -9.8f;
    Ref<SceneObject> mShadow;
    float raycastDistance = 25;
    Ref<Template> _VFX_Bounce;
    bool _DoNotUseOnTrigger = false;
    /// A lifetime of 0 or less ends it at once.
    float fLifeTime = -1;
    float fLifeTimeCounter = 0;
};

/// A thrown die: a timed projectile that its solid child bounces off floors and walls, each of them using up a
/// bounce.
class RozimDie : public BulletProjectile_OtherCollisionAndTimer {
public:
    static void Describe(Type<RozimDie>& type);

    void CollideWithGround();
    void CollideWithSideWall();
    void CollideWithBackFrontWall();
    void CollideWithWall(Vec3 normal);

protected:
    void LateUpdate() override;
    void OnTriggerEnter(Collider& /*other*/) override {}

    Ref<Template> _VFX_Bounce;
};

/// The solid child of a die, with a body of its own, that feels what the die touches.
class RozimDices_OnCollider : public Component {
public:
    static void Describe(Type<RozimDices_OnCollider>& type);

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;

    Ref<RozimDie> fishRainProjectile;
    Ref<RigidBody> _rigidBody;
    bool bHitGroundThisFrame = false;
};

} // namespace TVX
