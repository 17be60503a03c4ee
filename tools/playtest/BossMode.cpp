#include "playtest/BossMode.h"

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/core/fsm/Fsm.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/UI_ContinueOrExit.h"
#include "playtest/BossFights.h"
#include "playtest/FightingBot.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr float kStallSeconds = 30;
constexpr int kFramesPerMinute = 60 * 60;

/// A state's name without its namespace.
std::string StateName(const std::string& qualified) {
    return qualified.substr(qualified.rfind('.') + 1);
}

bool PromptOpen() {
    const Ref<UI_ContinueOrExit> prompt = UI_ContinueOrExit::FindInstance();
    return prompt && prompt->IsEnabled();
}

/// What a run saw of the fight, across restarts.
struct Watch {
    std::set<std::string> entered;
    int phases = 0;
    bool defeated = false;
    int restarts = 0;

    void Step(const BossBaseEntity& boss) {
        entered.insert(boss.FightStateName());
        // A fight of several bodies enters its states on them.
        for (const Ref<SubBossBaseEntity>& body : Scenes::FindAll<SubBossBaseEntity>())
            entered.insert(StateName(body->Fsm->GetCurrentState()));
        phases = std::max(phases, boss.m_HealthPhase + 1);
        const Ref<EventManager> events = EventManager::instance();
        if (boss._TVXEvent_OnDeath && events && events->GetEventTimesFired(boss._TVXEvent_OnDeath) > 0) defeated = true;
    }
};

/// Fails the run when the game stands still: stopped time or an unending load.
class StallWatch {
public:
    bool Step(Playtest& game) {
        const Ref<SceneLoader> loader = SceneLoader::FindInstance();
        const bool still = Time::Scale() == 0 || (loader && loader->_isSceneLoading);
        _stillFrames = still ? _stillFrames + 1 : 0;
        if (_stillFrames < RoundToInt(kStallSeconds * kFramesPerSecond)) return false;
        game.Fail(fmt::format("stalled: {} s with time stopped or a load under way", kStallSeconds));
        return true;
    }

private:
    int _stillFrames = 0;
};

/// Keeps every standing player at full health, so that a bot lives through the fight while its blows count as
/// they would for anyone: the boss's phases and attacks all come round.
void KeepPlayersAlive() {
    const Ref<PlayerManager> manager = PlayerManager::FindInstance();
    if (!manager) return;
    for (const Ref<Player>& player : manager->Players()) {
        if (player && player->Stamina() > 0 && player->Stamina() < player->StartingStamina)
            player->SetStamina(player->StartingStamina);
    }
}

void StartPlayers(int players) {
    if (players != 2) return;
    GlobalSettings::instance()->SetSinglePlayer(false);
    Assets::Load<BoolVariable>("boot/variables/MultiplayerActive")->SetValue(true);
}

/// Answers the continue prompt with "continue", as a player would: the stick to the left and the accept button.
void Continue(Playtest& game, int players) {
    for (int player = 0; player < players; ++player) {
        game.Pad(player).ReleaseAll();
        game.Pad(player).Move({-1, 0});
        game.Pad(player).Press("Jump");
    }
}

} // namespace

void RunBoss(Playtest& game, const BossSettings& settings) {
    const Fight* fight = FindFight(settings.name);
    if (!fight) return game.Fail(fmt::format("no boss fight called {}", settings.name));
    game.RunUntil(
        "the main menu", [] { return Scenes::ActiveName() == "MainMenu" && Scenes::IsLoaded("GameplayUI"); },
        kStallSeconds);
    StartPlayers(settings.players);
    game.EnterScene(fight->scene);

    std::vector<FightingBot> bots;
    for (int player = 0; player < settings.players; ++player) bots.emplace_back(game, player);
    Watch watch;
    StallWatch stalls;
    std::string leftFor;
    bool wasOpen = false;
    const int frames = RoundToInt(settings.minutes * kFramesPerMinute);
    for (int frame = 0; frame < frames && leftFor.empty(); ++frame) {
        if (PromptOpen()) {
            if (!wasOpen) ++watch.restarts;
            Continue(game, settings.players);
        } else {
            for (FightingBot& bot : bots) bot.Step();
        }
        wasOpen = PromptOpen();
        game.RunFrames();
        if (settings.assist) KeepPlayersAlive();
        if (const Ref<BossBaseEntity> boss = Scenes::Find<BossBaseEntity>()) watch.Step(*boss);
        const std::string& scene = Scenes::ActiveName();
        const Ref<SceneLoader> loader = SceneLoader::FindInstance();
        if (watch.defeated && scene != fight->scene && !(loader && loader->_isSceneLoading)) leftFor = scene;
        if (stalls.Step(game)) break;
    }
    for (int player = 0; player < settings.players; ++player) game.Pad(player).ReleaseAll();
    if (!watch.defeated) game.Fail(fmt::format("{} was not beaten in {} game minutes", fight->name, settings.minutes));
    if (watch.defeated && leftFor.empty()) game.Fail("the players never left by the exit");

    Json neverEntered = Json::array();
    for (const std::string_view state : fight->states) {
        if (!watch.entered.contains(std::string(state))) neverEntered.push_back(state);
    }
    game.report.update({{"boss", fight->name},
                        {"players", settings.players},
                        {"assist", settings.assist},
                        {"defeated", watch.defeated},
                        {"phases", watch.phases},
                        {"restarts", watch.restarts},
                        {"left_for", leftFor},
                        {"states_never_entered", neverEntered}});
}

} // namespace playtest
