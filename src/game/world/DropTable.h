#pragma once

#include "game/core/Game.h"

namespace TVX {

class Player;

/// What a defeated fighter may leave behind.
class DropTable : public Asset { // UNBUILT
public:
    bool IsDropProvided(Player& /*killer*/) const { return false; } // UNBUILT
    Ref<Template> GetDrop(Player& /*killer*/) const { return {}; }  // UNBUILT
};

} // namespace TVX
