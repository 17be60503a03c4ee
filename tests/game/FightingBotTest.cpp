#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"
#include "game/core/input/PlayerInput.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AIStates.h"
#include "game/player/Player.h"
#include "playtest/FightingBot.h"

namespace playtest {
namespace {

using TVX::EnemyEnitity;

/// Player 0's pad on a fighter that stands where it is put: the player's own body is not in the game yet, so what
/// this sees is the bot's decisions as they reach the player's pad.
constexpr std::string_view kStandIn = R"(
layer: EntityCollision
RigidBody: {}
Fsm: {}
Team: {TeamType: Player}
PlayerInput: {_playerId: 0}
Player: {}
)";

class FightingBotTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileAtomically(content.Path() / "bot/StandIn.yaml", kStandIn);
        game.emplace(Settings{.content = {content.Path()}});
        game->RunUntil(
            "the main menu", [] { return Scenes::ActiveName() == "MainMenu" && Scenes::IsLoaded("GameplayUI"); }, 30);
        game->RunSeconds(0.1f);
        game->EnterScene("World_1_Practice");
        // The practice room's thug, who stands at (-3, -2.5).
        thug = Scenes::FindObject("MaleThug")->GetComponent<EnemyEnitity>();
        for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>()) enemy->AIBrain_SetEnable(false);
        self = Instantiate(Assets::Load<Template>("bot/StandIn"))->GetComponent<TVX::PlayerInput>();
        game->RunFrames(2);
    }

    void TearDown() override { EXPECT_EQ(game->Finish()["ok"], true); }

    /// Runs the bot for that many frames, and counts those in which the pad showed the flag.
    int Frames(bool TVX::CombatInput::*flag, int frames) {
        int seen = 0;
        for (int frame = 0; frame < frames; ++frame) {
            bot->Step();
            game->RunFrames();
            if ((*self).*flag) ++seen;
        }
        return seen;
    }

    void PlaceSelf(Vec3 position) {
        self->GetObject().SetPosition(position);
        game->RunFrames();
    }

    TemporaryFolder content;
    std::optional<Playtest> game;
    Ref<EnemyEnitity> thug;
    Ref<TVX::PlayerInput> self;
    std::optional<FightingBot> bot;
};

TEST_F(FightingBotTest, ItHeadsForTheNearestEnemyAndStrikesOnceInLane) {
    bot.emplace(*game, 0);
    PlaceSelf({-8, 0, -3.5f});
    ASSERT_EQ(bot->Foe(), thug);
    bot->Step();
    game->RunFrames();
    EXPECT_EQ(self->HorizontalDir, 1);
    EXPECT_EQ(self->VerticalDir, 1);

    // In front of the thug and in its lane, facing it, the bot swings, and again at a steady beat.
    PlaceSelf(thug->Position() - Vec3(1.1f, 0, 0));
    EXPECT_GE(Frames(&TVX::CombatInput::Quick, 60), 5);
}

TEST_F(FightingBotTest, ItBlocksASwingThatComesAtIt) {
    bot.emplace(*game, 0);
    PlaceSelf(thug->Position() - Vec3(1.2f, 0, 0));
    thug->Facing.FaceLeft();
    EXPECT_EQ(Frames(&TVX::CombatInput::Block, 20), 0);
    thug->AIBrain_SetEnable(true);
    thug->AI_ChangeState_NonStandard<TVX::AI_DoAttack_Heavy>();
    EXPECT_GE(Frames(&TVX::CombatInput::Block, 40), 5);
}

} // namespace
} // namespace playtest
