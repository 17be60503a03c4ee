/*
 * Registers the accessory type and copies an accessory's own three values on top of those that all
 * items share.
 */
#include "game/persistence/items/Data_EquipItem.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(Data_EquipItem, Data_Item);

void Data_EquipItem::Describe(Type<Data_EquipItem>& type) {
    type.Field("_equipType", &Data_EquipItem::_equipType)
        .Field("_equipEffect", &Data_EquipItem::_equipEffect)
        .Field("_equipDescription", &Data_EquipItem::_equipDescription);
}

void Data_EquipItem::Init(const Data_Item& _item) {
    Data_Item::Init(_item);
    const auto* other = dynamic_cast<const Data_EquipItem*>(&_item);
    // Another kind of item has no equip values to give, so only the common ones have changed.
    if (!other) return;
    _equipType = other->_equipType;
    _equipEffect = other->_equipEffect;
    _equipDescription = other->_equipDescription;
}

} // namespace TVX
