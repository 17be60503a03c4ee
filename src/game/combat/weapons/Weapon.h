#pragma once

#include <optional>
#include <string>

#include "game/combat/weapons/PickupObject.h"
#include "game/space/camera/CameraShake.h"

namespace engine {
class Animator;
class TextField;
} // namespace engine

namespace TVX {

class Data_WeaponItem;
class Data_WeaponItem_OOS;
class Data_WeaponItem_THS;

/// A carriable object made for swinging: it wears out with each landed hit and breaks on the last.
class Weapon : public PickupObject {
public:
    static void Describe(Type<Weapon>& type);

    Ref<Data_WeaponItem> GetWeaponData() const { return _weaponData; }
    void SetWeaponData(Ref<Data_WeaponItem> data) { _weaponData = data; }
    /// Its player is under the no-break effect of its category.
    bool IsUnbreakable() const;

    bool CanBePickupedUp() override;
    void Throw(bool bKnockOutOfHands, bool bReverseDirection) override;
    void Drop() override;
    bool OnHitOthers() override;
    void BreakWeapon() override;
    void WeaponCheckPassthough(float directionOfVictim) override;

    virtual CameraShakeDesc GetShakeOnHit();
    /// The developers' label above it, when it has one.
    virtual void SetDebugText(std::string_view text);
    /// Makes the label, or removes it, as the developer switches say.
    void InitDebugText();
    void PlayVFXOnBreak(Vec3 position) const;
    void PlaySFXOnBreak(Vec3 position) const;
    /// Shows or hides the look that it has while lying or flying.
    void TurnOnOffSprite(bool enable) const;

    void PlayAnimation(std::string_view name) { _szAnimationToPlay = name; }
    void PlayAnimation_Grounded();
    void PlayAnimation_InAir();
    /// Lies down once it has stood still for a while.
    void MovingCheck();

    bool ReverseWhenThrow = false;
    bool _DoubleDamageOnThrown = false;

    /// What it looks like; hidden while it is held, when the holder's hand shows it.
    Ref<SpriteComponent> Picture() const { return _spriteComponent; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    std::string AnimationName(std::string_view suffix) const;
    void TakeInHands();
    /// Out of the hands, by a throw or a drop: an earlier throw's bonus is spent, and it has its data's floor bounces.
    void ReadyForFlight();

    Ref<Data_WeaponItem> _weaponData;
    Ref<SpriteComponent> _spriteComponent;
    Ref<SceneObject> _ShadowObject;
    Ref<Template> _vfx_OnBreak;
    std::string _sfx_OnBreak;
    Ref<Animator> _animator;
    int _BounceLeft = 0;
    std::optional<CameraShakeDesc> _CameraShakeOnBreak;
    std::string _szAnimationToPlay;
    int nMovingCheckCount = 0;
    int nMovingCheckCount_Max = 15;
    bool mDebug_TextValue = false;
    Ref<Template> mDebug_TemplateRichText;
    Ref<TextField> mDebug_RichText;
};

/// What the one- and two-handed kinds share: bounces on the floor after a throw, and the layers that they fly on.
class HandWeapon : public Weapon {
public:
    static void Describe(Type<HandWeapon>& type);

    void CheckResetPickup() override;

protected:
    void Awake() override;
    void OnCollisionEnter(const Contact& contact) override;
    /// A floor contact ends the flight or bounces it; the kinds say what else a contact does.
    virtual void OnRestingContact() {}
    virtual void AfterContact(const Contact& /*contact*/, bool /*onFloor*/) {}
    /// Leaves the hands with the throw's sound and speed, as a new attack on the fighters' layer.
    void StartFlight();

    bool bDebug_DisableCollsionEnter = false;
    float _MinBounceSpeed = 1;
    Vec3 _Vec3BounceVal;
    int _LayerEntityCollision = -1;
    int _LayerDefault = -1;
};

/// A weapon held in one hand.
class Weapon_OneHanded : public HandWeapon {
public:
    static void Describe(Type<Weapon_OneHanded>& type);

    Ref<Data_WeaponItem_OOS> GetWeaponDataAsOOS() const;
    void SetFacingWhenLetgo(bool bReverse);

    void Pickup(CombatEntity& fighter) override;
    void CatchPickup(CombatEntity& fighter) override;
    void SceneTransitionPickup(CombatEntity& fighter) override;
    void Throw(bool bKnockOutOfHands, bool bReverseDirection) override;
    void Drop() override;

protected:
    void FixedUpdate() override;
    Routine _Throw() override;
    Routine _Drop() override;
    void AfterContact(const Contact& contact, bool onFloor) override;
};

/// A one-handed weapon that turns in flight and comes back.
class Weapon_OneHanded_Boomerang : public Weapon_OneHanded {
public:
    static void Describe(Type<Weapon_OneHanded_Boomerang>& type);

    void Throw(bool bKnockOutOfHands, bool bReverseDirection) override;
    void Drop() override;

protected:
    void FixedUpdate() override;

    /// Units per second squared.
    float _ReverseAcceleration = 1;
    Vec3 myStartThrowVelocity;
    Vec3 currentVelocity;
    bool bBoomerangThrow = false;
};

/// A weapon carried over the head; lying still, it is an obstacle.
class Weapon_TwoHandedOverhead : public HandWeapon {
public:
    static void Describe(Type<Weapon_TwoHandedOverhead>& type);

    Ref<Data_WeaponItem_THS> GetWeaponDataAsTHS() const;
    void SetFacingWhenLetgo(bool bReverse);
    void TurnOnCollision(bool bCollision, bool bForceEnable);

    void Pickup(CombatEntity& fighter) override;
    void CatchPickup(CombatEntity& fighter) override;
    void SceneTransitionPickup(CombatEntity& fighter) override;
    void Throw(bool bKnockOutOfHands, bool bReverseDirection) override;
    void Drop() override;

protected:
    void FixedUpdate() override;
    Routine _Throw() override;
    Routine _Drop() override;
    void OnRestingContact() override { TurnOnCollision(true, true); }

    Ref<SceneObject> _CollisionsObject;
    float LastRotationY = 0;
};

} // namespace TVX
