#include <optional>

#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

/// The first district's fights, weighed from a fresh slot: what a new player meets.
class BalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.emplace(Settings{});
        game->RunUntil(
            "the main menu", [] { return Scenes::ActiveName() == "MainMenu" && Scenes::IsLoaded("GameplayUI"); }, 30);
        game->RunSeconds(0.1f);
        TVX::GlobalSettings::instance()->SetPlayerCharacter(0, TVX::PlayerCharacters::Ridoze);
    }

    void TearDown() override { EXPECT_EQ(game->Finish()["ok"], true); }

    void Enter(std::string_view scene) {
        game->EnterScene(scene);
        // The main menu leaves the game paused; character select would set it playing on the way in.
        TVX::GameState::CurrentState = TVX::GameStates::Playing;
    }

    static Ref<TVX::Player> Self() { return TVX::PlayerManager::Instance()->Players()[0]; }

    std::optional<Playtest> game;
};

TEST_F(BalanceTest, TheCanteensLunchRushBeatsAPlayerWhoStandsStill) {
    Enter("World_1_Canteen");
    // In the arena's start volume, and then not a button.
    Self()->SetPosition({1, 0, -2.5f});
    bool fell = false;
    for (int second = 0; second < 240 && !fell; ++second) {
        game->RunSeconds(1);
        fell = !Self() || Self()->IsDying();
    }
    EXPECT_TRUE(fell);
}

} // namespace
} // namespace playtest
