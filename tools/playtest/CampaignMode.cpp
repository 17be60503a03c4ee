#include "playtest/CampaignMode.h"

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Fnv1a.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/fsm/Fsm.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/persistence/map/MapDataManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/persistence/save/SaveManager_Main.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerManager.h"
#include "playtest/BossBot.h"
#include "playtest/Completion.h"
#include "playtest/Errands.h"
#include "playtest/FightingBot.h"
#include "playtest/Footing.h"
#include "playtest/FrontEnd.h"
#include "playtest/Knacks.h"
#include "playtest/Situation.h"
#include "playtest/StallWatch.h"
#include "playtest/TravelBot.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr int kActs = 6;
/// Each step of the credits takes input only after two seconds.
constexpr int kFramesBetweenCreditsPresses = 150;
/// A fight in which the player stays within this of one place, and the foe loses nothing, for a standoff's time, is
/// a standoff: in the street the players walk on and leave street fights alone for a while, in an arena player one
/// goes round to the foe.
constexpr float kStandoffRoom = 2;
constexpr int kFramesOfClosingIn = 180;
constexpr float kMiddleOfTheFloorZ = -2.75f;
constexpr float kClearOfTheLane = 0.75f;
constexpr float kOtherLane = 1;
constexpr float kCloseEnoughZ = 0.1f;
/// A player who is out of the game presses the button this often to come back in.
constexpr int kFramesBetweenRejoinPresses = 30;
/// A run that has entered no new room for this long is stuck.
constexpr int kFramesWithoutProgress = 20 * kFramesPerMinute;

/// The room whose mark the last act took off the map: its boss's.
std::string WhereTheStoryEnded() {
    const Ref<MapDataManager> map = MapDataManager::Instance();
    if (!map) return "";
    const std::string lastAct = fmt::format("Act{}Complete", kActs);
    for (const MapData& room : map->MapData()) {
        for (const MapData::IconData& icon : room.Icons) {
            if (std::ranges::any_of(icon.HideIconRequirements,
                                    [&](const Ref<TVX_Event>& flag) { return flag && flag->Name() == lastAct; }))
                return room.SceneName;
        }
    }
    return "";
}

bool FlagFired(std::string_view path) {
    const Ref<EventManager> events = EventManager::instance();
    return events && events->GetEventTimesFired(Assets::Load<TVX_Event>(path)) > 0;
}

bool BonusBossBeaten() {
    return FlagFired("flags/story/BonusBossBeaten");
}

/// Once a second, for --verbose: what holds the game, what the bot sees and where the players are.
void Trace(const std::string& scene, int frame, const TravelBot& travel, const FightingBot& fighter) {
    std::string where;
    for (int player = 0; player < 2; ++player) {
        const Ref<Player> one = PlayerInSlot(player);
        const Ref<PlayerAttributes> levels = PlayerAttributes::Instance();
        if (!one) continue;
        where += fmt::format(", player {} at {:.2f}, {:.2f} in {}, level {}", player + 1, one->Position().x,
                             one->Position().z, one->Fsm ? one->Fsm->GetCurrentState() : "",
                             levels ? levels->CurrentLevel(one->PlayerCharacter()) : 0);
        if (const Ref<PickupObject> held = one->PickupObject())
            where += fmt::format(", holding {} with {} uses left", held->GetObject().Name(), held->GetWeaponUsesLeft());
    }
    const Ref<CombatEntity> foe = fighter.Foe();
    Log::Info("campaign: {} frame {}, {}, foe {}{}, making for {} {}", scene, frame, DescribeStandstill(),
              foe ? fmt::format("{} at {:.2f}, {:.2f}, {:.2f} in {} with stamina {}", foe->GetObject().Name(),
                                foe->Position().x, foe->Position().y, foe->Position().z,
                                foe->Fsm ? foe->Fsm->GetCurrentState() : "", foe->Stamina())
                  : "none",
              where, fmt::join(travel.Goals(), ", "), travel.Heading());
}

/// "Tobiru", or "Vadi and Tobiru" for two players.
std::string CharactersInPlay() {
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    const std::string one(EnumName(settings->Player0Character()));
    return settings->SinglePlayer() ? one : fmt::format("{} and {}", one, EnumName(settings->Player1Character()));
}

/// What the run has seen, for the report.
struct Journey {
    Json scenes = Json::array();
    Json bosses = Json::array();
    /// Each time the credits came, which ending they gave: "final", or "bonus" once the bonus boss has fallen.
    Json endings = Json::array();
    /// For each game started from the front end, the characters that the players play, player one first.
    Json characters = Json::array();
    /// For each game, the times that the players lost and the continue prompt came up, by the acts complete then.
    Json restarts = Json::array();
    /// How the last game was played: the title after the credits makes it one player's again.
    int players = 0;
    bool hard = false;
    bool credits = false;
    int frames = 0;
    std::string stoppedAt;
    std::string why;

    /// True for a room other than the last.
    bool Enter(const std::string& scene) {
        if (!scenes.empty() && scenes.back() == scene) return false;
        scenes.push_back(scene);
        return true;
    }
};

/// A fish, while no foe has yet been finished with one in hand.
bool IsFishWanted(const PickupObject& thing) {
    const auto* weapon = dynamic_cast<const Weapon*>(&thing);
    const Ref<Data_WeaponItem> data = weapon ? weapon->GetWeaponData() : nullptr;
    return data && data->enumWeapon == enumWeapon::Fish && AwardLacking(AchievementList::FishFinisher);
}

/// FNV-1a over the slot as the save keeps it, the flags, the scene, the players' fighters, and the scene's own state:
/// where everything stands, what each fighter is doing, the clock and the random stream.
/// Each text ends with a byte that no text holds, so that "ab" then "c" differs from "a" then "bc".
class StateDigest {
public:
    void Add(std::string_view text) {
        _hash.Add(text);
        _hash.AddByte(0xff);
    }
    void Add(int64_t number) { Add(std::to_string(number)); }
    uint64_t Value() const { return _hash.Value(); }

private:
    Fnv1a _hash;
};

std::string StateHash() {
    StateDigest digest;
    digest.Add(Scenes::ActiveName());
    const Ref<PersistentData> saved = PersistentData::InstanceNoReload();
    if (saved && saved->CurrentFileSlot() != PersistentData::kNoSlot) {
        // What a save now would write: the slot's values, but for the time played.
        saved->SaveAll(false);
        const SaveFileTable& table = SaveManager_Main::GetSaveTable(PersistentData::SaveFileName());
        SaveFileTable kept = table;
        for (const std::string& key : table.Keys()) {
            if (Contains(key, "TimePlayed") || Contains(key, "Speedruniest")) kept.Remove(key);
        }
        digest.Add(kept.ToBytes());
    }
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) {
        for (const Ref<Player>& player : players->Players()) {
            if (!player) continue;
            digest.Add(player->GetObject().Name());
            digest.Add(player->Stamina());
        }
    }
    digest.Add(Playtest::StateHash());
    return fmt::format("{:016x}", digest.Value());
}

/// Runs one act of the game in a process of its own, from the save in the run's user folder, and returns its report.
Json PlayActInNewProcess(const Playtest& game, const CampaignSettings& settings) {
    std::string mode = fmt::format("campaign --one-act --players {} --minutes {}", settings.players, settings.minutes);
    if (settings.hard) mode += " --hard";
    if (settings.friendlyFire) mode += " --friendly-fire";
    if (settings.bonus) mode += " --bonus";
    if (!settings.character.empty()) mode += fmt::format(" --character '{}'", settings.character);
    if (!settings.until.empty()) mode += fmt::format(" --until '{}'", settings.until);
    return game.RunInNewProcess(mode);
}

/// What the report of a run's last process says of where the run ended and of the slot it left.
Json WhereItEnded(const Json& last) {
    Json ended = Json::object();
    for (const char* key : {"state_hash", "acts", "stopped_at", "why", "completion", "achievements", "missing"})
        ended[key] = last.value(key, Json());
    return ended;
}

/// The errands played by each character in turn, player one's first, each in a process of its own from the save; then,
/// for the awards that only two players win, by player one's character and a partner with friendly fire on. The last
/// one's report says what the slot still lacks.
void RunErrandsAsEveryone(Playtest& game, const CampaignSettings& settings) {
    std::vector<PlayerCharacters> turns{PlayerOne(settings)};
    for (const PlayerCharacters character : kAllCharacters) {
        if (!Contains(turns, character)) turns.push_back(character);
    }
    Json last;
    Json phases = Json::array();
    Json bought = Json::array();
    Json recruited = Json::array();
    Json endings = Json::array();
    float seconds = 0;
    const auto play = [&](PlayerCharacters character, int players, bool friendlyFire) {
        std::string mode = fmt::format("campaign --complete --players {} --minutes {} --character {}", players,
                                       settings.minutes, EnumName(character));
        if (settings.hard) mode += " --hard";
        if (friendlyFire) mode += " --friendly-fire";
        last = game.RunInNewProcess(mode);
        if (last.is_discarded() || !last.contains("ok")) {
            game.Fail("a character's errands gave no report");
            return false;
        }
        game.FailAsIn(last, fmt::format("as {}", EnumName(character)));
        const Json errands = last.value("errands", Json::object());
        for (const Json& item : errands.value("bought", Json::array())) bought.push_back(item);
        for (const Json& kind : errands.value("recruited", Json::array())) recruited.push_back(kind);
        for (const Json& ending : last["endings"]) endings.push_back(ending);
        seconds += last["game_seconds"].get<float>();
        phases.push_back({{"character", EnumName(character)},
                          {"players", players},
                          {"ok", last["ok"]},
                          {"game_seconds", last["game_seconds"]},
                          {"completion", last["completion"]},
                          {"achievements", last["achievements"]},
                          {"knacks", last.value("knacks", Json::object())}});
        return last["ok"] == true;
    };
    bool ok = true;
    for (const PlayerCharacters character : turns) {
        if (!(ok = play(character, settings.players, settings.friendlyFire))) break;
    }
    const Json lacking = last.value("missing", Json::object()).value("achievements", Json::array());
    const bool together = std::ranges::any_of(lacking, [](const Json& award) {
        return award == EnumName(AchievementList::DodgeballCatch) ||
               award == EnumName(AchievementList::FriendlyKnockout);
    });
    if (ok && together) play(turns.front(), 2, true);
    if (last.is_discarded() || !last.contains("ok")) return;
    game.report.update({{"credits", !endings.empty()},
                        {"endings", endings},
                        {"phases", phases},
                        {"game_seconds", seconds},
                        {"errands", {{"bought", bought}, {"recruited", recruited}}}});
    game.report.update(WhereItEnded(last));
}

void RunActByAct(Playtest& game, const CampaignSettings& settings) {
    Journey journey;
    Json last;
    int processes = 0;
    WeaponsTakenUp weapons;
    for (int previousActs = -1;;) {
        last = PlayActInNewProcess(game, settings);
        ++processes;
        if (last.is_discarded() || !last.contains("ok")) return game.Fail("an act's process gave no report");
        for (const Json& scene : last["scenes"]) journey.Enter(scene);
        for (const Json& boss : last["bosses"]) journey.bosses.push_back(boss);
        for (const Json& ending : last["endings"]) journey.endings.push_back(ending);
        for (const Json& characters : last["characters"]) journey.characters.push_back(characters);
        // Each process starts its game from the front end, but it is one game: its acts' restarts add up.
        for (const Json& played : last["restarts"]) {
            if (journey.restarts.empty()) journey.restarts.push_back(std::vector<int>(kActs + 1));
            for (size_t act = 0; act < played.size(); ++act)
                journey.restarts.back()[act] = journey.restarts.back()[act].get<int>() + played[act].get<int>();
        }
        journey.frames += RoundToInt(last["game_seconds"].get<float>() * kFramesPerSecond);
        weapons += WeaponsTakenUp::In(last);
        game.FailAsIn(last, fmt::format("in process {}", processes));
        const int acts = last["acts"].get<int>();
        if (last["ok"] != true || last["credits"] == true || !last["stopped_at"].get<std::string>().empty() ||
            acts == previousActs)
            break;
        previousActs = acts;
    }
    game.report.update({{"credits", last["credits"]},
                        {"endings", journey.endings},
                        {"characters", journey.characters},
                        {"restarts", journey.restarts},
                        {"weapons_taken_up", weapons.ToJson()},
                        {"bosses", journey.bosses},
                        {"scenes", journey.scenes},
                        {"game_seconds", static_cast<float>(journey.frames) / kFramesPerSecond},
                        {"processes", processes}});
    game.report.update(WhereItEnded(last));
}

/// One run of the campaign in this process: each frame it first sees whether the run is over, then works the pads
/// for whatever holds the game, then lets the frame run and looks at the fight.
class Campaign {
public:
    Campaign(Playtest& game, const CampaignSettings& settings)
        : _game(game), _settings(settings), _frontEnd(game, settings), _travel(game, settings.players) {
        for (int player = 0; player < settings.players; ++player) _fighters.emplace_back(game, player);
        for (FightingBot& fighter : _fighters)
            fighter.LeaveBe([this](const PickupObject& thing) { return _knacks.Needs(thing); });
        // A player out for everything recruits each kind that the slot lacks, by keeping one of it for last, and
        // takes up a fish where one lies to finish a foe with it, until that has been done once.
        if (Recruiting()) {
            for (FightingBot& fighter : _fighters) {
                fighter.RecruitWhere(
                    [this](const EnemyEnitity& foe) { return Contains(_kindsToRecruit, foe.ClassType); });
                fighter.Want(IsFishWanted);
            }
            _travel.CarryOn(IsFishWanted);
        }
    }

    void Play() {
        const int frames = RoundToInt(_settings.minutes * kFramesPerMinute);
        for (; _journey.frames < frames; ++_journey.frames) {
            const std::string& scene = Scenes::ActiveName();
            if (IsOver(scene)) break;
            if (Recruiting() && _journey.frames % kFramesPerSecond == 0) _kindsToRecruit = KindsNotRecruited();
            Act(scene);
            if (_journey.frames % kFramesPerSecond == 0) Trace(scene, _journey.frames, _travel, _fighters.front());
            _game.RunFrames();
            if (_settings.traceFrames) {
                fmt::print(stderr, "frame {} {} random {:016x} {}\n", _journey.frames, Scenes::ActiveName(),
                           RandomStream(Random).Bits(), Playtest::FighterStates().dump());
            }
            WatchTheBoss();
            CountRestarts();
            Shoot();
            if (_stalls.Step(_game)) break;
        }
        for (int player = 0; player < _settings.players; ++player) _game.Pad(player).ReleaseAll();
        if (_journey.frames >= frames) Stop(fmt::format("still playing after {} game minutes", _settings.minutes));
    }

    void Report() {
        const bool endedWell = ((_journey.credits || _storyOverAtStart) && (!_settings.complete || _errandsDone)) ||
                               _journey.stoppedAt == _settings.until ||
                               (_settings.oneAct && _journey.stoppedAt.empty());
        if (!endedWell)
            _game.Fail(fmt::format("stopped in {} short of {}: {}", _journey.stoppedAt,
                                   _settings.until.empty() ? "the credits" : _settings.until, _journey.why));
        _game.report.update({{"credits", _journey.credits},
                             {"endings", _journey.endings},
                             {"characters", _journey.characters},
                             {"restarts", _journey.restarts},
                             {"weapons_taken_up", WeaponsTakenUp::By(_fighters).ToJson()},
                             {"bosses", _journey.bosses},
                             {"scenes", _journey.scenes},
                             {"game_seconds", static_cast<float>(_journey.frames) / kFramesPerSecond},
                             {"state_hash", StateHash()},
                             {"acts", ActsComplete()},
                             {"players", _journey.players},
                             {"hard", _journey.hard},
                             {"stopped_at", _journey.stoppedAt},
                             {"why", _journey.why}});
        // What is still missing is read before the completion figure records what is newly complete.
        // The completion figure reports the completion achievement, so the achievements are read after it.
        Json shortfall = SlotShortfall();
        _game.report["completion"] = SlotCompletionPercent();
        shortfall["achievements"] = SlotShortfall().value("achievements", Json::array());
        _game.report["achievements"] =
            static_cast<int>(AchievementList::Count) - static_cast<int>(shortfall["achievements"].size());
        _game.report["missing"] = shortfall;
        if (_settings.complete) {
            _game.report["errands"] = _errands.Report();
            _game.report["knacks"] = _knacks.Report();
        }
    }

private:
    /// A run for the slot's completion, or through new game plus, where a player goes for the recruits that the slot
    /// lacks.
    bool Recruiting() const { return _settings.complete || _settings.newGamePlus; }

    bool Stop(std::string why) {
        _journey.stoppedAt = Scenes::ActiveName();
        _journey.why = std::move(why);
        return true;
    }

    /// After the story, the bell and its credits are behind the players: the errands never go back up to them, so that
    /// the credits do not start the game over from the title.
    void BeginErrands() {
        _errandsPhase = true;
        _errands.Begin();
        for (FightingBot& fighter : _fighters) fighter.Parry(true);
        _travel.Avoid({"Credits"});
    }

    /// Looks at where the run has come to before the frame's input, and says whether it is over.
    bool IsOver(const std::string& scene) {
        const bool entered = NoteEntry(scene);
        NoteNewGamePlus();
        if (CreditsEndTheRun(scene) || _errandsDone) return true;
        if (entered) _lastProgress = _journey.frames;
        NoteGameStarted(scene);
        return MustStop(scene);
    }

    /// True for a room other than the last, which the journey notes, with the ending that the credits give.
    bool NoteEntry(const std::string& scene) {
        // The credits count from their first frame: the run may end there.
        const bool entered =
            (scene == "Credits" || (Settled() && scene.starts_with("World_"))) && _journey.Enter(scene);
        if (entered && scene == "Credits") _journey.endings.push_back(BonusBossBeaten() ? "bonus" : "final");
        return entered;
    }

    /// New game plus, once started, is looked at in its first room. Its story starts again, and with it the doors that
    /// the story keeps shut: what the bot saw of the city in the last game no longer holds.
    void NoteNewGamePlus() {
        const Ref<PersistentData> slot = PersistentData::InstanceNoReload();
        if (!_frontEnd.SlotBeforeNewGamePlus() || _game.report.contains("new_game_plus") || !InPlay() || !slot) return;
        _game.report["new_game_plus"] = {{"before", *_frontEnd.SlotBeforeNewGamePlus()},
                                         {"after", SlotSnapshot(static_cast<const SlotData&>(*slot), PlayerOne())}};
        _travel.ForgetTheCity();
    }

    /// The run is over at the credits, unless it plays on: to the bonus ending, into new game plus and through it, or,
    /// for the slot's completion, back into the slot for what the story left.
    bool CreditsEndTheRun(const std::string& scene) {
        const bool last = _settings.bonus ? BonusBossBeaten()
                                          : !_settings.newGamePlus || _frontEnd.SlotBeforeNewGamePlus().has_value();
        // The last credits are played out to the title, so that the save holds the finished game.
        if (scene == "Credits" && last) _lastCredits = true;
        if (!_lastCredits || scene != "MainMenu") return false;
        _journey.credits = true;
        if (!_settings.complete) return true;
        _lastCredits = false;
        BeginErrands();
        return false;
    }

    /// A game that the players started from the front end has begun: each has its characters, restarts and bosses.
    void NoteGameStarted(const std::string& scene) {
        if (scene == "MainMenu") _playing = false;
        if (InPlay() && !_playing) {
            _playing = true;
            _journey.characters.push_back(CharactersInPlay());
            _journey.restarts.push_back(std::vector<int>(kActs + 1));
            // New game plus fights them all again.
            _beaten.clear();
            const Ref<GlobalSettings> settings = GlobalSettings::instance();
            _journey.players = settings->SinglePlayer() ? 1 : 2;
            _journey.hard = settings->GameDifficulty() == GameDifficulties::Hard;
        }
        if (InPlay() && !_actsAtStart) {
            _actsAtStart = ActsComplete();
            // On a slot that has seen both endings already, no credits are to come: the errands begin at once.
            if (_settings.complete && *_actsAtStart >= kActs && BonusBossBeaten()) {
                _storyOverAtStart = true;
                BeginErrands();
            }
        }
    }

    /// The run has got where it was sent, or to the end of one act, or can get no further.
    bool MustStop(const std::string& scene) {
        if (!_settings.until.empty() && scene == _settings.until && InPlay())
            return Stop("reached the scene it was sent to");
        // One act a process: it ends once the act's boss is beaten and the players have walked on to another room,
        // which the save then resumes at.
        if (_settings.oneAct && _actsAtStart && ActsComplete() > *_actsAtStart && InPlay() &&
            !Scenes::Find<BossBaseEntity>())
            return true;
        if (_journey.frames - _lastProgress > kFramesWithoutProgress)
            return Stop(fmt::format("no new room for {} game minutes", kFramesWithoutProgress / kFramesPerMinute));
        if (!_frontEnd.GaveUp().empty()) return Stop(_frontEnd.GaveUp());
        if (_errandsPhase && !_travel.Stuck().empty()) {
            Log::Info("campaign: {}; the errands go on without {}", _travel.Stuck(), fmt::join(_travel.Goals(), ", "));
            _errands.GiveUpOn(_travel.Goals());
            return false;
        }
        return !_travel.Stuck().empty() && Stop(_travel.Stuck());
    }

    void Act(const std::string& scene) {
        const Ref<BossBaseEntity> boss = InPlay() ? BossStanding() : nullptr;
        if (scene == "MainMenu") return _frontEnd.Step();
        if (!Settled()) {
            for (int player = 0; player < _settings.players; ++player) _game.Pad(player).ReleaseAll();
            return;
        }
        if (_travel.SkipConversation() || _travel.AnswerTheScreen(_answerWait)) return;
        if (scene == "Credits") return WatchTheCredits();
        if (_settings.complete && StoreOpen()) return _errands.Shop(scene);
        if (ContinuePromptOpen() || boss) {
            _travel.Interrupt();
            if (!_bossBot) _bossBot = std::make_unique<BossBot>(_game, _settings.players);
            return _bossBot->Step();
        }
        if (!InPlay()) return;
        FightOrTravel(scene);
        Rejoin();
    }

    /// A player who went down while the partner played on comes back by a press of the button in a later room.
    void Rejoin() {
        if (++_rejoinFrames % kFramesBetweenRejoinPresses != 0) return;
        for (int player = 0; player < _settings.players; ++player) {
            if (!PlayerInSlot(player)) _game.Pad(player).Press("QuickAttack");
        }
    }

    void FightOrTravel(const std::string& scene) {
        ChooseTheLead();
        // The story is played as without the errands, which only note the shops and what lies about on the way.
        if (_settings.complete) _errands.Look(scene);
        if (Recruiting() && _errands.RecruitInReach(_lead)) {
            StopWalking();
            return _errands.Recruit(_lead);
        }
        // In the gym, the drills: sparring with the foes while the parries lack, then the throws and the knockout in
        // the empty gym. Its foes are fought wherever they stand, for nothing else is done there until they fall.
        const bool sparring = _errandsPhase && _knacks.Sparring(scene);
        for (FightingBot& fighter : _fighters) fighter.Spar(sparring);
        if (_errandsPhase && _knacks.PractisingHere(scene)) {
            StopWalking();
            return _knacks.Practise();
        }
        if (Fight(scene, sparring) || TakeUpWanted()) return;
        if (_errandsPhase) return RunErrands(scene);
        WalkTowards(StoryGoals(scene));
    }

    /// The first player still standing leads: with player one down, the partner fights on alone.
    void ChooseTheLead() {
        const auto standing =
            std::ranges::find_if(_fighters, [](const FightingBot& fighter) { return fighter.Self() != nullptr; });
        if (standing != _fighters.end()) _lead = static_cast<int>(standing - _fighters.begin());
    }

    /// Fights the lead's foe where it is one to fight, and true while it does: in an arena, one kept to beg, one in
    /// the gym's drills, or one near in the street that the players cannot slip past through the door.
    bool Fight(const std::string& scene, bool sparring) {
        const bool practising = _errandsPhase && scene == Knacks::kGym && _knacks.Wanted();
        const Ref<CombatEntity> foe = _fighters.at(_lead).Foe();
        const Ref<CombatEntity> self = _fighters.at(_lead).Self();
        // Street fights are left behind at the door, as a player would slip through; an arena's is fought out.
        // Where the middle of the floor throws them back, they keep walking along the wall instead. A weapon kept to
        // finish foes with is carried past a street foe too strong for it, for an arena, where fists weaken the foes
        // first.
        const bool near = foe && self && _travel.WithinFightingReach(*self, *foe) && !LeavingStreetFights() &&
                          !_fighters.at(_lead).CarriesPast(*foe);
        // A foe kept to beg keeps the players in the room, as an arena does, until it begs.
        const bool keeping = _fighters.at(_lead).Kept() != nullptr;
        if (!foe || !self ||
            !(ScreenLock::Instance() || keeping || practising || (near && !_travel.NearDoor(kSlipThroughDistance))))
            return false;
        // Only a walk is broken off: letting go of every button at each step of the fight would drop a raised guard
        // before the blow that it waits for.
        StopWalking();
        // A sparring foe loses nothing, and that is no standoff. A standoff is broken with hands that have let go of
        // whatever the fight held, such as a guard that would keep the lead standing where it is.
        if (!sparring && WatchFight(*self, foe)) {
            _travel.Interrupt();
            BreakTheStandoff(*self, *foe);
            return true;
        }
        for (FightingBot& fighter : _fighters) fighter.Step();
        return true;
    }

    /// The rooms that the story sends the players to next, as the map marks them.
    std::set<std::string> StoryGoals(const std::string& scene) const {
        // The map catches up with a beaten boss at the next room; until then its room is behind them.
        std::set<std::string> goals = MarkedRooms();
        if (goals.empty() && ActsComplete() >= kActs) {
            // With every act done and nothing left on the map, what is left is the bell and the credits after it,
            // up from where the story ended.
            return {_travel.KnowsWayTo("Credits") ? std::string("Credits") : WhereTheStoryEnded()};
        }
        if (goals.erase(scene) && goals.empty() && _journey.scenes.size() > 1)
            goals.insert(_journey.scenes[_journey.scenes.size() - 2].get<std::string>());
        return goals;
    }

    /// A weapon that the players want lies in the room: with no fight about, they take it up before they walk on.
    bool TakeUpWanted() {
        bool taking = false;
        for (FightingBot& fighter : _fighters) taking = fighter.TakeUpWanted() || taking;
        if (taking) StopWalking();
        return taking;
    }

    bool WalkedLastFrame() const { return _walkedFrame == _journey.frames - 1; }

    /// A step of the walk to the nearest of the goals.
    void WalkTowards(std::set<std::string> goals) {
        _travel.SetGoals(std::move(goals));
        // The walk takes the pads as the players' hands left them: a guard still held from the last frame of a fight
        // would keep them standing where the fight ended.
        if (!WalkedLastFrame()) {
            for (FightingBot& fighter : _fighters) fighter.LetGo();
        }
        _walkedFrame = _journey.frames;
        _travel.Step();
    }

    /// Hands the pads from the walk to another task, which takes them as they are let go: once, and only after a
    /// step of the walk, for a button let go and held again in one frame is a fresh press.
    void StopWalking() {
        if (WalkedLastFrame()) _travel.Interrupt();
    }

    /// After the story: shopping in this room, else on to the next room that the errands want.
    void RunErrands(const std::string& scene) {
        if (_errands.DressingUp()) {
            StopWalking();
            return _errands.DressUp();
        }
        if (_errands.ShoppingHere(scene)) {
            StopWalking();
            return _errands.Shop(scene);
        }
        if (_errands.TalkingHere()) {
            StopWalking();
            return _errands.Talk();
        }
        if (_errands.MischiefHere(scene)) {
            StopWalking();
            return _errands.Mischief();
        }
        if (_errands.SomethingToTake()) {
            StopWalking();
            return _errands.Take();
        }
        if (_knacks.Wanted() && scene != Knacks::kGym && !_errands.GaveUpOn(Knacks::kGym))
            return WalkTowards({Knacks::kGym});
        if (_knacks.ComingBackLater(scene)) return WalkTowards({Knacks::kBesideTheGym});
        if (_errands.WaitingForRecruits(scene)) {
            StopWalking();
            return _errands.WaitForRecruits();
        }
        std::set<std::string> goals = _errands.Goals();
        if (goals.empty()) {
            _errandsDone = true;
            return;
        }
        WalkTowards(std::move(goals));
    }

    /// The credits go on by a press at each of their steps, the last of which returns to the title.
    void WatchTheCredits() {
        VirtualPad& pad = _game.Pad(0);
        if (--_answerWait == kFramesBetweenAnswers / 2) pad.ReleaseAll();
        if (_answerWait > 0) return;
        _answerWait = kFramesBetweenCreditsPresses;
        pad.Press("Jump");
    }

    PlayerCharacters PlayerOne() const { return playtest::PlayerOne(_settings); }

    bool LeavingStreetFights() {
        if (_leaveStreetFightsFrames <= 0) return false;
        --_leaveStreetFightsFrames;
        return true;
    }

    /// A fight in which neither the player moves nor the foe loses stamina for a while is a standoff across
    /// something that stands between them. In the street the players walk on, and leave street fights alone for a
    /// while; in an arena the leading player goes right up to the foe, and true while it does so.
    bool WatchFight(const CombatEntity& self, const Ref<CombatEntity>& foe) {
        if (_closingInFrames > 0) return --_closingInFrames > 0;
        // A blow that lands is progress; the nearest foe may change from one frame to the next, which is not.
        const bool hit = foe == _fightFoe && foe->Stamina() < _fightFoeStamina;
        _fightFoe = foe;
        _fightFoeStamina = foe->Stamina();
        // Jumping on the spot, or stepping aside and back, goes nowhere.
        const Vec3 moved = self.Position() - _fightFrom;
        if (hit || glm::length(Vec2(moved.x, moved.z)) > kStandoffRoom) {
            _fightFrom = self.Position();
            _standoffFrames = 0;
            return false;
        }
        if (++_standoffFrames <= kFramesOfAStandoff) return false;
        _standoffFrames = 0;
        if (!ScreenLock::Instance()) {
            _leaveStreetFightsFrames = kFramesToLeaveStreetFights;
            return false;
        }
        Log::Info("campaign: a standoff with {}; player {} goes round to it", foe->GetObject().Name(), _lead + 1);
        _closingInFrames = kFramesOfClosingIn;
        // The middle of the floor, or a lane well clear of the one it stood in when that is the middle already.
        const float z = self.Position().z;
        _closingInZ = std::abs(z - kMiddleOfTheFloorZ) > kClearOfTheLane ? kMiddleOfTheFloorZ
                      : z > kMiddleOfTheFloorZ                           ? z - kOtherLane
                                                                         : z + kOtherLane;
        _game.Pad(_lead).ReleaseAll();
        return true;
    }

    /// What stands between them stands against the back wall, as a room's furniture does, or lies in the lane, as a
    /// dropped two-handed weapon does: the leading player steps square across to another lane, since a step at a
    /// slant into what is in the way goes nowhere, goes along that lane, then up to the foe.
    void BreakTheStandoff(const CombatEntity& self, const CombatEntity& foe) {
        const Vec3 here = self.Position();
        const int phase = 3 * _closingInFrames / kFramesOfClosingIn;
        const float across = _closingInZ - here.z;
        Vec2 stick;
        if (phase >= 2 && std::abs(across) > kCloseEnoughZ) {
            stick = {0, across > 0 ? 1.0f : -1.0f};
        } else {
            const Vec3 to = phase >= 1 ? Vec3(foe.Position().x, 0, _closingInZ) : foe.Position();
            const Vec2 apart(to.x - here.x, to.z - here.z);
            if (glm::length(apart) > 0.1f) stick = glm::normalize(apart);
        }
        _game.Pad(_lead).Move(KeepOutOfPits(here, stick));
    }

    void CountRestarts() {
        const bool open = ContinuePromptOpen();
        if (open && !_continuePromptOpen && !_journey.restarts.empty()) {
            Json& act = _journey.restarts.back().at(std::min(ActsComplete(), kActs));
            act = act.get<int>() + 1;
        }
        _continuePromptOpen = open;
    }

    void WatchTheBoss() {
        if (!_bossBot) return;
        _bossBot->Watch();
        const Ref<BossBaseEntity> fought = Scenes::Find<BossBaseEntity>();
        if (fought && _bossBot->Seen().defeated && _beaten.insert(fought->GetObject().Name()).second)
            _journey.bosses.push_back(fought->GetObject().Name());
        if (!fought) _bossBot.reset();
    }

    /// Takes the run's pictures: the first a second after a room comes up, when its fade has cleared, then one every
    /// five seconds. Each is named by its game time and room, so that the folder lists them in the order played.
    void Shoot() {
        if (_settings.shots.empty()) return;
        const std::string& scene = Scenes::ActiveName();
        if (scene != _shotScene) {
            _shotScene = scene;
            _sceneFrames = 0;
        }
        constexpr int kFirstShot = kFramesPerSecond;
        constexpr int kShotEvery = 5 * kFramesPerSecond;
        if (++_sceneFrames < kFirstShot || (_sceneFrames - kFirstShot) % kShotEvery != 0) return;
        const int seconds = _journey.frames / kFramesPerSecond;
        const std::filesystem::path file = std::filesystem::path(_settings.shots) /
                                           fmt::format("{:03}-{:02}-{}.png", seconds / 60, seconds % 60, scene);
        Rendering::Capture().SavePng(std::filesystem::absolute(file));
    }

    Playtest& _game;
    const CampaignSettings& _settings;
    FrontEnd _frontEnd;
    TravelBot _travel;
    std::vector<FightingBot> _fighters;
    /// The player whose fighter leads the fight and the walk.
    int _lead = 0;
    std::unique_ptr<BossBot> _bossBot;
    Errands _errands{_game};
    Knacks _knacks{_game, _settings.players};
    std::vector<EnemyClassType> _kindsToRecruit;
    /// The story is over and the bot plays on for what is left; done once nothing is left that it can do.
    bool _errandsPhase = false;
    bool _errandsDone = false;
    /// The slot had seen both endings when play began.
    bool _storyOverAtStart = false;
    StallWatch _stalls;
    Journey _journey;
    std::string _shotScene;
    int _sceneFrames = 0;
    std::set<std::string> _beaten;
    std::optional<int> _actsAtStart;
    int _answerWait = 0;
    int _rejoinFrames = 0;
    int _lastProgress = 0;
    bool _lastCredits = false;
    /// The players are in a game that they started from the front end.
    bool _playing = false;
    bool _continuePromptOpen = false;
    /// The last frame in which the players walked.
    int _walkedFrame = -1;
    Ref<CombatEntity> _fightFoe;
    int _fightFoeStamina = 0;
    Vec3 _fightFrom{};
    int _standoffFrames = 0;
    int _closingInFrames = 0;
    float _closingInZ = kMiddleOfTheFloorZ;
    int _leaveStreetFightsFrames = 0;
};

} // namespace

void RunCampaign(Playtest& game, const CampaignSettings& settings) {
    if (settings.restartEachAct) return RunActByAct(game, settings);
    if (settings.complete && settings.everyone) return RunErrandsAsEveryone(game, settings);
    if (settings.complete && !settings.bonus) {
        // What is left is looked for after both endings.
        CampaignSettings both = settings;
        both.bonus = true;
        return RunCampaign(game, both);
    }
    if (!settings.character.empty() && !CharacterNamed(settings.character))
        return game.Fail(fmt::format("no character called {}", settings.character));
    Campaign campaign(game, settings);
    campaign.Play();
    campaign.Report();
}

} // namespace playtest
