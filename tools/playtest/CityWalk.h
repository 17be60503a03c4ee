#pragma once

#include <string>
#include <vector>

#include "playtest/Playtest.h"

namespace playtest {

struct WalkSettings {
    int players = 1;
    /// Player one's character by name; empty for the one that character select offers first.
    std::string character;
    /// Quits once the players have gone through this many doors; 0 walks on to the end.
    int stopAfterDoors = 0;
    /// Walks this many doors in one process, then the rest in a new one, from the save.
    int restartAfterDoors = 0;
    /// Rooms that an earlier process of the same walk has been in, and the room that it started from.
    std::vector<std::string> visited;
    std::string start;
    /// Game minutes after which the walk counts as stuck.
    float minutes = 60;
};

/// From the save in the user folder, by pad alone: through the front end into the slot, then through every room of
/// the city that the map lists and a door leads to, but those that the map marks for a fight still to be had, by
/// the nearest way that the doors it has seen offer; then on to the nearest bus stop but the one by the room it
/// started from, by bus to that one and on foot into the starting room. Reports the rooms in the order that it
/// found them, those that it found no way into, the ride, and where each process stood after its last door and on
/// resuming.
void RunWalk(Playtest& game, const WalkSettings& settings);

} // namespace playtest
