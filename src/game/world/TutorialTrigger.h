#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Shows its tutorial card once.
class TutorialTrigger : public Component { // UNBUILT
public:
    void ShowTutorial(float /*delay*/) {} // UNBUILT
};

} // namespace TVX
