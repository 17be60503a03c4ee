#pragma once

#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace TVX {

class Data_Item;

/// Eating, for the phone and the stores alike.
struct Helper_ApplyItemToPlayer {
    /// True for the character's first taste, which grants the permanent bonuses. A character who is not on the field
    /// gets nothing. Taking the item out of its list is left to the caller.
    static bool ApplyItemToPlayer(PlayerCharacters player, Ref<Data_Item> itemToUse);
};

} // namespace TVX
