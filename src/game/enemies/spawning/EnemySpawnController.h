#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Brings a room's enemies in.
class EnemySpawnController : public Component {
public:
    int GetSpawnCount() const { return 0; } // UNBUILT
    void RestartSpawnCounter() {}           // UNBUILT
};

} // namespace TVX
