#pragma once

#include "game/core/Singleton.h"

namespace TVX {

/// Decides what follows a player's defeat.
class PlayerDeathManager : public Singleton<PlayerDeathManager> {
public:
    void Kill() {} // UNBUILT

    // What the HUD reads.
    bool HadPlayerDiedInThisScene(int /*playerID*/) const { return false; }    // UNBUILT
    bool GetPlayerCharacterSelecting(int /*playerID*/) const { return false; } // UNBUILT
};

} // namespace TVX
