/*
 * Carries a bullet from launch to its end, with the sounds and effects that go with it. FireBullet
 * holds the bullet still and starts DelayAndAim, which waits, picks the target and sets the
 * velocity once; after that, contacts with the arena's bounds or walls either mirror the velocity
 * or end the flight. The usual end is deactivation, not destruction, because pooled bullets fly
 * again, and OnDisable then clears the effects. The handles _vfxBody and _vfxMuzzle are shared by
 * these steps, an empty one meaning that no effect is held. The timed kind adds a lifetime, a
 * travel limit and scenery contact, and destroys itself instead.
 */
#include "game/combat/projectiles/BulletProjectiles.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/Team.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/PlayersInsideTrigger.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/sorting/CollisionShape.h"

namespace TVX {
namespace {

const Layer kDefaultLayer;
const Layer kAttackLayer("Attack");
// Wider than the single layer that sets off OnTriggerEnter below: this mask serves the line cast
// that decides whether something solid really lies in the path.
const LayerMask kSolidScenery{kDefaultLayer, Layer("WorldStatic"), Layer("WorldPlatform"), Layer("OneWayCollision")};

/// A projectile that has hit may be reused by its pool; one that is truly destroyed goes this much later.
constexpr float kDestroyAfterHit = 10;
constexpr float kMuzzleDisbursePriority = 1000;
constexpr float kShadowReach = 20;
constexpr float kShadowShrink = 0.01f;

} // namespace

REGISTER_TYPE(ProjectileSetting);
REGISTER_TYPE(BulletProjectiles);
REGISTER_TYPE(BulletProjectile_OtherCollisionAndTimer, BulletProjectiles);

void ProjectileSetting::Describe(Type<ProjectileSetting>& type) {
    type.Field("mDamageInfo", &ProjectileSetting::mDamageInfo);
}

void BulletProjectiles::Describe(Type<BulletProjectiles>& type) {
    type.Field("mTemplate_VFXWhenHit", &BulletProjectiles::mTemplate_VFXWhenHit)
        .Field("mTemplate_VFXWhenHitPlayer_Disburst", &BulletProjectiles::mTemplate_VFXWhenHitPlayer_Disburst)
        .Field("mTemplate_VFXWhenHitWall_Disburst", &BulletProjectiles::mTemplate_VFXWhenHitWall_Disburst)
        .Field("_KILLVFX_Body", &BulletProjectiles::_KILLVFX_Body)
        .Field("mTemplate_VFX_Body", &BulletProjectiles::mTemplate_VFX_Body)
        .Field("mTemplate_VFX_Muzzle", &BulletProjectiles::mTemplate_VFX_Muzzle)
        .Field("mTemplate_VFX_Muzzle_Disburst", &BulletProjectiles::mTemplate_VFX_Muzzle_Disburst)
        .Field("mDestroyOnHitEntity", &BulletProjectiles::mDestroyOnHitEntity)
        .Field("mTrueDestroy", &BulletProjectiles::mTrueDestroy)
        .Field("mSFX_WhenHitPlayer", &BulletProjectiles::mSFX_WhenHitPlayer)
        .Field("mSFX_WhenHitWall", &BulletProjectiles::mSFX_WhenHitWall)
        .Field("_DistanceAsPassive", &BulletProjectiles::_DistanceAsPassive)
        .Field("bPlayMuzzleDisburseVFXOnMuzzleOff", &BulletProjectiles::bPlayMuzzleDisburseVFXOnMuzzleOff)
        .Field("_OverrideSort", &BulletProjectiles::_OverrideSort)
        .Field("_OverrideSortValue", &BulletProjectiles::_OverrideSortValue)
        .Field("mProjectileSetting", &BulletProjectiles::mProjectileSetting)
        .Field("_HitSomething_SetFacing", &BulletProjectiles::_HitSomething_SetFacing)
        .Field("m_BounceCountBeforeDestroy", &BulletProjectiles::m_BounceCountBeforeDestroy)
        .Field("bInit", &BulletProjectiles::bInit);
}

void BulletProjectiles::Awake() {
    Entity::Awake();
    m_Team = GetComponent<TVX::Team>();
    _rigidBody = GetComponent<RigidBody>();
    mCollisionShape = GetComponent<CollisionShape>();
    SetUnblockable(true);
    _LayerMaskAttack = kAttackLayer.Index();
    // Every kind measures its travel from where it was made, not from the world's origin.
    _PosXStart = Position().x;
}

void BulletProjectiles::Check() {
    // A pool lends its bullets out again and again; one that a hit destroys is lost to it.
    if (Name().starts_with(kPooledBulletName) && mTrueDestroy) {
        GetObject().Source().Fail("a pooled bullet needs mTrueDestroy off");
    }
}

// The id is taken on each activation, not once in Awake, because a pooled bullet is activated
// again for every flight.
void BulletProjectiles::OnEnable() {
    HitId = UniqueHitId::GetId();
}

// Every end by SetActive(false) comes through here, so the code that ends a flight need not clear
// the effects itself.
void BulletProjectiles::OnDisable() {
    TurnOffVFXBody();
    // Turning the muzzle off may also play its disburse effect, so this is kept to pooled bullets.
    // The name may hold the pool's name anywhere, not just at the start as in Check.
    if (Name().find(kPooledBulletName) != std::string::npos) TurnOnVFXMuzzle(false);
}

// OnDisable drops the muzzle handle only for pooled bullets, so another bullet can still hold one
// here. The effects are killed outright, not left to fade.
void BulletProjectiles::OnDestroy() {
    const auto manager = VfxManager::Get();
    if (_vfxBody) manager->KillVfxObject(_vfxBody);
    if (_vfxMuzzle) manager->KillVfxObject(_vfxMuzzle);
}

void BulletProjectiles::Update() {
    // A bullet starts passive on whatever layer it was given and joins the attack layer once it
    // has travelled far enough along x. With _DistanceAsPassive at 3, a travel of 2.9 changes
    // nothing and 3 switches it. Zero or less turns the feature off, and the layer test keeps the
    // switch from repeating.
    if (_DistanceAsPassive > 0 && GetObject().GetLayer() != kAttackLayer &&
        GetDistanceTravelX() >= _DistanceAsPassive) {
        GetObject().SetLayer(kAttackLayer);
    }
}

void BulletProjectiles::FixedUpdate() {
    Update_WallCollisionTest();
}

// Flight

void BulletProjectiles::SetVelocity(float x, float y, float z) {
    // The body is looked up here too, so a velocity can be set before Awake has stored it. The
    // object must carry a RigidBody.
    if (!_rigidBody) _rigidBody = GetComponent<RigidBody>();
    _rigidBody->SetVelocity({x, y, z});
}

Vec3 BulletProjectiles::Velocity() const {
    return _rigidBody ? _rigidBody->Velocity() : Vec3{};
}

void BulletProjectiles::ReflectX() {
    const Vec3 v = Velocity();
    SetVelocity(-v.x, v.y, v.z);
}

void BulletProjectiles::ReflectY() {
    const Vec3 v = Velocity();
    SetVelocity(v.x, -v.y, v.z);
}

// A bound counts only while the bullet is moving outward. A bullet below the floor with v.y at -4
// touches it; after ReflectY gives +4 it no longer does, even if the next step still finds it
// below the line. Without the velocity test it would be flipped back and spend another bounce. A
// motionless bullet touches nothing.
BulletProjectiles::ArenaContact BulletProjectiles::TouchedArenaBounds() const {
    const Vec3 at = Position();
    const Vec3 v = Velocity();
    return {.vertical = (at.y <= kArenaFloor && v.y < 0) || (at.y >= kArenaCeiling && v.y > 0),
            .horizontal = (at.x <= kArenaLeft && v.x < 0) || (at.x >= kArenaRight && v.x > 0)};
}

bool BulletProjectiles::Update_WallCollisionTest() {
    if (!GetObject().ActiveInHierarchy()) return false;
    const ArenaContact contact = TouchedArenaBounds();
    if (!contact) return false;

    TVXAudio::PlayOneShot(mSFX_WhenHitWall, Position());
    // The contact that finds the count at 1 or less ends the flight. A count of 3 gives two
    // bounces (3 to 2, 2 to 1) and ends on the third contact; 0 and 1 both end on the first.
    if (m_BounceCountBeforeDestroy > 1) {
        --m_BounceCountBeforeDestroy;
        // In a corner both axes are mirrored, for the price of one bounce.
        if (contact.vertical) ReflectY();
        if (contact.horizontal) ReflectX();
    } else {
        PlayAtProjectile(mTemplate_VFXWhenHitWall_Disburst, Position());
        GetObject().SetActive(false);
    }
    return true;
}

// Spends the same bounce count as the bounds test, but goes by the wall's name and does not look
// at the direction of travel. On the last contact any wall ends the bullet, whatever its name.
void BulletProjectiles::WhenColidedWithWall(std::string_view wallName) {
    if (m_BounceCountBeforeDestroy < 2) {
        TVXAudio::PlayOneShot(mSFX_WhenHitWall, Position());
        PlayAtProjectile(mTemplate_VFXWhenHitWall_Disburst, Position());
        GetObject().SetActive(false);
        return;
    }
    const bool floorOrCeiling = wallName == "floor-Bullet_OutOfBound" || wallName == "ceiling-Bullet_OutOfBound";
    const bool side = wallName == "rightcollision-Bullet_OutOfBound" || wallName == "leftcollision-Bullet_OutOfBound";
    // An unknown wall is ignored before the count is touched, so it costs no bounce and makes no
    // sound.
    if (!floorOrCeiling && !side) return;
    --m_BounceCountBeforeDestroy;
    TVXAudio::PlayOneShot(mSFX_WhenHitWall, Position());
    floorOrCeiling ? ReflectY() : ReflectX();
}

void BulletProjectiles::FireBullet(Ref<SceneObject> target, float fDelay, float fSpeed, float fTargetBulletZOffset,
                                   bool bTurnOnMuzzleVFX, std::function<void()> OnFiredAfterDelay,
                                   std::string sfx_ToPlayWhenFire, float fOffsetY) {
    // Clears any speed left from an earlier flight, so the bullet hangs in place during the delay.
    SetVelocity(0, 0, 0);
    StartRoutine(DelayAndAim(target, fDelay, fSpeed, fTargetBulletZOffset, bTurnOnMuzzleVFX,
                             std::move(OnFiredAfterDelay), std::move(sfx_ToPlayWhenFire), fOffsetY));
}

// Falls back to a random living player when no target is given. The result is null when there is
// no manager or nobody is alive, so callers must check it.
Ref<SceneObject> BulletProjectiles::TargetOrAnyPlayer(Ref<SceneObject> target) {
    if (target) return target;
    const auto players = PlayerManager::Instance();
    if (const auto player = players ? players->GetRandomAlivePlayer() : nullptr) return player->GetObject();
    Log::Error("HOW?? there should always be a player.");
    return nullptr;
}

Routine BulletProjectiles::DelayAndAim(Ref<SceneObject> target, float fDelay, float fSpeed, float fTargetBulletZOffset,
                                       bool bTurnOnMuzzleVFX, std::function<void()> OnFiredAfterDelay, std::string sfx,
                                       float fOffsetY) {
    // With a delay of zero or less the muzzle effect is skipped and the shot leaves without
    // waiting.
    if (fDelay > 0) {
        if (bTurnOnMuzzleVFX) TurnOnVFXMuzzle(true);
        co_await Seconds(fDelay);
        if (bTurnOnMuzzleVFX) TurnOnVFXMuzzle(false);
    }
    TVXAudio::PlayOneShot(sfx, Position());
    // The callback runs only for shots without the muzzle effect, and before the target is known,
    // so it also runs for a shot that is then called off.
    if (!bTurnOnMuzzleVFX && OnFiredAfterDelay) OnFiredAfterDelay();
    TurnOnVFXBody(true, false);

    // The target's position is read after the wait, so the bullet aims at where the target stands
    // at launch. The velocity is not steered afterwards.
    target = TargetOrAnyPlayer(target);
    // Deactivating the bullet also takes down the body effect started just above, by way of
    // OnDisable.
    if (!target) co_return NothingToAimAt();

    const Vec3 aim{target->Position().x, target->Position().y + fOffsetY, target->Position().z + fTargetBulletZOffset};
    const Vec3 way = aim - Position();
    constexpr float kShortest = 1e-5f;
    // Normalizing a zero-length vector would yield invalid numbers, so a bullet already on its aim
    // point gets no direction and stays still. Otherwise speed does not depend on distance: a way
    // of (3, 4, 0) at speed 10 becomes (6, 8, 0).
    const Vec3 direction = glm::length(way) <= kShortest ? Vec3{} : glm::normalize(way);
    SetVelocity(direction.x * fSpeed, direction.y * fSpeed, direction.z * fSpeed);
}

void BulletProjectiles::NothingToAimAt() {
    // Rather than hang still in the air, or fly at a point that is not there, the shot is called off.
    GetObject().SetActive(false);
}

// Effects

VfxObject BulletProjectiles::PlayAtProjectile(Ref<Template> effect, Vec3 at, int sameShapePriority) const {
    // Without a template the result is an empty handle, which callers can test. The effect is
    // played in the world, not on the bullet, since the bullet is often deactivated around the
    // same moment.
    if (!effect) return {};
    const VfxObject played = VfxManagerExtensions::PlayInWorld(*VfxManager::Get(), effect, VfxManager::Flags::None, at,
                                                               true, mCollisionShape, sameShapePriority);
    VfxHelper::SetSortProxy(played);
    return played;
}

std::optional<CastHit> BulletProjectiles::CastShadow(Collider& collider, SceneObject& shadow) const {
    const Bounds bounds = collider.WorldBounds();
    // The box is shrunk a little on each side so that surfaces it merely touches do not count as
    // hits, and clamped so that a very thin collider gives zero, not a negative size.
    const Vec3 half = glm::max(bounds.Extents() - Vec3(kShadowShrink), Vec3{});
    const auto hit = Physics::BoxCast({bounds.Center(), half, GetObject().Rotation()}, -kUp, kShadowReach,
                                      kDefaultLayer, Triggers::Ignore);
    // With no ground within reach the shadow is hidden. Otherwise it takes the height of the hit
    // but keeps the bullet's own x and z.
    shadow.SetActive(hit.has_value());
    if (hit) shadow.SetPosition({Position().x, hit->point.y, Position().z});
    return hit;
}

void BulletProjectiles::TurnOffObject() {
    GetObject().SetActive(false);
    PlayAtProjectile(mTemplate_VFXWhenHitWall_Disburst, Position());
}

VfxObject BulletProjectiles::TurnOnVFXBody(bool enable, bool inheritRotation) {
    if (!enable) {
        TurnOffVFXBody();
        return {};
    }
    // Until bInit is set nothing new is started, and the caller gets whatever handle is held,
    // possibly an empty one. Turning off, above, is not held back by this.
    if (!bInit) return _vfxBody;
    const auto flags =
        VfxManager::Flags::InheritParentPosition | FlagIf(inheritRotation, VfxManager::Flags::InheritParentRotation);
    ResumeOrPlay(_vfxBody, mTemplate_VFX_Body, flags, _OverrideSort ? _OverrideSortValue : kOwnPriority);
    return _vfxBody;
}

// Writes through to the member handle it is given. An effect already held is moved to the bullet
// and unpaused, so no second copy starts; the flags and priority matter only when a new one is
// played.
void BulletProjectiles::ResumeOrPlay(VfxObject& shown, const Ref<Template>& effect, VfxManager::Flags flags,
                                     int priority) {
    if (shown) {
        shown.Vfx()->SetPosition(Position());
        shown.UnpauseVfx();
    } else if (effect) {
        shown = VfxManager::Get()->Play(effect, GetObject(), flags);
        VfxHelper::SetSortProxy(shown, priority);
    }
}

// Depending on _KILLVFX_Body the effect vanishes at once or only stops emitting. Either way the
// handle is dropped, so the next flight starts a new effect.
void BulletProjectiles::TurnOffVFXBody() {
    if (_vfxBody) {
        if (_KILLVFX_Body) {
            if (const auto copy = _vfxBody.Vfx(); copy && copy->ActiveSelf()) copy->SetActive(false);
            VfxManager::Get()->KillVfxObject(_vfxBody);
        } else {
            _vfxBody.StopEmitting();
        }
        _vfxBody = {};
    }
    // Plays on each call once bInit is set, even when no body effect was held.
    if (bInit) PlayAtProjectile(mTemplate_VFXWhenHit, Position());
}

void BulletProjectiles::TurnOnVFXMuzzle(bool enable) {
    if (enable) {
        if (bInit)
            ResumeOrPlay(_vfxMuzzle, mTemplate_VFX_Muzzle, VfxManager::Flags::InheritParentPosition, kOwnPriority);
        return;
    }
    if (_vfxMuzzle) {
        _vfxMuzzle.StopEmitting();
        _vfxMuzzle = {};
    }
    // Does not depend on a muzzle effect having been held: with the flag on, each call to turn it
    // off plays the burst.
    if (bPlayMuzzleDisburseVFXOnMuzzleOff) {
        PlayAtProjectile(mTemplate_VFX_Muzzle_Disburst, Position(), static_cast<int>(kMuzzleDisbursePriority));
    }
}

// Hits

SharedDamageInfo BulletProjectiles::GetDamageInfo(SceneObject& /*victim*/) {
    // Names the bullet itself as the attacker, not whoever fired it. Without a setting there is no
    // damage info.
    return mProjectileSetting ? mProjectileSetting->mDamageInfo->Get(Ref<IAttacking>(this)) : nullptr;
}

// A bullet with mDestroyOnHitEntity off flies on through an ordinary hit, but a kill or a block
// passes `always` and stops it.
void BulletProjectiles::DisableAfterHit(bool always) {
    if (!always && !mDestroyOnHitEntity) return;
    GetObject().SetActive(false);
    if (mTrueDestroy) GetObject().DestroyAfter(kDestroyAfterHit);
}

void BulletProjectiles::PlayOnHitFighter(IDamageable& victim, bool facing) {
    TVXAudio::PlayOneShot(mSFX_WhenHitPlayer, Position());
    if (const VfxObject effect = PlayAtProjectile(mTemplate_VFXWhenHitPlayer_Disburst, Position()); effect && facing) {
        // The root's rotation is reset and only its first child takes the bullet's, so the effect
        // must keep the part that should face the flight as that child.
        effect.Vfx()->SetRotation({});
        if (const auto first = effect.Vfx()->Child(0)) first->SetRotation(GetObject().Rotation());
    }
    // Listeners run after DisableAfterHit, so they may find the bullet already inactive.
    OnHitSomething.Invoke(*this, victim);
}

void BulletProjectiles::HitSomething(IDamageable& victim, const SharedDamageInfo& /*info*/) {
    DisableAfterHit(false);
    PlayOnHitFighter(victim, _HitSomething_SetFacing);
}

void BulletProjectiles::KilledSomething(IDamageable& victim, const SharedDamageInfo& /*info*/) {
    DisableAfterHit(true);
    PlayOnHitFighter(victim, _HitSomething_SetFacing);
    auto* enemy = dynamic_cast<EnemyEnitity*>(&victim);
    // Experience is given only when a player fired the bullet and the victim is an enemy; other
    // pairings give none.
    if (const auto player = _FiredBy.As<Player>(); player && enemy) player->AddEXPFromDefeatedEnemey(*enemy);
}

void BulletProjectiles::HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& /*info*/) {
    DisableAfterHit(true);
    PlayOnHitFighter(victim, false);
}

// Timed projectile

void BulletProjectile_OtherCollisionAndTimer::Describe(Type<BulletProjectile_OtherCollisionAndTimer>& type) {
    type.Field("mShadow", &BulletProjectile_OtherCollisionAndTimer::mShadow)
        .Field("raycastDistance", &BulletProjectile_OtherCollisionAndTimer::raycastDistance)
        .Field("raycastStartHeight", &BulletProjectile_OtherCollisionAndTimer::raycastStartHeight)
        .Field("fLifeTime", &BulletProjectile_OtherCollisionAndTimer::fLifeTime)
        .Field("_DestroyByDistance", &BulletProjectile_OtherCollisionAndTimer::_DestroyByDistance)
        .Field("_DistanceTravelToDestroy", &BulletProjectile_OtherCollisionAndTimer::_DistanceTravelToDestroy)
        .Field("_DistanceTravelToDestroy_Extended",
               &BulletProjectile_OtherCollisionAndTimer::_DistanceTravelToDestroy_Extended)
        .Field("_IgnoreFrontBackWall", &BulletProjectile_OtherCollisionAndTimer::_IgnoreFrontBackWall)
        .Field("_IgnoreFrontBackWall_DistanceAhead",
               &BulletProjectile_OtherCollisionAndTimer::_IgnoreFrontBackWall_DistanceAhead);
}

void BulletProjectile_OtherCollisionAndTimer::Update() {
    // The base's update must still run, as it moves the bullet from passive to attacking.
    BulletProjectiles::Update();
    fLifeTimeCounter += Time::DeltaTime();
    // The extension is added to the base distance: 10 and 2 end the flight at a travel of 12. The
    // lifetime applies whether or not _DestroyByDistance is set.
    const bool farEnough =
        _DestroyByDistance && GetDistanceTravelX() >= _DistanceTravelToDestroy + _DistanceTravelToDestroy_Extended;
    if (fLifeTimeCounter >= fLifeTime || farEnough) UpdateDestroy();
}

void BulletProjectile_OtherCollisionAndTimer::UpdateDestroy() {
    // Time, distance and a trigger can each end the projectile, even close together; the latch
    // lets the effect and OnDisappear happen once. Both come after Destroy() and still use this
    // object, so it must outlive that call.
    if (std::exchange(_ended, true)) return;
    GetObject().Destroy();
    PlayAtProjectile(mTemplate_VFXWhenHitWall_Disburst, Position());
    OnDisappear.Invoke(*this);
}

Ref<Collider> BulletProjectile_OtherCollisionAndTimer::OwnCollider() {
    if (!_collider) _collider = GetComponent<Collider>();
    return _collider;
}

void BulletProjectile_OtherCollisionAndTimer::OnTriggerEnter(Collider& other) {
    if (other.GetObject().GetLayer() != kDefaultLayer || other.GetComponentInParent<ScreenLockDefaultStarter>()) return;
    if (_IgnoreFrontBackWall) {
        // The line runs from behind the projectile to ahead of it, so a surface it has just
        // entered is still crossed. At x 10, flying along x with a distance of 0.5, it covers 9.5
        // to 10.5.
        const Vec3 v = Velocity();
        const Vec3 ahead = glm::length(v) > 0 ? glm::normalize(v) * _IgnoreFrontBackWall_DistanceAhead : Vec3{};
        // A wall beside the path, rather than in its way, lets it by.
        if (!Physics::Linecast(Position() - ahead, Position() + ahead, kSolidScenery, Triggers::Ignore)) return;
    }
    UpdateDestroy();
}

// The shadow is placed after the frame's updates, so it follows where the projectile has ended up.
// The check here is what lets TempShadow use mShadow without testing it.
void BulletProjectile_OtherCollisionAndTimer::LateUpdate() {
    if (mShadow) TempShadow();
}

void BulletProjectile_OtherCollisionAndTimer::TempShadow() {
    const Ref<Collider> collider = OwnCollider();
    if (!collider) return;
    _raycastHit_Shadow = CastShadow(*collider, *mShadow);
    _LastRaycastShadowHit = _raycastHit_Shadow.has_value();
}

} // namespace TVX
