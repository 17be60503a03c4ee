/*
 * Describes consumables to the type system, copies their values from one item to another and
 * gathers their positive stat bonuses into a map.
 */
#include "game/persistence/items/Data_InventoryItem.h"

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(Data_InventoryItem, Data_Item);

void Data_InventoryItem::Describe(Type<Data_InventoryItem>& type) {
    // The common fields, such as name and price, are described by Data_Item. Each string is a
    // literal apart from its member, so renaming one does not rename the other.
    type.Field("_descBonus", &Data_InventoryItem::_descBonus)
        .Field("_itemSpriteUI", &Data_InventoryItem::_itemSpriteUI)
        .Field("_staminaRegen", &Data_InventoryItem::_staminaRegen)
        .Field("_stat_ST", &Data_InventoryItem::_stat_ST)
        .Field("_stat_SP", &Data_InventoryItem::_stat_SP)
        .Field("_stat_AG", &Data_InventoryItem::_stat_AG)
        .Field("_stat_WP", &Data_InventoryItem::_stat_WP)
        .Field("_stat_AT", &Data_InventoryItem::_stat_AT)
        .Field("_stat_LK", &Data_InventoryItem::_stat_LK)
        .Field("_specialEffect", &Data_InventoryItem::_specialEffect)
        .Field("_useableHelfEffect", &Data_InventoryItem::_useableHelfEffect);
}

// A new field must be added here too, or a copy keeps its default.
void Data_InventoryItem::Init(const Data_Item& _item) {
    Data_Item::Init(_item);
    // The pointer form of dynamic_cast gives null for another kind of item instead of throwing.
    const auto* other = dynamic_cast<const Data_InventoryItem*>(&_item);
    if (!other) return;
    _descBonus = other->_descBonus;
    _itemSpriteUI = other->_itemSpriteUI;
    _staminaRegen = other->_staminaRegen;
    _stat_ST = other->_stat_ST;
    _stat_SP = other->_stat_SP;
    _stat_AG = other->_stat_AG;
    _stat_WP = other->_stat_WP;
    _stat_AT = other->_stat_AT;
    _stat_LK = other->_stat_LK;
    _specialEffect = other->_specialEffect;
    _useableHelfEffect = other->_useableHelfEffect;
}

std::map<PlayerAttributeEnumAbrev, int> Data_InventoryItem::GetAddedAttributes() const {
    using enum PlayerAttributeEnumAbrev;
    std::map<PlayerAttributeEnumAbrev, int> bonuses{{ST, _stat_ST}, {SP, _stat_SP}, {AG, _stat_AG},
                                                    {WP, _stat_WP}, {AT, _stat_AT}, {LK, _stat_LK}};
    // Zero and negative bonuses are dropped: ST 2, AG 0 and LK -1 leave only ST 2, and an item
    // without bonuses gives an empty map.
    std::erase_if(bonuses, [](const auto& bonus) { return bonus.second < 1; });
    return bonuses;
}

} // namespace TVX
