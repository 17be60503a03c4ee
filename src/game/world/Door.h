#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A door between two rooms.
class Door : public Component {
public:
    /// Takes the players through at once; a fade time of -1 is the door's own.
    void ForcePlayerLeave(float /*_overrideFateTime*/, bool /*_irisInTransistion*/) {} // UNBUILT
};

} // namespace TVX
