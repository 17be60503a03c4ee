#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/BeatEnemies.h"
#include "game/GameTest.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

using enum ScreenLock::State;

/// The canteen of the first district, with its arena of three waves.
class CanteenTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
    }

    /// Puts the players in the arena's start volume, which waits for all who live.
    static void StepIn() {
        for (const Ref<Player>& player : PlayerManager::Instance()->Players()) {
            if (player) player->SetPosition({1, 0, -2.5f});
        }
    }
};

TEST_F(CanteenTest, TheLunchRushHoldsThePlayersUntilItsWavesAreBeatenAndStaysWonAfterAReload) {
    EnterScene("World_1_Canteen");
    const Ref<ScreenLock> arena = Get<ScreenLock>("LunchRush");
    std::vector<ScreenLock::State> states;
    arena->m_OnStateChanged.Add(arena.Get(), [&](ScreenLock::State, ScreenLock::State now) { states.push_back(now); });
    StepIn();
    ASSERT_TRUE(RunUntil([] { return ScreenLock::Instance() != nullptr; }, 3)) << "the start volume starts it";
    EXPECT_TRUE(arena->IsCameraLocked());
    ASSERT_TRUE(RunUntil([&] { return arena->GetState() == Running; }, 2));
    EXPECT_EQ(arena->RequiredKills(), 9) << "one player: the two diners and three waves of 2, 3 and 2";
    const Ref<EnemyEnitity> diner = Get<EnemyEnitity>("LunchRush/Diners/Muncher");
    EXPECT_TRUE(diner->Fsm->IsCurrentState<EnemyPassiveIdle_Loop>());
    RunSeconds(1.2f);
    EXPECT_FALSE(diner->Fsm->IsCurrentState<EnemyPassiveIdle_Loop>()) << "a second into the battle it gets up";

    int beaten = 0;
    for (int round = 0; round < 20 && arena->GetState() == Running; ++round) {
        RunSeconds(1.5f);
        beaten += BeatEveryEnemy();
    }
    ASSERT_TRUE(RunUntil([&] { return arena->GetState() == Finished; }, 3));
    EXPECT_EQ(beaten, 9);
    EXPECT_EQ(states, (std::vector{ScreenLock::State::Setup, Running, Cleanup, Finished, Finished}));
    EXPECT_FALSE(ScreenLock::Instance());
    EXPECT_FALSE(arena->IsCameraLocked());
    EXPECT_EQ(EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>("flags/story/CanteenCleared")), 1);

    EnterScene("World_1_Canteen");
    EXPECT_FALSE(Scenes::FindObject("LunchRush")) << "won for good in this slot";
    StepIn();
    RunSeconds(3);
    EXPECT_FALSE(ScreenLock::Instance());
    EXPECT_TRUE(CombatEnitityMainManager::GetInstance(false)->GetListOfCombatEntity(TeamType::Enemy).empty());
}

TEST_F(CanteenTest, ALateTableJoinsTheLunchRushForTwoPlayers) {
    GlobalSettings::instance()->SetSinglePlayer(false);
    EnterScene("World_1_Canteen");
    StepIn();
    ASSERT_TRUE(RunUntil([] { return ScreenLock::Instance() && ScreenLock::Instance()->GetState() == Running; }, 4));
    EXPECT_EQ(ScreenLock::Instance()->RequiredKills(), 11);
}

} // namespace
} // namespace TVX
