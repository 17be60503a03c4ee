#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A player's recruited enemy, which comes back as an assist.
class PlayerRecruit : public Component { // UNBUILT
public:
    void CapHealthToMax() {} // UNBUILT

    int mAssistHealth = 0;
};

} // namespace TVX
