#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The credits screen.
class UI_ScreenCredits : public Component { // UNBUILT
public:
    /// The credits lead into the post-game extras.
    static inline bool ShowExtras = false; // UNBUILT
};

} // namespace TVX
