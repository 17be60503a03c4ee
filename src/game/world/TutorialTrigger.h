#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Shows its tutorial card once.
class TutorialTrigger : public Component { // UNBUILT
public:
    void ShowTutorial(float /*delay*/) {} // UNBUILT

    // Called by phone menus when a screen is reached in two-player mode.
    void CallTutorialEvent() {} // UNBUILT
};

} // namespace TVX
