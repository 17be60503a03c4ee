#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualDevices.h"

namespace playtest {

using namespace engine;
using Json = nlohmann::ordered_json;

inline constexpr int kFramesPerMinute = 60 * kFramesPerSecond;

/// What the command line can set for every mode.
struct Settings {
    uint64_t seed = 1;
    /// Empty for a fresh temporary one.
    std::filesystem::path userFolder;
    /// More content, laid over the game's.
    std::vector<std::filesystem::path> content;
    /// Starts in this scene alone, without the game's start-up.
    std::string bareScene;
    Vec2i screenSize{1280, 720};
};

/// Sets one or two players as mode select leaves the choice, for modes that skip the menus.
void ChoosePlayers(int players);
/// The scenes of play in the scene loader's order: every one that it lists, less the front end's screens.
std::vector<std::string> PlayScenes();

/// One run of the real game without a window, and the report on it. Any logged error fails the run.
class Playtest {
public:
    explicit Playtest(const Settings& settings);

    void RunFrames(int count = 1);
    /// The longest single frame run since the last call, in wall-clock milliseconds.
    double TakeLongestFrameMs() { return std::exchange(_longestFrameMs, 0); }
    void RunSeconds(float seconds);
    /// Throws, naming what was awaited, if the condition does not come to hold in that many seconds.
    void RunUntil(std::string_view awaited, const std::function<bool()>& condition, float seconds);
    /// Runs the cold boot on until the main menu shows with the game's interface loaded, in half a minute at most.
    void AwaitMainMenu();

    /// Goes there as the game would, and returns once that scene or its intro cinematic is in full view.
    void EnterScene(std::string_view name);

    /// The user folder that the game saves in.
    const std::filesystem::path& UserFolder() const { return _userFolder; }
    /// Runs this program again, on this run's seed and user folder, with a mode and its options such as
    /// "walk --players 2", and returns the report of its last line: discarded if it gave none.
    Json RunInNewProcess(std::string_view mode) const;

    /// That player's gamepad, which is plugged in when it is first asked for.
    VirtualPad& Pad(int player);
    /// Pulls that player's gamepad out; the next call to Pad plugs in another.
    void Unplug(int player) { _pads.at(player).reset(); }

    /// A digest of every object's name, switch and place, each fighter's state, the clock and the random stream.
    static std::string StateHash();
    /// Where each fighter of the scene stands and what it is doing.
    static Json FighterStates();

    /// Notes a failure, with the scene and frame in which it happened.
    void Fail(std::string_view problem);
    /// Notes each failure of another process's report as one of this run's, saying which process it was.
    void FailAsIn(const Json& other, std::string_view where);
    /// Quits the game and completes the report.
    Json Finish();

    /// Modes add their own findings here.
    Json report = Json::object();

private:
    TemporaryFolder _temporaryUserFolder;
    std::filesystem::path _userFolder;
    Json _failures = Json::array();
    LogSubscription _log;
    std::optional<Engine> _engine;
    std::array<std::optional<VirtualPad>, Input::kPlayerCount> _pads;
    double _longestFrameMs = 0;
};

} // namespace playtest
