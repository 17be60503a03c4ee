#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The developers' menu.
class UI_DebugMenu_Manager : public Component {
public:
    static Ref<UI_DebugMenu_Manager> Instance() { return nullptr; } // UNBUILT
    void Reset() {}                                                 // UNBUILT
};

} // namespace TVX
