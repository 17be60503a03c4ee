/*
 * Describes the values common to all items and copies them between items.
 */
#include "game/persistence/items/Data_Item.h"

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(Data_Item);

void Data_Item::Describe(Type<Data_Item>& type) {
    type.Field("_itemType", &Data_Item::_itemType)
        .Field("_itemName", &Data_Item::_itemName)
        .Field("_itemNameEnglish", &Data_Item::_itemNameEnglish)
        .Field("_itemPrice", &Data_Item::_itemPrice)
        .Field("_itemDescription", &Data_Item::_itemDescription)
        .Field("_sprite", &Data_Item::_sprite);
}

// The asset name is not copied; MakeRunTimeCopy sets it after this returns. The overrides in
// derived items call this first and then add their own fields.
void Data_Item::Init(const Data_Item& _item) {
    _itemType = _item._itemType;
    _itemName = _item._itemName;
    _itemNameEnglish = _item._itemNameEnglish;
    _itemPrice = _item._itemPrice;
    _itemDescription = _item._itemDescription;
    _sprite = _item._sprite;
}

} // namespace TVX
