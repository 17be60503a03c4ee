#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "playtest/Playtest.h"

namespace TVX {
class Data_Item;
class EnemyEnitity;
class InteractEntity_Store;
class Player;
} // namespace TVX

namespace playtest {

/// After the story, what a player does for the rest of the file screen's completion, by pad alone: it goes into
/// every room of the city that it has not been in, remembers the shops that it passes and what they sell, goes back
/// to those that sell something that the slot has never had and that player one can pay for, and buys it, and it
/// recruits each kind of foe that begs and that the slot has no recruit of.
class Errands {
public:
    explicit Errands(Playtest& game) : _game(game) {}

    /// The story is over: the errands begin, and their walk is counted from here.
    void Begin() { _roomsWalked = 0; }
    /// Notes the shops of the room that the players stand in.
    void Look(const std::string& scene);
    /// Rooms that the walk finds no way into: it goes on without them.
    void GiveUpOn(const std::set<std::string>& rooms);
    /// The rooms that it is going to next, nearest first by nothing but the order of the city; none once nothing is
    /// left that it knows how to do.
    std::set<std::string> Goals() const;
    /// A shop's screen is open, or this room has a counter that sells something that player one would buy.
    bool ShoppingHere(const std::string& scene);
    /// Works player one's pad for the shopping: to the counter, then on the shop's screen.
    void Shop(const std::string& scene);
    /// Something lies in this room that a player takes by walking over it.
    bool SomethingToTake() const;
    /// Walks player one over the nearest such thing.
    void Take();
    /// A foe that can be recruited, of a kind that the slot has no recruit of, begs in reach of that player, or the
    /// player holds it.
    bool RecruitInReach(int player);
    /// Works that player's pad: up to the foe from the front, where walking into it takes hold, then recruits it.
    void Recruit(int player);

    /// What it bought and recruited, for the report.
    Json Report() const;

private:
    /// The item in that shop's stock that player one would buy next, if any.
    Ref<TVX::Data_Item> NextBuy(const std::vector<Ref<TVX::Data_Item>>& stock) const;
    void WorkTheStoreScreen();
    /// Where the things to take lie, but those that it gave up on.
    std::vector<Vec3> ThingsWithinReach() const;
    /// The counter of this room to shop at, if any.
    Ref<TVX::InteractEntity_Store> CounterToUse(const std::string& scene) const;
    /// Walks player one towards the counter; holds the button once in its reach.
    void GoToCounter(const TVX::InteractEntity_Store& counter);

    Playtest& _game;
    /// The rooms with a shop, each with the stock of its counters.
    std::map<std::string, std::vector<Ref<TVX::Data_Item>>> _shops;
    /// Rooms entered.
    std::set<std::string> _entered;
    std::set<std::string> _unreachable;
    /// Rooms where it saw something lying to take, when it was last there.
    std::set<std::string> _thingsLie;
    std::vector<Vec3> _outOfReach;
    Vec3 _taking{};
    int _takeFrames = 0;
    std::string _room;
    int _roomsWalked = 0;
    /// Shops whose screen it left with nothing more that it could buy there, until it has more money.
    std::map<std::string, float> _leftWithMoney;
    std::string _shoppingIn;
    Json _bought = Json::array();
    Json _recruited = Json::array();
    int _wait = 0;
    int _holdFrames = 0;
    Vec3 _lastPosition{};
    int _stillFrames = 0;
    int _storePresses = 0;
    Ref<TVX::EnemyEnitity> _recruiting;
    int _recruitFrames = 0;
    std::vector<Ref<TVX::EnemyEnitity>> _passedOver;
};

} // namespace playtest
