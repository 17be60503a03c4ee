#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playtest/FightingBot.h"
#include "playtest/Playtest.h"

namespace TVX {
class BossBaseEntity;
} // namespace TVX

namespace playtest {

/// What a run saw of a boss fight, across restarts.
struct BossWatch {
    std::set<std::string> entered;
    int phases = 0;
    bool defeated = false;
    int restarts = 0;

    void Step(const TVX::BossBaseEntity& boss);
};

/// How a bot works its pad for a frame in which it dodges.
struct Dodge {
    Vec2 stick;
    bool guard = false;
};

/// What a player does in a boss fight where the fighting bot alone would stand and take it: it keeps inside the
/// twins' rolling ball's round and out of the lane where each tornado hop comes down, guards against a twin that
/// swings at it while it is after the other, and steps out of the lane of a boss whose blows chain on for as long as
/// they meet its guard.
class BossDodge {
public:
    /// What to do this frame; nothing when there is nothing to dodge and the fighting bot plays.
    std::optional<Dodge> Step(const TVX::CombatEntity& self, const TVX::CombatEntity* foe);

private:
    std::optional<Dodge> InsideTheRound(const TVX::CombatEntity& self) const;
    std::optional<Dodge> OutOfTheHopsLane(const TVX::CombatEntity& self);
    std::optional<Dodge> OutOfTheChain(const TVX::CombatEntity& self);
    std::optional<Dodge> AgainstTheOtherTwin(const TVX::CombatEntity& self, const TVX::CombatEntity* foe);

    /// The lane that it stood in when the tornado took off, and which way it leaves it.
    std::optional<float> _hopLane;
    float _leaving = 0;
    int _guardFrames = 0;
    int _openFrames = 0;
    int _backingFrames = 0;
    Vec2 _backing{};
    int _sideSwingFrames = 0;
    float _sideSwingX = 0;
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
    /// That player's dodge, or else its fighting bot.
    void StepPlayer(size_t player);

    Playtest& _game;
    int _players;
    std::vector<FightingBot> _bots;
    std::vector<BossDodge> _dodges;
    std::vector<bool> _dodging;
    BossWatch _watch;
    bool _promptWasOpen = false;
};

} // namespace playtest
