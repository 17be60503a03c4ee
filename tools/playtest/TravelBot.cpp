#include "playtest/TravelBot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>

#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/core/input/PlayerInput.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/world/Door.h"
#include "playtest/Footing.h"
#include "playtest/Situation.h"

namespace playtest {
namespace {

using TVX::Door;

/// Where a player stands to use a door: this far in from it towards the middle of the room, and in its lane.
constexpr float kStandInX = 0.5f;
/// Where the second player stands, from the first.
constexpr float kPartnerZ = -0.4f;
constexpr float kPartnerX = 0.6f;
/// A door this near the back wall is walked to along the wall, clear of whatever lies in the middle of the floor.
constexpr float kBackWallZ = -1.5f;
constexpr float kAlongTheWallZ = 0.3f;
/// Farther than this from its place in x, a player that goes by the wall keeps to the wall.
constexpr float kFarFromThePlaceX = 2;
constexpr float kCloseEnough = 0.2f;
/// A thing carried on the walk is thrown away this near the door.
constexpr float kThrowBeforeTheDoor = 2.5f;
constexpr int kMostFramesCarriedOn = 30 * kFramesPerSecond;
constexpr float kStillThere = 0.6f;
/// A door's reach ends this far to either side of it.
constexpr float kReachX = 1.5f;
/// The stick is eased off this near the goal, so that the fighter does not overshoot it.
constexpr float kEaseDistance = 0.6f;
/// Held this long at a door without leaving, the button is let go and pressed afresh.
constexpr int kFramesToHold = 150;
/// A door towards the goals that stays shut this long, with no fight to win, is shut for good.
constexpr int kFramesToGiveUpOnAShutDoor = 20 * 60;
/// A player that has not moved for this long, though it walks, is caught on something and jumps.
constexpr int kFramesCaught = 45;
constexpr int kFramesOfADetour = 240;
constexpr float kPastTheObstacle = 2.5f;
constexpr float kDetourPace = 0.3f;
constexpr float kMiddleOfTheFloorZ = -2.5f;
constexpr float kWallLaneZ = -0.7f;
constexpr float kThrownBack = 3;
constexpr int kJumpHeldFrames = 20;
constexpr int kFramesBetweenThrowPresses = 20;

float Towards(float apart) {
    if (std::abs(apart) <= kCloseEnough) return 0;
    const float eased = std::min(std::abs(apart) / kEaseDistance, 1.0f);
    return std::copysign(std::max(eased, 0.35f), apart);
}

bool IsOpen(const Door& door) {
    return door.InitialCooldownComplete() && door.CanInteract() && !door.NoInteract();
}

/// In reach of a door, and of the one at `door`: a door passed on the way along the wall is no place to stop and hold.
bool InReachOf(const TVX::Player& self, const Vec3& door) {
    const Ref<TVX::PlayerInput> input = self.Input();
    return input && input->InInteractRange && input->InteractType == TVX::InteractEntityType::Door &&
           std::abs(door.x - self.Position().x) < kReachX;
}

std::vector<Ref<Door>> DoorsHere() {
    std::vector<Ref<Door>> doors;
    for (const Ref<Door>& door : Scenes::FindAll<Door>()) {
        // A stop's arrival door and the like lead back into the room itself.
        if (door->GetDoorData().ToScene != Scenes::ActiveName()) doors.push_back(door);
    }
    return doors;
}

} // namespace

int DistrictOf(const std::string& scene) {
    constexpr std::string_view kPrefix = "World_";
    if (!scene.starts_with(kPrefix)) return 0;
    int district = 0;
    const char* begin = scene.data() + kPrefix.size();
    std::from_chars(begin, scene.data() + scene.size(), district);
    return district;
}

TravelBot::TravelBot(Playtest& game, int players) : _game(game), _players(players), _walkers(players) {}

void TravelBot::SetGoals(std::set<std::string> scenes) {
    if (scenes == _goals) return;
    _goals = std::move(scenes);
    _stuck.clear();
    _shutFrames = 0;
    _heading = nullptr;
}

void TravelBot::Interrupt() {
    for (int player = 0; player < _players; ++player) _game.Pad(player).ReleaseAll();
    for (Walker& walker : _walkers) walker.lastPosition = Vec3();
    _heading = nullptr;
    _holdFrames = 0;
}

void TravelBot::ForgetTheCity() {
    Interrupt();
    _rooms.clear();
    _keepToTheWall.clear();
    _room.clear();
    _stuck.clear();
    _shutFrames = 0;
}

std::string TravelBot::Heading() const {
    if (_heading) return fmt::format("by {}{}", _heading->GetObject().Name(), IsOpen(*_heading) ? "" : " (shut)");
    return fmt::format("by no door, knowing {} rooms", _rooms.size());
}

bool TravelBot::WithinFightingReach(const TVX::CombatEntity& self, const TVX::CombatEntity& foe) const {
    return std::abs(foe.Position().x - self.Position().x) < kFightReachX && !KeepingToTheWall();
}

bool TravelBot::SkipConversation() {
    if (!ConversationPlaying()) return false;
    Interrupt();
    _game.Pad(0).Hold("Jump");
    return true;
}

bool TravelBot::AnswerTheScreen(int& wait) {
    if (!ScreenWantsAnswer()) return false;
    Interrupt();
    if (--wait > 0) return true;
    wait = kFramesBetweenAnswers;
    _game.Pad(0).Press("Jump");
    return true;
}

bool TravelBot::NearDoor(float distance) const {
    const Ref<TVX::Player> lead = PlayerInSlot(0);
    return lead && _heading && _heading->IsActiveAndEnabled() && IsOpen(*_heading) &&
           glm::distance(lead->Position(), _heading->GetObject().Position()) < distance;
}

void TravelBot::Look() {
    const std::string& room = Scenes::ActiveName();
    if (room != _room) {
        _room = room;
        _cameInAtFrame = Time::FrameCount();
        ++_visits;
        _heading = nullptr;
        _shutFrames = 0;
        for (Walker& walker : _walkers) walker.lastPosition = Vec3();
    }
    // A door still in its cooldown after the room loaded tells nothing yet, so what was seen of it before stands: a
    // fight may take the players up from the moment they come in, and knock them out by a door that is walked into,
    // such as steps, before they ever see the others open.
    const std::vector<Exit>& before = _rooms[room];
    std::vector<Exit> exits;
    for (const Ref<Door>& door : DoorsHere()) {
        Exit exit{door->GetObject().Name(), door->GetDoorData().ToScene, IsOpen(*door), ActsComplete(), _visits};
        const auto seen = std::ranges::find_if(
            before, [&](const Exit& known) { return known.door == exit.door && known.toScene == exit.toScene; });
        if (JustCameIn() && !door->InitialCooldownComplete() && seen != before.end()) exit = *seen;
        exits.push_back(std::move(exit));
    }
    _rooms[room] = std::move(exits);
}

bool TravelBot::JustCameIn() const {
    // A door waits out two seconds after its room loads, unless its room says otherwise.
    constexpr int kFramesOfADoorsCooldown = 3 * kFramesPerSecond;
    return Time::FrameCount() - _cameInAtFrame < kFramesOfADoorsCooldown;
}

std::optional<std::string> TravelBot::FirstDoorTowards(const std::function<bool(const std::string&)>& wanted) const {
    // Breadth first over the rooms by the doors last seen open, keeping the door by which each room was first left.
    std::map<std::string, std::string> firstDoor{{_room, ""}};
    std::deque<std::string> queue{_room};
    while (!queue.empty()) {
        const std::string room = queue.front();
        queue.pop_front();
        const auto known = _rooms.find(room);
        if (known == _rooms.end()) continue;
        for (const Exit& exit : known->second) {
            if (!exit.open || firstDoor.contains(exit.toScene) || _avoid.contains(exit.toScene)) continue;
            const std::string& door = room == _room ? exit.door : firstDoor.at(room);
            if (wanted(exit.toScene)) return door;
            firstDoor.emplace(exit.toScene, door);
            queue.push_back(exit.toScene);
        }
    }
    return std::nullopt;
}

Ref<Door> TravelBot::BestUntried() const {
    const int goal = _goals.empty() ? 0 : DistrictOf(*_goals.begin());
    const Ref<TVX::Player> lead = PlayerInSlot(0);
    Ref<Door> best;
    auto score = [&](const Door& door) {
        // The nearer district first, then the door farthest from where the players stand: onwards, not back.
        const float districts = static_cast<float>(std::abs(DistrictOf(door.GetDoorData().ToScene) - goal));
        const float away = lead ? std::abs(door.GetObject().Position().x - lead->Position().x) : 0;
        return districts * 100 - away;
    };
    for (const Ref<Door>& door : DoorsHere()) {
        const std::string& to = door->GetDoorData().ToScene;
        if (!IsOpen(*door) || _rooms.contains(to) || _avoid.contains(to)) continue;
        if (!best || score(*door) < score(*best)) best = door;
    }
    return best;
}

Ref<Door> TravelBot::Choose() {
    const auto isGoal = [this](const std::string& scene) { return _goals.contains(scene); };
    // A door straight into a goal that will not open is the end of the way, unless a fight is keeping it shut.
    for (const Ref<Door>& door : DoorsHere()) {
        if (!isGoal(door->GetDoorData().ToScene) || IsOpen(*door)) continue;
        const bool arena = TVX::ScreenLock::Instance() != nullptr;
        _shutFrames = arena || !door->InitialCooldownComplete() ? 0 : _shutFrames + 1;
        if (_shutFrames >= kFramesToGiveUpOnAShutDoor)
            _stuck = fmt::format("the door {} of {} into {} stays shut", door->GetObject().Name(), _room,
                                 door->GetDoorData().ToScene);
        return nullptr;
    }
    if (const std::optional<std::string> door = FirstDoorTowards(isGoal))
        return TVX::PlayerManager::FindDoorFromName(*door);
    // A known room whose door into a goal was shut, but may have opened since, is the likeliest way on.
    const auto mayOpenIntoAGoal = [this](const std::string& scene) {
        const auto known = _rooms.find(scene);
        return known != _rooms.end() && std::ranges::any_of(known->second, [this](const Exit& exit) {
                   return !exit.open && _goals.contains(exit.toScene) &&
                          (exit.acts < ActsComplete() || exit.visit < _visits);
               });
    };
    if (const std::optional<std::string> door = FirstDoorTowards(mayOpenIntoAGoal))
        return TVX::PlayerManager::FindDoorFromName(*door);
    if (const Ref<Door> untried = BestUntried()) return untried;
    // No untried door here: go to the nearest room that has one, or one that was shut before the last act ended or,
    // into a goal, on an earlier visit; a room of the goals' district last seen before the act may have changed too.
    const int district = _goals.empty() ? 0 : DistrictOf(*_goals.begin());
    const auto hasUntried = [this, district](const std::string& scene) {
        const auto known = _rooms.find(scene);
        if (known == _rooms.end()) return true;
        const bool stale = DistrictOf(scene) == district && std::ranges::all_of(known->second, [](const Exit& exit) {
                               return exit.acts < ActsComplete();
                           });
        return stale || std::ranges::any_of(known->second, [this](const Exit& exit) {
                   const bool mayHaveOpened =
                       exit.acts < ActsComplete() || (_goals.contains(exit.toScene) && exit.visit < _visits);
                   return (exit.open || mayHaveOpened) && !_rooms.contains(exit.toScene);
               });
    };
    if (const std::optional<std::string> door = FirstDoorTowards(hasUntried))
        return TVX::PlayerManager::FindDoorFromName(*door);
    // Doors still in their cooldown after the room loaded, or locked by a fight, open in a while.
    const bool waiting = std::ranges::any_of(DoorsHere(), [](const Ref<Door>& door) {
        return !door->InitialCooldownComplete() || (TVX::ScreenLock::Instance() && !door->NoInteract());
    });
    if (!waiting) _stuck = fmt::format("no way from {} to {} that it knows of", _room, fmt::join(_goals, " or "));
    return nullptr;
}

bool TravelBot::Approach(int player, const Door& door) {
    const Ref<TVX::Player> self = PlayerInSlot(player);
    Walker& walker = _walkers.at(player);
    // A player who is down waits for the next room, or comes back somewhere else; the other goes on.
    if (!self || self->IsDead) {
        walker.lastPosition = Vec3();
        return true;
    }
    if (walker.jumpFrames > 0 && --walker.jumpFrames == 0) _game.Pad(player).Hold("Jump", false);
    const Vec3 at = door.GetObject().Position();
    const Vec3 here = self->Position();
    const Vec3 apart = PlaceAt(player, at, here) - here;
    const bool inReach = InReachOf(*self, at);
    // Once the button is held, a blow's lunge or a shove does not count as leaving the place, nor does anything that
    // leaves the door in reach.
    if (_holdFrames > 0 && (inReach || (std::abs(apart.x) < kStillThere && std::abs(apart.z) < kStillThere))) {
        _game.Pad(player).Move({});
        return true;
    }
    // Along the wall to a door in it: first to the wall, then along it.
    const bool wallFirst = (at.z > kBackWallZ || KeepingToTheWall()) && std::abs(apart.z) > kCloseEnough &&
                           std::abs(apart.x) > kFarFromThePlaceX;
    Vec2 stick(wallFirst ? 0 : Towards(apart.x), Towards(apart.z));
    // At its place it waits, stick let go, for the door to come in reach: a fast walker still slides on, and a press
    // before the door is in reach is a blow, whose lunge may carry it out of the place again.
    const bool there = stick == Vec2() && inReach;
    if (walker.detourFrames > 0) stick = Detour(walker, here, apart, stick);
    _game.Pad(player).Move(KeepOutOfPits(here, stick));

    const bool moving = NoteMove(walker, here);
    walker.stillFrames = moving || there ? 0 : walker.stillFrames + 1;
    // Held short of its place by something in the way, but already in a door's reach, it is there.
    if (walker.stillFrames > kFramesCaught / 2 && inReach) return true;
    if (walker.stillFrames > kFramesCaught) GetFree(player, *self);
    return there;
}

Vec3 TravelBot::PlaceAt(int player, Vec3 door, Vec3 here) const {
    const float inX = door.x < 0 ? kStandInX : -kStandInX;
    // Partners stand side by side along the wall at a door in it, and one before the other at a door in a side wall.
    const Vec3 place = door.z > kBackWallZ ? Vec3(door.x + player * kPartnerX, 0, door.z + kAlongTheWallZ)
                                           : Vec3(door.x + inX, 0, door.z + player * kPartnerZ);
    // In a room that has thrown the players back, it keeps to the wall until it is near the door.
    if (KeepingToTheWall() && std::abs(place.x - here.x) > kFarFromThePlaceX) return {place.x, 0, kWallLaneZ};
    return place;
}

Vec2 TravelBot::Detour(Walker& walker, Vec3 here, Vec3 apart, Vec2 stick) {
    // Over to the other half of the floor first, then on along it until it is well past where it was caught. Past
    // it, or held at the edge of a pit that takes the other half, with no way left to go along it, the detour is done.
    --walker.detourFrames;
    const float across = walker.detourToZ - here.z;
    const bool over = std::abs(across) < kCloseEnough;
    const Vec2 round(Towards(apart.x) * (over ? 1 : kDetourPace), Towards(across));
    if (std::abs(here.x - walker.caughtAtX) > kPastTheObstacle || KeepOutOfPits(here, round) == Vec2()) {
        walker.detourFrames = 0;
        return stick;
    }
    return round;
}

bool TravelBot::NoteMove(Walker& walker, Vec3 here) {
    const float moved = glm::distance(here, walker.lastPosition);
    // Put somewhere else in the same room, as a guard who throws the players out does: this room's floor is not to
    // be crossed by the middle.
    if (moved > kThrownBack && walker.lastPosition != Vec3()) _keepToTheWall.insert(_room);
    walker.lastPosition = here;
    return moved > 0.01f;
}

void TravelBot::GetFree(int player, const TVX::Player& self) {
    Walker& walker = _walkers.at(player);
    VirtualPad& pad = _game.Pad(player);
    walker.stillFrames = 0;
    // Held, for the whole height of the jump, over what lies in the way; caught again at once, it was something else
    // that held it, and it goes round that instead.
    if (!walker.jumpedLast && ThingLyingBeside(self)) {
        walker.jumpFrames = kJumpHeldFrames;
        walker.jumpedLast = true;
        pad.Hold("Jump", true);
        return;
    }
    walker.jumpedLast = false;
    // Caught in the lane along the wall, the players go by the floor's middle after all: something stands in it.
    _keepToTheWall.erase(_room);
    // It strikes at what caught it, in case it breaks, and goes round it by the other half of the floor: from the back
    // half to the front, from the front half to the back.
    pad.Press("QuickAttack");
    const Vec3 here = self.Position();
    walker.detourFrames = kFramesOfADetour;
    walker.detourToZ = here.z < kMiddleOfTheFloorZ ? kMiddleOfTheFloorZ + 1 : kMiddleOfTheFloorZ - 1;
    walker.caughtAtX = here.x;
}

bool TravelBot::EmptyHands() {
    bool handsFull = false;
    for (int player = 0; player < _players; ++player) {
        const Ref<TVX::Player> self = PlayerInSlot(player);
        Walker& walker = _walkers.at(player);
        const bool carrying = self && self->IsCarryingPickupObject();
        walker.carriedFrames = carrying ? walker.carriedFrames + 1 : 0;
        if (!carrying) continue;
        // A walk that does not get there with it in a while, as when the thing keeps it from its way, is taken free.
        const bool carriedOn =
            _carryOn && _carryOn(*self->PickupObject()) && walker.carriedFrames < kMostFramesCarriedOn;
        if (carriedOn &&
            !(_heading && glm::distance(self->Position(), _heading->GetObject().Position()) < kThrowBeforeTheDoor))
            continue;
        handsFull = true;
        // It stands still to throw.
        VirtualPad& pad = _game.Pad(player);
        pad.ReleaseAll();
        if (++_throwFrames % kFramesBetweenThrowPresses == 0) pad.Press("HeavyAttack");
    }
    return handsFull;
}

void TravelBot::Step() {
    Look();
    if (!_stuck.empty()) return Interrupt();
    if (EmptyHands()) return;
    if (!_heading || !_heading->IsActiveAndEnabled() || !IsOpen(*_heading)) {
        _heading = Choose();
        _holdFrames = 0;
    }
    // A door of a room just come into does not answer until its cooldown is over: the players wait for it where they
    // came in, rather than stand at it pressing.
    if (!_heading || (JustCameIn() && !_heading->InitialCooldownComplete())) {
        for (int player = 0; player < _players; ++player) _game.Pad(player).ReleaseAll();
        return;
    }
    bool everyoneThere = true;
    for (int player = 0; player < _players; ++player) everyoneThere = Approach(player, *_heading) && everyoneThere;
    // Each player holds the button from the moment that it stands in the door's reach; a hold that has not taken
    // them through in a while starts again.
    _holdFrames = everyoneThere ? _holdFrames + 1 : 0;
    const bool hold = everyoneThere && _holdFrames % kFramesToHold != 0;
    for (int player = 0; player < _players; ++player) _game.Pad(player).Hold("QuickAttack", hold);
}

} // namespace playtest
