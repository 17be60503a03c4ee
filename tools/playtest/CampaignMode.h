#pragma once

#include <string>

#include "playtest/Playtest.h"

namespace playtest {

struct CampaignSettings {
    int players = 1;
    /// Player one's character by name; empty for the one that character select offers first.
    std::string character;
    bool hard = false;
    /// Switches friendly fire on at the mode select, so that the players' blows hurt each other.
    bool friendlyFire = false;
    /// Stops once the players stand in this scene.
    std::string until;
    /// Quits the game after each act and plays the next in a new process, from the save.
    bool restartEachAct = false;
    /// Plays from the save until the next act is complete, then quits: one process of a run that restarts.
    bool oneAct = false;
    /// After the first ending, plays on from the slot: the bonus fight, then the credits again.
    bool bonus = false;
    /// Starts new game plus where the file screen offers it, after the credits or on a finished slot, and plays it
    /// to the credits; reports what the slot held before and in new game plus's first room.
    bool newGamePlus = false;
    /// After both endings, plays on from the slot for what its completion and achievements still lack: rooms never
    /// entered, shops' goods, recruits; then stops once nothing is left that it knows how to do.
    bool complete = false;
    /// With `complete`: after player one's character, each of the others plays the errands too, each in a process of
    /// its own from the save, since every character pays from a purse of its own and the dojo teaches each only its own
    /// moves.
    bool everyone = false;
    /// Prints each frame's random stream and fighters to stderr, to find the first frame where two runs part.
    bool traceFrames = false;
    /// Game minutes after which the run counts as stuck.
    float minutes = 150;
    /// A folder for pictures of the run as a player sees it: one a little after each room comes up, and one every few
    /// seconds while it lasts. Empty for none.
    std::string shots;
};

/// From a cold boot, a bot plays the game by pad alone: through the front end into a new game (or the saved one),
/// from room to room by the doors towards the room that the map marks, fighting what is on the way and each boss,
/// until the credits. Reports whether the credits came, the bosses beaten, the scenes entered, the game time and a
/// digest of what the save would keep.
void RunCampaign(Playtest& game, const CampaignSettings& settings);

} // namespace playtest
