#include "playtest/BossMode.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "playtest/BossBot.h"
#include "playtest/BossFights.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr int kFramesPerMinute = 60 * 60;

void StartPlayers(int players) {
    if (players != 2) return;
    GlobalSettings::instance()->SetSinglePlayer(false);
    Assets::Load<BoolVariable>("boot/variables/MultiplayerActive")->SetValue(true);
}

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

} // namespace

void RunBoss(Playtest& game, const BossSettings& settings) {
    const Fight* fight = FindFight(settings.name);
    if (!fight) return game.Fail(fmt::format("no boss fight called {}", settings.name));
    game.RunUntil(
        "the main menu", [] { return Scenes::ActiveName() == "MainMenu" && Scenes::IsLoaded("GameplayUI"); },
        StallWatch::kStallSeconds);
    StartPlayers(settings.players);
    game.EnterScene(fight->scene);

    BossBot bot(game, settings.players);
    StallWatch stalls;
    std::string leftFor;
    const int frames = RoundToInt(settings.minutes * kFramesPerMinute);
    int frame = 0;
    for (; frame < frames && leftFor.empty(); ++frame) {
        bot.Step();
        game.RunFrames();
        if (settings.assist) KeepPlayersAlive();
        bot.Watch();
        const std::string& scene = Scenes::ActiveName();
        const Ref<SceneLoader> loader = SceneLoader::FindInstance();
        if (bot.Seen().defeated && scene != fight->scene && !(loader && loader->_isSceneLoading)) leftFor = scene;
        if (stalls.Step(game)) break;
    }
    for (int player = 0; player < settings.players; ++player) game.Pad(player).ReleaseAll();
    const BossWatch& watch = bot.Seen();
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
                        {"game_seconds", frame / kFramesPerSecond},
                        {"left_for", leftFor},
                        {"states_never_entered", neverEntered}});
}

} // namespace playtest
