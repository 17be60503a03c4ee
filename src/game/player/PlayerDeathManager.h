#pragma once

#include "game/core/Singleton.h"

namespace TVX {

/// Decides what follows a player's defeat.
class PlayerDeathManager : public Singleton<PlayerDeathManager> {
public:
    void Kill() {} // UNBUILT

    // What arenas ask.
    bool AnyPlayersAlive(bool /*includeDying*/) const { return true; } // UNBUILT
};

} // namespace TVX
