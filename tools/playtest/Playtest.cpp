/*
 * Runs the game's engine frame by frame for the test modes and gathers what they find. The
 * constructor starts the engine, the modes drive it through scene changes, waits and virtual pads,
 * and `Finish` shuts it down and turns the report and the failures into one result. Logged errors
 * become failures by way of the log listener, while a wait that runs out throws instead.
 * Everything that advances the game goes through `RunFrames`, which also keeps the longest frame
 * time.
 */
#include "playtest/Playtest.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/base/Fnv1a.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/combat/CombatEntity.h"
#include "game/core/boot/GameOptions.h"
#include "game/core/fsm/Fsm.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"

namespace playtest {
namespace {

// Later failures are dropped, but the run still counts as failed.
constexpr size_t kMostFailuresReported = 20;

struct ByDesign {
    std::string_view message;
    std::string_view reason;
};

/// The errors that the game logs by design in ordinary play. They fail no run.
constexpr std::array kLoggedByDesign{
    ByDesign{"Having trouble finding teleportation area",
             "Roveru teleports beside a player who has stepped off the roof's edge; she lands on that player's x"},
    ByDesign{"HOW?? there should always be a player.",
             "a shot or the Seamstress's needle takes aim while every player is down, or the last one has left; it "
             "keeps its heading"},
    ByDesign{"Cannot find RoomName for world_5_boardwalk",
             "the boardwalk's spawner looks for its room in the databases before it falls back on the street's own "
             "table, which is where its crowd comes from"},
};

// The whole message has to match: the same words with anything added still fail the run.
bool IsLoggedByDesign(std::string_view message) {
    return std::ranges::any_of(kLoggedByDesign, [&](const ByDesign& known) { return known.message == message; });
}

/// Adds each object's name, place, facing and switch, and those of its children.
void AddTree(Fnv1a& digest, const SceneObject& object) {
    // The raw bits of the floats are hashed, so even the smallest drift in a position gives
    // another digest. The order of the children counts too.
    const Vec3 position = object.Position();
    const float state[] = {position.x, position.y, position.z, object.Right().x, object.ActiveSelf() ? 1.0f : 0.0f};
    digest.Add(object.Name());
    digest.Add(as_bytes(std::span(state)));
    for (const Ref<SceneObject>& child : object.Children()) AddTree(digest, *child);
}

} // namespace

// The game keeps this choice in two places, which have to agree: one player sets the first and
// clears the second, two players do the reverse.
void ChoosePlayers(int players) {
    TVX::GlobalSettings::instance()->SetSinglePlayer(players == 1);
    Assets::Load<TVX::BoolVariable>("boot/variables/MultiplayerActive")->SetValue(players == 2);
}

// Keeps the order of the loader's rows, and leaves out front-end rows and those whose scene does
// not exist.
std::vector<std::string> PlayScenes() {
    std::vector<std::string> names;
    for (const TVX::SceneLoader::Row& row : TVX::SceneLoader::instance()->Scenes()) {
        if (!row->IsFrontEnd && Scenes::Exists(row->SceneName)) names.push_back(row->SceneName);
    }
    return names;
}

// The log listener is in place before the engine is made on the last line, so errors logged during
// the start count as well.
Playtest::Playtest(const Settings& settings)
    : _log([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error && !IsLoggedByDesign(message)) Fail(message);
      }) {
    EngineOptions options = TVX::GameOptions();
    options.seed = settings.seed;
    options.windowSize = settings.screenSize;
    _userFolder = settings.userFolder.empty() ? _temporaryUserFolder.Path() : settings.userFolder;
    options.userFolder = _userFolder;
    options.dataFolders.insert(options.dataFolders.end(), settings.content.begin(), settings.content.end());
    // Without the boot there may be no scene loader, a case that `EnterScene` handles by loading
    // the scene directly.
    if (!settings.bareScene.empty()) {
        options.firstScene = settings.bareScene;
        options.boot = nullptr;
    }
    // `RunInNewProcess` reads the seed back from here, so it has to stay in the report.
    report["seed"] = settings.seed;
    _engine.emplace(std::move(options));
}

void Playtest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        _engine->RunFrame();
        _longestFrameMs =
            std::max(_longestFrameMs,
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

// These are seconds of game frames, however long the frames really take.
void Playtest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * kFramesPerSecond));
}

// Runs this same program with the same seed and user folder, and waits for it to end. Only the
// last line of its output is parsed, so it may print other lines before its result. A pipe that
// cannot be opened, or a line that is not JSON, gives a discarded value rather than an exception.
Json Playtest::RunInNewProcess(std::string_view mode) const {
    // The shell that runs the command has a /proc/self of its own.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string command = fmt::format("'{}' --seed {} --data-dir '{}' {}", program.string(),
                                            report["seed"].get<uint64_t>(), _userFolder.string(), mode);
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return Json(Json::value_t::discarded);
    std::string output;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
    const std::vector<std::string_view> lines = Split(Trim(output), '\n');
    return Json::parse(lines.empty() ? "{}" : std::string(lines.back()), nullptr, false);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame. The seconds must not be negative, or the count would never meet zero.
void Playtest::RunUntil(std::string_view awaited, const std::function<bool()>& condition, float seconds) {
    for (int framesLeft = RoundToInt(seconds * kFramesPerSecond); !condition(); --framesLeft) {
        if (framesLeft == 0) throw std::runtime_error(fmt::format("stalled for {} s waiting for {}", seconds, awaited));
        RunFrames();
    }
}

void Playtest::AwaitMainMenu() {
    constexpr float kLongestBootSeconds = 30;
    RunUntil(
        "the main menu", [] { return Scenes::ActiveName() == "MainMenu" && Scenes::IsLoaded("GameplayUI"); },
        kLongestBootSeconds);
}

void Playtest::EnterScene(std::string_view name) {
    constexpr float kLongestLoadSeconds = 30;
    const auto await = [&](const std::function<bool()>& condition) { RunUntil(name, condition, kLongestLoadSeconds); };
    const Ref<TVX::SceneLoader> loader = TVX::SceneLoader::FindInstance();
    // The captured handle is what tells when the load is done.
    if (!loader) return await([load = Scenes::LoadAsync(name)] { return load->isDone; });

    // The boot may still be loading the interface.
    await([&] { return loader->SecondaryScenes.empty(); });
    // `LoadActiveScene` takes no name, so the row has to be set first.
    loader->ActiveScene = loader->RowForAnyScene(name);
    loader->LoadActiveScene(TVX::kAuthoredFadeTime, false);
    const TVX::UI_SceneTransitioner& fader = *loader->GetLoadingCanvas();
    // The fade has to be seen under way before its end is awaited: just after the request nothing
    // fades out yet, and the second wait alone could pass at once. Each wait has the full time
    // limit to itself.
    await([&] { return !loader->TotalScenesLoaded.empty() && fader.FadingOut(); });
    await([&] { return !fader.FadingOut(); });
    // Leaving the main menu by character select is what starts play; a room entered from it must play too, or its
    // fighters stand still and nothing that waits for play opens.
    if (loader->ActiveScene && !loader->ActiveScene->IsFrontEnd)
        TVX::GameState::CurrentState = TVX::GameStates::Playing;
}

// A pad is made when first asked for and kept after that. A player number out of range throws.
VirtualPad& Playtest::Pad(int player) {
    std::optional<VirtualPad>& pad = _pads.at(player);
    return pad ? *pad : pad.emplace(player);
}

Json Playtest::FighterStates() {
    Json fighters = Json::array();
    // A fighter without a state machine is listed with an empty state. `StateHash` hashes this
    // list as text, so a field added here changes every hash.
    for (const Ref<TVX::CombatEntity>& fighter : Scenes::FindAll<TVX::CombatEntity>()) {
        const Vec3 at = fighter->Position();
        fighters.push_back({{"name", fighter->GetObject().Name()},
                            {"position", {at.x, at.y, at.z}},
                            {"stamina", fighter->Stamina()},
                            {"state", fighter->Fsm ? fighter->Fsm->GetCurrentState() : ""}});
    }
    return fighters;
}

std::string Playtest::StateHash() {
    Fnv1a digest;
    for (const Ref<SceneObject>& root : Scenes::Roots()) AddTree(digest, *root);
    // What each fighter is doing and the game clock decide what comes next as much as where things stand.
    const std::string fighters = FighterStates().dump();
    digest.Add(fighters);
    const float clock[] = {Time::Now(), Time::Scale()};
    digest.Add(as_bytes(std::span(clock)));
    // The number is drawn from a copy of the random stream, so taking a hash does not alter what
    // the game rolls next. It makes runs that look alike but have drawn differently hash apart.
    return fmt::format("{:016x}", digest.Value() ^ RandomStream(Random).Bits());
}

void Playtest::Fail(std::string_view problem) {
    if (_failures.size() == kMostFailuresReported) return;
    Json failure{{"problem", problem}};
    // While the engine is still being made there is no scene or fighter to describe, so the
    // failure holds the problem alone.
    if (_engine) {
        failure.update({{"scene", Scenes::ActiveName()}, {"frame", Time::FrameCount()}, {"fighters", FighterStates()}});
    }
    _failures.push_back(std::move(failure));
}

// Needs a JSON object: `value` throws on the discarded result that `RunInNewProcess` may return,
// so callers have to check for that first. A result without failures adds nothing.
void Playtest::FailAsIn(const Json& other, std::string_view where) {
    for (const Json& failure : other.value("failures", Json::array()))
        Fail(fmt::format("{}: {}", where, failure.value("problem", "")));
}

Json Playtest::Finish() {
    // The engine goes first, so that errors logged while it shuts down are still in the result. No
    // frame can be run after this.
    _engine.reset();
    Json result{{"ok", _failures.empty()}};
    // The report's entries overwrite those of the same name, so no mode may report under "ok".
    result.update(report);
    if (!_failures.empty()) result["failures"] = _failures;
    return result;
}

} // namespace playtest
