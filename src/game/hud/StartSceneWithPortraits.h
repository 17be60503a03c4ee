#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A portrait conversation that opens a room.
class StartSceneWithPortraits : public Component {
public:
    bool CanBePlayed() const { return false; } // UNBUILT
};

} // namespace TVX
