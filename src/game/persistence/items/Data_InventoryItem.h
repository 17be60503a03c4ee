#pragma once

#include <map>
#include <string>

#include "game/core/localization/TextKey.h"
#include "game/persistence/items/Data_Item.h"

namespace TVX {

enum class PlayerAttributeEnumAbrev { ST, SP, AG, WP, AT, LK };

enum class UseableSpecialEffect {
    None,
    InfiniteSP20Seconds,
    MaxAG20Seconds,
    SlowBy10Levels30Seconds,
    ReplenishStaminaAndSpecial,
    Count,
};

enum class UseableHeldEffect { None, HouseholdNoBreak, ConstructionNoBreak, SportsNoBreak, ToyNoBreak };

/// A consumable: food, or a gadget that works by being carried.
class Data_InventoryItem : public Data_Item {
public:
    static void Describe(Type<Data_InventoryItem>& type);

    void Init(const Data_Item& _item) override;

    /// The text key of the description's bonus line.
    const std::string& DescBonus() const { return _descBonus; }
    Ref<engine::Sprite> ItemSpriteUI() const { return _itemSpriteUI; }
    /// In percent of the eater's stamina.
    int StaminaRegen() const { return _staminaRegen; }
    UseableSpecialEffect SpecialEffect() const { return _specialEffect; }
    UseableHeldEffect HeldEffect() const { return _useableHelfEffect; }

    // The permanent bonuses of a character's first taste.

    int Stat_ST() const { return _stat_ST; }
    int Stat_SP() const { return _stat_SP; }
    int Stat_AG() const { return _stat_AG; }
    int Stat_WP() const { return _stat_WP; }
    int Stat_AT() const { return _stat_AT; }
    int Stat_LK() const { return _stat_LK; }
    /// Only those of 1 or more.
    std::map<PlayerAttributeEnumAbrev, int> GetAddedAttributes() const;

private:
    TextKey _descBonus;
    Ref<engine::Sprite> _itemSpriteUI;
    int _staminaRegen = 0;
    int _stat_ST = 0;
    int _stat_SP = 0;
    int _stat_AG = 0;
    int _stat_WP = 0;
    int _stat_AT = 0;
    int _stat_LK = 0;
    UseableSpecialEffect _specialEffect = UseableSpecialEffect::None;
    UseableHeldEffect _useableHelfEffect = UseableHeldEffect::None;
};

} // namespace TVX
