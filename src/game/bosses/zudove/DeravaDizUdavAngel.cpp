/*
 * Drives the angel of one of the twins: it flies between random points over a band of floor and,
 * after a set number of moves, fires a laser from its eyes or mouth. FindNextMove chooses between
 * another flight and an attack; an attack goes through a coroutine that waits until the angel is
 * flying or hovering before it enters the shot's state. Damage is passed on to the main boss,
 * whose stamina is the pool that decides how the angel reacts to a hit. _IndexOfWhichAngel picks
 * the twin's clips, voices and effects, so it must be set before they are used.
 */
#include "game/bosses/zudove/DeravaDizUdavAngel.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/types/Type.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/durgan/DurganProjectileController.h"
#include "game/bosses/zudove/DeravaDizUdavAngelStates.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/effects/VfxPlayOnEnableDisable.h"

namespace TVX {
namespace {

// Reactions, spawning and flights share one value, so these numbers set no order among them; only
// the shots differ.
constexpr int kReactionPriority = 999;
constexpr int kSpawnPriority = 999;
constexpr int kMovePriority = 999;
constexpr int kShotPriority = -1;
/// The band of floor that it flies over: deep and wide at the front, narrower at the back.
constexpr Vec2 kFlightDepth{-4, -2};
// Half of the full width, measured from x = 0: the front edge at z = -4 spans -5 to 5, the back
// edge at z = -2 spans -3.6 to 3.6.
constexpr float kFlightHalfWidthFront = 5;
constexpr float kFlightHalfWidthBack = 3.6f;
/// The band that its eye laser aims into, a little inside the flight band.
constexpr Vec2 kAimDepth{-3.75f, -2.25f};
/// A player this near draws the mouth laser instead of the eyes.
constexpr float kMouthLaserReachX = 2;
constexpr float kMouthLaserReachZ = 1;
/// The laser aims at the floor, just above it.
constexpr float kAimHeight = 0.00268507f;
constexpr float kShortestAim = 0.00001f;

float HalfWidthAt(float z, float frontZ, float depth) {
    const float t = std::clamp((z - frontZ) / depth, 0.0f, 1.0f);
    return kFlightHalfWidthFront + t * (kFlightHalfWidthBack - kFlightHalfWidthFront);
}

// Gives null for a negative index, one past the end or an empty list, so callers can skip a
// missing entry. The pointer goes into the list itself and holds only while the list is not
// changed.
template <class T>
const T* EntryOf(const std::vector<T>& list, int index) {
    return index >= 0 && index < Count(list) ? &list[static_cast<size_t>(index)] : nullptr;
}

} // namespace

REGISTER_TYPE(DeravaDizUdavAngel, SubBossBaseEntity);

// A lookup by name goes by these strings, not by the C++ identifiers, so a member that is renamed
// needs its string considered too.
void DeravaDizUdavAngel::Describe(Type<DeravaDizUdavAngel>& type) {
    type.Field("_VFX_AngelHurt_WallBounce", &DeravaDizUdavAngel::_VFX_AngelHurt_WallBounce)
        .Field("mVFX_GetHit", &DeravaDizUdavAngel::mVFX_GetHit)
        .Field("_whenToAttack", &DeravaDizUdavAngel::_whenToAttack)
        .Field("_SpawnDuration", &DeravaDizUdavAngel::_SpawnDuration)
        .Field("_MoveDuration", &DeravaDizUdavAngel::_MoveDuration)
        .Field("_WaitAtLocation", &DeravaDizUdavAngel::_WaitAtLocation)
        .Field("_FlyToBodyLocation_LaserMouth", &DeravaDizUdavAngel::_FlyToBodyLocation_LaserMouth)
        .Field("_FlyToBodyLocation_Dead", &DeravaDizUdavAngel::_FlyToBodyLocation_Dead)
        .Field("_HowManyGoundhitDeadEnemyUntilFireLaserMouth",
               &DeravaDizUdavAngel::_HowManyGoundhitDeadEnemyUntilFireLaserMouth)
        .Field("_LaserEyes", &DeravaDizUdavAngel::_LaserEyes)
        .Field("_LaserEyes_Speed", &DeravaDizUdavAngel::_LaserEyes_Speed)
        .Field("_Angel_Speed_X", &DeravaDizUdavAngel::_Angel_Speed_X)
        .Field("_Angel_Speed_Z", &DeravaDizUdavAngel::_Angel_Speed_Z)
        .Field("_Angel_Deceleration_X", &DeravaDizUdavAngel::_Angel_Deceleration_X)
        .Field("_Angel_Deceleration_Z", &DeravaDizUdavAngel::_Angel_Deceleration_Z)
        .Field("_Angel_HurtDuration", &DeravaDizUdavAngel::_Angel_HurtDuration)
        .Field("_vfxPlayer_Trail", &DeravaDizUdavAngel::_vfxPlayer_Trail)
        .Field("_vfxPlayer_Dissapear", &DeravaDizUdavAngel::_vfxPlayer_Dissapear)
        .Field("_vfx_Trail", &DeravaDizUdavAngel::_vfx_Trail)
        .Field("_vfx_Dissapear", &DeravaDizUdavAngel::_vfx_Dissapear)
        .Field("_Angel_SpawningSFX", &DeravaDizUdavAngel::_Angel_SpawningSFX)
        .Field("_angel_shoot_projectile_sfx", &DeravaDizUdavAngel::_angel_shoot_projectile_sfx)
        .Field("_angel_gethit_sfx", &DeravaDizUdavAngel::_angel_gethit_sfx)
        .Field("_Angel_SpawningSFX_VO", &DeravaDizUdavAngel::_Angel_SpawningSFX_VO)
        .Field("_Angel_gethitSFX_VO", &DeravaDizUdavAngel::_Angel_gethitSFX_VO)
        .Method("_ANIMATION_FireLaserEyes", &DeravaDizUdavAngel::_ANIMATION_FireLaserEyes)
        .Method("DoLaserEyes", &DeravaDizUdavAngel::DoLaserEyes)
        .Method("DoLaserMouth", &DeravaDizUdavAngel::DoLaserMouth);
}

void DeravaDizUdavAngel::Start() {
    SubBossBaseEntity::Start();
    HitTrack.bEnable = false;
    _started = true;
    ChangeState<ZADAngel_Spawn>(kSpawnPriority);
}

void DeravaDizUdavAngel::OnEnable() {
    SubBossBaseEntity::OnEnable();
    TVXAudio::PlayOneShot(_Angel_SpawningSFX, Position());
    if (const std::string* voice = EntryOf(_Angel_SpawningSFX_VO, _IndexOfWhichAngel))
        TVXAudio::PlayOneShot(*voice, Position());
}

void DeravaDizUdavAngel::Check() {
    // Not the twins' body clips: the angel has its own.
    EnemyEnitity::Check();
    static constexpr std::array<std::string_view, 12> kClips{
        "ZudoveAngelAngelMove", "ZudoveAngelIdle",       "ZudoveAngelHurt",    "ZudoveAngelDead",
        "ZudoveAngelLaserEyes", "ZudoveAngelLaserMouth", "DuzaAngelMove",      "DuzaAngelIdle",
        "DuzaAngelHurt",        "DuzaAngelDead",         "DuzaAngelLaserEyes", "DuzaAngelLaserMouth"};
    // Only the hurt and laser clips are held to ending; moving, idling and dying are left out of
    // this list.
    static constexpr std::array<std::string_view, 6> kMustEnd{"ZudoveAngelHurt",       "ZudoveAngelLaserEyes",
                                                              "ZudoveAngelLaserMouth", "DuzaAngelHurt",
                                                              "DuzaAngelLaserEyes",    "DuzaAngelLaserMouth"};
    BossBaseEntity::CheckFighterClips(*this, kClips, kMustEnd);
    const Node& source = GetObject().Source();
    if (!_LaserEyes) source.Fail("the angel needs the spawner of its eye laser");
    // The twins use entries 0 and 1, so two are required. EntryOf would skip a missing one
    // silently; this check makes the gap known early.
    if (_vfx_Trail.size() < 2 || _vfx_Dissapear.size() < 2 || _Angel_SpawningSFX_VO.size() < 2 ||
        _Angel_gethitSFX_VO.size() < 2) {
        source.Fail("the angel needs an effect and a voice for each twin");
    }
    if (StartingStamina < kBodyStamina)
        source.Fail("the angel's stamina is written back to 10000, so it must start there");
}

// For index 1 the caller's full name is used as it is. For any other index it is joined from the
// class name: with "ZudoveAngel" and the suffix "AngelMove" it gives "ZudoveAngelAngelMove",
// doubled word included.
std::string DeravaDizUdavAngel::AnimationName(std::string_view duzaName, std::string_view suffix) const {
    if (_IndexOfWhichAngel == 1) return std::string(duzaName);
    return ClassName + std::string(suffix);
}

// An angel with no main boss counts as having an empty pool, so it takes the same paths as when
// the boss is spent.
bool DeravaDizUdavAngel::PoolEmpty() const {
    return !_theMainBossEntity || _theMainBossEntity->Stamina() <= 0;
}

// Hits

void DeravaDizUdavAngel::DamageEvent(const SharedDamageInfo& info) {
    // Stored before the base call, because DoHit reads the attacker from it and may be reached
    // from within that call.
    _LastDamageInfo = info;
    SubBossBaseEntity::DamageEvent(info);
    // Every blow on the angel reaches the pool a second time.
    if (_theMainBossEntity && info) _theMainBossEntity->DoDamage(info, *this);
}

// Running out of its own stamina is treated as one more hit. The base is not called; whether the
// angel is finished depends on the boss's pool.
void DeravaDizUdavAngel::DeathEvent(const SharedDamageInfo& /*info*/) {
    DoHit();
}

void DeravaDizUdavAngel::DoHit() {
    const Ref<IAttacking> attacker = _LastDamageInfo ? _LastDamageInfo->Attacker : nullptr;
    const auto fighter = attacker.As<CombatEntity>();
    // Without a fighter to measure from, the angel's own x is used, which makes the recoil go
    // right. Otherwise it flies away from the attacker: at x 1, hit from x 3, the direction is -1.
    const float attackerX = fighter ? fighter->Position().x : Position().x;
    DoHitReaction(Position().x < attackerX ? -1 : 1);
    // The reaction has already been requested, so a missing effect costs only the effect.
    if (!mVFX_GetHit) return;
    using Flags = VfxManager::Flags;
    const VfxObject played = VfxManager::Get()->Play(
        mVFX_GetHit, GetObject(), Flags::FireAndForget | Flags::InheritParentPosition | Flags::InheritParentRotation);
    VfxHelper::SetSortProxy(played);
}

void DeravaDizUdavAngel::DoHitReaction(int nDirection) {
    // Stored before the change of state, so the direction is in place when the reaction begins.
    _DoHitReactionDirection = nDirection;
    if (PoolEmpty()) {
        ChangeState<ZADAngel_GetHit>(kReactionPriority);
    } else {
        ChangeState<ZADAngel_GetHit_Fly>(kReactionPriority);
    }
}

void DeravaDizUdavAngel::OnCollisionStay(const Contact& contact) {
    SubBossBaseEntity::OnCollisionStay(contact);
    // Bounces matter only during the flying recoil; contacts in other states end here. Contact can
    // last over several steps, so the recoil may be told of the same wall more than once.
    if (!Fsm->IsCurrentState<ZADAngel_GetHit_Fly>() || !contact.collider) return;
    const auto recoil = Fsm->CurrentState().As<ZADAngel_GetHit_Fly>();
    if (recoil) recoil->Bounce(contact.collider->GetObject().Name(), contact.point);
}

// Flights and attacks

void DeravaDizUdavAngel::FindLocationToGoTo() {
    // Depth is drawn first because the permitted width depends on it: z = -2.5 allows x from -3.95
    // to 3.95.
    const float z = Random.Range(kFlightDepth.x, kFlightDepth.y);
    const float halfWidth = HalfWidthAt(z, kFlightDepth.x, kFlightDepth.y - kFlightDepth.x);
    const float x = Random.Range(-halfWidth, halfWidth);
    _GoToLocation_EndPos = {x, kFlightHeight, z};
}

void DeravaDizUdavAngel::FindAndGoToLocation() {
    FindLocationToGoTo();
    ChangeState<ZADAngel_GoToLocation>(kMovePriority);
}

void DeravaDizUdavAngel::FindNextMove() {
    // The count goes up before the comparison: starting from 0 with _whenToAttack at 3, two calls
    // fly and the third attacks.
    if (++_currentMoveCount < _whenToAttack) return FindAndGoToLocation();
    // Set as soon as the attack is chosen, not when the shot starts, so it also covers the
    // coroutine's wait.
    mCannotGetHit = true;
    bool playerClose = false;
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) {
        for (const Ref<Player>& player : players->Players()) {
            if (!player) continue;
            const Vec3 apart = player->Position() - Position();
            // Tests a box, edges included, not a circle: a player 2 away in x and 1 in z is close,
            // one 0.5 away in x and 1.2 in z is not. One close player is enough.
            if (std::abs(apart.x) <= kMouthLaserReachX && std::abs(apart.z) <= kMouthLaserReachZ) playerClose = true;
        }
    }
    if (playerClose) {
        StartRoutine(Co_WaitThenDoLaserMouth(false));
    } else {
        StartRoutine(Co_WaitThenDoLaserEye());
    }
}

// Starts the shot directly, without touching the move count or looking for a near player.
void DeravaDizUdavAngel::DoLaserEyes() {
    mCannotGetHit = true;
    StartRoutine(Co_WaitThenDoLaserEye());
}

void DeravaDizUdavAngel::DoLaserMouth(bool bGoToBody) {
    mCannotGetHit = true;
    StartRoutine(Co_WaitThenDoLaserMouth(bGoToBody));
}

Routine DeravaDizUdavAngel::Co_WaitThenDoLaserEye() {
    // Lets at least one frame pass, so a change of state asked for in this frame can take effect
    // before the state is tested.
    co_await NextFrame();
    // Holds the shot back while the angel is in some other state, such as a hurt recoil. There is
    // no time limit, so it lasts until the angel flies or hovers again.
    while (!Fsm->IsCurrentState<ZADAngel_GoToLocation>() && !Fsm->IsCurrentState<ZADAngel_WaitAtLocation>())
        co_await NextFrame();
    DoLaserEyes_Shoot();
}

// Waits just as the eye laser does. The flag is taken by value, so it is kept across the frames of
// the wait.
Routine DeravaDizUdavAngel::Co_WaitThenDoLaserMouth(bool bGoToBody) {
    co_await NextFrame();
    while (!Fsm->IsCurrentState<ZADAngel_GoToLocation>() && !Fsm->IsCurrentState<ZADAngel_WaitAtLocation>())
        co_await NextFrame();
    DoLaserMouth_Shoot(bGoToBody);
}

void DeravaDizUdavAngel::DoLaserEyes_Shoot() {
    ChangeState<ZADAngel_FireLaserEyes>(kShotPriority);
}

void DeravaDizUdavAngel::DoLaserMouth_Shoot(bool bGoToBody) {
    if (bGoToBody) {
        ChangeState<ZADAngel_FireLaserMouth_GoToLocation>(kShotPriority);
    } else {
        ChangeState<ZADAngel_FireLaserMouth>(kShotPriority);
    }
}

// The sound plays whether or not anyone is left to aim at; with no living player the shot goes
// straight down.
void DeravaDizUdavAngel::_ANIMATION_FireLaserEyes() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> target = players ? players->GetAlivePlayer_LeftMost() : nullptr;
    TVXAudio::PlayOneShot(_angel_shoot_projectile_sfx, Position());
    if (_LaserEyes) FireOnTarget(target, *_LaserEyes);
}

void DeravaDizUdavAngel::FireOnTarget(Ref<Player> target, DurganProjectileController& laserEyes) const {
    Vec3 direction{0, -1, 0};
    if (target) {
        // The aim is held inside the band, so a player outside it draws fire to its edge: one at x
        // 6, z -5 is aimed at as x 5, z -3.75.
        const Vec3 aim = KeepInArea({target->Position().x, kAimHeight, target->Position().z});
        // Measured from the spawner, not from the angel's own position, so the line of fire passes
        // through the aimed point.
        const Vec3 apart = aim - laserEyes.GetObject().Position();
        const float length = glm::length(apart);
        direction = length <= kShortestAim ? Vec3{} : apart / length;
    }
    // The velocity has to be in place before FireProjectile is called on the next line.
    laserEyes.vec3_velocity = direction * _LaserEyes_Speed;
    laserEyes.FireProjectile(1, TeamType::Enemy);
}

// Depth is clamped first, since the width is taken from the corrected z. A point at x -6, z 0
// moves to z -2.25 and then to x -3.6; its height is kept.
Vec3 DeravaDizUdavAngel::KeepInArea(Vec3 point) {
    point.z = std::clamp(point.z, kAimDepth.x, kAimDepth.y);
    const float halfWidth = HalfWidthAt(point.z, kAimDepth.x, kAimDepth.y - kAimDepth.x);
    point.x = std::clamp(point.x, -halfWidth, halfWidth);
    return point;
}

// Works the same way on the slightly deeper flight band. The height stays as given and is not set
// to kFlightHeight.
Vec3 DeravaDizUdavAngel::KeepInFlightArea(Vec3 point) {
    point.z = std::clamp(point.z, kFlightDepth.x, kFlightDepth.y);
    const float halfWidth = HalfWidthAt(point.z, kFlightDepth.x, kFlightDepth.y - kFlightDepth.x);
    point.x = std::clamp(point.x, -halfWidth, halfWidth);
    return point;
}

// Looks and sounds

void DeravaDizUdavAngel::SetVFX() {
    if (const Ref<Template>* trail = EntryOf(_vfx_Trail, _IndexOfWhichAngel); trail && _vfxPlayer_Trail)
        _vfxPlayer_Trail->mTemplate_VFX = *trail;
    if (const Ref<Template>* vanish = EntryOf(_vfx_Dissapear, _IndexOfWhichAngel); vanish && _vfxPlayer_Dissapear)
        _vfxPlayer_Dissapear->mTemplate_VFX = *vanish;
}

void DeravaDizUdavAngel::PlayGetHitSounds() const {
    TVXAudio::PlayOneShot(_angel_gethit_sfx, Position());
    // The blow is heard in either case, but the voice only while the pool still has stamina.
    if (PoolEmpty()) return;
    if (const std::string* voice = EntryOf(_Angel_gethitSFX_VO, _IndexOfWhichAngel))
        TVXAudio::PlayOneShot(*voice, Position());
}

// Played at a point in the world rather than on the angel, so the effect stays at the wall while
// the angel flies on.
void DeravaDizUdavAngel::PlayAngleHurt_WallBounce(Vec3 whereToPlay) const {
    if (!_VFX_AngelHurt_WallBounce) return;
    VfxManager::Get()->PlayInWorld(_VFX_AngelHurt_WallBounce, VfxManager::Flags::FireAndForget, whereToPlay);
}

} // namespace TVX
