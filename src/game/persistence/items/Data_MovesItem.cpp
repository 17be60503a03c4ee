/*
 * Describes moves and the assets that style them, copies a move for use at run time, and looks up
 * its text key and pictures. A move reaches its background through the display info it refers to,
 * while input glyphs come from a separate icon asset. Both lookups are linear searches that give
 * null when there is no entry.
 */
#include "game/persistence/items/Data_MovesItem.h"

#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(Data_MovesInputIcons);

void Data_MovesInputIcons::MoveIcon::Describe(Type<MoveIcon>& type) {
    type.Field("Input", &MoveIcon::Input).Field("Sprite", &MoveIcon::Sprite);
}

void Data_MovesInputIcons::Describe(Type<Data_MovesInputIcons>& type) {
    type.Field("Moves", &Data_MovesInputIcons::Moves);
}

Ref<Sprite> Data_MovesInputIcons::GetIcon(MoveInputs input) const {
    // With two entries for the same input, the first one wins.
    const auto icon = std::ranges::find(Moves, input, &MoveIcon::Input);
    return icon == Moves.end() ? nullptr : icon->Sprite;
}

REGISTER_TYPE(Data_MovesDisplayInfo);

void Data_MovesDisplayInfo::MoveTypeSprite::Describe(engine::Type<MoveTypeSprite>& type) {
    type.Field("Type", &MoveTypeSprite::Type).Field("Background", &MoveTypeSprite::Background);
}

void Data_MovesDisplayInfo::Describe(Type<Data_MovesDisplayInfo>& type) {
    type.Field("_movesIcons", &Data_MovesDisplayInfo::_movesIcons)
        .Field("_backgrounds", &Data_MovesDisplayInfo::_backgrounds)
        .Field("_materialSelected", &Data_MovesDisplayInfo::_materialSelected)
        .Field("_materialUnselected", &Data_MovesDisplayInfo::_materialUnselected);
}

REGISTER_TYPE(Data_MovesItem, Data_Item);

void Data_MovesItem::Describe(Type<Data_MovesItem>& type) {
    type.Field("_displayInfo", &Data_MovesItem::_displayInfo)
        .Field("_moveType", &Data_MovesItem::_moveType)
        .Field("_belongsTo", &Data_MovesItem::_belongsTo)
        .Field("_inputs", &Data_MovesItem::_inputs)
        .Field("_condition", &Data_MovesItem::_condition)
        .Field("_autoUnlockLevel", &Data_MovesItem::_autoUnlockLevel)
        .Field("_availableInStoreLevel", &Data_MovesItem::_availableInStoreLevel)
        .Field("_damage", &Data_MovesItem::_damage)
        .Field("_stun", &Data_MovesItem::_stun)
        .Field("_spcost", &Data_MovesItem::_spcost)
        .Field("_edgeFall", &Data_MovesItem::_edgeFall)
        .Field("_previouslyLocked", &Data_MovesItem::_previouslyLocked);
}

// Whether the move is acquired is the one value not taken from the other item. _previouslyLocked
// is copied as it stands there.
void Data_MovesItem::Init(const Data_Item& _item) {
    Data_Item::Init(_item);
    const auto* other = dynamic_cast<const Data_MovesItem*>(&_item);
    if (!other) return;
    _displayInfo = other->_displayInfo;
    _moveType = other->_moveType;
    _belongsTo = other->_belongsTo;
    _inputs = other->_inputs;
    _condition = other->_condition;
    _autoUnlockLevel = other->_autoUnlockLevel;
    _availableInStoreLevel = other->_availableInStoreLevel;
    _damage = other->_damage;
    _stun = other->_stun;
    _spcost = other->_spcost;
    _edgeFall = other->_edgeFall;
    _previouslyLocked = other->_previouslyLocked;
    // A copy has yet to be learned, even if its source was acquired. Acquired() still answers true
    // for a move whose _autoUnlockLevel is 0.
    _acquired = false;
}

// Ties the asset's name to _belongsTo.
void Data_MovesItem::Check() {
    Data_Item::Check();
    for (const PlayerCharacters character : kAllCharacters) {
        // Both sides are booleans, so this catches two cases: the owner's name is missing, or
        // another character's is present. A move of Ridoze passes only if "Ridoze" is in its name
        // and no other character's is.
        if (Contains(Name(), EnumName(character)) != (character == _belongsTo)) {
            Source().Fail("the name '" + Name() + "' must contain its own character's and no other's");
        }
    }
}

// The key is built from the enumerator's name, so Grab gives "MOVE_TYPE_GRAB". Renaming an
// enumerator changes the key, and the text must follow.
std::string Data_MovesItem::GetMoveTypeKey() const {
    return "MOVE_TYPE_" + ToUpperAscii(EnumName(_moveType));
}

// Looks up the type passed in, which need not be this move's own. _displayInfo must be set.
Ref<Sprite> Data_MovesItem::GetBackgroundSprite(MoveTypes moveType) const {
    const auto& backgrounds = _displayInfo->BackgroundSprites();
    const auto entry = std::ranges::find(backgrounds, moveType, &Data_MovesDisplayInfo::MoveTypeSprite::Type);
    return entry == backgrounds.end() ? nullptr : entry->Background;
}

} // namespace TVX
