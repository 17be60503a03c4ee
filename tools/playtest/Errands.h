#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/core/input/InteractEntityType.h"
#include "playtest/Playtest.h"

namespace TVX {
class Data_Item;
class Data_QuestItem;
class InteractEntity_QuestNPC;
class EnemyEnitity;
class Player;
} // namespace TVX

namespace playtest {

/// Where a store opens in a room: a shop's counter or a stall's front, with the stock that its screen shows and the
/// spot where a player stands to hold the button.
struct Counter;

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
    bool GaveUpOn(const std::string& room) const { return _unreachable.contains(room); }
    /// The rooms that it is going to next, nearest first by nothing but the order of the city; none once nothing is
    /// left that it knows how to do.
    std::set<std::string> Goals() const;
    /// A shop's screen is open, or this room has a counter that sells something that player one would buy.
    bool ShoppingHere(const std::string& scene);
    /// Works player one's pad for the shopping: to the counter, then on the shop's screen.
    void Shop(const std::string& scene);
    /// A quest giver in this room has something to say that moves its quest on: the quest has not been taken, or all
    /// that it asks for is gathered.
    bool TalkingHere();
    /// Walks player one up to that giver and holds the button until it talks; the talk itself is skipped through as any
    /// other.
    void Talk();
    /// Something lies in this room that a player takes by walking over it.
    bool SomethingToTake() const;
    /// Walks player one over the nearest such thing.
    void Take();
    /// The slot has never worn an accessory, and player one has one.
    bool DressingUp() const;
    /// Works player one's pad on the phone: open, paged to the outfits, the first accessory picked up and put on, and
    /// the phone put away again.
    void DressUp();
    /// Detention's regular has never been hit, or nobody has ever fallen in detention, and the players stand there.
    bool MischiefHere(const std::string& scene) const;
    /// Works player one's pad for it: up beside the regular for a jab, else again and again into the frayed cable at
    /// the front of the room, until the player falls.
    void Mischief();
    /// A foe that can be recruited, of a kind that the slot has no recruit of, begs in reach of that player, or the
    /// player holds it.
    bool RecruitInReach(int player);
    /// Works that player's pad: up to the foe from the front, where walking into it takes hold, then recruits it.
    void Recruit(int player);
    /// The players stand in a room that brings in a kind of foe that the slot has no recruit of, as the acts now stand:
    /// they wait there for its next wave, for a while.
    bool WaitingForRecruits(const std::string& scene) const;
    void WaitForRecruits();

    /// What it bought and recruited, for the report.
    Json Report() const;

private:
    /// The quest that counts a purchase of this, if any.
    Ref<TVX::Data_QuestItem> BoughtFor(const Ref<TVX::Data_Item>& item) const;
    /// The item in that shop's stock that player one would buy next, if any.
    Ref<TVX::Data_Item> NextBuy(const std::vector<Ref<TVX::Data_Item>>& stock) const;
    /// A screen takes the next answer at the pace of answers: true in the frame in which it is due, the pad let go.
    bool AnswerDue(VirtualPad& pad);
    void WorkTheStoreScreen();
    /// The stall whose hovered row asks its own question: left for the first answer, right for the second.
    void WorkTheStallScreen();
    /// Where the things to take lie, but those that it gave up on.
    std::vector<Vec3> ThingsWithinReach() const;
    /// The counter of this room to shop at, if any.
    std::optional<Counter> CounterToUse(const std::string& scene) const;
    /// The rooms of the city whose waves, as the acts now stand, bring in a kind that the slot has no recruit of.
    std::set<std::string> RoomsBringingRecruits() const;
    /// Those of the rooms that the walk has not given up on.
    std::set<std::string> Reachable(std::set<std::string> rooms) const;
    /// The goals of the errands, in the order in which they are gone for.
    static std::set<std::string> RoomsNeverSeen();
    std::set<std::string> RoomsOfGiversWorthTalkingTo() const;
    /// Those with something that player one would buy, and has more money for than when it last left the shop.
    std::set<std::string> ShopsWithSomethingToBuy() const;
    std::set<std::string> RoomsNotEntered() const;
    /// With player one in the game: any room of the city but this one and the bosses', while something is left that
    /// the money of a round may buy or a round may recruit, and the walk has not gone on too long.
    std::set<std::string> RoundTheCity() const;
    /// Walks player one to that place; holds the button once something of that kind has it in reach.
    void GoUpTo(const Vec3& there, TVX::InteractEntityType type);
    /// Counts the frames for which player one, at `here`, has not moved.
    void NoteStillness(Vec3 here);
    /// Player one's step of a walk to a place `apart` away.
    void StepTowards(Vec3 here, Vec2 apart);
    Ref<TVX::InteractEntity_QuestNPC> GiverToTalkTo() const;

    Playtest& _game;
    /// The rooms with a shop, each with the stock of its counters.
    std::map<std::string, std::vector<Ref<TVX::Data_Item>>> _shops;
    /// For each room, the quests of the givers in it.
    std::map<std::string, std::set<std::string>> _givers;
    /// Goods whose purchase a quest counts, by name, with that quest.
    std::map<std::string, Ref<TVX::Data_QuestItem>> _boughtFor;
    /// Quests whose giver did not answer.
    std::set<std::string> _leftAlone;
    int _talkFrames = 0;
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
    int _dressFrames = 0;
    int _dressPresses = 0;
    int _mischiefFrames = 0;
    int _mischiefTotal = 0;
    Ref<TVX::EnemyEnitity> _recruiting;
    int _recruitFrames = 0;
    std::vector<Ref<TVX::EnemyEnitity>> _passedOver;
    int _framesWaitedForRecruits = 0;
};

} // namespace playtest
