/*
 * Fires volleys of bouncing fish from a pool built at Start, moves each fish, and passes the
 * contacts of a grenade's solid child on to the grenade. A shot takes an inactive fish from the
 * pool, places it around the fire location, and gives it its bounce count and launch velocity.
 * Being inactive is what marks a fish as free, so switching one off hands it back to the pool. In
 * flight a fish adds its own gravity each frame and answers triggers by the name of what it
 * touched.
 */
#include "game/bosses/veduzo/FishRain.h"

#include <array>

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

/// The ring, in firing order. The diagonals are 0.75 rather than a unit's share, so they start and fly a little wider.
constexpr std::array<Vec2, FishRainController::kVolley> kRing{
    Vec2{1, 0},  Vec2{0.75f, 0.75f},   Vec2{0, 1},  Vec2{-0.75f, 0.75f},
    Vec2{-1, 0}, Vec2{-0.75f, -0.75f}, Vec2{0, -1}, Vec2{0.75f, -0.75f}};
// For a unit normal this is a slope of 60 degrees: contacts as steep as that or flatter count as
// floor, steeper ones as wall.
constexpr float kGroundNormal = 0.5f;

} // namespace

REGISTER_TYPE(FishRainController);
REGISTER_TYPE(FishRainProjectile, BulletProjectiles);
REGISTER_TYPE(FishRainController_OnCollider);

void FishRainController::Describe(Type<FishRainController>& type) {
    using C = FishRainController;
    // The names are plain strings, so renaming a member does not rename its field.
    type.Field("mTransform_JumpLocation", &C::mTransform_JumpLocation)
        .Field("mCurve_JumpY", &C::mCurve_JumpY)
        .Field("mJumpDuration", &C::mJumpDuration)
        .Field("m_template_Bullets", &C::m_template_Bullets)
        .Field("nPoolAmount", &C::nPoolAmount)
        .Field("m_FireLocation", &C::m_FireLocation)
        .Field("m_Speed", &C::m_Speed)
        .Field("m_HowManyBounceBeforeDestroy", &C::m_HowManyBounceBeforeDestroy)
        .Field("_VFX_Muzzle_Appear", &C::_VFX_Muzzle_Appear)
        .Field("_sfx_HitPlayer", &C::_sfx_HitPlayer)
        .Field("_DistanceAwayFromCenter", &C::_DistanceAwayFromCenter)
        .Field("_ZAD_LocationTop", &C::_ZAD_LocationTop)
        .Field("_ZAD_LocationLeft", &C::_ZAD_LocationLeft)
        .Field("_ZAD_LocationBottom", &C::_ZAD_LocationBottom)
        .Field("_ZAD_LocationRight", &C::_ZAD_LocationRight)
        .Method("FireFishRain", &C::FireFishRain)
        .Method("StopAllBullets", &C::StopAllBullets);
}

void FishRainController::Check() {
    // Returns at once, because the next check dereferences the template.
    if (!m_template_Bullets) return GetObject().Source().Fail("a fish rain needs its projectile");
    if (!m_template_Bullets->Root().GetComponent<BulletProjectiles>())
        GetObject().Source().Fail("the fish rain's projectile needs a BulletProjectiles on its root");
    if (!m_FireLocation || !mTransform_JumpLocation)
        GetObject().Source().Fail("a fish rain needs its fire location and jump location");
}

void FishRainController::Start() {
    CreatePoolOfBullets();
}

void FishRainController::CreatePoolOfBullets() {
    const Vec3 at = m_FireLocation ? m_FireLocation->Position() : Position();
    // An amount of zero or less builds nothing, and CreateAndFireProjectile then instantiates a
    // new fish for each shot.
    for (int i = 0; i < nPoolAmount; ++i) {
        const Ref<SceneObject> bullet = Instantiate(m_template_Bullets, at, {}, &GetObject());
        // Inactive means free; GetBullet looks for exactly this.
        bullet->SetActive(false);
        const Ref<BulletProjectiles> projectile = bullet->GetComponent<BulletProjectiles>();
        projectile->mSFX_WhenHitPlayer = _sfx_HitPlayer;
        projectile->bInit = true;
        // The two lists run in parallel: index i is the same fish in both, and GetBullet relies on
        // it. Add to or remove from both together.
        m_Bullet_SceneObject.push_back(bullet);
        m_Bullet_Projectiles.push_back(projectile);
    }
}

void FishRainController::FireFishRain() {
    for (const Vec2& direction : kRing) CreateAndFireProjectile(direction.x, direction.y);
    PlayMuzzle();
}

void FishRainController::FireFishRain_ZAD(float t, Vec3 fireLocation) {
    // The cycle is cut into quarters: top and right, bottom and right, top and left, bottom and
    // left. At 0.6, for example, top is true and right is false, so the fish go to the top and
    // left markers. A value outside 0 to 1 falls to bottom and left.
    const bool top = (t >= 0 && t < 0.25f) || (t >= 0.5f && t < 0.75f);
    const bool right = t >= 0 && t < 0.5f;
    for (const Ref<SceneObject>& aim :
         {top ? _ZAD_LocationTop : _ZAD_LocationBottom, right ? _ZAD_LocationRight : _ZAD_LocationLeft}) {
        // A marker that is not set costs its own fish; the other is still fired.
        if (!aim) continue;
        const Vec3 a = aim->Position();
        // The offset is passed on without being normalised, so distance counts: a marker 4 units
        // away along x launches at four times m_Speed.x.
        CreateAndFireProjectile(a.x - fireLocation.x, a.z - fireLocation.z);
    }
    PlayMuzzle();
}

void FishRainController::PlayMuzzle() const {
    if (_VFX_Muzzle_Appear && m_FireLocation)
        VfxManager::Get()->PlayInWorld(_VFX_Muzzle_Appear, VfxManager::Flags::FireAndForget,
                                       m_FireLocation->Position());
}

void FishRainController::CreateAndFireProjectile(float h, float v) {
    const Vec3 centre = m_FireLocation ? m_FireLocation->Position() : Position();
    // The factors scale the ring's radius here: with a distance of 2 and a factor of 0.75 the fish
    // starts 1.5 units out. The height is that of the centre.
    const Vec3 spawn{centre.x + _DistanceAwayFromCenter * h, centre.y, centre.z + _DistanceAwayFromCenter * v};
    // The zero speed passed to GetBullet is a placeholder, since the real velocity is set below
    // for pooled and new fish alike.
    const Ref<SceneObject> bullet = nPoolAmount <= 0 ? Instantiate(m_template_Bullets, spawn) : GetBullet(spawn, 0, 0);
    // Four volleys fill the pool; a fifth while they all fly loses the shots that find no fish.
    if (!bullet) return;
    const Ref<BulletProjectiles> projectile = bullet->GetComponent<BulletProjectiles>();
    projectile->m_BounceCountBeforeDestroy = m_HowManyBounceBeforeDestroy;
    // The upward speed is not scaled by the factors, so the fish of one ring all leave with the
    // same lift.
    projectile->SetVelocity(m_Speed.x * h, m_Speed.y, m_Speed.z * v);
    projectile->bInit = true;
    projectile->TurnOnVFXBody(true, false);
}

Ref<SceneObject> FishRainController::GetBullet(Vec3 position, float degrees, float speed) {
    // nPoolAmount is public and may change after the pool was built, so the smaller number keeps
    // the index inside the lists.
    const int pooled = std::min(nPoolAmount, Count(m_Bullet_SceneObject));
    for (int i = 0; i < pooled; ++i) {
        const Ref<SceneObject>& bullet = m_Bullet_SceneObject[i];
        // Skips fish that no longer exist as well as those in flight.
        if (!bullet || bullet->ActiveSelf()) continue;
        bullet->SetPosition(position);
        bullet->SetRotation({0, degrees, 0});
        const Ref<BulletProjectiles>& projectile = m_Bullet_Projectiles[i];
        projectile->m_BounceCountBeforeDestroy = m_HowManyBounceBeforeDestroy;
        const Vec3 forward = bullet->Forward();
        projectile->SetVelocity(forward.x * speed, -forward.z * speed, 0);
        // The turn served to read the forward vector; the fish itself flies unrotated.
        bullet->SetRotation({});
        bullet->SetActive(true);
        projectile->TurnOnVFXBody(true, false);
        return bullet;
    }
    // Callers must be ready for null, which means that no pooled fish is free.
    return nullptr;
}

bool FishRainController::IsAnyBulletsActive() const {
    // Looks through the pool alone; fish instantiated for an empty pool are not in this list.
    for (const Ref<SceneObject>& bullet : m_Bullet_SceneObject) {
        if (bullet && bullet->ActiveSelf()) return true;
    }
    return false;
}

void FishRainController::StopAllBullets() {
    for (const Ref<SceneObject>& bullet : m_Bullet_SceneObject) {
        // Switching a fish off in mid-flight makes it available to the next volley straight away.
        if (bullet && bullet->ActiveSelf()) bullet->SetActive(false);
    }
}

Vec3 FishRainController::GetJumpLocation() const {
    return mTransform_JumpLocation ? mTransform_JumpLocation->Position() : Position();
}

// A fish

void FishRainProjectile::Describe(Type<FishRainProjectile>& type) {
    type.Field("fGravity", &FishRainProjectile::fGravity)
        .Field("mShadow", &FishRainProjectile::mShadow)
        .Field("raycastDistance", &FishRainProjectile::raycastDistance)
        .Field("raycastStartHeight", &FishRainProjectile::raycastStartHeight)
        .Field("_VFX_Bounce", &FishRainProjectile::_VFX_Bounce);
}

void FishRainProjectile::LateUpdate() {
    BulletProjectiles::LateUpdate();
    const Vec3 v = Velocity();
    // Gravity is added to the vertical speed after the base class has had its turn. With -9.8, a
    // launch at 4.9 upwards comes to a standstill after half a second and then falls.
    SetVelocity(v.x, v.y + fGravity * Time::DeltaTime(), v.z);
    if (!mShadow) return;
    const Vec3 here = Position();
    // The ray starts a little above the fish, so a floor level with it is still found. The start
    // height is added to the length to make up for this: 0.5 and 25 give a ray of 25.5.
    const auto hit =
        Physics::Raycast(here + Vec3(0, raycastStartHeight, 0), {0, -1, 0}, raycastStartHeight + raycastDistance,
                         GlobalSettings::instance()->groundLayers(), Triggers::Ignore);
    // The shadow lies on the ground below the fish; with no ground in reach it stays at the fish
    // itself.
    mShadow->SetPosition(hit ? Vec3(here.x, hit->point.y, here.z) : here);
}

void FishRainProjectile::OnTriggerEnter(Collider& other) {
    const std::string& name = other.GetObject().Name();
    Log::Info("FishRainProjectile: {}", name);
    // The match is exact, so a floor object under another name would be handled as a possible
    // wall.
    if (name == "Floor") return BounceOnGround(*this, _VFX_Bounce);
    BounceOffWallNamed(*this, name);
}

// The grenade's solid child

void FishRainController_OnCollider::Describe(Type<FishRainController_OnCollider>& /*type*/) {}

void FishRainController_OnCollider::Awake() {
    // Inactive parents are included, so the grenade is found even if it is switched off when this
    // wakes.
    fishRainProjectile = GetComponentInParent<GrenadeProjectile>(Inactive::Include);
    _myRidgidbody = GetComponent<RigidBody>();
}

void FishRainController_OnCollider::LateUpdate() {
    // Collisions may push the child away from its grenade, so it is put back on the parent each
    // frame and its body is moved to the same place.
    GetObject().SetLocalPosition({});
    if (_myRidgidbody) _myRidgidbody->MoveTo(GetObject().Position());
    // Cleared once a frame, so the next frame can count a new floor contact.
    bHitGroundThisFrame = false;
}

void FishRainController_OnCollider::OnCollisionEnter(const Contact& contact) {
    if (!fishRainProjectile) return;
    const Vec3 normal = contact.normal;
    // A normal of (0, 1, 0) is a floor. (1, 0, 0) goes to the wall bounce below, and so does a
    // ceiling with (0, -1, 0).
    if (normal.y >= kGroundNormal) {
        // Two floors touched in one frame are one bounce.
        if (!std::exchange(bHitGroundThisFrame, true)) fishRainProjectile->CollideWithGround();
        return;
    }
    BounceOffWallContact(*fishRainProjectile, normal);
}

} // namespace TVX
