#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/InPlay.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "playtest/FightingBot.h"

namespace playtest {
namespace {

struct Run {
    uint64_t seed;
    int players;
};

/// An arena of the first district, played by the bots alone: the lock closes, the waves come and are beaten, the lock
/// opens.
class ArenaBotTest : public ::testing::TestWithParam<Run> {
protected:
    void SetUp() override {
        game.emplace(Settings{.seed = GetParam().seed});
        BootToTheMainMenu(*game, TVX::PlayerCharacters::Ridoze);
        TVX::GlobalSettings::instance()->SetPlayerCharacter(1, TVX::PlayerCharacters::Zodir);
        if (GetParam().players == 2) {
            TVX::GlobalSettings::instance()->SetSinglePlayer(false);
            Assets::Load<TVX::BoolVariable>("boot/variables/MultiplayerActive")->SetValue(true);
        }
    }

    void TearDown() override { EXPECT_EQ(game->Finish()["ok"], true); }

    static bool Cleared(std::string_view flag) {
        return TVX::EventManager::instance()->GetEventCalled(Assets::Load<TVX::TVX_Event>(flag));
    }

    /// The bots play `scene` until its arena's flag fires, and nobody may fall. The players may be put where its fight
    /// starts, since the bots only fight.
    void Win(std::string_view scene, std::string_view flag, std::optional<Vec3> start = {}) {
        EnterInPlay(*game, scene);
        if (start) {
            for (const Ref<TVX::Player>& player : TVX::PlayerManager::Instance()->Players()) {
                if (player) player->SetPosition(*start);
            }
        }
        std::vector<FightingBot> bots;
        for (int player = 0; player < GetParam().players; ++player) bots.emplace_back(*game, player);
        constexpr int kMostFrames = 60 * 60 * 4;
        for (int frame = 0; frame < kMostFrames && !Cleared(flag); ++frame) {
            for (FightingBot& bot : bots) bot.Step();
            game->RunFrames();
        }
        EXPECT_TRUE(Cleared(flag));
        for (FightingBot& bot : bots) EXPECT_TRUE(bot.Self()) << "a player fell";
    }

    std::optional<Playtest> game;
};

TEST_P(ArenaBotTest, TheBotsWinTheCanteen) {
    Win("World_1_Canteen", "flags/story/CanteenCleared");
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArenaBotTest,
                         ::testing::Values(Run{1, 1}, Run{2, 1}, Run{3, 1}, Run{4, 1}, Run{5, 1}, Run{1, 2}, Run{2, 2},
                                           Run{3, 2}, Run{4, 2}, Run{5, 2}),
                         [](const auto& info) {
                             return fmt::format("Seed{}With{}", info.param.seed, info.param.players);
                         });

/// The front gate's arena, whose first to fight are the hall monitors who stand by the doors until the principal
/// speaks. Two bots win it on every seed; one alone, like a player alone, sometimes needs another go.
using FrontGateBotTest = ArenaBotTest;

TEST_P(FrontGateBotTest, TheBotsWinTheFrontGate) {
    Win("World_1_FrontGate", "flags/story/FrontGateCleared", Vec3{4, 0, -2.5f});
}

INSTANTIATE_TEST_SUITE_P(Seeds, FrontGateBotTest,
                         ::testing::Values(Run{1, 2}, Run{2, 2}, Run{3, 2}, Run{4, 2}, Run{5, 2}),
                         [](const auto& info) { return fmt::format("Seed{}With2", info.param.seed); });

/// The vault's night watch, whom the alarm calls: beating them switches the laser grid off, which earns its award.
using VaultBotTest = ArenaBotTest;

TEST_P(VaultBotTest, TheBotsSwitchTheVaultGridOff) {
    Win("World_6_LaserVault", "flags/errands/VaultGridOff", Vec3{-3, 0, -2.5f});
    using TVX::AchievementTracker;
    EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(
                  AchievementTracker::AchievementList::SceneAward24),
              1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, VaultBotTest, ::testing::Values(Run{1, 1}, Run{1, 2}), [](const auto& info) {
    return fmt::format("Seed{}With{}", info.param.seed, info.param.players);
});

} // namespace
} // namespace playtest
