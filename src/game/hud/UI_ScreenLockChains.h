#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The chains that frame a locked screen.
class UI_ScreenLockChains : public Component {
public:
    static Ref<UI_ScreenLockChains> Instance() { return nullptr; } // UNBUILT
    void HideChains(bool /*playSound*/) {}                         // UNBUILT

    // What an arena tells the chains.
    void ShowChains() {}                     // UNBUILT
    void OnEnemyDied(float /*remaining*/) {} // UNBUILT
    void WobbleChain(int /*chain*/) {}       // UNBUILT
};

} // namespace TVX
