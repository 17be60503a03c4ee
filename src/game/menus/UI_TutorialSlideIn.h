#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The tutorial card.
class UI_TutorialSlideIn : public Component {
public:
    static Ref<UI_TutorialSlideIn> Instance() { return nullptr; } // UNBUILT
    void ForceClose() {}                                          // UNBUILT

    bool Open = false;
};

} // namespace TVX
