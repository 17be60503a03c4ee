/*
 * Manages what a fighter holds, from taking it up to throwing or dropping it, and shows a held
 * weapon on its own animator layer. _PickupObject_Hidden is the state shared by these methods, and
 * they change it through SetPickupObject so that the weapon flash and the layer follow. Letting go
 * has a fixed order: move the object clear of walls, release it, then empty the slot.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/weapons/SpriteFlashOnWeaponOnLastHit.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr int kWeaponLayer = 1;
constexpr float kDepthProbeReach = 0.1f;
constexpr float kDepthClearance = 0.05f;
const Layer kScenery;

// First undoes a carry through a wall: if scenery lies between carrier and object, the object
// returns to the carrier's x. Then it makes room to either side, trying the right first and
// stopping at the first wall found.
void KeepOutOfSideWalls(PickupObject& object, float carrierX) {
    const Vec3 atCarrier{carrierX, object.Position().y, object.Position().z};
    if (Physics::Linecast(atCarrier, object.Position(), kScenery)) object.SetPosition(atCarrier);

    // Half the object's width plus its own margin. With 0.5 and 0.25, an object at x 5 facing a
    // wall at 5.5 is put at 5.5 - 0.75 = 4.75.
    const float halfWidth = object.GetComponent<Collider>()->WorldBounds().Extents().x + object.AwayFromWallAtThrow;
    for (const Vec3& reach : {kRight * halfWidth, -kRight * halfWidth}) {
        if (const auto hit = Physics::Linecast(object.Position(), object.Position() + reach, kScenery)) {
            return object.SetPosition(hit->point - reach);
        }
    }
}

void KeepOutOfDepthWalls(PickupObject& object) {
    const Bounds bounds = object.GetComponent<Collider>()->WorldBounds();
    const Vec3 extents = bounds.Extents();
    CastHits hits;
    for (const float way : {1.0f, -1.0f}) {
        // Starts one half-depth back, so that the leading face sweeps from the object's centre to
        // a little past its own face. With half-depth 0.5 and centre z 2, the face travels from 2
        // to 2.6 and so meets a wall at 2.3 that the object already overlaps.
        const CastBox box{bounds.Center() - kForward * (way * extents.z), extents};
        for (const CastHit& hit :
             Physics::BoxCastAll(box, kForward * way, extents.z + kDepthProbeReach, hits, kScenery)) {
            // For that wall at 2.3 the clear z is 2.3 - 0.55 = 1.75.
            const Vec3 clear = hit.point - kForward * (way * (extents.z + kDepthClearance));
            // Moves the object only away from the wall: one already further back than the clear
            // point stays where it is. Hits that began inside scenery are passed over.
            if (!hit.StartedInside() && (object.Position().z - clear.z) * way > 0) object.SetPosition(clear);
        }
    }
}

Routine WearAtEndOfFrame(Ref<Weapon> weapon) {
    co_await EndOfFrame();
    // Tested again because the weapon may have gone while the routine waited.
    if (weapon) weapon->OnHitOthers();
}

} // namespace

void CombatEntity::SetPickupObject(Ref<TVX::PickupObject> object) {
    _PickupObject_Hidden = object;
    if (const auto weapon = object.As<Weapon>(); weapon && _SpriteFlashOnWeaponOnLastHit) {
        _SpriteFlashOnWeaponOnLastHit->SetWeapon(weapon, *this);
    }
    // An empty action switches the weapon layer off. Taking something up starts no weapon
    // animation here.
    if (!object) SetAnimationForWeapon("");
}

bool CombatEntity::IsCarryingHeavyPickupObject() const {
    return IsCarryingPickupObject() && _PickupObject_Hidden->IsHeavy;
}

bool CombatEntity::IsCarryingBodyOf(const CombatEntity& fighter) const {
    const auto body = _PickupObject_Hidden.As<Weapon_EnemyBody>();
    return body && body->CombatEntity_TheWeapon() == &fighter;
}

void CombatEntity::OnPickupObject(TVX::PickupObject& object) {
    SetPickupObject(object);
}

void CombatEntity::OnCatchObject(TVX::PickupObject& object) {
    TVXAudio::PlayOneShot(CatchObjectSfx);
    SetPickupObject(object);
}

void CombatEntity::SceneTransitionPickup(TVX::PickupObject& object) {
    SetPickupObject(object);
}

void CombatEntity::AttachPickup() {
    if (IsCarryingPickupObject()) _PickupObject_Hidden->Attach();
}

void CombatEntity::ThrowPickup(bool fromBlockPushedByPlayer) {
    if (!IsCarryingPickupObject()) return;
    KeepPickupOutOfWalls();
    _PickupObject_Hidden->Throw(fromBlockPushedByPlayer, false);
    // Emptied last, since the wall checks and the throw both work on the object in the slot.
    SetPickupObject(nullptr);
}

void CombatEntity::DropPickupObject() {
    if (!IsCarryingPickupObject()) return;
    KeepPickupOutOfWalls();
    _PickupObject_Hidden->Drop();
    SetPickupObject(nullptr);
}

void CombatEntity::RemovePickup() {
    if (IsCarryingPickupObject()) _PickupObject_Hidden->OnCombatEntityRemove();
}

bool CombatEntity::CanSwingPickup() {
    return IsCarryingPickupObject() && _PickupObject_Hidden->CanSwing;
}

bool CombatEntity::QuickHeavySpecialPerformThrow() {
    return IsCarryingHeavyPickupObject() && _PickupObject_Hidden->QuickHeavySpecialPerformThrow;
}

// Needs a held object, which it uses untested, so callers ask IsCarryingPickupObject first.
void CombatEntity::KeepPickupOutOfWalls() const {
    KeepOutOfSideWalls(*_PickupObject_Hidden, Position().x);
    KeepOutOfDepthWalls(*_PickupObject_Hidden);
}

void CombatEntity::SetAnimationForWeapon(std::string_view action) {
    // Recorded before the early returns, so the last action asked for is known even if nothing
    // could be played.
    _lastSetWeaponActionType = action;
    if (!_SpriteWeapon) return;
    // Put back on each call, or the material borrowed from a carried body would stay on the next
    // weapon.
    _SpriteWeapon->material = _defaultWeaponSpriteMaterial;
    if (action.empty()) {
        _animator->SetLayerWeight(kWeaponLayer, 0);
        _animator->Play("EmptyStartState", kWeaponLayer);
        return RefreshAnimator();
    }

    const auto weapon = _PickupObject_Hidden.As<Weapon>();
    if (!weapon || !weapon->GetWeaponData()) return;
    _animator->SetLayerWeight(kWeaponLayer, 1);
    _animator->SetFloat("OneHandedWeaponAttack", weapon->GetWeaponData()->GetBlendTreeNumber());
    // The state name is built from the class name and the action: ClassName "Abc" with "Idle"
    // plays "AbcSingleWeaponIdle".
    _animator->Play(fmt::format("{}SingleWeapon{}", ClassName, action), kWeaponLayer);
    // A held weapon hides its own picture, and the hand shows it.
    if (const Ref<SpriteComponent> picture = weapon->Picture()) {
        _SpriteWeapon->sprite = picture->sprite;
        _SpriteWeapon->GetObject().SetActive(true);
    }
    if (const auto body = weapon.As<Weapon_EnemyBody>()) {
        _SpriteWeapon->material = body->CombatEntity_TheWeapon()->CharacterSprite->material;
    }
}

void CombatEntity::WeaponHitThisFrame() {
    const auto weapon = _PickupObject_Hidden.As<Weapon>();
    // Wears the weapon once a frame however many it strikes: with three victims in one frame, the
    // second and third calls find the routine running and add nothing.
    if (weapon && !_WeaponHitThisFrame.IsRunning()) _WeaponHitThisFrame = StartRoutine(WearAtEndOfFrame(weapon));
}

void CombatEntity::_ANIMATION_Weapon_EnemyBody_Damage() const {
    if (const auto body = _PickupObject_Hidden.As<Weapon_EnemyBody>()) body->DamageEnemyOnSwing();
}

void CombatEntity::SetCanBeUseAsWeapon(bool can) {
    _CanBeUseAsWeapon = can;
    // Withdrawing leave also switches the controller off. Granting it switches nothing on: that
    // takes a later call to EnableWeaponEnemybodyController, which has no effect while leave is
    // withheld.
    if (!can) EnableWeaponEnemybodyController(false);
}

void CombatEntity::EnableWeaponEnemybodyController(bool enable) const {
    if (_WeaponEnemybodyController) _WeaponEnemybodyController->GetObject().SetActive(enable && _CanBeUseAsWeapon);
}

} // namespace TVX
