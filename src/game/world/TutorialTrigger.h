#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Shows a tutorial card once, when its place is first reached.
class TutorialTrigger : public Component {
public:
    void ShowTutorial(float /*delay*/) {} // UNBUILT
    void CallTutorialEvent() {}           // UNBUILT
};

} // namespace TVX
