#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Marks where an arena puts back its players.
class ScreenlockSpawnPoint : public Component {
public:
    static void Describe(Type<ScreenlockSpawnPoint>& type);

    /// Moves the first player here, to try the place out.
    void TestSpawnPosition();
};

/// Marks where an arena's wave spawner puts back straying enemies.
class ScreenlockSpawnPoint_Enemy : public Component {};

} // namespace TVX
