#pragma once

#include "game/combat/weapons/PickupObject.h"

namespace TVX {

class Data_WeaponItem;

/// A carriable object made for swinging, which wears out.
class Weapon : public PickupObject {
public:
    Ref<Data_WeaponItem> GetWeaponData() const { return {}; } // UNBUILT
    bool IsUnbreakable() const { return false; }              // UNBUILT
    bool OnHitOthers() { return false; }                      // UNBUILT
    void BreakWeapon() {}                                     // UNBUILT
    void PlayVFXOnBreak(Vec3 /*position*/) const {}           // UNBUILT
    void PlaySFXOnBreak(Vec3 /*position*/) const {}           // UNBUILT

    bool _DoubleDamageOnThrown = false;
};

class Weapon_OneHanded : public Weapon {};            // UNBUILT
class Weapon_EnemyBody_Controller : public Weapon {}; // UNBUILT

/// A beaten enemy in its carrier's hands.
class Weapon_EnemyBody : public Weapon {
public:
    Ref<CombatEntity> CombatEntity_TheWeapon() const { return {}; } // UNBUILT
    void DamageEnemyOnSwing() {}                                    // UNBUILT
};

} // namespace TVX
