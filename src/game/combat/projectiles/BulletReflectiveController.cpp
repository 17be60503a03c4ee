/*
 * Runs an orb that is charged at a start position, launched at a target and turned back by walls
 * and blockers. FireBullet places and shows it, and Track turns its image until FireBullet_NowGo
 * sets m_IsShooting, the flag that ends the tracking and lets trigger contacts count. The base
 * class then supplies the delayed shot. Wall volumes, arena bounds and blockers draw on one shared
 * bounce count. Reaching the boss after a bounce hides the orb at once, while a hit fighter, a
 * spent count or a missing target leads to MoveBackToStart, which eases it home and runs the
 * stored miss action.
 */
#include "game/combat/projectiles/BulletReflectiveController.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/types/Type.h"
#include "game/bosses/seamstress/SeamstressController.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/sorting/CollisionShape.h"

namespace TVX {
namespace {

constexpr int kEffectPriority = 1000;
constexpr float kRadiansToDegrees = 57.29578f;
/// Where the hit effect is first played, so that its pool is warm before the first real hit.
constexpr Vec3 kFarAway{10000, 0, 0};
constexpr float kAimAbove = 1;
constexpr float kShortest = 1e-5f;
constexpr std::string_view kBoss = "ProjectileReflectionCollider";
// A prefix shared by the four blocker names, so it is matched with starts_with, while kBoss must
// match the whole name.
constexpr std::string_view kBlocker = "ReflectionBlocker";

const auto kFollow = VfxManager::Flags::InheritParentPosition | VfxManager::Flags::InheritParentRotation |
                     VfxManager::Flags::UpdateRotation;

/// The unsigned angle between two directions, in degrees.
float AngleBetween(Vec3 a, Vec3 b) {
    // Both inputs must be unit vectors. Rounding can push their dot product slightly past 1, where
    // acos gives NaN, hence the clamp.
    return kRadiansToDegrees * (std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

// Gives the zero vector for a length near zero, where normalising would divide by zero. The
// reflect methods test for that result.
Vec3 DirectionOf(Vec3 v) {
    return glm::length(v) <= kShortest ? Vec3{} : glm::normalize(v);
}

} // namespace

REGISTER_TYPE(BulletReflectiveController, BulletProjectiles);

// The strings are independent of the member names, as with "mVfxAppear" for _vfxAppear, so a
// renamed member can keep its string.
void BulletReflectiveController::Describe(Type<BulletReflectiveController>& type) {
    type.Field("m_transfrom_2DImage_Parent", &BulletReflectiveController::m_transfrom_2DImage_Parent)
        .Field("m_transfrom_2DImage", &BulletReflectiveController::m_transfrom_2DImage)
        .Field("mCollider_HitBox", &BulletReflectiveController::mCollider_HitBox)
        .Field("m_BounceCountMax", &BulletReflectiveController::m_BounceCountMax)
        .Field("m_DurationToMoveBackToStart", &BulletReflectiveController::m_DurationToMoveBackToStart)
        .Field("m_Collider_Arrow", &BulletReflectiveController::m_Collider_Arrow)
        .Field("mVfxAppear", &BulletReflectiveController::_vfxAppear)
        .Field("mVfxDisperse", &BulletReflectiveController::_vfxDisperse)
        .Field("mVfxHitBoss", &BulletReflectiveController::_vfxHitBoss)
        .Field("mVfxHitWall", &BulletReflectiveController::_vfxHitWall)
        .Field("mVfxHitPlayer", &BulletReflectiveController::_vfxHitPlayer)
        .Field("sfx_Throw_Needle", &BulletReflectiveController::sfx_Throw_Needle)
        .Field("sfx_Needle_Hit_Shield", &BulletReflectiveController::sfx_Needle_Hit_Shield)
        .Field("sfx_Needle_Hit_Wall", &BulletReflectiveController::sfx_Needle_Hit_Wall)
        .Field("sfx_Needle_Hit_Boss", &BulletReflectiveController::sfx_Needle_Hit_Boss)
        .Field("sfx_Needle_Hit_Player", &BulletReflectiveController::sfx_Needle_Hit_Player)
        .Field("_Speed", &BulletReflectiveController::_Speed)
        .Method("Collision2DResponse_callback", &BulletReflectiveController::Collision2DResponse_callback);
}

// These members belong to the base, so they are assigned in the body rather than in an initialiser
// list.
BulletReflectiveController::BulletReflectiveController() {
    mDestroyOnHitEntity = true;
    mTrueDestroy = true;
    _DistanceAsPassive = -1;
    bPlayMuzzleDisburseVFXOnMuzzleOff = true;
    _OverrideSort = true;
    _OverrideSortValue = kOwnPriority;
}

// Life

void BulletReflectiveController::Awake() {
    BulletProjectiles::Awake();
    mCollisionShape = GetComponentInChildren<CollisionShape>(Inactive::Include);
    // A hit box that is already set wins; otherwise the collider on this object is used.
    if (!mCollider_HitBox) mCollider_HitBox = GetComponent<Collider>();
}

void BulletReflectiveController::Start() {
    if (_vfxHitPlayer) {
        VfxManagerExtensions::PlayInWorld(*VfxManager::Get(), _vfxHitPlayer, VfxManager::Flags::FireAndForget, kFarAway,
                                          true, mCollisionShape, kEffectPriority);
    }
}

void BulletReflectiveController::OnEnable() {
    BulletProjectiles::OnEnable();
    if (_orbBody) {
        _orbBody.Vfx()->SetPosition(Position());
        _orbBody.UnpauseVfx();
    } else {
        _orbBody = PlayOnImage(mTemplate_VFX_Body);
    }
    PlayOnImage(_vfxAppear);
}

// ReachBoss, Collision2DResponse_callback and the return home all deactivate the object, so the
// disperse effect is played here for all of them. Clearing the handle makes the next OnEnable
// start a fresh body.
void BulletReflectiveController::OnDisable() {
    if (_orbBody) _orbBody.StopEmitting();
    _orbBody = {};
    PlayHere(_vfxDisperse, Position());
}

void BulletReflectiveController::OnDestroy() {
    BulletProjectiles::OnDestroy();
    if (_orbBody) VfxManager::Get()->KillVfxObject(_orbBody);
}

// Without a template or an image it returns an empty handle, which callers test before use.
VfxObject BulletReflectiveController::PlayOnImage(Ref<Template> effect) const {
    if (!effect || !m_transfrom_2DImage) return {};
    const VfxObject played = VfxManager::Get()->Play(effect, *m_transfrom_2DImage, kFollow);
    VfxHelper::SetSortProxy(played);
    return played;
}

void BulletReflectiveController::PlayHere(Ref<Template> effect, Vec3 at) const {
    PlayAtProjectile(effect, at, kEffectPriority);
}

void BulletReflectiveController::SwapWithNewVFX(bool /*bInstantKillVFX*/) {
    if (_orbBody) _orbBody.StopEmitting();
    _orbBody = PlayOnImage(mTemplate_VFX_Body);
}

// Charging and launching

void BulletReflectiveController::FireBullet(Vec3 vec3_startPos, Ref<SceneObject> target, float /*fDelay*/,
                                            float /*fSpeed*/, float fTargetBulletZOffset, bool bTrackTargetWhileInDelay,
                                            std::function<void()> inAction_End_Missed,
                                            std::function<void()> /*inAction_End_Hit*/) {
    m_Action_End_Missed = std::move(inAction_End_Missed);
    m_vec3StartPos = vec3_startPos;
    m_BounceCount = 0;
    // The position is set before activation because OnEnable places effects where the orb stands.
    SetPosition(vec3_startPos);
    GetObject().SetActive(true);
    if (m_transfrom_2DImage_Parent) m_transfrom_2DImage_Parent->SetLocalScale({1, 1, 1});
    // Shifts only the point of return, since the orb is already placed. With a start z of 0 and an
    // offset of 2 it appears at z 0 and comes back to z 2.
    m_vec3StartPos.z += fTargetBulletZOffset;
    if (bTrackTargetWhileInDelay) TrackTarget(target);
    SetVelocity(0, 0, 0);
}

void BulletReflectiveController::TrackTarget(Ref<SceneObject> target) {
    _tracking.Stop();
    _tracking = StartRoutine(Track(target));
}

// The x difference goes first into atan2, and the final terms turn the result into an angle
// counted from the right. A target straight to the right gives atan2(-5, 0) = -90, so 90 - 90 = 0;
// one straight above gives -270, the same as 90. Track adds 270, so the image stands at 0 when the
// target is above.
float BulletReflectiveController::fDegreeForRight(const SceneObject& target) const {
    const Vec3 at = Position();
    return -kRadiansToDegrees * (std::atan2(at.x - target.Position().x, at.y - target.Position().y)) - 90;
}

Routine BulletReflectiveController::Track(Ref<SceneObject> target) {
    while (!m_IsShooting) {
        // The result is kept, so a substitute player stays the target in later frames.
        target = TargetOrAnyPlayer(target);
        // Without anybody to follow it keeps its heading.
        if (target && m_transfrom_2DImage)
            m_transfrom_2DImage->SetRotation({0, 0, fDegreeForRight(*target) + 90 + 180});
        co_await NextFrame();
    }
    // Reached once the loop sees the launch. Colliders that the last return switched off come back
    // on here.
    if (m_Collider_Arrow) m_Collider_Arrow->SetEnabled(true);
    if (mCollider_HitBox) mCollider_HitBox->SetEnabled(true);
    SwapWithNewVFX(false);
}

void BulletReflectiveController::FireBullet_NowGo(Ref<SceneObject> target, float fDelay, float fSpeed,
                                                  float fTargetBulletZOffset) {
    // Set before the base's delay runs, so contacts already count while the shot is waiting.
    m_IsShooting = true;
    TVXAudio::PlayOneShot(sfx_Throw_Needle, Position());
    // A positive _Speed overrides the caller's: 8 beats an fSpeed of 12, while 0 leaves 12 in
    // force.
    BulletProjectiles::FireBullet(target, fDelay, _Speed > 0 ? _Speed : fSpeed, fTargetBulletZOffset, false, {}, "",
                                  kAimAbove);
}

void BulletReflectiveController::NothingToAimAt() {
    // Launched at nobody, it goes back to its start and reports a miss, so that the fight goes on.
    _tracking.Stop();
    // Tracking must be stopped before this call, which clears m_IsShooting: a Track still in its
    // loop would go on turning the image.
    MoveBackToStart();
}

// Contacts

void BulletReflectiveController::OnTriggerEnter(Collider& other) {
    // Ignores contacts while charging and on the way home.
    if (!m_IsShooting) return;
    const std::string& name = other.Name();
    const Vec3 v = Velocity();
    if (name == kBoss) return ReachBoss(other);
    if (name.starts_with(kBlocker)) return OnBlocker(name, v);

    const bool floorOrCeiling = name == "floor-Bullet_OutOfBound" || name == "ceiling-Bullet_OutOfBound";
    const bool side = name == "rightcollision-Bullet_OutOfBound" || name == "leftcollision-Bullet_OutOfBound";
    if (floorOrCeiling || side) {
        PlayHere(_vfxHitWall, other.WorldBounds().ClosestPoint(Position()));
        TVXAudio::PlayOneShot(sfx_Needle_Hit_Wall, Position());
        return Bounce(floorOrCeiling, side);
    }
    if (name != "DefenseCollider") Log::Info("Collided with {0}", name);
}

void BulletReflectiveController::ReachBoss(Collider& boss) {
    // Straight from the boss's hands, it passes through her.
    if (!HadBounceOnce()) return;
    PlayHere(_vfxHitBoss, Position());
    TVXAudio::PlayOneShot(sfx_Needle_Hit_Boss, Position());
    GetObject().SetActive(false);
    if (m_Collider_Arrow) m_Collider_Arrow->SetEnabled(false);
    m_IsShooting = false;
    // Told last, when the orb is hidden and m_IsShooting is clear, so the callback meets a
    // finished flight.
    if (const auto fight = boss.GetComponentInParent<SeamstressController>(Inactive::Include)) {
        fight->HitByBulletReflect_Callback();
    }
}

void BulletReflectiveController::OnBlocker(std::string_view name, Vec3 v) {
    if (!HadBounceOnce()) return;
    // Tested before the direction, so a spent orb goes home whichever way it was flying. With a
    // maximum of 3, three bounces are made and the next contact ends the flight.
    if (m_BounceCount >= m_BounceCountMax) {
        PlayHere(_vfxHitPlayer, Position());
        TVXAudio::PlayOneShot(sfx_Needle_Hit_Shield, Position());
        return MoveBackToStart();
    }
    // A blocker turns back only an orb that flies into it: the top one an orb going down, the right one an orb going
    // left, and so on.
    if (name == "ReflectionBlockerTop" || name == "ReflectionBlockerBottom") {
        // An orb at (3, -4) leaves the top blocker at (3, 4). A second contact then finds y
        // positive and is ignored, so it costs no bounce.
        const bool intoIt = name == "ReflectionBlockerTop" ? v.y < 0 : v.y > 0;
        if (!intoIt) return;
        ReflectY(v);
    } else if (name == "ReflectionBlockerRight" || name == "ReflectionBlockerLeft") {
        const bool intoIt = name == "ReflectionBlockerRight" ? v.x < 0 : v.x > 0;
        if (!intoIt) return;
        ReflectX(v);
    } else {
        return Log::Error("You should not have been here other.name = {}", name);
    }
    PlayHere(_vfxHitPlayer, Position());
    SwapWithNewVFX(false);
    TVXAudio::PlayOneShot(sfx_Needle_Hit_Shield, Position());
    ++m_BounceCount;
}

// Answers the fixed bounds as OnTriggerEnter answers the wall volumes. It returns true even when
// the touch ends the flight.
bool BulletReflectiveController::Update_WallCollisionTest() {
    if (!GetObject().ActiveInHierarchy()) return false;
    const ArenaContact contact = TouchedArenaBounds();
    if (!contact) return false;
    PlayHere(_vfxHitWall, Position());
    TVXAudio::PlayOneShot(sfx_Needle_Hit_Wall, Position());
    Bounce(contact.vertical, contact.horizontal);
    return true;
}

void BulletReflectiveController::Bounce(bool vertical, bool horizontal) {
    if (m_BounceCount >= m_BounceCountMax) return MoveBackToStart();
    if (vertical) ReflectY(Velocity());
    // Velocity is read again to keep the vertical flip. In a corner (3, 4) becomes (3, -4), then
    // (-3, -4), and the two flips cost one bounce.
    if (horizontal) ReflectX(Velocity());
    SwapWithNewVFX(false);
    ++m_BounceCount;
}

void BulletReflectiveController::ReflectY(Vec3 v) {
    SetVelocity(v.x, -v.y, v.z);
    const Vec3 d = DirectionOf(Velocity());
    // The angle is unsigned, so the sign of the old v.y picks the half turn below. From (3, -4)
    // the new direction is (0.6, 0.8), about 53 degrees from right; c is 143 and the image gets
    // 323, which leans it right from upright.
    const float c = d == Vec3{} ? 90 : AngleBetween(d, kRight) + 90;
    if (m_transfrom_2DImage) m_transfrom_2DImage->SetRotation({0, 0, v.y < 0 ? c + 180 : 180 - c + 180});
}

void BulletReflectiveController::ReflectX(Vec3 v) {
    SetVelocity(-v.x, v.y, v.z);
    const Vec3 d = DirectionOf(Velocity());
    // Measured from up, with the old v.x choosing the side. From (-3, 4) the angle is about 37 and
    // the image gets 323; from (3, 4) it gets 37, leaning left.
    const float c = d == Vec3{} ? 0 : AngleBetween(d, kUp);
    if (m_transfrom_2DImage) m_transfrom_2DImage->SetRotation({0, 0, v.x < 0 ? 180 - c + 180 : c});
}

void BulletReflectiveController::Collision2DResponse_callback(Ref<Collider2D> other) {
    // Shares m_IsShooting with OnTriggerEnter, so whichever boss contact arrives first ends the
    // flight and the other does nothing.
    if (!m_IsShooting || !other || other->Name() != kBoss || !HadBounceOnce()) return;
    PlayHere(_vfxHitBoss, Position());
    GetObject().SetActive(false);
    if (m_Collider_Arrow) m_Collider_Arrow->SetEnabled(false);
    m_IsShooting = false;
}

// Hits and the way back

void BulletReflectiveController::HitSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) {
    PlayHitPlayerSFXAndVFX(true);
}

void BulletReflectiveController::KilledSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) {
    PlayHitPlayerSFXAndVFX(true);
}

void BulletReflectiveController::HitBlockingVictim(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) {
    PlayHitPlayerSFXAndVFX(true);
}

// A hit, a kill and a block all pass true, so touching a fighter ends in the return home and its
// miss action.
void BulletReflectiveController::PlayHitPlayerSFXAndVFX(bool bMoveBackToStart) {
    TVXAudio::PlayOneShot(sfx_Needle_Hit_Player, Position());
    if (bMoveBackToStart) MoveBackToStart();
}

void BulletReflectiveController::MoveBackToStart() {
    // Cleared before the routine starts, so trigger contacts stop counting at once.
    m_IsShooting = false;
    StartRoutine(CoMoveBackToStart());
}

Routine BulletReflectiveController::CoMoveBackToStart() {
    SetVelocity(0, 0, 0);
    if (m_Collider_Arrow) m_Collider_Arrow->SetEnabled(false);
    if (mCollider_HitBox) mCollider_HitBox->SetEnabled(false);
    const Vec3 start = Position();
    const Vec3 end = m_vec3StartPos;
    // The duration must not be zero. Half a second gives a rate of 2, so t covers 0 to 1 in that
    // time.
    const float rate = 1 / m_DurationToMoveBackToStart;
    for (float t = 0; t <= 1;) {
        t += Time::DeltaTime() * rate;
        // t grows before it is used, so the last step can pass 1: in steps of 0.3 it runs 0.3,
        // 0.6, 0.9, 1.2. The clamp keeps the orb between its two end points whatever the curve
        // returns.
        SetPosition(start + (end - start) * std::clamp(m_curveEaseInOut.Evaluate(t), 0.0f, 1.0f));
        co_await NextFrame();
    }
    GetObject().SetActive(false);
    if (m_Collider_Arrow) m_Collider_Arrow->SetEnabled(false);
    // Runs after the orb is hidden, so a new FireBullet made from this action is not switched off
    // again by the lines above.
    if (m_Action_End_Missed) m_Action_End_Missed();
}

} // namespace TVX
