/*
 * Turns the velocity of lobbed projectiles around when they touch floors and walls, and ends their
 * flight when their bounces are used up. The free functions hold the rules, and both projectile
 * classes share them. A grenade hears of a touch through its own trigger and tells surfaces apart
 * by name, while a die ignores triggers and is told by its solid child, which goes by the contact
 * normal. The bounces left are counted on the projectile itself, so whoever fires it has to set
 * the count first.
 */
#include "game/combat/projectiles/BouncingProjectiles.h"

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

/// Each floor bounce keeps this share of the fall speed.
constexpr float kBounceKeep = 0.9f;
/// The random kick that a wall gives: sideways off a back or front wall, in depth off a side wall.
constexpr float kSideKickLow = -0.25f;
constexpr float kSideKickHigh = 0.251f;
constexpr float kDepthKickLow = -1.5f;
constexpr float kDepthKickHigh = 1.51f;
// A normal this close to vertical, within about 26 degrees, counts as a floor.
constexpr float kFloorNormal = 0.9f;
// A wall whose normal has at least this much x is a side wall, otherwise a back or front one:
// (0.6, 0, 0.8) is a side wall.
constexpr float kSideNormal = 0.5f;

} // namespace

void BounceOnGround(BulletProjectiles& projectile, const Ref<Template>& bounceEffect) {
    // Compares the count from before the decrement. Starting with 3, the first two touches leave 2
    // and 1 and bounce, and the third ends the flight without a bounce or its effect. A fall at 10
    // goes back up at 9.
    const int before = projectile.m_BounceCountBeforeDestroy--;
    if (before <= 1) return projectile.TurnOffObject();
    const Vec3 v = projectile.Velocity();
    projectile.SetVelocity(v.x, -kBounceKeep * v.y, v.z);
    if (bounceEffect)
        VfxManager::Get()->PlayInWorld(bounceEffect, VfxManager::Flags::FireAndForget, projectile.Position());
}

void BounceOffSide(BulletProjectiles& projectile) {
    const Vec3 v = projectile.Velocity();
    // The depth speed is replaced, not added to, so kicks do not build up over many walls. (4, 2,
    // 1) becomes (-4, 2, z) with a z of about -0.25 to 0.25.
    projectile.SetVelocity(-v.x, v.y, Random.Range(kSideKickLow, kSideKickHigh));
}

void BounceOffBackOrFront(BulletProjectiles& projectile) {
    const Vec3 v = projectile.Velocity();
    projectile.SetVelocity(Random.Range(kDepthKickLow, kDepthKickHigh), v.y, -v.z);
}

void BounceOffWallNamed(BulletProjectiles& projectile, std::string_view name) {
    if (!name.ends_with("Collision")) return;
    if (projectile.m_BounceCountBeforeDestroy <= 0) return projectile.TurnOffObject();
    // Back and front walls turn the z speed, left and right ones the x speed. A wall whose name
    // begins with some other letter leaves the velocity alone.
    if (name.starts_with('B') || name.starts_with('F')) BounceOffBackOrFront(projectile);
    if (name.starts_with('L') || name.starts_with('R')) BounceOffSide(projectile);
}

void BounceOffWallContact(BulletProjectiles& projectile, Vec3 normal) {
    // With 2 bounces left, the first wall leaves 1 and turns the projectile; the next finds 1 and
    // switches it off. The velocity is still changed after that, as there is no return here.
    if (projectile.m_BounceCountBeforeDestroy-- <= 1) projectile.TurnOffObject();
    std::abs(normal.x) >= kSideNormal ? BounceOffSide(projectile) : BounceOffBackOrFront(projectile);
}

REGISTER_TYPE(GrenadeProjectile, BulletProjectiles);
REGISTER_TYPE(RozimDie, BulletProjectile_OtherCollisionAndTimer);
REGISTER_TYPE(RozimDices_OnCollider);

// Grenade

void GrenadeProjectile::Describe(Type<GrenadeProjectile>& type) {
    type.Field("fGravity", &GrenadeProjectile::fGravity)
        .Field("mShadow", &GrenadeProjectile::mShadow)
        .Field("raycastDistance", &GrenadeProjectile::raycastDistance)
        .Field("_VFX_Bounce", &GrenadeProjectile::_VFX_Bounce)
        .Field("_DoNotUseOnTrigger", &GrenadeProjectile::_DoNotUseOnTrigger)
        .Field("fLifeTime", &GrenadeProjectile::fLifeTime);
}

void GrenadeProjectile::Check() {
    BulletProjectiles::Check();
    // The member starts at -1, so a grenade whose data leaves fLifeTime out is reported too.
    if (fLifeTime <= 0) GetObject().Source().Fail("a grenade needs a positive fLifeTime, or it ends at once");
}

void GrenadeProjectile::Update() {
    BulletProjectiles::Update();
    fLifeTimeCounter += Time::DeltaTime();
    if (fLifeTime <= fLifeTimeCounter) TurnOffObject();
}

void GrenadeProjectile::LateUpdate() {
    const Vec3 v = Velocity();
    // Gravity is added by hand, scaled by the frame time: at -9.8, a frame of 0.02 seconds takes
    // 0.196 off the y speed. The x and z speeds stay as the last bounce left them.
    SetVelocity(v.x, v.y + fGravity * Time::DeltaTime(), v.z);
    TempShadow();
}

void GrenadeProjectile::TempShadow() {
    if (const auto collider = GetComponent<Collider>(); collider && mShadow) CastShadow(*collider, *mShadow);
}

void GrenadeProjectile::OnTriggerEnter(Collider& other) {
    if (_DoNotUseOnTrigger) return;
    const std::string& name = other.Name();
    Log::Info("FishRainProjectile: {}", name);
    // The floor has to be tested first: a name such as "FloorCollision" would also pass for a
    // front wall, as it begins with F and ends in "Collision".
    if (name.find("Floor") != std::string::npos) return CollideWithGround();
    BounceOffWallNamed(*this, name);
}

void GrenadeProjectile::CollideWithGround() {
    BounceOnGround(*this, _VFX_Bounce);
}

void GrenadeProjectile::CollideWithSideWall() {
    BounceOffSide(*this);
}

void GrenadeProjectile::CollideWithBackFrontWall() {
    BounceOffBackOrFront(*this);
}

// Die

void RozimDie::Describe(Type<RozimDie>& type) {
    type.Field("_VFX_Bounce", &RozimDie::_VFX_Bounce);
}

void RozimDie::LateUpdate() {
    if (mShadow) TempShadow();
}

void RozimDie::CollideWithGround() {
    BounceOnGround(*this, _VFX_Bounce);
}

void RozimDie::CollideWithSideWall() {
    BounceOffSide(*this);
}

void RozimDie::CollideWithBackFrontWall() {
    BounceOffBackOrFront(*this);
}

void RozimDie::CollideWithWall(Vec3 normal) {
    // Unlike a grenade's trigger, a die's walls use up bounces.
    BounceOffWallContact(*this, normal);
}

void RozimDices_OnCollider::Describe(Type<RozimDices_OnCollider>& /*type*/) {}

void RozimDices_OnCollider::Awake() {
    // Inactive parents are searched as well, so the die is found even if it is switched off at
    // this moment.
    fishRainProjectile = GetComponentInParent<RozimDie>(Inactive::Include);
    _rigidBody = GetComponent<RigidBody>();
}

void RozimDices_OnCollider::FixedUpdate() {
    // The child has a body of its own, which collisions can push away from the die. Putting it
    // back at the die's centre in each fixed step keeps the contacts where the die is.
    GetObject().SetLocalPosition({});
    bHitGroundThisFrame = false;
}

void RozimDices_OnCollider::OnCollisionEnter(const Contact& contact) {
    if (!fishRainProjectile) return;
    // The sign is dropped, so a surface hit from below counts like a floor.
    if (std::abs(contact.normal.y) > kFloorNormal) {
        // Two floors touched in one step cost one bounce.
        if (!std::exchange(bHitGroundThisFrame, true)) fishRainProjectile->CollideWithGround();
        return;
    }
    fishRainProjectile->CollideWithWall(contact.normal);
}

} // namespace TVX
