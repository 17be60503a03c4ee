#pragma once

#include <string_view>

#include "game/core/Game.h"

namespace TVX {

class UI_PortraitDialogSystem;

/// The HUD's one-line dialog ticker.
class UI_DialogSystem : public Component {
public:
    static Ref<UI_DialogSystem> instance() { return nullptr; }                    // UNBUILT
    Ref<UI_PortraitDialogSystem> PortraitDialogSystem() const { return nullptr; } // UNBUILT
    void Clear() {}                                                               // UNBUILT

    /// Queues a line of the ticker, of a type and from a speaker.
    void AddDialogMessage(std::string_view /*type*/, std::string_view /*speaker*/, int /*index*/) {} // UNBUILT
};

} // namespace TVX
