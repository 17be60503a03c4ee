#pragma once

#include <chrono>

#include "engine/base/Time.h"

namespace engine {

/// Keeps the fixed frames in step with the real clock, whatever the display's rate.
class FramePacer {
public:
    using Instant = std::chrono::steady_clock::time_point;

    /// Sleep until `start`, run that many frames, then draw.
    struct Turn {
        Instant start;
        int frames = 1;
    };

    explicit FramePacer(Instant now) : _due(now) {}

    Turn Next(Instant now);

private:
    /// When the next frame should begin.
    Instant _due;
};

} // namespace engine
