/*
 * Gives one-handed, boomerang and two-handed weapons their flight, their bounces and their rest on
 * the floor. A throw sets the velocity through the base classes, then the weapon's own _Throw
 * launches the body and arms the attack collider after a short delay. FixedUpdate saves the
 * velocity of the step in _Vec3BounceVal, and OnCollisionEnter bounces the weapon from that value
 * until _BounceLeft is spent. AfterContact lets a kind add its own response, such as a sound.
 */
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/weapons/Weapon.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

const Layer kDefaultLayer;
const Layer kEntityCollisionLayer("EntityCollision");

// A normal with y 0.5 belongs to a slope of 60 degrees; anything steeper counts as a wall.
constexpr float kFloorNormalY = 0.5f;
constexpr float kOneHandedArmingDelay = 0.1f;
constexpr float kTwoHandedArmingDelay = 0.2f;
/// How far a thrown one-handed weapon keeps from the back wall.
constexpr float kBackWallClearance = 1;
constexpr Vec3 kTurned{0, 180, 0};

/// The start of a flight that weapons share; the plain carriable has its own layer.
void Launch(RigidBody& body, Vec3 velocity) {
    // Lifts the kinematic hold that Attach put on the body before giving it a speed.
    body.SetKinematic(false);
    body.SetVelocity(velocity);
    body.Freeze(Axes::Z);
}

// Undoes the freeze along x that coming to rest leaves behind; without this a weapon thrown again
// could not travel.
void FreeInPlane(RigidBody& body) {
    body.Unfreeze(Axes::X | Axes::Y);
    body.Freeze(Axes::Z);
}

} // namespace

REGISTER_TYPE(HandWeapon, Weapon);
REGISTER_TYPE(Weapon_OneHanded, HandWeapon);
REGISTER_TYPE(Weapon_OneHanded_Boomerang, Weapon_OneHanded);
REGISTER_TYPE(Weapon_TwoHandedOverhead, HandWeapon);

void HandWeapon::Describe(Type<HandWeapon>& type) {
    type.Field("bDebug_DisableCollsionEnter", &HandWeapon::bDebug_DisableCollsionEnter)
        .Field("_MinBounceSpeed", &HandWeapon::_MinBounceSpeed);
}

void Weapon_OneHanded::Describe(Type<Weapon_OneHanded>& /*type*/) {}

void Weapon_OneHanded_Boomerang::Describe(Type<Weapon_OneHanded_Boomerang>& type) {
    type.Field("_ReverseAcceleration", &Weapon_OneHanded_Boomerang::_ReverseAcceleration);
}

void Weapon_TwoHandedOverhead::Describe(Type<Weapon_TwoHandedOverhead>& type) {
    type.Field("_CollisionsObject", &Weapon_TwoHandedOverhead::_CollisionsObject);
}

// Shared by both kinds

void HandWeapon::Awake() {
    Weapon::Awake();
    _LayerEntityCollision = kEntityCollisionLayer.Index();
    _LayerDefault = kDefaultLayer.Index();
    SetCheckZPosition(true);
    _fadeInteractSymbol = false;
}

// Clears the owner of a weapon that is neither held nor marked, once it is slow. The base also
// disarms an ownerless object here; a hand weapon has its attack collider switched off when it
// touches the floor.
void HandWeapon::CheckResetPickup() {
    // Weapons rest on the fighters' layer, unlike the plain carriable.
    if (Attached || MarkedForPickup || !_Owner || Speed() >= _maximumPickupSpeed) return;
    SetOwner(nullptr);
    GetObject().SetLayer(kEntityCollisionLayer);
}

// An owned weapon ignores contacts. The base handler goes first, to correct the depth or end the
// flight; then a floor contact either spends one bounce or, with none left, brings the weapon to
// rest.
void HandWeapon::OnCollisionEnter(const Contact& contact) {
    if (_Owner || bDebug_DisableCollsionEnter) return;
    PickupObject::OnCollisionEnter(contact);
    SceneObject& other = contact.collider->GetObject();
    // A two-handed weapon counts as an obstacle on whatever layer it lies; other things count on
    // the default layer alone.
    const bool isObstacle = contact.collider->GetComponentInParent<Weapon_TwoHandedOverhead>(Inactive::Include);
    if (other.GetLayer() != kDefaultLayer && !isObstacle) return;

    const bool onFloor = contact.normal.y >= kFloorNormalY;
    if (onFloor) {
        if (_attackCollider) _attackCollider->SetEnabled(false);
        if (_BounceLeft <= 0) {
            _rigidBody->Freeze(Axes::X | Axes::Z);
            PlayAnimation_Grounded();
            OnRestingContact();
        } else {
            --_BounceLeft;
            const float multiply = _weaponData ? _weaponData->Weapon_Bounce_UpVelocityMultiply : 0;
            // Uses the velocity saved in the last step, because the base handler may have changed
            // the current one. A saved y of -8 with a multiplier of 0.5 gives 4; a saved y of -2
            // would give 1 and is raised to _MinBounceSpeed if that is higher.
            const float up = std::max(std::abs(_Vec3BounceVal.y) * multiply, _MinBounceSpeed);
            _rigidBody->SetVelocity({_Vec3BounceVal.x, up, _Vec3BounceVal.z});
        }
    }
    AfterContact(contact, onFloor);
}

// The attack collider is not touched here: the _Throw of each kind switches it on after its own
// delay. Setting _thrown brings in the flight gravity and the reaction to the first hit.
void HandWeapon::StartFlight() {
    GetObject().SetLayer(kEntityCollisionLayer);
    TVXAudio::PlayOneShot(_onThrowSound, Position());
    Launch(*_rigidBody, _startThrowVelocity);
    Attached = false;
    _thrown = true;
    HitId = UniqueHitId::GetId();
}

// One-handed

Ref<Data_WeaponItem_OOS> Weapon_OneHanded::GetWeaponDataAsOOS() const {
    return _weaponData.As<Data_WeaponItem_OOS>();
}

void Weapon_OneHanded::Pickup(CombatEntity& fighter) {
    PickupObject::Pickup(fighter);
    TakeInHands();
}

void Weapon_OneHanded::CatchPickup(CombatEntity& fighter) {
    PickupObject::CatchPickup(fighter);
    TakeInHands();
}

void Weapon_OneHanded::SceneTransitionPickup(CombatEntity& fighter) {
    PickupObject::SceneTransitionPickup(fighter);
    TakeInHands();
}

void Weapon_OneHanded::SetFacingWhenLetgo(bool bReverse) {
    // PickupObject::Throw clears the owner, so after a throw the facing has to come from the last
    // one.
    const Ref<CombatEntity> fighter = _Owner ? _Owner : _LastOwner;
    if (!fighter) return;
    const bool right = fighter->Facing.FacingSign() > 0;
    // A fighter facing right gives the turned rotation; the two-handed weapon has it the other way
    // round.
    GetObject().SetRotation(right != bReverse ? kTurned : Vec3{});
}

void Weapon_OneHanded::Throw(bool bKnockOutOfHands, bool bReverseDirection) {
    FreeInPlane(*_rigidBody);
    Weapon::Throw(bKnockOutOfHands, bReverseDirection);
    // The two reasons to turn cancel out: a weapon with ReverseWhenThrow that is knocked away
    // faces as one without it does in a plain throw.
    SetFacingWhenLetgo(ReverseWhenThrow != bKnockOutOfHands);
    TurnOnOffSprite(true);
    PlayAnimation_InAir();
}

Routine Weapon_OneHanded::_Throw() {
    // Keeps the start of the flight off a near wall. With a half depth of 0.25 the clearance is
    // 1.25, so a wall met at z 5 puts the weapon at z 6.25.
    const float clearance = _collider->WorldBounds().Extents().z + kBackWallClearance;
    if (const auto wall = Physics::Raycast(Position(), -kForward, clearance, kDefaultLayer)) {
        SetPosition({wall->point.x, wall->point.y, wall->point.z + clearance});
    }
    StartFlight();
    co_await Seconds(kOneHandedArmingDelay);
    GetObject().SetLayer(kEntityCollisionLayer);
    if (_attackCollider) _attackCollider->SetEnabled(true);
}

void Weapon_OneHanded::Drop() {
    FreeInPlane(*_rigidBody);
    Weapon::Drop();
    // Replaces any sideways speed, so that the weapon falls straight down.
    _rigidBody->SetVelocity({0, -1, 0});
    SetFacingWhenLetgo(false);
    TurnOnOffSprite(true);
}

Routine Weapon_OneHanded::_Drop() {
    _rigidBody->SetKinematic(false);
    _rigidBody->Freeze(Axes::Z);
    Attached = false;
    GetObject().SetLayer(kEntityCollisionLayer);
    co_await Seconds(kOneHandedArmingDelay);
}

void Weapon_OneHanded::FixedUpdate() {
    Weapon::FixedUpdate();
    _Vec3BounceVal = _rigidBody->Velocity();
    MovingCheck();
}

void Weapon_OneHanded::AfterContact(const Contact& /*contact*/, bool onFloor) {
    if (!_weaponData || _weaponData->Weapon_sfx_Bounce.empty()) return;
    // No sound while a scene has just loaded, nor on the floor for a weapon that nobody has let go
    // of yet. A wall contact does sound for such a weapon.
    if (Time::SinceSceneLoad() < _PlayBounceAfterLevelLoadedTime || (onFloor && !_LastOwner)) return;
    TVXAudio::PlayOneShot(_weaponData->Weapon_sfx_Bounce, Position());
}

// Boomerang

void Weapon_OneHanded_Boomerang::Throw(bool bKnockOutOfHands, bool bReverseDirection) {
    // Goes first because the velocities copied below are worked out in it. A weapon knocked out of
    // the hands flies on without turning back.
    Weapon_OneHanded::Throw(bKnockOutOfHands, bReverseDirection);
    bBoomerangThrow = !bKnockOutOfHands;
    if (!bBoomerangThrow) return;
    myStartThrowVelocity = _startThrowVelocity;
    currentVelocity = _startThrowVelocity;
}

void Weapon_OneHanded_Boomerang::Drop() {
    Weapon_OneHanded::Drop();
    bBoomerangThrow = false;
}

void Weapon_OneHanded_Boomerang::FixedUpdate() {
    Weapon_OneHanded::FixedUpdate();
    // The first hit clears _thrown, which ends the curve and leaves the body to its bounce.
    if (!IsThrown() || !bBoomerangThrow) return;
    // It slows, turns, and settles at its throw's speed the other way.
    const float step = _ReverseAcceleration * Time::FixedDeltaTime();
    const float start = myStartThrowVelocity.x;
    const float now = _rigidBody->Velocity().x;
    // A throw at 10 with an acceleration of 20 and steps of 0.02 loses 0.4 a step: it stands still
    // after 25 steps and reaches -10 after 50, where the clamp holds it.
    const float x = start < 0 ? std::min(now + step, -start) : std::max(now - step, -start);
    currentVelocity.x = x;
    // The y and z of the throw are written anew in each step, so gravity does not build up while
    // the weapon curves.
    _rigidBody->SetVelocity({x, currentVelocity.y, currentVelocity.z});
}

// Two-handed

Ref<Data_WeaponItem_THS> Weapon_TwoHandedOverhead::GetWeaponDataAsTHS() const {
    return _weaponData.As<Data_WeaponItem_THS>();
}

void Weapon_TwoHandedOverhead::TurnOnCollision(bool bCollision, bool bForceEnable) {
    Log::Info("TurnOnCollsiiotn = {0} , {1}", bCollision, bForceEnable);
    if (!_CollisionsObject) return;
    // Unforced, the collision object comes on just for a weapon without an owner. Forced, the flag
    // is taken as given.
    _CollisionsObject->SetActive(bForceEnable ? bCollision : bCollision && !_Owner);
}

void Weapon_TwoHandedOverhead::Pickup(CombatEntity& fighter) {
    PickupObject::Pickup(fighter);
    TurnOnCollision(false, true);
    TakeInHands();
}

void Weapon_TwoHandedOverhead::CatchPickup(CombatEntity& fighter) {
    PickupObject::CatchPickup(fighter);
    GetObject().SetRotation({});
    TurnOnCollision(false, false);
    TurnOnOffSprite(false);
}

void Weapon_TwoHandedOverhead::SceneTransitionPickup(CombatEntity& fighter) {
    PickupObject::SceneTransitionPickup(fighter);
    TakeInHands();
}

void Weapon_TwoHandedOverhead::SetFacingWhenLetgo(bool bReverse) {
    // Works from the current owner alone, which is why Throw calls it before Weapon::Throw.
    if (!_Owner) return;
    const bool right = _Owner->Facing.FacingSign() > 0;
    GetObject().SetRotation(right != bReverse ? Vec3{} : kTurned);
}

void Weapon_TwoHandedOverhead::Throw(bool bKnockOutOfHands, bool bReverseDirection) {
    _rigidBody->SetKinematic(false);
    FreeInPlane(*_rigidBody);
    SetFacingWhenLetgo(bKnockOutOfHands);
    Weapon::Throw(bKnockOutOfHands, bReverseDirection);
    TurnOnOffSprite(true);
    PlayAnimation_InAir();
}

Routine Weapon_TwoHandedOverhead::_Throw() {
    StartFlight();
    co_await Seconds(kTwoHandedArmingDelay);
    if (_attackCollider) _attackCollider->SetEnabled(true);
}

void Weapon_TwoHandedOverhead::Drop() {
    Weapon::Drop();
    SetFacingWhenLetgo(false);
    TurnOnOffSprite(true);
}

Routine Weapon_TwoHandedOverhead::_Drop() {
    _rigidBody->SetKinematic(false);
    FreeInPlane(*_rigidBody);
    Attached = false;
    GetObject().SetLayer(kEntityCollisionLayer);
    co_await Seconds(kTwoHandedArmingDelay);
}

void Weapon_TwoHandedOverhead::FixedUpdate() {
    Weapon::FixedUpdate();
    if (_CollisionsObject) {
        _Vec3BounceVal = _rigidBody->Velocity();
        const float yaw = GetObject().Rotation().y;
        // The collision object is kept unrotated and mirrored along x instead: a yaw of 180 gives
        // a scale of -1, a yaw of 0 gives 1. This is redone when the yaw changes, not in every
        // step.
        if (yaw != LastRotationY) {
            LastRotationY = yaw;
            _CollisionsObject->SetRotation({});
            const Vec3 scale = _CollisionsObject->LocalScale();
            _CollisionsObject->SetLocalScale({yaw != 0 ? -1.0f : 1.0f, scale.y, scale.z});
        }
    }
    MovingCheck();
}

} // namespace TVX
