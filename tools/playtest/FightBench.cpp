#include "playtest/FightBench.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "playtest/FightingBot.h"
#include "playtest/Measuring.h"
#include "playtest/Situation.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr int kUsualCrowd = 12;
constexpr int kLargeCrowd = 96;
/// Long enough for the crowd to have closed in and the effects of the first hits to be in flight.
constexpr int kWarmUpFrames = 180;
constexpr int kMeasuredFrames = 600;
constexpr int kDraws = 30;
constexpr std::array kKinds{"MaleThug", "Cheerleader", "Wrestler",       "SchoolBoy", "SchoolGirl",
                            "Cyborg",   "YakuzaMale",  "BadCop",         "YakuzaF",   "Bruvo",
                            "Rozim",    "Nuvela",      "ZombieSchoolBoy"};
/// The gym's floor, inside its walls.
constexpr float kFloorLeft = -13;
constexpr float kFloorRight = 13;
constexpr float kFloorBack = -0.8f;
constexpr float kFloorFront = -4.2f;

struct FrameTimes {
    double mean = 0;
    double p99 = 0;
};

/// Tops the crowd up to its size, so that the bots' wins do not thin it out while it is measured.
void FillCrowd(int size, RandomStream& dice) {
    for (int count = static_cast<int>(Enemies().size()); count < size; ++count) {
        const std::string kind = kKinds.at(dice.Range(0, static_cast<int>(kKinds.size())));
        const Vec3 place(dice.Range(kFloorLeft, kFloorRight), 0, dice.Range(kFloorFront, kFloorBack));
        Instantiate(Assets::Load<Template>("fighters/" + kind), place);
    }
}

/// What is measured is the fight, not the continue prompt: the players take their hits and never fall.
void KeepPlayersStanding() {
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    if (!registry) return;
    for (const Ref<CombatEntity>& player : registry->GetListOfPlayers(true)) {
        if (player->Stamina() > 0) player->SetStamina(player->StartingStamina);
    }
}

/// A room of two players and only the crowd of this measurement.
void EnterGym(Playtest& game) {
    GlobalSettings::instance()->SetPlayerCharacter(0, PlayerCharacters::Ridoze);
    GlobalSettings::instance()->SetPlayerCharacter(1, PlayerCharacters::Zodir);
    ChoosePlayers(2);
    game.EnterScene("World_1_Practice");
    // As character select would leave it.
    GameState::CurrentState = GameStates::Playing;
    for (const Ref<CombatEntity>& enemy : Enemies()) enemy->GetObject().DestroyNow();
    game.RunFrames();
}

/// A measured frame, as a function of its own that a profiler can be told to count (see docs/performance.md).
[[gnu::noinline]] void RunMeasuredFrame(Playtest& game) {
    game.RunFrames();
}

FrameTimes MeasureFight(Playtest& game, int crowd) {
    EnterGym(game);
    RandomStream dice(game.report["seed"].get<uint64_t>());
    std::array bots{FightingBot(game, 0), FightingBot(game, 1)};
    std::vector<double> times;
    for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
        FillCrowd(crowd, dice);
        KeepPlayersStanding();
        for (FightingBot& bot : bots) bot.Step();
        if (frame < kWarmUpFrames) {
            game.RunFrames();
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        RunMeasuredFrame(game);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    for (int player = 0; player < 2; ++player) game.Pad(player).ReleaseAll();
    if (!std::ranges::all_of(bots, [](const FightingBot& bot) { return bot.Self(); }))
        game.Fail("a player of the fight benchmark left before it ended");
    std::ranges::sort(times);
    const double total = std::accumulate(times.begin(), times.end(), 0.0);
    return {.mean = total / static_cast<double>(times.size()), .p99 = times[times.size() * 99 / 100]};
}

} // namespace

void BenchFight(Playtest& game) {
    const FrameTimes usual = MeasureFight(game, kUsualCrowd);
    game.report["frame_us"] = usual.mean;
    game.report["frame_p99_us"] = usual.p99;
    int drawCalls = 0;
    game.report["render_ms"] =
        MedianMicroseconds(kDraws, [&](int /*draw*/) { drawCalls = Rendering::DrawNow(); }) / 1000;
    game.report["draw_calls"] = drawCalls;
    // The largest resident size of this process so far.
    game.report["peak_mb"] = StatusMegabytes("VmHWM");
    const FrameTimes large = MeasureFight(game, kLargeCrowd);
    game.report["frame_96_us"] = large.mean;
    game.report["crowd_ratio"] = large.mean / usual.mean;
    game.EnterScene("MainMenu");
}

} // namespace playtest
