/*
 * Takes an object from lying free through being picked up, carried, and thrown or dropped, until
 * it can be taken again. Pickup sets the owner and a mark, Attach turns the mark into a hold, and
 * LateUpdate keeps the held object at the fighter's hands. Throw reads the owner for its
 * direction, clears it and starts _Throw, which derived weapons replace. While _thrown is set,
 * FixedUpdate applies the flight's gravity, and the first hit ends the flight in
 * HitSomethingReaction. _LastOwner outlasts the throw, so a kill can still be credited.
 */
#include "game/combat/weapons/PickupObject.h"

#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/weapons/GroundCheckForWeapon.h"
#include "game/combat/weapons/Weapon.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/world/InteractableEntityCollider.h"

namespace TVX {
namespace {

const Layer kDefaultLayer;
const Layer kPassiveLayer("Passive");
const Layer kAttackLayer("Attack");
const Layer kInteractablesLayer("Interactables");

/// An attack collider switches on this long after the object leaves the hands, so that it misses its thrower.
constexpr float kArmingDelay = 0.1f;
// The x is turned against the facing: a fighter facing right loses the object at -0.9 along x and
// 6 upwards.
constexpr Vec3 kKnockedOutVelocity{0.9f, 6, 0};
/// A depth wall pushes an object out by this share of its depth, plus the clearance.
constexpr float kDepthPushShare = 0.75f;
constexpr float kDepthClearance = 0.1f;
constexpr float kDropDepthOffset = 0.1f;

} // namespace

REGISTER_TYPE(PickupObject, InteractEntity);

void PickupObject::Describe(Type<PickupObject>& type) {
    type.Field("_PlayBounceAfterLevelLoadedTime", &PickupObject::_PlayBounceAfterLevelLoadedTime)
        .Field("IsQuestItem", &PickupObject::IsQuestItem)
        .Field("IsHeavy", &PickupObject::IsHeavy)
        .Field("CanSwing", &PickupObject::CanSwing)
        .Field("QuickHeavySpecialPerformThrow", &PickupObject::QuickHeavySpecialPerformThrow)
        .Field("_dropOnHit", &PickupObject::_dropOnHit)
        .Field("_carryOffset", &PickupObject::_carryOffset)
        .Field("ThrowSpeed", &PickupObject::ThrowSpeed)
        .Field("ThrowSpeed_Y", &PickupObject::ThrowSpeed_Y)
        .Field("AwayFromWallAtThrow", &PickupObject::AwayFromWallAtThrow)
        .Field("GravityScale", &PickupObject::GravityScale)
        .Field("ThrowGravityScale", &PickupObject::ThrowGravityScale)
        .Field("ThrowGravityScale_Downward", &PickupObject::ThrowGravityScale_Downward)
        .Field("WallBounceScale", &PickupObject::WallBounceScale)
        .Field("_onThrowSound", &PickupObject::_onThrowSound)
        .Field("DamageInfo", &PickupObject::DamageInfo)
        .Field("_interactiveCollider", &PickupObject::_interactiveCollider)
        .Field("_attackCollider", &PickupObject::_attackCollider)
        .Field("_WhenHitWall_YGoesToZero", &PickupObject::_WhenHitWall_YGoesToZero)
        .Field("CheckZPosition", &PickupObject::_CheckZPosition);
}

PickupObject::PickupObject() : DamageInfo(std::make_shared<TVX::DamageInfo>()) {}

PickupObject::~PickupObject() = default;

void PickupObject::Awake() {
    InteractEntity::Awake();
    // A collider set in the data is kept. Otherwise the children are searched, inactive ones too,
    // and the last match wins.
    if (!_interactiveCollider) {
        for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(Inactive::Include)) {
            if (collider->GetObject().GetLayer() == kInteractablesLayer) _interactiveCollider = collider;
        }
    }
    SetUnblockable(true);
    _rigidBody = GetComponent<RigidBody>();
    _collider = GetComponent<Collider>();
    _groundCheck = std::make_unique<GroundCheckForWeapon>(*this);
    // The handler captures this object, so OnDestroy has to remove it, or a later scene load would
    // call into a destroyed one.
    Scenes::OnLoaded.Add(this, [this](const std::string& /*scene*/, LoadMode /*mode*/) { OnLevelLoaded(); });
}

void PickupObject::OnDestroy() {
    Scenes::OnLoaded.RemoveAll(this);
}

void PickupObject::OnLevelLoaded() {
    // An object that travelled along with its carrier but is no longer held does not stay on in
    // the new scene.
    if (!Attached && GetObject().Root()->IsKeptAcrossSceneLoads()) GetObject().Destroy();
}

// Ownership

void PickupObject::SetOwner(Ref<CombatEntity> owner) {
    const Ref<CombatEntity> old = std::exchange(_Owner, owner);
    if (owner) {
        _LastTeamOwner = owner->Team ? owner->Team->TeamType : TeamType::None;
    } else if (old) {
        // Clearing an owner that is already clear leaves the last one as it was.
        _LastOwner = old;
    }
}

bool PickupObject::CanBePickupedUp() {
    return !MarkedForPickup && !Attached && Speed() < _maximumPickupSpeed;
}

float PickupObject::Speed() const {
    return glm::length(_rigidBody->Velocity());
}

// Being used

void PickupObject::Interact(CombatEntity& fighter, bool& success) {
    success = false;
    // An owner blocks the use only while carrying something.
    if (!_canInteract || (_Owner && _Owner->IsCarryingPickupObject())) return;
    success = true;
    if (const auto events = EventManager::instance()) events->CallEvents(_onInteractEvents);
    Pickup(fighter);
    if (!_interactiveCollider) return;
    // Tells the sensors by hand that the collider has left, so that they do not go on offering an
    // object that has been taken.
    for (const Ref<InteractableEntityCollider>& sensor : Scenes::FindAll<InteractableEntityCollider>()) {
        sensor->OnTriggerExit(*_interactiveCollider);
    }
}

void PickupObject::Interact(int playerIndex, bool& success) {
    success = false;
    if (!_canInteract || (_Owner && _Owner->IsCarryingPickupObject())) return;
    InteractEntity::Interact(playerIndex, success);
}

void PickupObject::Pickup(CombatEntity& fighter) {
    if (!_canInteract) return;
    // The next contact with a depth wall starts again with the full push.
    _ZCollisionCheck = false;
    TVXAudio::PlayOneShot(_onInteractSound, Position());
    SetOwner(fighter);
    // Bridges the time until Attach: the mark keeps others from taking the object, and
    // CheckResetPickup from clearing its new owner.
    MarkedForPickup = true;
    fighter.OnPickupObject(*this);
}

// Does not ask _canInteract, which is false for an object in fast flight. The attack collider goes
// off before the fighter takes hold.
void PickupObject::CatchPickup(CombatEntity& fighter) {
    if (_attackCollider) _attackCollider->SetEnabled(false);
    TVXAudio::PlayOneShot(_onInteractSound, Position());
    SetOwner(fighter);
    MarkedForPickup = true;
    fighter.OnCatchObject(*this);
}

// Attaches at once, without the mark or the sound, as the object was already in hand before the
// scene changed.
void PickupObject::SceneTransitionPickup(CombatEntity& fighter) {
    SetOwner(fighter);
    Attach();
    fighter.SceneTransitionPickup(*this);
    GetObject().MoveToActiveScene();
}

void PickupObject::Attach() {
    MarkedForPickup = false;
    Attached = true;
    _rigidBody->SetKinematic(true);
    GetObject().SetLayer(kPassiveLayer);
}

void PickupObject::OnCombatEntityRemove() {
    GetObject().Destroy();
}

// Frames and steps

void PickupObject::Update() {
    InteractEntity::Update();
    if (_Owner) SetInteractSymbolColor(kClear);
    _canInteract = CanBePickupedUp();
}

void PickupObject::LateUpdate() {
    if (_Owner && Attached) {
        const Vec3 offset = _carryOffset ? _carryOffset->LocalPosition() : Vec3{};
        // Subtracting the offset brings the carry point to the hands, rather than the object's
        // origin: hands at y 2 and an offset of 0.5 put the object at 1.5.
        SetPosition(OwnerAttachPoint().Position() - offset);
    }
    CheckResetPickup();
}

SceneObject& PickupObject::OwnerAttachPoint() {
    if (!_Owner->PickupAttach) {
        // Under the fighter: under this object, the point would follow what it places.
        const Ref<SceneObject> point = SceneObject::Create("PickupAttach", &_Owner->GetObject());
        point->SetLocalPosition({});
        _Owner->PickupAttach = point;
    }
    return *_Owner->PickupAttach;
}

void PickupObject::CheckResetPickup() {
    // An object being lifted or held is left alone, and so is one that still moves too fast to be
    // picked up.
    if (Attached || MarkedForPickup || Speed() >= _maximumPickupSpeed) return;
    if (_Owner) {
        SetOwner(nullptr);
        GetObject().SetLayer(kDefaultLayer);
    } else if (!_thrown && GetObject().GetLayer() == kAttackLayer) {
        // A throw clears the owner, so a thrown object that has come to rest is disarmed here.
        if (_attackCollider) _attackCollider->SetEnabled(false);
        GetObject().SetLayer(kDefaultLayer);
    }
}

void PickupObject::FixedUpdate() {
    _groundCheck->Check();
    float factor = GravityScale;
    if (_thrown) {
        // Level flight counts as falling, so the downward factor already applies at the top of the
        // arc.
        factor = _rigidBody->Velocity().y <= 0 ? _WhatToUseGravityScale_Downward : _WhatToUseGravityScale;
    }
    _rigidBody->AddAcceleration(Physics::kGravity * factor);
    // A factor of 0 asks for level flight, so any vertical speed left over is wiped as well.
    if (factor == 0) _rigidBody->SetVelocity({_rigidBody->Velocity().x, 0, _rigidBody->Velocity().z});
}

// Leaving the hands

void PickupObject::SetFlightGravity(float rising, float falling) {
    _WhatToUseGravityScale = rising;
    _WhatToUseGravityScale_Downward = falling;
}

// The direction comes from the owner, so it is worked out before the owner is cleared. Without an
// owner, the start velocity and flight gravity of the last throw stay in use.
void PickupObject::Throw(bool bKnockOutOfHands, bool bReverseDirection) {
    if (_attackCollider) _attackCollider->SetEnabled(false);
    if (_Owner) {
        const auto facing = static_cast<float>(_Owner->Facing.FacingSign());
        if (bKnockOutOfHands) {
            _startThrowVelocity = {-facing * kKnockedOutVelocity.x, kKnockedOutVelocity.y, 0};
            SetFlightGravity(1, 1);
        } else {
            float speed = ThrowSpeed * facing;
            if (const auto player = _Owner.As<Player>()) {
                PlayerEquipEffectManager::Instance()->PadlockBraEffect(player->ClassNameToPlayerCharacter(), speed);
            }
            _startThrowVelocity = {speed, ThrowSpeed_Y, 0};
            SetFlightGravity(ThrowGravityScale, ThrowGravityScale_Downward);
        }
    }
    if (bReverseDirection) _startThrowVelocity = -_startThrowVelocity;
    // This also stores the thrower in _LastOwner, which KilledSomething reads later.
    SetOwner(nullptr);
    // A bounce belongs to the flight that made it, whichever kind of thing sets out on the next.
    _HitSomethingReactionCalled = false;
    StartRoutine(_Throw());
}

// Has no wait of its own: the launch happens as soon as it is called, and the routine it hands
// back does the delayed arming.
Routine PickupObject::_Throw() {
    TVXAudio::PlayOneShot(_onThrowSound, Position());
    _rigidBody->SetKinematic(false);
    _rigidBody->SetVelocity(_startThrowVelocity);
    _rigidBody->Freeze(Axes::Z);
    Attached = false;
    _thrown = true;
    HitId = UniqueHitId::GetId();
    return EnableAttackAfter(kArmingDelay, kAttackLayer);
}

Routine PickupObject::EnableAttackAfter(float seconds, Layer layer) {
    co_await Seconds(seconds);
    GetObject().SetLayer(layer);
    if (_attackCollider) _attackCollider->SetEnabled(true);
}

void PickupObject::Drop() {
    if (_Owner) {
        // Sets the object slightly apart from its carrier in depth: an owner at z 3 leaves it at
        // 2.9.
        SetPosition({Position().x, Position().y, _Owner->Position().z - kDropDepthOffset});
    }
    SetFlightGravity(1, 1);
    // The owner stays set through a drop. CheckResetPickup clears it once the object is no longer
    // attached and slow enough.
    StartRoutine(_Drop());
}

Routine PickupObject::_Drop() {
    _rigidBody->SetKinematic(false);
    _rigidBody->Freeze(Axes::Z);
    Attached = false;
    co_await Seconds(kArmingDelay);
    GetObject().SetLayer(kDefaultLayer);
}

bool PickupObject::DropOnHit() {
    if (_dropOnHit) Drop();
    return _dropOnHit;
}

// Contacts

void PickupObject::OnCollisionEnter(const Contact& contact) {
    const Ref<CombatEntity> other = contact.collider->GetComponentInParent<CombatEntity>();
    const bool flightHit = _thrown && (!other || other != _Owner);
    // A depth correction ends the handling here, so a thrown weapon that brushes a depth wall
    // stays in flight.
    if (CorrectDepthAgainst(contact)) return;
    if (flightHit) HitSomethingReaction(contact.normal.x, contact.normal.y);
}

bool PickupObject::CorrectDepthAgainst(const Contact& contact) {
    if (!dynamic_cast<Weapon*>(this) || contact.collider->GetObject().GetLayer() != kDefaultLayer) return false;
    const float normal = contact.normal.z;
    // Takes only walls that face squarely along z; a slanted one is left to the flight reaction.
    if (normal != 1 && normal != -1) return false;

    const float at = contact.point.z;
    float target = 0;
    if (!_ZCollisionCheck) {
        _ZCollisionCheck = true;
        // A wall at z 5 with normal 1 and a weapon 0.4 deep give 5 + 0.75 * 0.4 + 0.1 = 5.4.
        target = at + normal * (kDepthPushShare * _collider->WorldBounds().Size().z + kDepthClearance);
    } else {
        // Later contacts aim halfway between this one and the last: now at 5 and before at 6 gives
        // 5.5.
        target = at + (_LastZCollision - at) * 0.5f;
    }
    _LastZCollision = at;
    // Moves the object away from the wall, not towards it: with normal 1 and a target of 5.4, an
    // object at 5.6 stays.
    if ((target - Position().z) * normal > 0) SetPosition({Position().x, Position().y, target});
    return true;
}

void PickupObject::HitSomethingReaction(float normalX, float normalY) {
    // Ends the flight, so further contacts bring no second reaction and gravity goes back to
    // GravityScale.
    _thrown = false;
    const Vec3 velocity = _rigidBody->Velocity();
    _vec3_VelocityOnHitSomethingReaction = velocity;
    _HitSomethingReactionCalled = true;
    // A normal without any x, as from a flat floor, counts as pointing right.
    const float away = normalX >= 0 ? 1.0f : -1.0f;
    // The rebound depends on the throw speed, not on the speed at impact: ThrowSpeed 10 and
    // WallBounceScale 0.2 give 2 away from the wall.
    _rigidBody->SetVelocity(
        {away * ThrowSpeed * WallBounceScale, _WhenHitWall_YGoesToZero ? 0 : velocity.y, velocity.z});

    const auto* weapon = dynamic_cast<Weapon_OneHanded*>(this);
    if (weapon && weapon->GetWeaponData() && Time::SinceSceneLoad() >= _PlayBounceAfterLevelLoadedTime) {
        TVXAudio::PlayOneShot(weapon->GetWeaponData()->Weapon_sfx_Bounce, Position());
    }
    // A contact that is more floor than wall leaves the rotation alone.
    if (std::abs(normalX) > std::abs(normalY)) {
        bool faceLeft = normalX >= 0;
        if (const auto* any = dynamic_cast<Weapon*>(this); any && any->ReverseWhenThrow) faceLeft = !faceLeft;
        GetObject().SetRotation({0, faceLeft ? 180.0f : 0.0f, 0});
    }
}

// The velocity is written in either case, but it belongs to the latest throw only when the result
// is true, as Throw resets the flag.
bool PickupObject::TestSavedVelocityOnHitSomething(Vec3& velocity) const {
    velocity = _vec3_VelocityOnHitSomethingReaction;
    return _HitSomethingReactionCalled;
}

// Hits as an attacker

SharedDamageInfo PickupObject::GetDamageInfo(SceneObject& /*victim*/) {
    return DamageInfo ? DamageInfo->Get(Ref<IAttacking>(this)) : nullptr;
}

void PickupObject::WeaponCheckPasthough(const IDamageable& victim) {
    if (const auto* fighter = dynamic_cast<const CombatEntity*>(&victim)) {
        // Passes the signed distance along x, positive when the object is to the right of the
        // fighter.
        WeaponCheckPassthough(Position().x - fighter->Position().x);
    }
}

bool PickupObject::OnHitOthers() {
    _WeaponUses -= 1;
    return false;
}

void PickupObject::HitSomething(IDamageable& victim, const SharedDamageInfo& /*info*/) {
    WeaponCheckPasthough(victim);
    OnHitOthers();
}

void PickupObject::HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& /*info*/) {
    WeaponCheckPasthough(victim);
    OnHitOthers();
}

void PickupObject::KilledSomething(IDamageable& victim, const SharedDamageInfo& /*info*/) {
    WeaponCheckPasthough(victim);
    OnHitOthers();
    // A throw has cleared the owner by the time it lands, so the experience goes to the last one,
    // provided that is a player and the victim an enemy.
    const auto player = _LastOwner.As<Player>();
    auto* enemy = dynamic_cast<EnemyEnitity*>(&victim);
    if (player && enemy) player->AddEXPFromDefeatedEnemey(*enemy);
}

} // namespace TVX
