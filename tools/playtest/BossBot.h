#pragma once

#include <set>
#include <string>
#include <vector>

#include "playtest/FightingBot.h"
#include "playtest/Playtest.h"

namespace TVX {
class BossBaseEntity;
} // namespace TVX

namespace playtest {

/// The continue prompt that the last player's defeat opens is up.
bool ContinuePromptOpen();

/// A store's screen or a stall's is open.
bool StoreOpen();

/// What holds the game still: the mode, the loader and whichever screens and overlays are up.
std::string DescribeStandstill();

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

/// What a run saw of a boss fight, across restarts.
struct BossWatch {
    std::set<std::string> entered;
    int phases = 0;
    bool defeated = false;
    int restarts = 0;

    void Step(const TVX::BossBaseEntity& boss);
};

/// The players' side of a boss fight: each pad's fighting bot, and "continue" on the prompt after a lost fight.
class BossBot {
public:
    BossBot(Playtest& game, int players);

    /// Works the pads for this frame.
    void Step();
    /// Looks at the fight after the frame has run.
    void Watch();

    const BossWatch& Seen() const { return _watch; }

private:
    Playtest& _game;
    int _players;
    std::vector<FightingBot> _bots;
    BossWatch _watch;
    bool _promptWasOpen = false;
};

} // namespace playtest
