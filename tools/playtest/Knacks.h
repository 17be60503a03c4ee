#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "playtest/Playtest.h"

namespace TVX {
class PickupObject;
class Player;
enum class AchievementList;
enum class enumWeapon;
} // namespace TVX

namespace playtest {

/// The awards that come of a knack rather than of the story, practised in the school gym by pad, where a boomerang
/// and a dodgeball lie about and a thug and a cheerleader stand to spar with: ten of their blows parried; then, with
/// the gym clear, a boomerang thrown and caught by a guard raised as it comes back; with two players, a dodgeball
/// that the partner throws, caught the same way; and, with friendly fire on, the partner knocked out.
class Knacks {
public:
    static constexpr const char* kGym = "World_1_Practice";

    Knacks(Playtest& game, int players) : _game(game), _players(players) {}

    /// Something is left to practise that these players can win, and that it has not given up on.
    bool Wanted() const;
    /// Foes stand in the gym and the parries are lacking: the fighters spar with one of them rather than fight it.
    /// Counts the time spent sparring, which it gives up after a while.
    bool Sparring(const std::string& scene);
    /// The gym is clear of foes, and a throw or the knockout is left.
    bool PractisingHere(const std::string& scene) const;
    /// Works the pads for the next drill.
    void Practise();
    /// In the gym, a thing that a drill is left for: the fight leaves it where it lies, for a thing that breaks.
    bool Needs(const TVX::PickupObject& thing) const;
    /// In the gym, with something left to practise that cannot be done there now, such as a throw whose thing has
    /// broken: the players go out and in again, which lays the gym out afresh.
    bool ComingBackLater(const std::string& scene) const;
    /// The room that the gym's door leads to.
    static constexpr const char* kBesideTheGym = "World_1_Corridor";

    /// The drills that it gave up, for the report.
    Json Report() const { return {{"given_up", _givenUp}}; }

private:
    enum class Drill { Boomerang, Dodgeball, Knockout, Count };
    enum class Step { Fetch, Places, Throw, Catch };

    /// The award that the drill wins, and the thing that its throw throws.
    static TVX::AchievementList AwardOf(Drill drill);
    static TVX::enumWeapon ThingOf(Drill drill);
    bool Left(Drill drill) const;
    /// The first drill that is left, or `Count`.
    Drill Next() const;
    void GiveUp(Drill drill, const char* why);
    /// A throw and its catch: the thrower fetches the thing, both go to their places, the thrower throws and the
    /// catcher raises a guard as it comes in.
    void ThrowAndCatch(Drill drill);
    /// The thrower walks to the thing and takes it up.
    void Fetch(int thrower);
    /// The catcher raises a fresh guard as the thing comes in.
    void Catch(Drill drill, int catcher);
    void KnockOut();
    /// Tilts that player's stick towards the spot; true once it stands there.
    bool GoTo(int player, Vec3 spot);
    /// Tilts the stick to face that way, -1 or 1; true once it does.
    bool Face(int player, float way);
    void NextTry(Drill drill);

    Playtest& _game;
    int _players;
    Drill _drill = Drill::Count;
    Step _step = Step::Fetch;
    Ref<TVX::PickupObject> _thing;
    int _stepFrames = 0;
    int _drillFrames = 0;
    int _tries = 0;
    int _sparFrames = 0;
    int _pressFrames = 0;
    int _presses = 0;
    bool _guardRaised = false;
    /// The way that the throw goes: -1 west, 1 east.
    float _towards = 1;
    /// For each player, where it stood in the last frame of a walk, and for how many frames it has stood there.
    std::array<std::pair<Vec3, int>, 2> _caught{};
    std::array<bool, static_cast<size_t>(Drill::Count)> _gaveUp{};
    bool _gaveUpSparring = false;
    /// Player one's parries as last reported.
    int _parriesSeen = 0;
    /// Visits to the gym; the drills left are given up after a few.
    int _visits = 0;
    bool _inTheGym = false;
    int _visitFrames = 0;
    Json _givenUp = Json::array();
};

} // namespace playtest
