#pragma once

#include "game/world/DropMotion.h"

namespace TVX {

/// Hands a drop's contents to the character of a player slot.
namespace DropGiving {

/// The item, or the money as it is (no reduction for the difficulty); false when nobody is in the slot or the
/// inventory refuses the item.
bool Give(int player, DropTypes type, const Ref<Data_Item>& item, float money);

} // namespace DropGiving

} // namespace TVX
