#pragma once

#include <functional>

#include "game/core/Singleton.h"

namespace TVX {

/// The circular wipe.
class UI_Iris : public Singleton<UI_Iris> {
public:
    void StartZoom_Reverse(Vec2 /*targetWorldPosition*/, const std::function<void()>& /*onComplete*/) {} // UNBUILT

    // What the continue prompt asks of the iris.
    void StartZoom(Vec2 /*targetWorldPosition*/, const std::function<void()>& onComplete) { onComplete(); } // UNBUILT
};

} // namespace TVX
