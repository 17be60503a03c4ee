#pragma once

#include <string>

#include "playtest/Playtest.h"

namespace playtest {

struct BossSettings {
    /// The fight, by its boss's class name.
    std::string name;
    int players = 1;
    /// Keeps the bots at full health; their blows count as anyone's, so no phase or attack is cut short.
    bool assist = false;
    /// Plays the fight on the hard difficulty.
    bool hard = false;
    /// Game minutes before the fight counts as stuck.
    float minutes = 12;
    /// Prints to stderr, once a second, where everyone is and what they do, and each blow that a player takes.
    bool trace = false;
    /// A folder for a picture every half second from the boss's defeat until the players have left; none when empty.
    std::string shots;
};

/// Starts in a boss's fight with bots on the pads, and plays until the bot has won and left by the exit. Reports
/// whether the boss was beaten, the phases it went through and the fight's own states that it never entered.
void RunBoss(Playtest& game, const BossSettings& settings);

} // namespace playtest
