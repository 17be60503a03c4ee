#pragma once

#include "game/combat/weapons/Weapon.h"

namespace TVX {

class Data_WeaponItem_THS_Human;

/// The dormant pick-up on a beaten enemy: taking it puts a body weapon in the carrier's hands.
class Weapon_EnemyBody_Controller : public Weapon_TwoHandedOverhead {
public:
    static void Describe(Type<Weapon_EnemyBody_Controller>& type);

    void Pickup(CombatEntity& fighter) override;
    Ref<TVX::CombatEntity> GetCombatEntity();

private:
    Ref<TVX::CombatEntity> myCombatEntity;
    Ref<Template> _TemplateToUse;
};

/// A beaten enemy in its carrier's hands. The enemy itself waits out of sight until it is let go.
class Weapon_EnemyBody : public Weapon_TwoHandedOverhead {
public:
    static void Describe(Type<Weapon_EnemyBody>& type);

    void InitBeforeGivingToPlayer(Weapon_EnemyBody_Controller& controller) { myWeaponController = controller; }
    Ref<Data_WeaponItem_THS_Human> _weaponData_Human() const;
    Ref<CombatEntity> CombatEntity_TheWeapon() const;

    void Pickup(CombatEntity& fighter) override;
    void Throw(bool bKnockOutOfHands, bool bReverseDirection) override;
    bool DropOnHit() override;
    void Drop() override;
    /// Its carrier is leaving the game: the enemy comes back where the carrier last stood.
    void OnCombatEntityRemove() override;
    /// The slam's event: the body itself takes a hit.
    void DamageEnemyOnSwing();
    void DoReleaseReaction(const SharedDamageInfo& _WhatDamageInfoToUse, bool bReverseFacing);
    void QuickPlayReaction();
    /// Lets the enemy jump out of the hands, if its carrier stands or walks. Returns whether it did.
    bool ObjectJumpFromHolder();

protected:
    void Update() override;

private:
    /// Puts the enemy back in the world where the body is, and hands it over to its reaction.
    void ReturnEnemy(Vec3 position, Vec3 rotation);
    void Release(const SharedDamageInfo& info, bool bReverseFacing);
    void ReleaseWhereTheCarrierStood();
    /// The enemy, back in the world, plays its reaction and can be picked up no more; the body goes.
    void LetGo(CombatEntity& enemy);
    void Vanish();

    Ref<CombatEntity> entity_TheOneThrowing;
    Ref<Weapon_EnemyBody_Controller> myWeaponController;
    float _timeHeld = 0;
    Vec3 _carrierGround;
};

} // namespace TVX
