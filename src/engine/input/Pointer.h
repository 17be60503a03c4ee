#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// A finger, or the mouse with its primary button, as it stands for one frame. A finger is listed from the frame in
/// which it is `pressed` to the one in which it is `released`, which are never the same; the mouse also while it
/// only hovers.
struct Pointer {
    static constexpr int64_t kMouse = -1;

    bool IsMouse() const { return id == kMouse; }

    int64_t id = 0;
    /// In screen pixels from the lower left corner.
    Vec2 position;
    /// How far it moved since the last frame.
    Vec2 delta;
    bool held = false;
    bool pressed = false;
    bool released = false;
    /// With `released`: the window lost the focus, so this is no click.
    bool cancelled = false;
};

} // namespace engine
