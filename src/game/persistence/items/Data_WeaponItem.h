#pragma once

#include <memory>
#include <string>

#include "game/persistence/items/Data_Item.h"

namespace TVX {

struct DamageInfo;

enum class WeaponCategory { Hardware, Sports, Toys, Household };
enum class WeaponType { OneHanded, TwoHanded };

enum class enumWeapon {
    Nothing,
    Baseball,
    BaseballBat,
    Boomerang,
    Chain,
    Dodgeball,
    FryingPan,
    GiantHammer,
    Guitar,
    LaserSword,
    MetalChair,
    Mop,
    Shovel,
    StarBaton,
    WoodPlank,
    Wrench,
    Yoyo,
    Bench,
    Bicycle,
    GarbageCan,
    WoodenCrate,
    Human_Cheerleader,
    Human_Thug,
    Human_SchoolGirl,
    Fish,
    Human_Bruvo,
    Human_Rozim,
    Human_Nuvela,
    Human_Wrestler,
    Human_BadCop,
    Human_Cyborg,
    Human_SchoolBoy,
    Human_YakuzaF,
    Human_YakuzaMale,
    MAX,
};

/// How a pick-up weapon hits, flies and wears out.
class Data_WeaponItem : public Data_Item {
public:
    static void Describe(Type<Data_WeaponItem>& type);

    Data_WeaponItem();

    /// The weapon keeps its own identity: its kind, poses, damage records, launch and hit effects.
    void Init(const Data_Item& _item) override;
    /// Picks the holder's pose: 0 for the first weapon and 1 for the last.
    float GetBlendTreeNumber() const;

    TVX::WeaponCategory WeaponCategory = TVX::WeaponCategory::Hardware;
    TVX::WeaponType WeaponType = TVX::WeaponType::OneHanded;
    int WeaponUses = 5;
    bool WeaponPassthrough = false;
    std::string WeaponAnimationNamePrefix;
    bool _IsMetalOrBladed = false;
    float WeaponAttackDamage = 10;
    float WeaponThrowDamage = 10;
    float WeaponStunDamage = 10;
    std::shared_ptr<DamageInfo> _DamageInfo;
    std::shared_ptr<DamageInfo> _DamageInfo_Thrown;
    float WeaponVelocity = 10;
    float WeaponVelocityStart_Y = 0;
    float WeaponGravityScale = 0;
    float WeaponGravityScale_Downward = -1;
    float Weapon_Bounce_UpVelocityMultiply = 0.1f;
    int Weapon_Bounce_Amount = 0;
    std::string Weapon_sfx_Bounce;
    Ref<Template> Weapon_vfx_HitSpeckOnThrow;
    std::string Weapon_sfx_HitSomething;
    TVX::enumWeapon enumWeapon = TVX::enumWeapon::Nothing;
};

/// A weapon held in one hand.
class Data_WeaponItem_OOS : public Data_WeaponItem {
public:
    static void Describe(Type<Data_WeaponItem_OOS>& type);

    Data_WeaponItem_OOS() { WeaponType = TVX::WeaponType::OneHanded; }
    void Init(const Data_Item& _item) override;

    float _AnimationBlendTreeValue = 0;
};

/// A weapon carried over the head in both hands.
class Data_WeaponItem_THS : public Data_WeaponItem {
public:
    static void Describe(Type<Data_WeaponItem_THS>& type);

    Data_WeaponItem_THS() { WeaponType = TVX::WeaponType::TwoHanded; }
    void Init(const Data_Item& _item) override;

    float _AnimationBlendTreeValue = 0;
};

/// A beaten enemy swung as a weapon: how it lands when it leaves the hands, and how long it stays in them.
class Data_WeaponItem_THS_Human : public Data_WeaponItem_THS {
public:
    static void Describe(Type<Data_WeaponItem_THS_Human>& type);

    Data_WeaponItem_THS_Human();

    std::shared_ptr<DamageInfo> _DamageInfoWhenThrown;
    std::shared_ptr<DamageInfo> _DamageInfoWhenKnockOut;
    std::shared_ptr<DamageInfo> _DamageInfoWhenDropped;
    std::shared_ptr<DamageInfo> _DamageInfoWhenToThisObjectOnSlam;
    float _TimeUntilJump = 5;
};

} // namespace TVX
