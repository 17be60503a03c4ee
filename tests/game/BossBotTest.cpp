#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/bosses/zudove/ZudoveStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/core/splines/SplineComponents.h"
#include "game/core/variables/GameState.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "playtest/BossBot.h"

namespace playtest {
namespace {

using Twin = TVX::DeravaDizUdavBossEntity::Twin;

constexpr int kHighPriority = 99999;

/// The twins' tank room once the fight is on, with both twins' brains off, so that only the test moves them.
class BossDodgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.emplace(Settings{});
        game->AwaitMainMenu();
        game->EnterScene("World_2_BossTwins");
        TVX::GameState::CurrentState = TVX::GameStates::Playing;
        const Ref<TVX::UI_PortraitDialogSystem> talk = TVX::UI_DialogSystem::instance()->PortraitDialogSystem();
        game->RunUntil(
            "the opening talk", [&] { return talk->IsPlaying; }, 2);
        talk->FullSkip();
        game->RunUntil(
            "the fight", [&] { return !talk->IsPlaying && Time::Scale() == 1; }, 10);
        TVX::CombatEnitityMainManager::GetInstance(false)->TurnEnableAllAIOnEnemies(false, true);
        twins = Scenes::Find<TVX::DeravaDizUdavBossEntity>();
        zudove = twins->Body(Twin::Zudove);
        duza = twins->Body(Twin::Duza);
        self = TVX::PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(zudove && duza && self);
    }

    void TearDown() override { EXPECT_EQ(game->Finish()["ok"], true); }

    static void Put(TVX::CombatEntity& fighter, Vec3 at) { fighter.GetObject().SetPosition(at); }

    std::optional<Playtest> game;
    Ref<TVX::DeravaDizUdavBossEntity> twins;
    Ref<TVX::SubBossBaseEntity> zudove;
    Ref<TVX::SubBossBaseEntity> duza;
    Ref<TVX::Player> self;
    BossDodge dodge;
};

TEST_F(BossDodgeTest, ItMakesForTheMiddleOfTheRollingBallsRound) {
    EXPECT_FALSE(dodge.Step(*self, zudove));
    duza->ChangeState<TVX::Duza_RageWheel_BallRolling>(kHighPriority);
    game->RunFrames();
    // On the ball's path along the front, left of the middle.
    Put(*self, {-3, 0, -3.9f});
    const std::optional<Dodge> there = dodge.Step(*self, zudove);
    ASSERT_TRUE(there);
    EXPECT_EQ(there->stick, Vec2(1, 1));
    EXPECT_FALSE(there->guard);
    // In the middle it stands.
    Put(*self, twins->RageWheelSpline()->GetBoundingBox().Center());
    EXPECT_EQ(dodge.Step(*self, zudove)->stick, Vec2(0, 0));
}

TEST_F(BossDodgeTest, ItWaitsOutTheTornadosWindUpAndLeavesItsLaneOnceTheTornadoIsUp) {
    zudove->ChangeState<TVX::Zudove_DoubleTornado_Attacking>(kHighPriority);
    game->RunFrames();
    Put(*self, {2, 0, -3.5f});
    const Vec3 ground = zudove->Position();
    EXPECT_EQ(dodge.Step(*self, zudove)->stick, Vec2(0, 0));
    // Taken off: the hop comes down where it stood, so it steps towards the roomier middle of the floor.
    Put(*zudove, ground + Vec3(0, 1, 0));
    EXPECT_EQ(dodge.Step(*self, zudove)->stick, Vec2(0, 1));
    // Out of that lane it stops, though the tornado is still up.
    Put(*self, {2, 0, -2.55f});
    EXPECT_EQ(dodge.Step(*self, zudove)->stick, Vec2(0, 0));
    // The next hop leaves from the lane it stands in now, and it steps the other way.
    Put(*zudove, ground);
    EXPECT_EQ(dodge.Step(*self, zudove)->stick, Vec2(0, 0));
    Put(*zudove, ground + Vec3(0, 1, 0));
    EXPECT_EQ(dodge.Step(*self, zudove)->stick, Vec2(0, -1));
}

TEST_F(BossDodgeTest, ItTurnsAndGuardsAgainstTheTwinThatItIsNotAfter) {
    Put(*self, {0, 0, -3});
    Put(*duza, {1, 0, -3});
    duza->Facing.FaceLeft();
    EXPECT_FALSE(dodge.Step(*self, zudove));
    duza->Input()->DoInput(TVX::EnemyInput::typeOfInput::Quick, 0);
    game->RunUntil(
        "Duza's swing", [&] { return TVX::BodyStates::IsEnemyAttack(*duza->Fsm); }, 1);
    Put(*self, {0, 0, -3});
    self->Facing.FaceLeft();
    const std::optional<Dodge> turning = dodge.Step(*self, zudove);
    ASSERT_TRUE(turning);
    EXPECT_EQ(turning->stick, Vec2(1, 0));
    EXPECT_FALSE(turning->guard);
    self->Facing.FaceRight();
    EXPECT_TRUE(dodge.Step(*self, zudove)->guard);
    // What it is after is the fighting bot's to guard against.
    EXPECT_FALSE(BossDodge().Step(*self, duza));
}

TEST_F(BossDodgeTest, ItStepsOutOfTheLaneAfterGuardingForASecondAndAHalf) {
    Put(*self, {-3, 0, -3.5f});
    game->Pad(0).Hold("Block");
    int guardedFrames = 0;
    std::optional<Dodge> step;
    for (; !step && guardedFrames < 120; ++guardedFrames) {
        game->RunFrames();
        step = dodge.Step(*self, nullptr);
    }
    ASSERT_TRUE(step);
    EXPECT_GE(guardedFrames, 90);
    EXPECT_EQ(step->stick, Vec2(0, 1));
    EXPECT_FALSE(step->guard);
}

} // namespace
} // namespace playtest
