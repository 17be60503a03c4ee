#pragma once

#include <string>

#include "game/core/localization/TextKey.h"
#include "game/persistence/items/Data_Item.h"

namespace TVX {

enum class EquipTypes { Top, Bottom };

/// Identifiers only: PlayerEquipEffectManager says what each one does, and it is seldom what the name suggests.
enum class EquipEffect {
    DoubleJump,
    NoSlowHeavy,
    SuperArmorChance15,
    ExplosiveHitChance5,
    GroundHitDamage10,
    Percent20MoreMoneyChance10,
    StunDamage10,
    ReducedKnockdownChance10,
    SpecialFill,
    FloatyJump,
    ThrowDamage10,
    GetUpFaster,
    IncreasedInvulnerability2Seconds,
    MoreItemsChance10,
    LowerPrices10,
    SprintKnockdown,
    PreventStun,
    RecruitDamage10,
    HitThrownWeaponsBack,
    MaleDamage10,
    FemaleDamage10,
    AndroidDamage10,
    EnemiesTaunt10,
    ThrownWeaponSpeed15,
    PoisonChance10,
    Reflect1Damage,
    Regain1Stamina2Minutes,
    Refill5StaminaOnKill,
    AGminus2APplus2,
    SlowTimeOnPopUp3Seconds,
    ExtraRecruitHeart,
    VozeviCharm,
    DuzaCharm,
    InfiniteSP,
    Damage10x_15PercSpeed,
    Speed6x,
    Count,
};

/// An accessory, with an effect for as long as it is worn.
class Data_EquipItem : public Data_Item {
public:
    static void Describe(Type<Data_EquipItem>& type);

    void Init(const Data_Item& _item) override;

    EquipTypes EquipType() const { return _equipType; }
    TVX::EquipEffect EquipEffect() const { return _equipEffect; }
    /// The text key that explains the effect.
    const std::string& EquipDescription() const { return _equipDescription; }

private:
    EquipTypes _equipType = EquipTypes::Top;
    TVX::EquipEffect _equipEffect = TVX::EquipEffect::DoubleJump;
    TextKey _equipDescription;
};

} // namespace TVX
