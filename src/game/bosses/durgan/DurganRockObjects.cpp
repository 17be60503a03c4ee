/*
 * Handles the rocks that fly: the big one a fighter carries and throws, and the small one that
 * hovers and then drops. Gravity is added by hand in FixedUpdate and only to a body that is not
 * kinematic, so each throw releases the body before setting its velocity. The _thrown flag picks
 * the gravity scale and decides whether a contact counts. Big rocks enter and leave the watcher's
 * list as they are enabled and disabled.
 */
#include "game/bosses/durgan/DurganRockObjects.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/bosses/durgan/DurganEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/Team.h"
#include "game/hud/UI_IncomingAlert.h"
#include "game/player/Player.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

const Layer kAttackLayer("Attack");
constexpr float kArmingSeconds = 0.1f;
constexpr float kSmallRockLifetime = 15;
constexpr float kPlayerThrowGravity = 5;
constexpr float kCarriedSlowdown = 0.5f;
constexpr int kShatterPriority = 1000;
constexpr int kCarriedSortPriority = 1;
// Shorter aim vectors count as no direction, which avoids dividing by a length of almost zero.
constexpr float kNoDirection = 1e-5f;

void PlayShatter(Ref<Template> effect, Vec3 at) {
    if (!effect) return;
    VfxManagerExtensions::PlayInWorld(*VfxManager::Get(), effect, VfxManager::Flags::FireAndForget, at, true,
                                      Ref<TwoP5::Shape>(), kShatterPriority);
}

} // namespace

REGISTER_TYPE(DurganStage_BigRockObject, Weapon);
REGISTER_TYPE(DurganStage_SmallRockObject, Weapon);
REGISTER_TYPE(BigRockWatcher);

// The big rock

void DurganStage_BigRockObject::Describe(Type<DurganStage_BigRockObject>& type) {
    type.Field("_AimAhead_X", &DurganStage_BigRockObject::_AimAhead_X)
        .Field("_AimAhead_Z", &DurganStage_BigRockObject::_AimAhead_Z)
        .Field("_OnlyAimAheadWhenRunningAway", &DurganStage_BigRockObject::_OnlyAimAheadWhenRunningAway)
        .Field("_VFX_OnBreak", &DurganStage_BigRockObject::_VFX_OnBreak);
}

void DurganStage_BigRockObject::OnEnable() {
    BigRockWatcher::instance()->AddObject(GetObject());
}

void DurganStage_BigRockObject::OnDisable() {
    // FindInstance may yield nothing, and then there is no list to leave.
    if (const Ref<BigRockWatcher> watcher = BigRockWatcher::FindInstance()) watcher->RemoveObject(GetObject());
}

void DurganStage_BigRockObject::FixedUpdate() {
    const float scale = _thrown ? ThrowGravityScale : GravityScale;
    if (_rigidBody && !_rigidBody->IsKinematic()) _rigidBody->AddAcceleration(Physics::kGravity * scale);
}

void DurganStage_BigRockObject::Pickup(CombatEntity& fighter) {
    PickupObject::Pickup(fighter);
    if (_spriteComponent && fighter.CharacterSprite) {
        _spriteComponent->sortWithObj = fighter.CharacterSprite->GetObject();
        _spriteComponent->sortWithPriority = kCarriedSortPriority;
    }
    // Comes after the base pickup because it acts on _Owner; a holder that is not a Player keeps
    // its speed.
    SetPlayerSpeedModifier(true);
}

// Slowing down looks at the current owner, but restoring tries the last owner first, since a
// thrown rock may already have changed hands. Restoring writes 1 and not an earlier value, so any
// other modifier set meanwhile is overwritten.
void DurganStage_BigRockObject::SetPlayerSpeedModifier(bool bSlowdown) const {
    if (bSlowdown) {
        if (const auto player = _Owner.As<Player>()) player->MovementSpeedModifier = kCarriedSlowdown;
        return;
    }
    if (const auto last = _LastOwner.As<Player>()) {
        last->MovementSpeedModifier = 1;
    } else if (const auto holder = _Owner.As<Player>()) {
        holder->MovementSpeedModifier = 1;
    }
}

// With no target, the direction is the holder's facing along x, or right without a holder. With
// one, it points from the rock to the predicted spot at height 0, whatever the target's own
// height. From (0, 3, 0) to a spot at x 4, z 0, the vector (4, -3, 0) has length 5 and gives (0.8,
// -0.6, 0). A rock already at that spot gets a zero vector.
Vec3 DurganStage_BigRockObject::GetDirectionOfWhereItShouldFlyTowards() const {
    const Ref<CombatEntity> holder = _Owner ? _Owner : _LastOwner;
    if (!_combatEntity_Target) return {holder ? static_cast<float>(holder->Facing.FacingSign()) : 1.0f, 0, 0};
    const Vec3 aim = CombatEnitityMainManager::PredictPosition(_combatEntity_Target, _AimAhead_X, _AimAhead_Z);
    const Vec3 own = Position();
    const Vec3 towards{aim.x - own.x, -own.y, aim.z - own.z};
    const float length = glm::length(towards);
    return length <= kNoDirection ? Vec3() : towards / length;
}

void DurganStage_BigRockObject::TurnOnAlert() const {
    if (const Ref<IncomingAlertObject> alert = GetComponentInChildren<IncomingAlertObject>(Inactive::Include))
        alert->GetObject().SetActive(true);
}

Routine DurganStage_BigRockObject::_Throw() {
    TVXAudio::PlayOneShot(_onThrowSound);
    TurnOnAlert();
    SetPlayerSpeedModifier(false);
    const Ref<CombatEntity> thrower = _LastOwner;
    // The rock takes the thrower's team; if either side has no team, it keeps the one it has.
    if (const Ref<TVX::Team> team = GetComponentInChildren<TVX::Team>(Inactive::Include);
        team && thrower && thrower->Team)
        team->TeamType = thrower->Team->TeamType;
    _rigidBody->SetKinematic(false);
    if (thrower.As<DurganEntity>()) {
        _rigidBody->SetVelocity(GetDirectionOfWhereItShouldFlyTowards() * ThrowSpeed);
    } else {
        // Stored in the field because FixedUpdate reads it on every step of the flight. A player's
        // throw starts level, falls under this stronger pull and, with z frozen, keeps its depth.
        ThrowGravityScale = kPlayerThrowGravity;
        const float facing = thrower ? static_cast<float>(thrower->Facing.FacingSign()) : 1.0f;
        _rigidBody->SetVelocity({ThrowSpeed * facing, 0, 0});
        _rigidBody->Freeze(Axes::Z);
    }
    Attached = false;
    // Set before the arming wait, so a contact within the first 0.1 seconds already ends the
    // flight.
    _thrown = true;
    HitId = UniqueHitId::GetId();
    co_await EnableAttackAfter(kArmingSeconds, kAttackLayer);
    // The sprite goes on sorting with the carrier until the attack is armed, and then sorts by
    // itself.
    if (_spriteComponent) {
        _spriteComponent->sortWithObj = nullptr;
        _spriteComponent->sortWithPriority = 0;
    }
}

void DurganStage_BigRockObject::OnCollisionEnter(const Contact& contact) {
    if (contact.collider) OnFlightContact(contact.collider->GetObject());
}

void DurganStage_BigRockObject::OnTriggerEnter(Collider& other) {
    // Its striking box meeting a fighter's hurt box ends the flight as a solid contact does.
    if (other.GetObject().GetLayer() == Layer("HurtBox")) OnFlightContact(other.GetObject());
}

void DurganStage_BigRockObject::OnFlightContact(const SceneObject& other) {
    // The first contact that counts clears the flag, so a second one in the same step cannot play
    // the shatter effect twice.
    if (!_thrown) return;
    const Ref<CombatEntity> hit = other.GetComponentInParent<CombatEntity>(Inactive::Include);
    // The thrower is passed through for the whole flight, not just at the moment of release.
    if (hit && hit == _LastOwner) return;
    _thrown = false;
    PlayShatter(_VFX_OnBreak, Position());
    // Destroyed after this frame's hits, so that the blow that broke it still lands.
    GetObject().Destroy();
}

void DurganStage_BigRockObject::Drop() {
    SetPlayerSpeedModifier(false);
    Shatter();
}

void DurganStage_BigRockObject::ForceDrop() {
    SetPlayerSpeedModifier(false);
    const Ref<CombatEntity> holder = _Owner;
    // The holder's slot is emptied only if it still holds this rock, so something picked up since
    // is left in place.
    if (holder && holder->PickupObject() == Ref<TVX::PickupObject>(this)) holder->SetPickupObject(nullptr);
    // A player with no stamina left keeps the current state instead of being sent to idle.
    if (const auto player = holder.As<Player>(); player && player->Stamina() > 0)
        player->ChangeStateWeaponCheckWeapon_Idle(0);
    Shatter();
}

void DurganStage_BigRockObject::Shatter() {
    if (_spriteComponent) {
        _spriteComponent->sortWithObj = nullptr;
        _spriteComponent->sortWithPriority = 0;
    }
    PlayShatter(_VFX_OnBreak, Position());
    GetObject().Destroy();
}

// The small rock

void DurganStage_SmallRockObject::Describe(Type<DurganStage_SmallRockObject>& type) {
    type.Field("_VFX_OnBreak", &DurganStage_SmallRockObject::_VFX_OnBreak)
        .Field("bFallingAsThrow", &DurganStage_SmallRockObject::bFallingAsThrow);
}

void DurganStage_SmallRockObject::ZeroVelocity() {
    // While this is set, FixedUpdate adds no gravity and OnContact ignores whatever touches the
    // rock.
    _hovering = true;
    if (_rigidBody) {
        _rigidBody->SetVelocity({});
        _rigidBody->Freeze(Axes::Y);
    }
}

void DurganStage_SmallRockObject::FixedUpdate() {
    if (_hovering || !_rigidBody || _rigidBody->IsKinematic()) return;
    const float scale = _thrown ? ThrowGravityScale : GravityScale;
    _rigidBody->AddAcceleration(Physics::kGravity * scale);
}

Routine DurganStage_SmallRockObject::_Throw() {
    // Without the falling flag, the rock is thrown like any other weapon and none of the steps
    // below apply.
    if (!bFallingAsThrow) {
        co_await Weapon::_Throw();
        co_return;
    }
    _hovering = false;
    _rigidBody->SetKinematic(false);
    _rigidBody->Freeze(Axes::Z);
    // Height was frozen by ZeroVelocity and must be released, or the downward velocity would have
    // no effect.
    _rigidBody->Unfreeze(Axes::Y);
    _rigidBody->SetVelocity({0, -ThrowSpeed, 0});
    Attached = false;
    _thrown = true;
    HitId = UniqueHitId::GetId();
    co_await EnableAttackAfter(kArmingSeconds, kAttackLayer);
    // A rock that meets nothing is removed about 15.1 seconds after its throw: 0.1 for arming,
    // then 15.
    co_await Seconds(kSmallRockLifetime);
    GetObject().Destroy();
}

void DurganStage_SmallRockObject::OnCollisionEnter(const Contact& contact) {
    if (contact.collider) OnContact(contact.collider->GetObject());
}

void DurganStage_SmallRockObject::OnTriggerEnter(Collider& other) {
    if (_thrown && other.GetObject().GetLayer() == Layer("HurtBox")) OnContact(other.GetObject());
}

void DurganStage_SmallRockObject::OnContact(const SceneObject& other) {
    if (_hovering) return;
    Log::Info("small rock met {0}", other.Name());
    _thrown = false;
    // The effect plays only on an object named exactly "Floor"; against a fighter or anything else
    // the rock disappears without it.
    Break(other.Name() == "Floor");
}

void DurganStage_SmallRockObject::Drop() {
    Break(true);
}

void DurganStage_SmallRockObject::Break(bool playEffect) {
    if (playEffect) PlayShatter(_VFX_OnBreak, Position());
    GetObject().Destroy();
}

// The watcher

void BigRockWatcher::Describe(Type<BigRockWatcher>& /*type*/) {}

// Removes the first match and does nothing if there is none. Erasing shifts the later entries, and
// a big rock's OnDisable ends here, so code that disables rocks while walking GetList() needs its
// own copy of the list.
void BigRockWatcher::RemoveObject(const Ref<SceneObject>& object) {
    const auto found = std::ranges::find(lstObject, object);
    if (found != lstObject.end()) lstObject.erase(found);
}

} // namespace TVX
