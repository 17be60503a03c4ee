/*
 * Fills weapon items from other items and works out the pose of whoever holds them. Init runs down
 * the class chain, base part first: Data_WeaponItem copies the tuning values, then the one-handed
 * and two-handed classes put their own grip back. The constructors create the damage records, and
 * Init leaves those with the object that made them. A Describe method binds names only to the
 * fields that its own class declares.
 */
#include "game/persistence/items/Data_WeaponItem.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/combat/hits/DamageInfo.h"

namespace TVX {

REGISTER_TYPE(Data_WeaponItem, Data_Item);
REGISTER_TYPE(Data_WeaponItem_OOS, Data_WeaponItem);
REGISTER_TYPE(Data_WeaponItem_THS, Data_WeaponItem);
REGISTER_TYPE(Data_WeaponItem_THS_Human, Data_WeaponItem_THS);

void Data_WeaponItem::Describe(Type<Data_WeaponItem>& type) {
    type.Field("WeaponCategory", &Data_WeaponItem::WeaponCategory)
        .Field("WeaponType", &Data_WeaponItem::WeaponType)
        .Field("WeaponUses", &Data_WeaponItem::WeaponUses)
        .Field("WeaponPassthrough", &Data_WeaponItem::WeaponPassthrough)
        .Field("WeaponAnimationNamePrefix", &Data_WeaponItem::WeaponAnimationNamePrefix)
        .Field("_IsMetalOrBladed", &Data_WeaponItem::_IsMetalOrBladed)
        .Field("WeaponAttackDamage", &Data_WeaponItem::WeaponAttackDamage)
        .Field("WeaponThrowDamage", &Data_WeaponItem::WeaponThrowDamage)
        .Field("WeaponStunDamage", &Data_WeaponItem::WeaponStunDamage)
        .Field("_DamageInfo", &Data_WeaponItem::_DamageInfo)
        .Field("_DamageInfo_Thrown", &Data_WeaponItem::_DamageInfo_Thrown)
        .Field("WeaponVelocity", &Data_WeaponItem::WeaponVelocity)
        .Field("WeaponVelocityStart_Y", &Data_WeaponItem::WeaponVelocityStart_Y)
        .Field("WeaponGravityScale", &Data_WeaponItem::WeaponGravityScale)
        .Field("WeaponGravityScale_Downward", &Data_WeaponItem::WeaponGravityScale_Downward)
        .Field("Weapon_Bounce_UpVelocityMultiply", &Data_WeaponItem::Weapon_Bounce_UpVelocityMultiply)
        .Field("Weapon_Bounce_Amount", &Data_WeaponItem::Weapon_Bounce_Amount)
        .Field("Weapon_sfx_Bounce", &Data_WeaponItem::Weapon_sfx_Bounce)
        .Field("Weapon_vfx_HitSpeckOnThrow", &Data_WeaponItem::Weapon_vfx_HitSpeckOnThrow)
        .Field("Weapon_sfx_HitSomething", &Data_WeaponItem::Weapon_sfx_HitSomething)
        .Field("enumWeapon", &Data_WeaponItem::enumWeapon);
}

// Both records exist from construction on. Init does not copy these pointers, so filling one
// weapon from another never makes the two share a record.
Data_WeaponItem::Data_WeaponItem()
    : _DamageInfo(std::make_shared<DamageInfo>()), _DamageInfo_Thrown(std::make_shared<DamageInfo>()) {}

void Data_WeaponItem::Init(const Data_Item& _item) {
    Data_Item::Init(_item);
    const auto* other = dynamic_cast<const Data_WeaponItem*>(&_item);
    // An item that is no weapon has nothing more to give, so the weapon fields keep their present
    // values.
    if (!other) return;
    WeaponCategory = other->WeaponCategory;
    WeaponType = other->WeaponType;
    WeaponUses = other->WeaponUses;
    WeaponPassthrough = other->WeaponPassthrough;
    WeaponAttackDamage = other->WeaponAttackDamage;
    WeaponThrowDamage = other->WeaponThrowDamage;
    WeaponStunDamage = other->WeaponStunDamage;
    WeaponVelocity = other->WeaponVelocity;
    WeaponGravityScale = other->WeaponGravityScale;
    WeaponGravityScale_Downward = other->WeaponGravityScale_Downward;
    Weapon_Bounce_UpVelocityMultiply = other->Weapon_Bounce_UpVelocityMultiply;
    Weapon_Bounce_Amount = other->Weapon_Bounce_Amount;
    Weapon_sfx_Bounce = other->Weapon_sfx_Bounce;
}

float Data_WeaponItem::GetBlendTreeNumber() const {
    constexpr float kBlendPerWeapon = 0.03125f;
    // Nothing is 0, so 1 is taken off to let Baseball start the range: Baseball gives 0, Yoyo (16)
    // gives 15 * 0.03125 = 0.46875 and Human_YakuzaMale (33) gives 32 * 0.03125 = 1. Nothing
    // itself gives -0.03125. The order of the enum matters: a weapon inserted in the middle shifts
    // the pose of those after it.
    return static_cast<float>(static_cast<int>(enumWeapon) - 1) * kBlendPerWeapon;
}

void Data_WeaponItem_OOS::Describe(Type<Data_WeaponItem_OOS>& type) {
    type.Field("_AnimationBlendTreeValue", &Data_WeaponItem_OOS::_AnimationBlendTreeValue);
}

void Data_WeaponItem_OOS::Init(const Data_Item& _item) {
    Data_WeaponItem::Init(_item);
    // Has to follow the base call, which has just copied the other weapon's grip: filled from a
    // TwoHanded weapon, this one would otherwise become TwoHanded.
    WeaponType = TVX::WeaponType::OneHanded;
}

void Data_WeaponItem_THS::Describe(Type<Data_WeaponItem_THS>& type) {
    type.Field("_AnimationBlendTreeValue", &Data_WeaponItem_THS::_AnimationBlendTreeValue);
}

void Data_WeaponItem_THS::Init(const Data_Item& _item) {
    Data_WeaponItem::Init(_item);
    // Set last, as a OneHanded source would otherwise change the grip. Data_WeaponItem_THS_Human
    // inherits this Init and relies on it too.
    WeaponType = TVX::WeaponType::TwoHanded;
}

void Data_WeaponItem_THS_Human::Describe(Type<Data_WeaponItem_THS_Human>& type) {
    type.Field("_DamageInfoWhenThrown", &Data_WeaponItem_THS_Human::_DamageInfoWhenThrown)
        .Field("_DamageInfoWhenKnockOut", &Data_WeaponItem_THS_Human::_DamageInfoWhenKnockOut)
        .Field("_DamageInfoWhenDropped", &Data_WeaponItem_THS_Human::_DamageInfoWhenDropped)
        .Field("_DamageInfoWhenToThisObjectOnSlam", &Data_WeaponItem_THS_Human::_DamageInfoWhenToThisObjectOnSlam)
        .Field("_TimeUntilJump", &Data_WeaponItem_THS_Human::_TimeUntilJump);
}

// The inherited Init touches neither these records nor _TimeUntilJump, so a human weapon filled
// from another keeps its own.
Data_WeaponItem_THS_Human::Data_WeaponItem_THS_Human()
    : _DamageInfoWhenThrown(std::make_shared<DamageInfo>()),
      _DamageInfoWhenKnockOut(std::make_shared<DamageInfo>()),
      _DamageInfoWhenDropped(std::make_shared<DamageInfo>()),
      _DamageInfoWhenToThisObjectOnSlam(std::make_shared<DamageInfo>()) {}

} // namespace TVX
