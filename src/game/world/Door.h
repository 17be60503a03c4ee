#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A doorway to another room, which waits for both players in co-op.
class Door : public Component { // UNBUILT
public:
    /// That player has stepped back out.
    void PlayerDoorStatusExit(int /*slot*/) {} // UNBUILT
};

} // namespace TVX
