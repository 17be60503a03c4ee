#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "playtest/Playtest.h"

namespace TVX {
class CombatEntity;
class Door;
class PickupObject;
class Player;
} // namespace TVX

namespace playtest {

/// A foe this near in x stops the walk for a fight, unless the lead is this near the door that it makes for: then the
/// players slip through.
constexpr float kFightReachX = 9;
constexpr float kSlipThroughDistance = 3;
/// A street fight in which nothing comes of it for this long is one across something that stands between them: the
/// players walk on, and leave street fights alone for a while.
constexpr int kFramesOfAStandoff = 5 * kFramesPerSecond;
constexpr int kFramesToLeaveStreetFights = 15 * kFramesPerSecond;

/// Takes the players across the city by its doors, through their pads alone, as a person finds the way: it remembers
/// the doors of every room that it has been in, goes by the shortest known way towards the rooms it is sent to, and
/// where it knows none it looks behind the doors that it has not tried, those of the nearer district first. At the
/// chosen door each player stands in its reach and holds the button.
class TravelBot {
public:
    TravelBot(Playtest& game, int players);

    /// The rooms to get to; reaching any of them will do.
    void SetGoals(std::set<std::string> scenes);
    const std::set<std::string>& Goals() const { return _goals; }
    /// The door that it makes for, or what keeps it from choosing one, for the trace.
    std::string Heading() const;
    /// Rooms that it is not to go into, on the way or to look behind a door.
    void Avoid(std::set<std::string> scenes) { _avoid = std::move(scenes); }
    /// Things that the players carry on the walk, to throw away only at the door, where the hands must be free.
    void CarryOn(std::function<bool(const TVX::PickupObject&)> carried) { _carryOn = std::move(carried); }

    /// Decides for this frame and works the pads. Call it only while the players are free to walk.
    void Step();
    /// Forgets what it was doing, as when a fight or a conversation has taken the pads, and where the players stood:
    /// what moves them meanwhile, or a restart after a lost fight, throws nobody back.
    void Interrupt();

    /// Forgets every room and door that it has seen, as for a new game of the city, whose doors are shut again.
    void ForgetTheCity();

    /// It knows a way from this room into that one by doors that it saw open.
    bool KnowsWayTo(const std::string& scene) const {
        return FirstDoorTowards([&](const std::string& room) { return room == scene; }).has_value();
    }

    /// The lead player is this near the door that it makes for: near enough to slip through rather than fight.
    bool NearDoor(float distance) const;

    /// This room's floor has thrown the players back when they crossed its middle, so they keep to the wall and
    /// do not stop there for street fights.
    bool KeepingToTheWall() const { return _keepToTheWall.contains(_room); }
    /// The foe is near enough in x to stop the walk for, in a room where the players do not keep to the wall.
    bool WithinFightingReach(const TVX::CombatEntity& self, const TVX::CombatEntity& foe) const;

    /// Held, a face button skips a conversation or a movie: true while one plays, and the walk gives way to it.
    bool SkipConversation();
    /// A screen that wants an answer, a reward or a tutorial card, takes a press of the face button at the pace of
    /// answers, counted down in `wait`: true while one is up, and the walk gives way to it.
    bool AnswerTheScreen(int& wait);

    /// Why it cannot go on, once it cannot: the way is shut, or there is none that it knows of. Empty while it can.
    const std::string& Stuck() const { return _stuck; }

private:
    struct Exit {
        std::string door;
        std::string toScene;
        bool open = false;
        /// The acts complete when it was last seen: a door seen shut may have opened with an act since.
        int acts = 0;
        /// The visit to its room in which it was last seen: a door into a goal, shut then, may be open now.
        int visit = 0;
    };

    /// Notes the doors of the room that the players stand in.
    void Look();
    /// The room was come into so lately that its doors may still be waiting out their cooldown.
    bool JustCameIn() const;
    /// The door to take next, if any; sets _stuck when there is none.
    Ref<TVX::Door> Choose();
    /// The first door of the shortest known way from this room to a room that `wanted` accepts.
    std::optional<std::string> FirstDoorTowards(const std::function<bool(const std::string&)>& wanted) const;
    /// The untried door of this room that looks likeliest to lead towards the goals.
    Ref<TVX::Door> BestUntried() const;
    /// What the walk keeps of each player from one step to the next.
    struct Walker {
        /// Where it stood a moment ago, and for how long it has not moved.
        Vec3 lastPosition;
        int stillFrames = 0;
        /// The steps of the walk for which its hands have held something.
        int carriedFrames = 0;
        /// A detour round what it was caught on: the frames left, the depth on the other half of the floor that it
        /// goes to, and where it was caught, which it goes well past.
        int detourFrames = 0;
        float detourToZ = 0;
        float caughtAtX = 0;
        /// The frames that it goes on holding the jump over something lying in its way.
        int jumpFrames = 0;
        /// Whether it jumped the last time that it was caught.
        bool jumpedLast = false;
    };

    /// Full hands cannot take a door: each player throws away what it carries, but for a thing that it carries on,
    /// which it throws away near the door. True while anyone's hands are full.
    bool EmptyHands();
    /// Walks that player towards where it stands to use the door; true once it is there.
    bool Approach(int player, const TVX::Door& door);
    /// Where that player stands to use a door at `door`, from `here`.
    Vec3 PlaceAt(int player, Vec3 door, Vec3 here) const;
    /// The stick of a detour under way, or `stick` once the detour is done.
    static Vec2 Detour(Walker& walker, Vec3 here, Vec3 apart, Vec2 stick);
    /// Notes where the player stands now; true if it has moved since the last step.
    bool NoteMove(Walker& walker, Vec3 here);
    /// Caught on something: jumps over what lies in the way, or strikes at it and goes round it.
    void GetFree(int player, const TVX::Player& self);

    Playtest& _game;
    int _players;
    std::set<std::string> _goals;
    std::set<std::string> _avoid;
    std::map<std::string, std::vector<Exit>> _rooms;
    std::string _stuck;
    std::string _room;
    /// Rooms entered so far, and the frame on which the last one was.
    int _visits = 0;
    int64_t _cameInAtFrame = 0;
    Ref<TVX::Door> _heading;
    int _holdFrames = 0;
    int _throwFrames = 0;
    std::function<bool(const TVX::PickupObject&)> _carryOn;
    int _shutFrames = 0;
    std::vector<Walker> _walkers;
    /// Rooms whose floor has thrown the players back when they crossed its middle.
    std::set<std::string> _keepToTheWall;
};

/// The district of a room called World_<n>_..., or 0.
int DistrictOf(const std::string& scene);

} // namespace playtest
