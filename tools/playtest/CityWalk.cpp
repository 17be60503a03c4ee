#include "playtest/CityWalk.h"

#include <deque>
#include <map>
#include <set>
#include <utility>

#include "engine/scene/Scenes.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/core/fsm/Fsm.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/menus/busstop/UI_BusStopMenu.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/map/BusStopData.h"
#include "game/persistence/map/MapDataManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/world/BusStop.h"
#include "game/world/Door.h"
#include "playtest/BossBot.h"
#include "playtest/CampaignMode.h"
#include "playtest/FightingBot.h"
#include "playtest/FrontEnd.h"
#include "playtest/Situation.h"
#include "playtest/StallWatch.h"
#include "playtest/TravelBot.h"

namespace playtest {
namespace {

using namespace TVX;
using StopEntry = BusStopData::BusStopEntry;

/// A room that the walk has been in for this long without going on is where it is stuck.
constexpr int kFramesInOneRoom = 4 * kFramesPerMinute;
/// Where the lead stands to use a stop: just in front of it.
constexpr float kBeforeTheStopZ = -0.75f;
constexpr float kCloseEnough = 0.25f;
constexpr float kStillThere = 0.6f;
/// The button is held this long at a stop, then let go for a moment and held afresh; after a while of that without
/// a menu the walk tries another stop.
constexpr int kFramesToHold = 120;
constexpr int kFramesToLetGo = 30;
constexpr int kFramesToTryAStop = 30 * kFramesPerSecond;
/// The travel menu takes no input for its first half second.
constexpr int kFramesBeforeTheMenuListens = 45;
constexpr int kFramesOfATilt = 3;

enum class Leg { Rooms, ToTheStop, Riding, Home, Done };

/// The rooms of the city as the map lists them.
std::vector<std::string> MapRooms() {
    std::vector<std::string> rooms;
    const Ref<MapDataManager> map = MapDataManager::Instance();
    if (!map) return rooms;
    for (const MapData& room : map->MapData()) {
        if (room.SceneName.starts_with("World_")) rooms.push_back(room.SceneName);
    }
    return rooms;
}

/// The first player in the game: player one, or the partner while player one is down.
Ref<Player> Lead() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players) return nullptr;
    for (const Ref<Player>& player : players->Players()) {
        if (player) return player;
    }
    return nullptr;
}

int LeadSlot() {
    return !PlayerInSlot(0) && PlayerInSlot(1) ? 1 : 0;
}

/// The door at whose arrival point the lead player stands.
std::string DoorWhereTheLeadStands() {
    const Ref<Player> one = Lead();
    std::string nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Door>& door : Scenes::FindAll<Door>(Inactive::Include)) {
        const Ref<SceneObject> point = door->GetDoorData().SpawnPoint1;
        if (!point || !one) continue;
        const Vec3 apart = point->Position() - one->Position();
        const float distance = glm::length(Vec2(apart.x, apart.z));
        if (distance < best) {
            best = distance;
            nearest = door->GetObject().Name();
        }
    }
    return nearest;
}

const StopEntry* StopIn(const std::string& scene) {
    for (const StopEntry& stop : BusStopData::instance()->Entries()) {
        if (stop.m_SceneName == scene) return &stop;
    }
    return nullptr;
}

/// The direction to press in the travel menu to get nearer that stop, over the stops that it offers.
std::optional<StopEntry::NextDir> DirectionTowards(const std::string& from, const std::string& to) {
    const BusStopData& stops = *BusStopData::instance();
    std::map<std::string, StopEntry::NextDir> firstStep{{from, StopEntry::NextDir::Count}};
    std::deque<std::string> queue{from};
    while (!queue.empty()) {
        const std::string stop = queue.front();
        queue.pop_front();
        const StopEntry* entry = stops.GetEntry(stop);
        if (!entry) continue;
        for (const StopEntry::NextDir direction :
             {StopEntry::NextDir::Up, StopEntry::NextDir::Down, StopEntry::NextDir::Left, StopEntry::NextDir::Right}) {
            // The menu moves to the first stop of the list that is known.
            const std::vector<std::string>& next = entry->NextStops(direction);
            const auto known = std::ranges::find_if(
                next, [&](const std::string& name) { return !name.empty() && stops.IsStopUnlocked(name); });
            if (known == next.end() || firstStep.contains(*known)) continue;
            const StopEntry::NextDir step = stop == from ? direction : firstStep.at(stop);
            if (*known == to) return step;
            firstStep.emplace(*known, step);
            queue.push_back(*known);
        }
    }
    return std::nullopt;
}

Vec2 StickFor(StopEntry::NextDir direction) {
    switch (direction) {
        case StopEntry::NextDir::Up: return {0, 1};
        case StopEntry::NextDir::Down: return {0, -1};
        case StopEntry::NextDir::Left: return {-1, 0};
        default: return {1, 0};
    }
}

class Walk {
public:
    Walk(Playtest& game, const WalkSettings& settings)
        : _game(game),
          _settings(settings),
          _choices{.players = settings.players, .character = settings.character},
          _frontEnd(game, _choices),
          _travel(game, settings.players),
          _continue(game, settings.players),
          _start(settings.start) {
        for (int player = 0; player < settings.players; ++player) _fighters.emplace_back(game, player);
        for (const std::string& room : settings.visited) Note(room);
    }

    void Play() {
        const int frames = RoundToInt(_settings.minutes * kFramesPerMinute);
        for (; _frames < frames && _leg != Leg::Done && _why.empty(); ++_frames) {
            Act();
            if (_frames % kFramesPerSecond == 0) Trace();
            _game.RunFrames();
            if (_stalls.Step(_game)) Stop("the game stood still");
        }
        for (int player = 0; player < _settings.players; ++player) _game.Pad(player).ReleaseAll();
        if (_frames >= frames) Stop(fmt::format("still walking after {} game minutes", _settings.minutes));
    }

    void Report() {
        const bool finished = _leg == Leg::Done || (_settings.stopAfterDoors > 0 && _doors >= _settings.stopAfterDoors);
        if (!finished) _game.Fail(fmt::format("the walk stopped in {}: {}", Scenes::ActiveName(), _why));
        _game.report.update({{"rooms", _visited},
                             {"unreached", _unreached},
                             {"doors", _doors},
                             {"weapons_taken_up", WeaponsTakenUp::By(_fighters).ToJson()},
                             {"start", _start},
                             {"bus", _ride},
                             {"stops_refused", _refusedStops},
                             {"home", _leg == Leg::Done},
                             {"resumed_at", _resumedAt},
                             {"last_door", _lastDoor},
                             {"game_seconds", static_cast<float>(_frames) / kFramesPerSecond},
                             {"stopped_at", _why.empty() ? "" : Scenes::ActiveName()},
                             {"why", _why}});
    }

private:
    void Stop(std::string why) {
        if (_why.empty()) _why = std::move(why);
    }

    bool Note(const std::string& room) {
        if (std::ranges::find(_visited, room) != _visited.end()) return false;
        _visited.push_back(room);
        return true;
    }

    void Act() {
        const std::string& scene = Scenes::ActiveName();
        if (!_frontEnd.GaveUp().empty()) return Stop(_frontEnd.GaveUp());
        if (scene == "MainMenu") return _frontEnd.Step();
        if (!Settled()) return ReleasePads();
        if (_travel.SkipConversation()) return;
        if (const Ref<UI_BusStopMenuManager> menus = UI_BusStopMenuManager::FindInstance(); menus && menus->Open)
            return ChooseTheStop(*menus);
        if (_travel.AnswerTheScreen(_wait)) return;
        // A lost fight's continue prompt: the room starts again, and the walk goes on from there.
        if (ContinuePromptOpen()) {
            _travel.Interrupt();
            return _continue.Step();
        }
        // In co-op the partner walks on while player one is down.
        if (!scene.starts_with("World_") || !Lead()) return;
        if (const Ref<BossBaseEntity> boss = BossStanding())
            return Stop(fmt::format("{} stands in {}, which the map does not mark", boss->GetObject().Name(), scene));
        if (scene != _room) Arrive(scene);
        if (_frames - _arrivedAt > kFramesInOneRoom) return Stop("it found no way on");
        if (_leg == Leg::Done || !_why.empty()) return;
        if (Fight()) return;
        switch (_leg) {
            case Leg::Rooms: return WalkOn();
            case Leg::ToTheStop: return GoToTheStop(scene);
            case Leg::Home: return GoHome(scene);
            default: return;
        }
    }

    /// Once a second, for --verbose: where the players are and what the walk makes for.
    void Trace() const {
        std::string where;
        for (int player = 0; player < _settings.players; ++player) {
            if (const Ref<Player> one = PlayerInSlot(player))
                where += fmt::format(", player {} at {:.2f}, {:.2f}, {:.2f} in {}{}{}", player + 1, one->Position().x,
                                     one->Position().y, one->Position().z, one->Fsm ? one->Fsm->GetCurrentState() : "",
                                     one->PickupObject() ? " carrying " + one->PickupObject()->GetObject().Name() : "",
                                     one->Input() && one->Input()->InInteractRange ? ", in reach of something" : "");
        }
        const Ref<BusStop> stop = Scenes::Find<BusStop>();
        Log::Info("walk: {} frame {}, leg {}, {}{}{}, making for {}", Scenes::ActiveName(), _frames,
                  static_cast<int>(_leg), DescribeStandstill(), where,
                  stop ? fmt::format(", the stop {}", stop->CanInteract() ? "can be used" : "cannot be used") : "",
                  fmt::join(_travel.Goals(), ", "));
    }

    void ReleasePads() {
        for (int player = 0; player < _settings.players; ++player) _game.Pad(player).ReleaseAll();
    }

    /// The players stand in a room that they have just come into: through a door, off the bus, or from the save.
    void Arrive(const std::string& scene) {
        const std::string door = DoorWhereTheLeadStands();
        if (_room.empty()) {
            _resumedAt = {{"scene", scene}, {"door", door}};
            if (_start.empty()) _start = scene;
        } else {
            ++_doors;
            _lastDoor = {{"scene", scene}, {"door", door}};
        }
        _room = scene;
        _arrivedAt = _frames;
        Note(scene);
        _menuFrames = 0;
        if (_leg == Leg::Riding) {
            _ride["to"] = scene;
            _leg = Leg::Home;
        }
        if (_settings.stopAfterDoors > 0 && _doors >= _settings.stopAfterDoors) _leg = Leg::Done;
    }

    /// Fights what comes near, and whatever an arena sends in, unless the players are about to go through a door. A
    /// fight that stops lets go of the pads, or a guard held at its end would keep the players blocking for good.
    bool Fight() {
        const bool fights = Fighting();
        if (std::exchange(_fighting, fights) && !fights) {
            for (FightingBot& fighter : _fighters) fighter.LetGo();
        }
        return fights;
    }

    bool Fighting() {
        const auto standing = std::ranges::find_if(_fighters, [](const FightingBot& bot) { return bot.Self(); });
        if (standing == _fighters.end()) return false;
        const Ref<CombatEntity> foe = standing->Foe();
        const Ref<CombatEntity> self = standing->Self();
        const bool arena = ScreenLock::Instance() != nullptr;
        if (_leaveStreetFights > 0) --_leaveStreetFights;
        if (!foe || !self) return false;
        // Near the door that it makes for, it slips through rather than fight; at a stop it fights first, since a
        // blow cuts short the hold that opens the travel menu.
        const bool near = _travel.WithinFightingReach(*self, *foe) && !_travel.NearDoor(kSlipThroughDistance);
        if (!arena && (!near || _leaveStreetFights > 0)) return false;
        // A blow that lands on the same foe is progress.
        const bool hit = foe == _foe && foe->Stamina() < _foeStamina;
        _foe = foe;
        _foeStamina = foe->Stamina();
        _fightFrames = hit ? 0 : _fightFrames + 1;
        if (!arena && _fightFrames > kFramesOfAStandoff) {
            _fightFrames = 0;
            _leaveStreetFights = kFramesToLeaveStreetFights;
            return false;
        }
        _travel.Interrupt();
        for (FightingBot& fighter : _fighters) fighter.Step();
        return true;
    }

    /// On to the nearest room that it has not been in; once there is none that it knows a way into, to the bus.
    void WalkOn() {
        std::set<std::string> goals;
        const std::set<std::string> marked = MarkedRooms();
        for (const std::string& room : MapRooms()) {
            if (!marked.contains(room) && std::ranges::find(_visited, room) == _visited.end()) goals.insert(room);
        }
        // Nor through doors out of the city, such as into a cutscene on the way to a fight.
        std::set<std::string> avoid = marked;
        const std::vector<std::string> city = MapRooms();
        for (const SceneLoader::Row& row : SceneLoader::instance()->Scenes()) {
            if (std::ranges::find(city, row->SceneName) == city.end()) avoid.insert(row->SceneName);
        }
        _travel.Avoid(std::move(avoid));
        if (!goals.empty()) _travel.SetGoals(goals);
        if (goals.empty() || !_travel.Stuck().empty()) {
            _unreached = Json(goals);
            if (!goals.empty()) Log::Info("walk: {}, so the walk is over", _travel.Stuck());
            _leg = Leg::ToTheStop;
            _travel.Interrupt();
            return;
        }
        _travel.Step();
    }

    /// The stop that takes the players back: the one in the room that they started from, or in its district.
    const StopEntry* HomeStop() const {
        if (const StopEntry* stop = StopIn(_start)) return stop;
        for (const StopEntry& stop : BusStopData::instance()->Entries()) {
            if (DistrictOf(stop.m_SceneName) == DistrictOf(_start)) return &stop;
        }
        return nullptr;
    }

    /// The stop of this room that takes the players home, if it has one.
    Ref<BusStop> StopHere() const {
        const StopEntry* home = HomeStop();
        const Ref<BusStop> here = Scenes::Find<BusStop>();
        const bool usable = here && home && here->UniqueName() != home->m_UniqueName &&
                            BusStopData::instance()->IsStopUnlocked(here->UniqueName()) &&
                            !_refusedStops.contains(here->UniqueName());
        return usable ? here : nullptr;
    }

    void GoToTheStop(const std::string& scene) {
        const StopEntry* home = HomeStop();
        if (!home) return Stop(fmt::format("no bus stop serves {}", _start));
        const Ref<BusStop> here = StopHere();
        if (!here) {
            std::set<std::string> goals;
            for (const StopEntry& stop : BusStopData::instance()->Entries()) {
                if (&stop != home && BusStopData::instance()->IsStopUnlocked(stop.m_UniqueName) &&
                    !_refusedStops.contains(stop.m_UniqueName))
                    goals.insert(stop.m_SceneName);
            }
            if (goals.empty()) return Stop("no other bus stop is known");
            _travel.SetGoals(goals);
            if (!_travel.Stuck().empty()) return Stop(_travel.Stuck());
            return _travel.Step();
        }
        // The lead walks up to the stop and holds the button there; a partner waits.
        _ride["from"] = scene;
        const Ref<Player> one = Lead();
        const Vec3 at = here->GetObject().Position() + Vec3(0, 0, kBeforeTheStopZ);
        const Vec3 apart = at - one->Position();
        const Vec2 flat(apart.x, apart.z);
        // Once the button is held, a blow's lunge does not count as leaving the place; a hold that has opened
        // nothing in a while starts again.
        const bool there = glm::length(flat) < (_holdFrames > 0 ? kStillThere : kCloseEnough);
        _holdFrames = there ? _holdFrames + 1 : 0;
        // A stop at which holding the button opens nothing for a long while is given up for another.
        if (there && ++_framesAtTheStop > kFramesToTryAStop) {
            Log::Info("walk: the stop in {} opens no travel menu; on to another", scene);
            _refusedStops.insert(here->UniqueName());
            _framesAtTheStop = 0;
            return ReleasePads();
        }
        // Letting go and holding again in one frame would count as a fresh press, which strikes.
        for (int player = 0; player < _settings.players; ++player) {
            if (player != LeadSlot()) _game.Pad(player).Move({});
        }
        VirtualPad& pad = _game.Pad(LeadSlot());
        pad.Move(there ? Vec2() : glm::normalize(flat) * std::min(1.0f, glm::length(flat) + 0.3f));
        pad.Hold("QuickAttack", there && _holdFrames % kFramesToHold < kFramesToHold - kFramesToLetGo);
        _menuFrames = 0;
    }

    /// In the travel menu, by the stick from stop to stop towards the home stop, then the face button.
    void ChooseTheStop(const UI_BusStopMenuManager& menus) {
        _travel.Interrupt();
        VirtualPad& pad = _game.Pad(LeadSlot());
        // A stop in reach of a door that the players hold the button at opens its menu too: not now.
        if (_leg != Leg::ToTheStop && _leg != Leg::Riding) {
            if (++_menuFrames % kFramesBetweenAnswers == 0) pad.Press("SpecialAttack");
            return;
        }
        _leg = Leg::Riding;
        const Ref<UI_BusStopMenu> menu = menus.Menu(static_cast<UI_BusStopMenuManager::PlayerNum>(LeadSlot()));
        const Ref<UI_BusStopNode> selected = menu ? menu->CurrentlySelectedNode() : nullptr;
        const StopEntry* home = HomeStop();
        if (++_menuFrames < kFramesBeforeTheMenuListens || !selected || !home || menu->SelectionMade()) return;
        const int step = _menuFrames % kFramesBetweenAnswers;
        if (step == kFramesOfATilt) pad.ReleaseAll();
        if (step != 0) return;
        if (selected->StopName() == home->m_UniqueName) return pad.Press("Jump");
        const std::optional<StopEntry::NextDir> direction = DirectionTowards(selected->StopName(), home->m_UniqueName);
        if (!direction)
            return Stop(
                fmt::format("the travel menu offers no way from {} to {}", selected->StopName(), home->m_UniqueName));
        pad.Move(StickFor(*direction));
    }

    void GoHome(const std::string& scene) {
        if (scene == _start) {
            _leg = Leg::Done;
            return ReleasePads();
        }
        _travel.SetGoals({_start});
        if (!_travel.Stuck().empty()) return Stop(_travel.Stuck());
        _travel.Step();
    }

    Playtest& _game;
    const WalkSettings& _settings;
    CampaignSettings _choices;
    FrontEnd _frontEnd;
    TravelBot _travel;
    std::vector<FightingBot> _fighters;
    bool _fighting = false;
    BossBot _continue;
    StallWatch _stalls;
    Leg _leg = Leg::Rooms;
    std::string _start;
    std::string _room;
    std::vector<std::string> _visited;
    Json _unreached = Json::array();
    Json _ride = Json::object();
    Json _resumedAt = Json::object();
    Json _lastDoor = Json::object();
    std::string _why;
    int _frames = 0;
    int _arrivedAt = 0;
    int _doors = 0;
    int _wait = 0;
    int _menuFrames = 0;
    int _holdFrames = 0;
    int _framesAtTheStop = 0;
    std::set<std::string> _refusedStops;
    Ref<CombatEntity> _foe;
    int _foeStamina = 0;
    int _fightFrames = 0;
    int _leaveStreetFights = 0;
};

/// Runs a leg of the walk in a process of its own, from the save in the run's user folder.
Json WalkInNewProcess(const Playtest& game, const WalkSettings& settings, const std::string& options) {
    std::string mode = fmt::format("walk --players {} --minutes {} {}", settings.players, settings.minutes, options);
    if (!settings.character.empty()) mode += fmt::format(" --character '{}'", settings.character);
    return game.RunInNewProcess(mode);
}

/// The walk in two processes: the second goes on from the save that the first left after its last door, and must
/// find the players standing at that door.
void WalkWithARestart(Playtest& game, const WalkSettings& settings) {
    const Json first = WalkInNewProcess(game, settings, fmt::format("--stop-after {}", settings.restartAfterDoors));
    if (first.is_discarded() || !first.contains("ok")) return game.Fail("the first process gave no report");
    std::string visited;
    for (const Json& room : first["rooms"]) visited += fmt::format(" --visited '{}'", room.get<std::string>());
    const Json second =
        WalkInNewProcess(game, settings, fmt::format("--start '{}'{}", first["start"].get<std::string>(), visited));
    if (second.is_discarded() || !second.contains("ok")) return game.Fail("the second process gave no report");
    int process = 0;
    for (const Json* run : {&first, &second}) game.FailAsIn(*run, fmt::format("in process {}", ++process));
    if (second["resumed_at"] != first["last_door"])
        game.Fail(fmt::format("the restart resumed at {}, not at the last door, {}", second["resumed_at"].dump(),
                              first["last_door"].dump()));
    game.report.update({{"rooms", second["rooms"]},
                        {"unreached", second["unreached"]},
                        {"doors", first["doors"].get<int>() + second["doors"].get<int>()},
                        {"weapons_taken_up", (WeaponsTakenUp::In(first) += WeaponsTakenUp::In(second)).ToJson()},
                        {"start", first["start"]},
                        {"bus", second["bus"]},
                        {"stops_refused", second["stops_refused"]},
                        {"home", second["home"]},
                        {"last_door", first["last_door"]},
                        {"resumed_at", second["resumed_at"]},
                        {"game_seconds", first["game_seconds"].get<float>() + second["game_seconds"].get<float>()},
                        {"stopped_at", second["stopped_at"]},
                        {"why", second["why"]}});
}

} // namespace

void RunWalk(Playtest& game, const WalkSettings& settings) {
    if (!settings.character.empty() && !CharacterNamed(settings.character))
        return game.Fail(fmt::format("no character called {}", settings.character));
    if (settings.restartAfterDoors > 0) return WalkWithARestart(game, settings);
    Walk walk(game, settings);
    walk.Play();
    walk.Report();
}

} // namespace playtest
