/*
 * Gives a carried object its weapon behaviour: flight settings, wear, breaking, and the look of
 * lying or flying. Awake copies the weapon data into fields inherited from PickupObject, which the
 * throw and the wear then use. OnHitOthers lowers the remaining uses, while BreakWeapon releases
 * the object and destroys it later. Animation requests only store a name, and FixedUpdate passes
 * the stored one to the animator on each physics step.
 */
#include "game/combat/weapons/Weapon.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "engine/ui/text/TextField.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/DebugLabel.h"
#include "game/combat/hits/SmallShake.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/persistence/inventory/PlayerUseableEffectManager.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/WeaponSpawnManager.h"

namespace TVX {
namespace {

constexpr float kDestroyAfterBreak = 1;

UseableHeldEffect NoBreakEffectOf(WeaponCategory category) {
    switch (category) {
        case WeaponCategory::Hardware: return UseableHeldEffect::ConstructionNoBreak;
        case WeaponCategory::Sports: return UseableHeldEffect::SportsNoBreak;
        case WeaponCategory::Toys: return UseableHeldEffect::ToyNoBreak;
        case WeaponCategory::Household: return UseableHeldEffect::HouseholdNoBreak;
    }
    // Reached by a category outside the four above; IsUnbreakable takes None as having no
    // protection.
    return UseableHeldEffect::None;
}

} // namespace

REGISTER_TYPE(Weapon, PickupObject);

void Weapon::Describe(Type<Weapon>& type) {
    type.Field("_weaponData", &Weapon::_weaponData)
        .Field("_spriteComponent", &Weapon::_spriteComponent)
        .Field("_ShadowObject", &Weapon::_ShadowObject)
        .Field("_vfx_OnBreak", &Weapon::_vfx_OnBreak)
        .Field("_sfx_OnBreak", &Weapon::_sfx_OnBreak)
        .Field("ReverseWhenThrow", &Weapon::ReverseWhenThrow)
        .Field("_DoubleDamageOnThrown", &Weapon::_DoubleDamageOnThrown)
        .Field("_CameraShakeOnBreak", &Weapon::_CameraShakeOnBreak)
        .Field("nMovingCheckCount_Max", &Weapon::nMovingCheckCount_Max)
        .Field("mDebug_TurnOnText", &Weapon::mDebug_TextValue)
        .Field("mDebug_TemplateRichText", &Weapon::mDebug_TemplateRichText);
}

void Weapon::Awake() {
    PickupObject::Awake();
    _animator = GetComponent<Animator>();
    if (_weaponData) {
        _WeaponUses = static_cast<float>(_weaponData->WeaponUses);
        ThrowSpeed = _weaponData->WeaponVelocity;
        ThrowSpeed_Y = _weaponData->WeaponVelocityStart_Y;
        ThrowGravityScale = _weaponData->WeaponGravityScale;
        // A falling scale of zero or less counts as unset and takes the general one: 1.5 with 0
        // gives 1.5 both ways, 1.5 with 2 falls at 2.
        ThrowGravityScale_Downward = _weaponData->WeaponGravityScale_Downward > 0
                                         ? _weaponData->WeaponGravityScale_Downward
                                         : _weaponData->WeaponGravityScale;
        DamageInfo = _weaponData->_DamageInfo_Thrown;
    } else if (!dynamic_cast<Weapon_EnemyBody_Controller*>(this) && !dynamic_cast<Weapon_EnemyBody*>(this)) {
        Log::Error("Missing _weaponData {0}", Name());
    }
    if (const auto registry = WeaponSpawnManager::Instance()) registry->AddReference_Weapon(*this);
    InitDebugText();
}

void Weapon::OnDestroy() {
    PickupObject::OnDestroy();
    if (const auto registry = WeaponSpawnManager::FindInstance()) registry->RemoveReference_Weapon(*this);
}

bool Weapon::IsUnbreakable() const {
    Ref<Player> player = _Owner.As<Player>();
    // Falls back to the last owner when the current one is missing or not a player, so a thrown
    // weapon can still have its thrower's effect.
    if (!player) player = _LastOwner.As<Player>();
    const auto effects = PlayerUseableEffectManager::Instance();
    if (!player || !effects) return false;
    const WeaponCategory category = _weaponData ? _weaponData->WeaponCategory : WeaponCategory::Hardware;
    const UseableHeldEffect effect = NoBreakEffectOf(category);
    return effect != UseableHeldEffect::None && effects->IsInEffectHeld(player->ClassNameToPlayerCharacter(), effect);
}

bool Weapon::CanBePickupedUp() {
    // An enabled attack collider rules out a pickup; with no attack collider, only the two flags
    // decide.
    return !MarkedForPickup && !Attached && (!_attackCollider || !_attackCollider->IsEnabled());
}

// Leaving the hands

void Weapon::Throw(bool bKnockOutOfHands, bool bReverseDirection) {
    PickupObject::Throw(bKnockOutOfHands, bReverseDirection);
    ReadyForFlight();
}

void Weapon::Drop() {
    PickupObject::Drop();
    ReadyForFlight();
}

void Weapon::ReadyForFlight() {
    _DoubleDamageOnThrown = false;
    // Set anew on each release, so bounces used up in one flight don't shorten the next. Without
    // data it gets none.
    _BounceLeft = _weaponData ? _weaponData->Weapon_Bounce_Amount : 0;
}

void Weapon::TakeInHands() {
    // Clears any turn left over from a flight before the lying look is hidden.
    GetObject().SetRotation({});
    TurnOnOffSprite(false);
}

// Wear and breaking

bool Weapon::OnHitOthers() {
    // Nothing stops the count at zero: 1 use at a cost of 2 leaves -1, so test for "not more than"
    // rather than for equality. Without data it starts at FLT_MAX, where subtracting a small cost
    // changes nothing. This only counts; it does not call BreakWeapon.
    if (!IsUnbreakable()) _WeaponUses -= PlayerEquipEffectManager::Instance()->MultiToolEffect(*this);
    return false;
}

void Weapon::BreakWeapon() {
    // Drop is virtual, so a derived kind's own release runs before the object is switched off. The
    // holder's reference is cleared because the object outlives this call only until the delayed
    // destruction.
    Drop();
    GetObject().SetActive(false);
    if (_Owner) _Owner->SetPickupObject(nullptr);
    GetObject().DestroyAfter(kDestroyAfterBreak);
    if (const auto camera = GameplayCamera::FindInstance()) camera->Shake(GetShakeOnHit());
}

CameraShakeDesc Weapon::GetShakeOnHit() {
    // The fallback is stored on first use, so later calls return the same shake.
    if (!_CameraShakeOnBreak) _CameraShakeOnBreak = kSmallShake;
    return *_CameraShakeOnBreak;
}

void Weapon::PlayVFXOnBreak(Vec3 position) const {
    if (!_vfx_OnBreak) return Log::Error("no vfx on break");
    VfxManager::Get()->PlayInWorld(_vfx_OnBreak, VfxManager::Flags::None, position);
}

void Weapon::PlaySFXOnBreak(Vec3 position) const {
    if (_sfx_OnBreak.empty()) return Log::Error("no sfx on break");
    TVXAudio::PlayOneShot(_sfx_OnBreak, position);
}

void Weapon::WeaponCheckPassthough(float directionOfVictim) {
    // The signed distance serves as the normal's x: a weapon at 5 that hits a victim at 3 passes
    // 2, which points away from the victim.
    if (_weaponData && !_weaponData->WeaponPassthrough) HitSomethingReaction(directionOfVictim, 0);
}

// Looks

void Weapon::TurnOnOffSprite(bool enable) const {
    if (_spriteComponent) {
        _spriteComponent->GetObject().SetActive(enable);
        // The interaction collider follows the sprite, so a hidden weapon doesn't offer itself for
        // pickup. With no sprite assigned, it is left as it is.
        if (_interactiveCollider) _interactiveCollider->GetObject().SetActive(enable);
    }
    if (_ShadowObject) _ShadowObject->SetActive(enable);
}

std::string Weapon::AnimationName(std::string_view suffix) const {
    const std::string prefix = _weaponData ? _weaponData->WeaponAnimationNamePrefix : "";
    // The error doesn't stop the call: the bare suffix is returned, such as "InAir".
    if (prefix.empty()) Log::Error("Missing (_weaponData.WeaponAnimationNamePrefix)");
    return prefix + std::string(suffix);
}

void Weapon::PlayAnimation_InAir() {
    PlayAnimation(AnimationName("InAir"));
    nMovingCheckCount = 0;
}

void Weapon::PlayAnimation_Grounded() {
    ResetInteract();
    PlayAnimation(AnimationName("OnGround"));
}

void Weapon::MovingCheck() {
    if (_Owner) return;
    constexpr float kStill = 0.01f;
    const Vec3 velocity = _rigidBody->Velocity();
    if (std::abs(velocity.x) > kStill || std::abs(velocity.y) > kStill || std::abs(velocity.z) > kStill) return;
    // One still reading isn't enough, since a weapon can be motionless for an instant at the top
    // of its flight. With the default of 15, fourteen still calls return here and the fifteenth
    // lays it down.
    if (++nMovingCheckCount < nMovingCheckCount_Max) return;
    PlayAnimation_Grounded();
    nMovingCheckCount = 0;
}

void Weapon::FixedUpdate() {
    PickupObject::FixedUpdate();
    if (_animator && !_szAnimationToPlay.empty()) _animator->Play(_szAnimationToPlay);
}

void Weapon::SetDebugText(std::string_view text) {
    if (mDebug_RichText) mDebug_RichText->SetText(std::string(text));
}

void Weapon::InitDebugText() {
    // Without a template no label is made, and SetDebugText ignores its text while there is no
    // label.
    if (!mDebug_TemplateRichText) return;
    RefreshDebugLabel(mDebug_RichText, mDebug_TemplateRichText, &GetObject(), mDebug_TextValue);
    SetDebugText("");
}

} // namespace TVX
