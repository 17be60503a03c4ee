#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A door between rooms. Locks are counted: each lock needs its own unlock.
class Door : public Component { // UNBUILT
public:
    void ToggleCanEnter(bool /*canEnter*/) {} // UNBUILT
};

} // namespace TVX
