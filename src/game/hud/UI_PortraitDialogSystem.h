#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Plays the full-screen portrait conversations.
class UI_PortraitDialogSystem : public Component { // UNBUILT
public:
    Event<> OnPortraitsStarted;
    Event<> OnPortraitsEnded;
};

} // namespace TVX
