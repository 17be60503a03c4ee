/*
 * Plays the canteen's arena from the step into its start volume to the last beaten enemy, and
 * checks that lock, doors, kill count and story flag agree on the way. Stepping in starts the
 * lock, which asks for a number of kills that depends on how many play. Beating them all fires a
 * flag, and with that the arena is gone from the scene for this save slot. The parameterized test
 * puts a defeat in the middle, which must fire no flag and must bring back a fresh arena.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "game/BeatEnemies.h"
#include "game/GameTest.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_ScreenLockChains.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/player/ContinueTest.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

using enum ScreenLock::State;

/// Puts the players in the arena's start volume, which waits for all who live.
void StepIn() {
    for (const Ref<Player>& player : PlayerManager::Instance()->Players()) {
        // The list can hold empty references, so each is tested before use.
        if (player) player->SetPosition({1, 0, -2.5f});
    }
}

/// The canteen of the first district, with its arena of three waves.
class CanteenTest : public GameTest {
protected:
    // The slot is chosen before any scene is entered, because a win is kept in the slot and
    // decides whether the arena is there the next time.
    void SetUp() override {
        Boot();
        ChooseSlot(0);
    }
};

TEST_F(CanteenTest, TheLunchRushHoldsThePlayersUntilItsWavesAreBeatenAndStaysWonAfterAReload) {
    EnterScene("World_1_Canteen");
    const Ref<ScreenLock> arena = Get<ScreenLock>("LunchRush");
    std::vector<ScreenLock::State> states;
    // The listener has to be in place before the players step in, or it would miss the change to
    // Setup.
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
    // One sweep cannot finish the arena, since the waves come one after another. Each round gives
    // the next wave 1.5 seconds to come in, and the limit of 20 rounds, 30 seconds of play, ends
    // the loop if the arena never leaves Running.
    for (int round = 0; round < 20 && arena->GetState() == Running; ++round) {
        RunSeconds(1.5f);
        beaten += BeatEveryEnemy();
    }
    ASSERT_TRUE(RunUntil([&] { return arena->GetState() == Finished; }, 3));
    EXPECT_EQ(beaten, 9);
    // Setup is written out in full because the test base class has a member of that name, which
    // hides the enumerator inside a test body. Finished is expected twice, as the listener hears
    // it twice.
    EXPECT_EQ(states, (std::vector{ScreenLock::State::Setup, Running, Cleanup, Finished, Finished}));
    EXPECT_FALSE(ScreenLock::Instance());
    EXPECT_FALSE(arena->IsCameraLocked());
    EXPECT_EQ(EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>("flags/story/CanteenCleared")), 1);

    EnterScene("World_1_Canteen");
    EXPECT_FALSE(Scenes::FindObject("LunchRush")) << "won for good in this slot";
    // Standing in the same place again must start nothing: no lock takes hold and no enemy
    // appears.
    StepIn();
    RunSeconds(3);
    EXPECT_FALSE(ScreenLock::Instance());
    EXPECT_TRUE(CombatEnitityMainManager::GetInstance(false)->GetListOfCombatEntity(TeamType::Enemy).empty());
}

TEST_F(CanteenTest, ALateTableJoinsTheLunchRushForTwoPlayers) {
    // The mode is set before the scene is entered, so the arena is laid out and counted for two.
    GlobalSettings::instance()->SetSinglePlayer(false);
    EnterScene("World_1_Canteen");
    StepIn();
    ASSERT_TRUE(RunUntil([] { return ScreenLock::Instance() && ScreenLock::Instance()->GetState() == Running; }, 4));
    // The late table adds two to the nine that one player has to beat.
    EXPECT_EQ(ScreenLock::Instance()->RequiredKills(), 11);
}

/// The lunch rush lost in its second wave by one player, or by both of two, and continued.
class CanteenContinueTest : public ContinueTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
        if (GetParam() == 2) GlobalSettings::instance()->SetSinglePlayer(false);
    }

    /// Comes in from the corridor, as the players do, so that a restart brings them back through the same door.
    void ComeIn() {
        RoomSwitch::instance()->ChangeRoom({.ToScene = "World_1_Canteen", .ToDoor = "ToCorridor"}, -1, false);
        // On the second visit the canteen is already the active scene, so the name alone would end
        // the wait at once; the loading flag must be down as well.
        ASSERT_TRUE(RunUntil(
            [] { return Scenes::ActiveName() == "World_1_Canteen" && !SceneLoader::instance()->_isSceneLoading; }, 10));
        RunSeconds(1);
    }

    /// Steps into the start volume, and waits for the lock and the first wave.
    Ref<ScreenLock> StartTheRush() {
        const Ref<ScreenLock> arena = Get<ScreenLock>("LunchRush");
        StepIn();
        EXPECT_TRUE(RunUntil([&] { return arena->GetState() == Running; }, 4));
        return arena;
    }

    // The door is looked up at each call, so the answer still holds after a restart has replaced
    // the scene and its doors.
    static bool DoorOpen(std::string_view name) { return Get<Door>(name)->CanEnter(); }

    // A count rather than a yes or no, so that a flag fired twice would show.
    static int Cleared() {
        return EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>("flags/story/CanteenCleared"));
    }
};

TEST_P(CanteenContinueTest, TheLunchRushLostAndContinuedCanStillBeWonAndStaysWon) {
    // A failed ASSERT inside a helper only leaves that helper, so this wrapper is what ends the
    // test when the players never arrive.
    ASSERT_NO_FATAL_FAILURE(ComeIn());
    Ref<ScreenLock> arena = StartTheRush();
    ASSERT_TRUE(arena);
    const int required = arena->RequiredKills();
    EXPECT_EQ(required, GetParam() == 2 ? 11 : 9);
    EXPECT_FALSE(DoorOpen("ToFrontGate"));
    // The diners and the first wave fall; the next wave is in when the players do.
    RunSeconds(1.5f);
    ASSERT_GT(BeatEveryEnemy(), 0);
    // An entry in the registry's list is not enough: it has to be an EnemyEnitity and not dead.
    const auto standing = [] {
        return std::ranges::count_if(
            CombatEnitityMainManager::GetInstance(false)->GetListOfCombatEntity(TeamType::Enemy),
            [](const Ref<CombatEntity>& enemy) { return enemy.As<EnemyEnitity>() && !enemy->IsDead; });
    };
    ASSERT_TRUE(RunUntil([&] { return standing() > 0; }, 4)) << "the next wave";
    const auto players = [] {
        return std::ranges::count_if(PlayerManager::Instance()->Players(),
                                     [](const Ref<Player>& player) { return player && player->Stamina() > 0; });
    };
    ASSERT_EQ(players(), GetParam());
    VirtualPad pad(0);
    // The second player falls first, so that the first player's death is the one that loses the
    // battle.
    if (GetParam() == 2) PlayerDeathManager::instance()->Die(PlayerManager::Instance()->PlayerTwo());
    ASSERT_NO_FATAL_FAILURE(DieAndContinue(*PlayerManager::Instance()->PlayerOne(), pad));
    EXPECT_EQ(Cleared(), 0);

    // Back at the corridor door, with the lunch rush laid again from the start.
    const Ref<ScreenLock> lost = arena;
    // The canteen is the active scene before the restart too, with the lost arena in it, so name
    // and object alone could end the wait too early. A Ref does not keep its object alive and
    // turns false once that is destroyed, which tells the new arena from the old.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !lost && Scenes::ActiveName() == "World_1_Canteen" && !SceneLoader::instance()->_isSceneLoading &&
                   Scenes::FindObject("LunchRush");
        },
        15));
    RunSeconds(2.5f);
    EXPECT_FALSE(ScreenLock::Instance()) << "nothing holds the players before they step in again";
    EXPECT_EQ(UI_ScreenLockChains::Instance()->State(), UI_ScreenLockChains::ChainsStates::IdleHidden);
    // The state alone does not prove what is on the screen, so each chain's own alpha is checked
    // too.
    for (const std::string_view chain : {"ChainTop", "ChainBottom", "ChainLeft", "ChainRight"}) {
        EXPECT_EQ(Get<CanvasGroup>("GameplayCanvas/Chains/" + std::string(chain))->Alpha(), 0)
            << "the lost battle's " << chain << " is still drawn";
    }
    EXPECT_TRUE(DoorOpen("ToFrontGate"));
    EXPECT_EQ(players(), GetParam()) << "all of them back on their feet";
    arena = StartTheRush();
    ASSERT_TRUE(arena);
    EXPECT_EQ(ScreenLock::Instance(), arena);
    EXPECT_TRUE(arena->IsCameraLocked());
    EXPECT_FALSE(DoorOpen("ToFrontGate"));
    // Kills from the lost battle are not credited: the new arena asks for the full number again,
    // and the count below starts from 0 to match it.
    EXPECT_EQ(arena->RequiredKills(), required);

    int beaten = 0;
    for (int round = 0; round < 20 && arena->GetState() == Running; ++round) {
        RunSeconds(1.5f);
        beaten += BeatEveryEnemy();
    }
    ASSERT_TRUE(RunUntil([&] { return arena->GetState() == Finished; }, 3));
    EXPECT_EQ(beaten, required);
    EXPECT_FALSE(arena->IsCameraLocked());
    // The doors get up to three seconds to open, while the camera has to be free as soon as the
    // arena is finished.
    EXPECT_TRUE(RunUntil([] { return DoorOpen("ToFrontGate") && DoorOpen("ToCorridor"); }, 3));
    // One and not two, because only the second battle was won.
    EXPECT_EQ(Cleared(), 1);

    ASSERT_NO_FATAL_FAILURE(ComeIn());
    EXPECT_FALSE(Scenes::FindObject("LunchRush")) << "won for good in this slot";
    StepIn();
    RunSeconds(3);
    EXPECT_FALSE(ScreenLock::Instance());
    EXPECT_TRUE(DoorOpen("ToFrontGate"));
}

// The returned words become part of the test names, so they must differ from each other and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Players, CanteenContinueTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Alone" : "Together"; });

} // namespace
} // namespace TVX
