#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The chains that frame a locked screen.
class UI_ScreenLockChains : public Component {
public:
    static Ref<UI_ScreenLockChains> Instance() { return nullptr; } // UNBUILT
    void HideChains(bool /*playSound*/) {}                         // UNBUILT
};

} // namespace TVX
