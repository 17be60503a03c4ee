#pragma once

#include "playtest/Playtest.h"

namespace playtest {

/// Fails the run when the game stands still for long: stopped time or an unending load.
class StallWatch {
public:
    static constexpr float kStallSeconds = 30;

    /// True in the frame in which the stall is reported.
    bool Step(Playtest& game);
    /// Time has stood still, or a load has gone on, for that long.
    bool StillFor(float seconds) const { return _stillFrames >= RoundToInt(seconds * kFramesPerSecond); }

private:
    int _stillFrames = 0;
};

} // namespace playtest
