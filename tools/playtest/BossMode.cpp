/*
 * Plays one boss fight from the main menu to the exit with bots on the pads, and reports how it
 * went. RunBoss sets up players and difficulty, enters the scene, then repeats one cycle: the bot
 * works the pads, the game runs, and the watchers look at the outcome. The loop ends when the
 * players have left after the defeat, when the time is used up or when the run stalls. The bot's
 * BossWatch gathers what the verdict and the report are made from.
 */
#include "playtest/BossMode.h"

#include <array>
#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/hits/IAttacking.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "playtest/BossBot.h"
#include "playtest/BossFights.h"
#include "playtest/StallWatch.h"

namespace playtest {
namespace {

using namespace TVX;

/// Keeps every standing player at full health, so that a bot lives through the fight while its blows count as
/// they would for anyone: the boss's phases and attacks all come round.
void KeepPlayersAlive() {
    const Ref<PlayerManager> manager = PlayerManager::FindInstance();
    if (!manager) return;
    for (const Ref<Player>& player : manager->Players()) {
        // A player at 0 is left alone, so one who has already fallen stays down and the fight can
        // still be lost, even with assist.
        if (player && player->Stamina() > 0 && player->Stamina() < player->StartingStamina)
            player->SetStamina(player->StartingStamina);
    }
}

/// Who, where, in which state and clip, for the trace.
std::string Describe(const CombatEntity& fighter) {
    const Vec3 at = fighter.Position();
    const Ref<Animator> animator = fighter.GetAnimator();
    // Without an animator the clip is simply left out of the line.
    const std::string clip =
        animator ? fmt::format(" playing {} at {:.2f}", animator->ClipName(), animator->NormalizedTime()) : "";
    return fmt::format("{} at {:.2f}, {:.2f}, {:.2f} in {}{}{}", fighter.GetObject().Name(), at.x, at.y, at.z,
                       fighter.Fsm ? fighter.Fsm->GetCurrentState() : "", clip,
                       fighter.mCannotGetHit ? " (unhittable)" : "");
}

/// For --trace: the fighters once a second, and every blow that a player takes, with who dealt it and how.
class FightTrace {
public:
    // Compares each player's stamina with that of the call before, so it has to run after the
    // game's frame. A fall from 100 to 85 is traced as 15 lost; a rise, as on a refill, is only
    // remembered.
    void Step(int frame) {
        const Ref<PlayerManager> manager = PlayerManager::FindInstance();
        for (size_t slot = 0; manager && slot < _stamina.size(); ++slot) {
            const Ref<Player> player = manager->Players().at(slot);
            const int stamina = player ? player->Stamina() : 0;
            if (player && stamina < _stamina[slot]) TraceBlow(frame, *player, _stamina[slot] - stamina);
            _stamina[slot] = stamina;
        }
        // Frame 0 passes too, so the trace opens with a line on where everybody starts.
        if (frame % kFramesPerSecond != 0) return;
        std::string said = fmt::format("frame {}", frame);
        if (const Ref<BossBaseEntity> boss = Scenes::Find<BossBaseEntity>())
            said +=
                fmt::format(", boss {} phase {} in {}", boss->Stamina(), boss->m_HealthPhase, boss->FightStateName());
        if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
            for (const Ref<CombatEntity>& player : registry->GetListOfPlayers(true))
                said += fmt::format("; {} with {}", Describe(*player), player->Stamina());
            for (const Ref<CombatEntity>& enemy : registry->GetListOfCombatEntity(TeamType::Enemy)) {
                if (enemy->IsActiveAndEnabled()) said += "; " + Describe(*enemy);
            }
        }
        fmt::print(stderr, "{}\n", said);
    }

private:
    // Names the dealer as closely as it can: a fighter with its move, else the object that owns
    // the attack, else "nobody", which also covers a player with no damage info.
    static void TraceBlow(int frame, const Player& player, int lost) {
        const SharedDamageInfo& blow = player.VictimReaction.GetAttackDamageInfo();
        const Ref<IAttacking> attacker = blow ? blow->Attacker : nullptr;
        std::string by = "nobody";
        if (const Ref<CombatEntity> fighter = attacker.As<CombatEntity>()) {
            const Ref<MoveDescription> move = fighter->CurrentMove();
            by = Describe(*fighter) + (move ? fmt::format(" with {}", move->MoveName()) : "");
        } else if (const Ref<SceneObject> owner = attacker ? attacker->GetOwnerObject() : nullptr) {
            by = owner->Name();
        }
        fmt::print(stderr, "frame {}: {} lost {} to {}\n", frame, Describe(player), lost, by);
    }

    // One entry for each player slot. An empty slot counts as 0, so a player who appears in it
    // later does not seem to have lost anything.
    std::array<int, 2> _stamina{};
};

} // namespace

void RunBoss(Playtest& game, const BossSettings& settings) {
    const Fight* fight = FindFight(settings.name);
    // Checked before the game is touched, so a mistyped name fails at once and not after the boot.
    if (!fight) return game.Fail(fmt::format("no boss fight called {}", settings.name));
    game.AwaitMainMenu();
    // A fight for one leaves the boot's settings as they are.
    if (settings.players == 2) ChoosePlayers(2);
    // Set before the scene is entered, so that the fight is already hard when its objects come up.
    if (settings.hard) GlobalSettings::instance()->SetGameDifficulty(GameDifficulties::Hard);
    game.EnterScene(fight->scene);

    BossBot bot(game, settings.players);
    StallWatch stalls;
    FightTrace trace;
    std::string leftFor;
    // The limit is in game frames, not in real time, so a slow machine gets just as much of the
    // fight.
    const int frames = RoundToInt(settings.minutes * kFramesPerMinute);
    int frame = 0;
    int afterDefeat = 0;
    for (; frame < frames && leftFor.empty(); ++frame) {
        // The order matters: the pads must be set before the frame that reads them, and the watch
        // must see the state which that frame left behind.
        bot.Step();
        game.RunFrames();
        if (settings.assist) KeepPlayersAlive();
        bot.Watch();
        if (settings.trace) trace.Step(frame);
        // The counter moves only once the boss is defeated and a folder is given, and a picture is
        // taken twice a second from then on. Were kFramesPerSecond 60, counts 1, 31 and 61 would
        // give outro-000, outro-001 and outro-002.
        if (!settings.shots.empty() && bot.Seen().defeated && ++afterDefeat % (kFramesPerSecond / 2) == 1) {
            const std::filesystem::path file = std::filesystem::path(settings.shots) /
                                               fmt::format("outro-{:03}.png", afterDefeat / (kFramesPerSecond / 2));
            Rendering::Capture().SavePng(std::filesystem::absolute(file));
        }
        const std::string& scene = Scenes::ActiveName();
        const Ref<SceneLoader> loader = SceneLoader::FindInstance();
        // A change of scene counts only after the defeat, and only once the loader is idle, so
        // that leftFor does not name a scene still being loaded. Having no loader counts as idle.
        if (bot.Seen().defeated && scene != fight->scene && !(loader && loader->_isSceneLoading)) leftFor = scene;
        if (stalls.Step(game)) break;
    }
    // Lets go of whatever the bots last held, or it would stay pressed for anything that runs on
    // this game afterwards.
    for (int player = 0; player < settings.players; ++player) game.Pad(player).ReleaseAll();
    const BossWatch& watch = bot.Seen();
    if (!watch.defeated) game.Fail(fmt::format("{} was not beaten in {} game minutes", fight->name, settings.minutes));
    // Asks for the defeat again, so that an unbeaten boss is not reported as a missed exit as
    // well.
    if (watch.defeated && leftFor.empty()) game.Fail("the players never left by the exit");

    Json neverEntered = Json::array();
    for (const std::string_view state : fight->states) {
        // The set is keyed by std::string and has no lookup by view, hence the copy. States left
        // over are reported but do not fail the run, as one fight need not show them all.
        if (!watch.entered.contains(std::string(state))) neverEntered.push_back(state);
    }
    // Merges into the report, so entries under other keys stay as they are.
    game.report.update({{"boss", fight->name},
                        {"players", settings.players},
                        {"assist", settings.assist},
                        {"hard", settings.hard},
                        {"defeated", watch.defeated},
                        {"phases", watch.phases},
                        {"restarts", watch.restarts},
                        {"game_seconds", static_cast<float>(frame) / kFramesPerSecond},
                        {"left_for", leftFor},
                        {"states_never_entered", neverEntered}});
}

} // namespace playtest
