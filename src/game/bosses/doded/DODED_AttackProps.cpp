/*
 * Gives a boss four attack props: an orb that rises and then homes in on a player, floor waves
 * sent out to both sides, a column that grows, and a portal that hurts around its rim. The orb,
 * the column and the portal answer GetDamageInfo, where returning null spares the victim and Offer
 * passes the damage on, and they take their HitId from UniqueHitId. The wave controller only
 * spawns and launches; a wave then looks after itself until it meets a wall. Check reports a prop
 * whose data lacks a part it depends on.
 */
#include "game/bosses/doded/DODED_AttackProps.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SortProxy.h"

namespace TVX {
namespace {

// Counts as solid scenery in two places: the ray that places the orb's shadow and the test that
// stops a wave.
inline const Layer kDefaultLayer("Default");
// Length of the downward ray. An orb with no floor within 50 units below it shows no shadow.
constexpr float kShadowReach = 50;
/// How far a solid must rise above the wave's foot to stop it.
constexpr float kAboveTheBoards = 0.1f;

/// Makes every depth-sorted piece of `object` sort with `with`.
void SortWith(SceneObject& object, const Ref<SceneObject>& with) {
    // Without an object to sort with, the proxies keep the one they have.
    if (!with) return;
    for (const Ref<SortProxy>& proxy : object.GetComponentsInChildren<SortProxy>()) proxy->sortWithObj = with;
}

// Returns null for an effect that is not set, so callers need no check. Zeroing the local position
// puts the copy exactly on its parent, whatever offset the template had.
Ref<SceneObject> CreateChild(const Ref<Template>& effect, SceneObject& parent) {
    if (!effect) return nullptr;
    const Ref<SceneObject> copy = Instantiate(effect, &parent);
    if (copy) copy->SetLocalPosition({});
    return copy;
}

} // namespace

REGISTER_TYPE(DODED_RiffOrb);
REGISTER_TYPE(DODED_ShockwaveController);
REGISTER_TYPE(DODED_WaveProjectile, BulletProjectiles);
REGISTER_TYPE(DODED_ShockwaveColumn);
REGISTER_TYPE(DODED_PortalShockwave);

// The riff orb

void DODED_RiffOrb::SpawnAnimation::Describe(Type<SpawnAnimation>& type) {
    type.Field("AnimationTime", &SpawnAnimation::AnimationTime)
        .Field("TargetPosition", &SpawnAnimation::TargetPosition)
        .Field("TargetPositionCurve", &SpawnAnimation::TargetPositionCurve);
}

void DODED_RiffOrb::Describe(Type<DODED_RiffOrb>& type) {
    // The data name "Collider" is bound to _collider, the one entry here whose name differs from
    // its member.
    type.Field("_damageInfo", &DODED_RiffOrb::_damageInfo)
        .Field("_spawnAnimations", &DODED_RiffOrb::_spawnAnimations)
        .Field("_timeAlive", &DODED_RiffOrb::_timeAlive)
        .Field("_targetOffset", &DODED_RiffOrb::_targetOffset)
        .Field("_moveSpeed", &DODED_RiffOrb::_moveSpeed)
        .Field("_minDistanceToPlayer", &DODED_RiffOrb::_minDistanceToPlayer)
        .Field("Collider", &DODED_RiffOrb::_collider)
        .Field("ShadowObject", &DODED_RiffOrb::ShadowObject)
        .Field("_spawnVFX", &DODED_RiffOrb::_spawnVFX)
        .Field("_constantVFX", &DODED_RiffOrb::_constantVFX)
        .Field("_dissolveVFX", &DODED_RiffOrb::_dissolveVFX)
        .Field("_explodeVFX", &DODED_RiffOrb::_explodeVFX)
        .Method("DefaultInit", &DODED_RiffOrb::DefaultInit);
}

void DODED_RiffOrb::Check() {
    // Init picks entry 0 for the normal rise and entry 1 for the super one, so the order of the
    // list matters.
    if (_spawnAnimations.size() < 2) GetObject().Source().Fail("a riff orb needs its normal and its super rise");
    if (!_collider) GetObject().Source().Fail("a riff orb needs its Collider to hurt anyone");
}

void DODED_RiffOrb::OnEnable() {
    // Harmless while it rises.
    if (_collider) _collider->SetEnabled(false);
}

// The orb must stand at its starting point before this call, because the rise is measured from the
// position read here. Until then Update only moves the shadow. _dir mirrors the rise in x: 1 keeps
// it, -1 flips it.
void DODED_RiffOrb::Init(bool _superVersion, int _dir, Ref<SceneObject> target) {
    // A super orb whose list has only one rise falls back to the normal one.
    _currentAnimation = _superVersion && _spawnAnimations.size() > 1 ? 1 : 0;
    if (_currentAnimation < Count(_spawnAnimations)) _spawnAnimations[_currentAnimation].AnimationTimer = 0;
    _targetPlayer = target;
    _startPosition = Position();
    _direction = _dir;
    _initialized = true;
    HitId = UniqueHitId::GetId();
    CreateChild(_spawnVFX, GetObject());
    CreateChild(_constantVFX, GetObject());
}

// Starts a normal, unmirrored orb aimed at the first object tagged Player. With no player, the
// target is null and the orb dissolves as soon as its rise is over.
void DODED_RiffOrb::DefaultInit() {
    const std::vector<Ref<SceneObject>> players = Scenes::FindAllWithTag("Player");
    Init(false, 1, players.empty() ? nullptr : players.front());
}

bool DODED_RiffOrb::Rising() const {
    if (_currentAnimation < 0 || _currentAnimation >= Count(_spawnAnimations)) return false;
    const SpawnAnimation& rise = _spawnAnimations[_currentAnimation];
    // The same test that Update uses to switch to homing, so this turns false on the frame the
    // rise's time is used up.
    return rise.AnimationTimer < rise.AnimationTime;
}

void DODED_RiffOrb::Update() {
    TempShadow();
    if (!_initialized || _dying) return;
    if (_currentAnimation < 0) {
        _currentAnimation = 0;
        _startPosition = Position();
    }
    // With no rise to play, the orb homes at once.
    if (_currentAnimation >= Count(_spawnAnimations)) return Home();
    SpawnAnimation& rise = _spawnAnimations[_currentAnimation];
    // Tested before the timer advances, which also guarantees that AnimationTime is above zero in
    // the division below.
    if (rise.AnimationTimer >= rise.AnimationTime) return Home();
    rise.AnimationTimer += Time::DeltaTime();
    // The last step can push the ratio past 1; the clamp acts on the curve's result and keeps the
    // orb between its start and its target. With a target x of 2, direction -1 and u at 0.5, it
    // stands 1 to the left of its start.
    const float u = Clamp01(rise.TargetPositionCurve.Evaluate(rise.AnimationTimer / rise.AnimationTime));
    const Vec3 offset{rise.TargetPosition.x * static_cast<float>(_direction), rise.TargetPosition.y,
                      rise.TargetPosition.z};
    SetPosition(_startPosition + offset * u);
}

void DODED_RiffOrb::Home() {
    // A target who has left the game leaves the orb nothing to follow.
    if (!_targetPlayer || !_targetPlayer->ActiveInHierarchy()) return Kill(false);
    // Homing is what arms the orb: OnEnable switched the collider off, and it stays off during the
    // rise.
    if (_collider) _collider->SetEnabled(true);
    const Vec3 goal = _targetPlayer->Position() + _targetOffset;
    // The step is capped by the distance left, so the orb cannot shoot past its goal. At speed 4,
    // a frame of 0.05 moves it 0.2 at most.
    SetPosition(MoveTowards(Position(), goal, _moveSpeed * Time::DeltaTime()));
    // Arriving is not a hit. If the orb gets this close to the offset point without touching
    // anyone, it dissolves instead of exploding.
    if (glm::distance(Position(), goal) < _minDistanceToPlayer) return Kill(false);
    // Counts homing time only; the rise does not use up the orb's life.
    _timeAliveTimer += Time::DeltaTime();
    if (_timeAliveTimer >= _timeAlive) Kill(false);
}

void DODED_RiffOrb::Kill(bool _hitPlayer) {
    // The first cause wins. An orb that has begun to dissolve cannot explode as well, and only one
    // destroying routine is started.
    if (_dying) return;
    _dying = true;
    if (_collider) _collider->SetEnabled(false);
    StartRoutine(CoDestroySelf());
    CreateChild(_hitPlayer ? _explodeVFX : _dissolveVFX, GetObject());
}

Routine DODED_RiffOrb::CoDestroySelf() {
    // Waiting for the end of the frame keeps the object alive for whatever is still using it, such
    // as the hit that led to Kill.
    co_await EndOfFrame();
    GetObject().Destroy();
}

SharedDamageInfo DODED_RiffOrb::GetDamageInfo(SceneObject& /*victim*/) {
    // After the first hit the orb still exists until the frame ends; returning null stops it
    // hurting a second victim in that time.
    if (_dying) return nullptr;
    return Offer(_damageInfo);
}

void DODED_RiffOrb::HitSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) {
    Kill(true);
}

void DODED_RiffOrb::TempShadow() const {
    if (!_collider || !ShadowObject) return;
    // The ray starts at the middle of the collider and ignores triggers, so only solid scenery
    // catches the shadow. The shadow takes the floor's height but keeps the orb's own x and z.
    const std::optional<CastHit> hit = Physics::Raycast(_collider->WorldBounds().Center(), {0, -1, 0}, kShadowReach,
                                                        LayerMask(kDefaultLayer), Triggers::Ignore);
    ShadowObject->SetActive(hit.has_value());
    if (hit) ShadowObject->SetPosition({Position().x, hit->point.y, Position().z});
}

// The floor waves

void DODED_ShockwaveController::Describe(Type<DODED_ShockwaveController>& type) {
    type.Field("_dodedAvatar", &DODED_ShockwaveController::_dodedAvatar)
        .Field("_waveTemplate", &DODED_ShockwaveController::_waveTemplate)
        .Field("_startLeftRotation", &DODED_ShockwaveController::_startLeftRotation)
        .Field("_startRightRotation", &DODED_ShockwaveController::_startRightRotation)
        .Field("_speed", &DODED_ShockwaveController::_speed)
        .Field("_timeBetweenColumns", &DODED_ShockwaveController::_timeBetweenColumns)
        .Field("_waves", &DODED_ShockwaveController::_waves)
        .Method("TriggerWaves", &DODED_ShockwaveController::TriggerWaves);
}

void DODED_ShockwaveController::TriggerWaves() {
    // The two sides run as separate routines with the same count, so _waves = 3 sends out six
    // waves in all.
    StartRoutine(CoTriggerShockwave(_waves, false));
    StartRoutine(CoTriggerShockwave(_waves, true));
}

Routine DODED_ShockwaveController::CoTriggerShockwave(int waves, bool right) {
    for (int i = 0; i < waves; ++i) {
        if (_waveTemplate) {
            // The angles are combined as rotations because Euler angles cannot simply be added.
            // The controller's own rotation applies first, and the side's start rotation is put on
            // top.
            const Vec3 rotation =
                EulerFromRotation(RotationFromEuler(right ? _startRightRotation : _startLeftRotation) *
                                  RotationFromEuler(GetObject().Rotation()));
            const Ref<SceneObject> wave = Instantiate(_waveTemplate, Position(), rotation, nullptr);
            SortWith(*wave, _dodedAvatar);
            // A projectile is launched through its own velocity and then marked as initialised; a
            // plain body is the fallback. With _speed at 6, the right wave gets 6 in x and the
            // left one -6.
            if (const Ref<BulletProjectiles> projectile = wave->GetComponent<BulletProjectiles>()) {
                const float speed = right ? _speed : -_speed;
                projectile->SetVelocity(speed, 0, 0);
                projectile->bInit = true;
            } else if (const Ref<RigidBody> body = wave->GetComponent<RigidBody>()) {
                body->SetVelocity({right ? _speed : -_speed, 0, 0});
            }
        }
        co_await Seconds(_timeBetweenColumns);
    }
}

void DODED_WaveProjectile::Describe(Type<DODED_WaveProjectile>& type) {
    type.Field("_center", &DODED_WaveProjectile::_center);
}

bool DODED_WaveProjectile::IsWall(Collider& other) const {
    // The boards are solid scenery too, but the wave rolls along their top.
    return other.GetObject().GetLayer() == kDefaultLayer && !other.IsTrigger() &&
           other.WorldBounds().max.y > Position().y + kAboveTheBoards;
}

void DODED_WaveProjectile::OnCollisionEnter(const Contact& contact) {
    if (contact.collider && IsWall(*contact.collider)) HitWall();
}

void DODED_WaveProjectile::OnTriggerEnter(Collider& other) {
    // Scenery can reach the wave as a contact or as a trigger overlap, so both callbacks apply the
    // same test.
    if (IsWall(other)) HitWall();
}

void DODED_WaveProjectile::HitWall() {
    // Touching several walls must not play the burst twice or schedule the removal again.
    if (_hitWall) return;
    _hitWall = true;
    float longest = 0;
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // The loop already visits the nested systems, so each is stopped alone. The longest upper
        // lifetime sets the delay: 0.4 and 1.2 give 1.2 seconds, and no systems at all give 0.
        system->Stop(Children::Skip);
        longest = std::max(longest, system->startLifetime.high);
    }
    SetVelocity(0, 0, 0);
    if (mTemplate_VFXWhenHitWall_Disburst) {
        VfxManager::Get()->PlayInWorld(mTemplate_VFXWhenHitWall_Disburst, VfxManager::Flags::FireAndForget,
                                       Position() + _center);
    }
    // Its trails fade out before it goes.
    GetObject().DestroyAfter(longest);
}

// The column

void DODED_ShockwaveColumn::Describe(Type<DODED_ShockwaveColumn>& type) {
    type.Field("_damageInfo", &DODED_ShockwaveColumn::_damageInfo)
        .Field("_size", &DODED_ShockwaveColumn::_size)
        .Field("_animator", &DODED_ShockwaveColumn::_animator)
        .Method("Init", &DODED_ShockwaveColumn::Init)
        .Method("DisableSceneObject", &DODED_ShockwaveColumn::DisableSceneObject);
}

void DODED_ShockwaveColumn::Check() {
    if (!_animator) GetObject().Source().Fail("a column grows by its animator's GrowTo triggers");
}

void DODED_ShockwaveColumn::OnEnable() {
    // Each time the column is switched on it grows again and gets a new HitId. DisableSceneObject
    // only switches it off, so the same column can be used again.
    Init();
}

void DODED_ShockwaveColumn::Init() {
    // The animator needs a trigger whose name ends in exactly the text that to_string gives for
    // _size.
    if (_animator) _animator->SetTrigger("GrowTo:" + std::to_string(_size));
    HitId = UniqueHitId::GetId();
}

void DODED_ShockwaveColumn::DisableSceneObject() {
    GetObject().SetActive(false);
}

SharedDamageInfo DODED_ShockwaveColumn::GetDamageInfo(SceneObject& /*victim*/) {
    return Offer(_damageInfo);
}

// The portal

void DODED_PortalShockwave::Describe(Type<DODED_PortalShockwave>& type) {
    type.Field("ParticleRadius", &DODED_PortalShockwave::ParticleRadius)
        .Field("ParticleEmission", &DODED_PortalShockwave::ParticleEmission)
        .Field("ShockwaveParticle", &DODED_PortalShockwave::ShockwaveParticle)
        .Field("ShockwaveChildIndex", &DODED_PortalShockwave::ShockwaveChildIndex)
        .Field("_damageInfo", &DODED_PortalShockwave::_damageInfo)
        .Field("_maxYTolerance", &DODED_PortalShockwave::_maxYTolerance)
        .Field("_radiusInwardOffset", &DODED_PortalShockwave::_radiusInwardOffset)
        .Method("DestroySelf", &DODED_PortalShockwave::DestroySelf)
        .Method("SetShockwaveParticleValues", &DODED_PortalShockwave::SetShockwaveParticleValues);
}

void DODED_PortalShockwave::Check() {
    if (!GetComponent<SphereCollider>()) GetObject().Source().Fail("a portal hurts with its SphereCollider");
}

void DODED_PortalShockwave::Awake() {
    // The effect has to exist before the search below, which reaches the ring through the portal's
    // first child.
    if (ShockwaveParticle) Instantiate(ShockwaveParticle, Position(), {}, &GetObject());
    _shockwaveChildSystem = FindShockwaveSystem();
    _sphereCollider = GetComponent<SphereCollider>();
}

Ref<ParticleSystem> DODED_PortalShockwave::FindShockwaveSystem() const {
    // The ring's system is a grandchild: the effect's first child holds its layers.
    const Ref<SceneObject> effect = GetObject().Child(0);
    // A gap anywhere along the path ends in null, and SetShockwaveParticleValues then leaves the
    // particles alone.
    const Ref<SceneObject> layers = effect ? effect->Child(0) : nullptr;
    const Ref<SceneObject> ring = layers ? layers->Child(ShockwaveChildIndex) : nullptr;
    return ring ? ring->GetComponent<ParticleSystem>() : nullptr;
}

void DODED_PortalShockwave::Update() {
    SetShockwaveParticleValues();
}

void DODED_PortalShockwave::SetShockwaveParticleValues() {
    // Looked up again on every update, so a ring that appears or is replaced later is still found,
    // and changes to the radius or emission show on the next frame.
    _shockwaveChildSystem = FindShockwaveSystem();
    if (!_shockwaveChildSystem) return;
    _shockwaveChildSystem->rateOverTime = ParticleEmission;
    _shockwaveChildSystem->shape.radius = ParticleRadius;
}

SharedDamageInfo DODED_PortalShockwave::GetDamageInfo(SceneObject& victim) {
    // Takes a new id for every query, whereas the orb and the column keep theirs from one Init to
    // the next.
    HitId = UniqueHitId::GetId();
    const Vec3 here = Position();
    const Vec3 there = victim.Position();
    // A victim too far above or below is spared, for example one who jumps higher than the
    // tolerance over the ring.
    if (std::abs(here.y - there.y) >= _maxYTolerance) return nullptr;
    const float radius = _sphereCollider ? _sphereCollider->Radius() : 0;
    // Distance is measured flat, in x and z, since height has been dealt with above.
    const float across = glm::distance(Vec2(here.x, here.z), Vec2(there.x, there.z));
    // Leaves a harmless middle. With a radius of 5 and an offset of 1, a victim 3 from the centre
    // is spared and one at 4.5 is hit. If the radius does not exceed the offset, there is no such
    // middle. The outer edge is not tested here.
    if (radius > _radiusInwardOffset && across < radius - _radiusInwardOffset) return nullptr;
    return Offer(_damageInfo);
}

void DODED_PortalShockwave::DestroySelf() {
    GetObject().Destroy();
}

} // namespace TVX
