#pragma once

#include <string>

#include "playtest/Playtest.h"

namespace playtest {

struct MonkeySettings {
    /// Game minutes in all, shared evenly among the scenes.
    float minutes = 1;
    int players = 1;
    /// Only this scene; every gameplay scene in turn when empty.
    std::string scene;
};

/// Plays every gameplay scene in turn with random pad and touch input, and lets players join, quit and pause,
/// until the minutes are up. A logged error or a game that stops moving fails the run.
void RunMonkey(Playtest& game, const MonkeySettings& settings);

} // namespace playtest
