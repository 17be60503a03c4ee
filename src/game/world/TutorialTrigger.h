#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Shows a tutorial card once, when its place is first reached.
class TutorialTrigger : public Component {
public:
    static void Describe(Type<TutorialTrigger>& /*type*/) {} // UNBUILT

    void ShowTutorial(float /*delay*/) {} // UNBUILT
    void CallTutorialEvent() {}           // UNBUILT
    /// Whether the card has been shown already.
    bool WasTriggered() const { return false; } // UNBUILT
};

} // namespace TVX
