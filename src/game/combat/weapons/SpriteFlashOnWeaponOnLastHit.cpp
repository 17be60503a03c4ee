/*
 * Blinks a held weapon's sprite between white and red once its remaining uses are no more than one
 * landed hit costs. SetWeapon stores the weapon and its holder and enables the component. Update
 * then times the blink, and disables the component when the weapon is gone or a player carries
 * nothing.
 */
#include "game/combat/weapons/SpriteFlashOnWeaponOnLastHit.h"

#include "engine/types/Type.h"
#include "game/combat/weapons/Weapon.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr Color kWarning{1, 0, 0, 1};

} // namespace

REGISTER_TYPE(SpriteFlashOnWeaponOnLastHit);

void SpriteFlashOnWeaponOnLastHit::Describe(Type<SpriteFlashOnWeaponOnLastHit>& type) {
    type.Field("_SpriteComponent", &SpriteFlashOnWeaponOnLastHit::_SpriteComponent)
        .Field("_FlashInterval", &SpriteFlashOnWeaponOnLastHit::_FlashInterval)
        .Field("_FlashDuration", &SpriteFlashOnWeaponOnLastHit::_FlashDuration);
}

void SpriteFlashOnWeaponOnLastHit::SetWeapon(Ref<Weapon> inWeapon, CombatEntity& myCombatEntity) {
    _CurrentWeapon = inWeapon;
    _MyCombatEntity = myCombatEntity;
    if (!_SpriteComponent) _SpriteComponent = GetComponent<SpriteComponent>();
    SetEnabled(true);
}

void SpriteFlashOnWeaponOnLastHit::OnEnable() {
    if (_SpriteComponent) _SpriteComponent->color = kWhite;
    _TimePassed = 0;
    _isRed = false;
}

void SpriteFlashOnWeaponOnLastHit::OnDisable() {
    if (_SpriteComponent) _SpriteComponent->color = kWhite;
}

void SpriteFlashOnWeaponOnLastHit::Update() {
    if (!_SpriteComponent) return;
    const auto player = _MyCombatEntity.As<Player>();
    if (!_CurrentWeapon || (player && !player->IsCarryingPickupObject())) return SetEnabled(false);
    // The cost is the same amount that Weapon::OnHitOthers subtracts: at a cost of 1, a weapon
    // with 1 use left blinks and one with 2 does not.
    if (_CurrentWeapon->GetWeaponUsesLeft() > PlayerEquipEffectManager::Instance()->MultiToolEffect(*_CurrentWeapon)) {
        return;
    }
    _TimePassed += Time::DeltaTime();
    const float phase = _isRed ? _FlashDuration : _FlashInterval;
    if (_TimePassed < phase) return;
    // Keeps the overshoot for the next phase: passing 0.5 at 0.52 leaves 0.02 already counted.
    _TimePassed -= phase;
    _isRed = !_isRed;
    const Color look = _isRed ? kWarning : kWhite;
    _SpriteComponent->color = Extension::SetColorNonAlpha(_SpriteComponent->color, look);
}

} // namespace TVX
