#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The game's one full-screen fader.
class UI_SceneTransitioner : public Component { // UNBUILT
public:
    bool Fading = false;
    Event<> OnFadeStart;
    Event<> OnFadeOutComplete;
    Event<> OnFadeInComplete;
};

} // namespace TVX
