/*
 * Plays an arena's battle through in the small yard of SpawningTest: the lock closes, waves come
 * in as enemies fall, kills are counted, and the arena opens again. A test writes its objects as
 * YAML, enters the yard, lets game time pass and then reads the lock's state, its required kills
 * or where an enemy stands. Taking an enemy out and reporting its death to the lock are two
 * separate calls, so a test chooses which of them it makes. Where the order of events matters,
 * they are gathered in a list, by a state callback or by the component that the scene's wired
 * calls reach.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/types/Type.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/SpawningTest.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/player/Player.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {

/// Counts the wired calls that reach it, by name.
class CallCounter : public Component {
public:
    // Gives the method the name that the scenes' wiring uses, as in `Counter.Count(started)`,
    // where the word in brackets arrives as `call`.
    static void Describe(Type<CallCounter>& type) { type.Method("Count", &CallCounter::Count); }
    // Repeats are kept and so is the order of arrival, so one comparison of the list checks both
    // how often and in what sequence the calls came.
    void Count(std::string call) { calls.push_back(std::move(call)); }
    std::vector<std::string> calls;
};

// Lets a scene's text create the component by writing `CallCounter: {}`.
REGISTER_TYPE(CallCounter);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum ScreenLock::State;

/// An arena with a wave of two, released once no enemy is left, and one of two more, released when at most one is.
constexpr std::string_view kArena = R"(
        Arena:
          ScreenLock: {kInitialDelay: 0.5, m_SpawnPoint: Arena/Spawn, m_OneWayCollision: [Arena/Walls]}
          EnemyWaveSpawnController:
            m_EnemyWaveSpawners:
              - {m_fEnableAfterDelay: 0.5, m_RootWaveSpawner: Arena/First}
              - {m_iEnableIfLiveEnemiesAreLessThanEqualTo: 1, m_RootWaveSpawner: Arena/Second}
          children:
            Spawn: {position: [0, 0, -2.5]}
            Walls: {active: false, children: {Left: {OneWayCollision: {}}, Right: {OneWayCollision: {}}}}
            One way collision root:
              children:
                solid LeftCollision: {position: [-7, 0, -2], BoxCollider: {size: [1, 4, 6]}}
                solid RightCollision: {position: [7, 0, -2], BoxCollider: {size: [1, 4, 6]}}
            First:
              active: false
              children:
                A: {extends: spawning/foe/Foe, position: [3, 0, -2]}
                B: {extends: spawning/foe/Foe, position: [4, 0, -2]}
            Second:
              active: false
              children:
                C: {extends: spawning/foe/Foe, position: [-3, 0, -2]}
                D: {extends: spawning/foe/Foe, position: [-4, 0, -2]})";

// Scenes used with these helpers need a root called Arena that carries the lock.
class ScreenLockTest : public SpawningTest {
protected:
    // Looked up anew at each call, so it also finds the new arena after the scene has been loaded
    // again.
    ScreenLock& Arena() { return *Get<ScreenLock>("Arena"); }
    // Removes the enemy first, so that it no longer counts among the living when the lock hears of
    // the kill. A battle must be on, since the current lock is used without a check.
    void Beat(const Ref<EnemyEnitity>& enemy) {
        Defeat(enemy);
        ScreenLock::Instance()->ReportEnemyDeath(enemy);
    }
};

// Follows one battle from the refused start to the reload. The kills it needs are the straggler,
// two from First and two from Second: 1 + 2 + 2 = 5.
TEST_F(ScreenLockTest, TheLockClosesTheWavesComeAndTheWonArenaStaysOpenAfterAReload) {
    // The eight spaces match the indentation of kArena's own first line, which makes the straggler
    // a root beside the arena and not one of its children.
    EnterYard("", std::string(kArena) + "\n        Straggler: {extends: spawning/foe/Foe, position: [2, 0, -2]}");
    std::vector<ScreenLock::State> states;
    // Subscribed before the first attempt to start, so no change of state is missed.
    Arena().m_OnStateChanged.Add(&Arena(), [&](ScreenLock::State, ScreenLock::State now) { states.push_back(now); });
    EXPECT_FALSE(Arena().StartBattle(nullptr)) << "the initial delay";
    // Takes the clock past the arena's kInitialDelay of 0.5.
    RunSeconds(0.6f);
    ASSERT_TRUE(Arena().StartBattle(nullptr));
    // A battle that is already on refuses a second start.
    EXPECT_FALSE(Arena().StartBattle(nullptr));
    EXPECT_EQ(ScreenLock::Instance(), &Arena());
    EXPECT_TRUE(GameplayCamera::instance()->GetCameraTransform(true).GetComponent<VirtualCamera>());
    EXPECT_TRUE(Arena().IsCameraLocked());
    EXPECT_TRUE(Arena().GetObject().FindChild("Walls")->ActiveSelf());
    // The solid boxes stand at x = -7 and 7 and are 1 wide, so their inner faces lie at -6.5 and
    // 6.5: 6 is inside, and -6.6 is just past the left face.
    EXPECT_TRUE(Arena().IsInsideScreenlock({6, 0, -2}));
    EXPECT_FALSE(Arena().IsInsideScreenlock({-6.6f, 0, -2}));
    RunSeconds(0.3f);
    EXPECT_THAT(states, ElementsAre(ScreenLock::State::Setup, Running));
    EXPECT_EQ(Arena().RequiredKills(), 5) << "the straggler and both waves";

    // Twice the first wave's delay of 0.5, so the delay alone cannot be what still holds it back.
    RunSeconds(1);
    EXPECT_EQ(Enemies().size(), 1) << "the first wave waits for the straggler";
    Beat(Enemies()[0]);
    // With nobody left alive, the 0.5 s delay now runs out and both enemies of First come in.
    RunSeconds(0.6f);
    ASSERT_EQ(Enemies().size(), 2);
    EXPECT_FALSE(Enemies()[0]->GetObject().Parent()) << "released from the wave's root";
    // Leaves one of the two, which meets the second wave's limit of 1, so its two join the one
    // still standing.
    Beat(Enemies()[0]);
    RunFrames(2);
    EXPECT_EQ(Enemies().size(), 3) << "one left lets the second wave in";
    while (!Enemies().empty()) Beat(Enemies()[0]);
    RunSeconds(0.5f);
    // The list holds a line for each callback and not for each different state, which is why
    // Finished stands in it twice.
    EXPECT_THAT(states, ElementsAre(ScreenLock::State::Setup, Running, Cleanup, Finished, Finished));
    EXPECT_FALSE(ScreenLock::Instance());
    EXPECT_FALSE(Arena().IsCameraLocked());
    EXPECT_FALSE(Arena().GetObject().FindChild("Walls")->ActiveSelf());

    // The load brings back what the scene's text holds, the beaten straggler included, but not the
    // won arena or its waves.
    Scenes::Load("World_9_Yard");
    RunFrames(2);
    EXPECT_FALSE(Scenes::FindObject("Arena")) << "a won arena is gone for good in this slot";
    EXPECT_EQ(Enemies().size(), 1) << "the straggler, and no wave";
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

// The yard has one player in both passes, so the single-player setting decides whether the extra
// wave counts, not the number of fighters present.
TEST_F(ScreenLockTest, AMultiplayerWaveCountsOnlyForTwo) {
    // At ten spaces the second controller becomes another component of Arena, while Extra, at
    // eight, is a root of its own.
    const std::string arena = std::string(kArena) + R"(
          EnemyWaveSpawnController duo:
            m_bMultiplayerOnly: true
            m_EnemyWaveSpawners: [{m_iEnableIfLiveEnemiesAreLessThanEqualTo: 9, m_RootWaveSpawner: Extra}])" +
                              R"(
        Extra: {active: false, children: {E: {extends: spawning/foe/Foe}, F: {extends: spawning/foe/Foe}}})";
    EnterYard("", arena);
    // First and Second make 2 + 2 = 4 kills; the multiplayer wave adds E and F for 6. There is no
    // straggler here.
    for (const auto& [single, required] : {std::pair{false, 6}, {true, 4}}) {
        // Set before the load, so that each pass counts in a new arena under its own setting.
        GlobalSettings::instance()->SetSinglePlayer(single);
        Scenes::Load("World_9_Yard");
        RunSeconds(0.6f);
        Arena().StartBattleViaEvent();
        RunSeconds(0.3f);
        EXPECT_EQ(Arena().RequiredKills(), required) << single;
    }
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

// Neither volume is given a position and the player never moves: he is in reach of both from the
// start, while the arenas still refuse.
TEST_F(ScreenLockTest, AStartVolumeTriesUntilTheArenaAcceptsUnlessItMayFireOnlyOnce) {
    EnterYard("", R"(
        Eager:
          ScreenLock: {kInitialDelay: 1}
          children:
            Volume:
              BoxCollider: {isTrigger: true, size: [4, 4, 4]}
              ScreenLockDefaultStarter: {m_RequiredPlayers: One}
        Once:
          ScreenLock: {kInitialDelay: 1}
          children:
            Volume:
              BoxCollider: {isTrigger: true, size: [4, 4, 4]}
              ScreenLockDefaultStarter: {m_RequiredPlayers: One, m_TriggerOnlyOnce: true})");
    RunSeconds(0.9f);
    EXPECT_EQ(Get<ScreenLock>("Eager")->GetState(), Waiting);
    // 1.1 s in all, just past the delay of 1, and the volume's repeated attempts get through
    // without the player leaving and coming back.
    RunSeconds(0.2f);
    EXPECT_EQ(Get<ScreenLock>("Eager")->GetState(), ScreenLock::State::Setup);
    // No enemies and no waves are in this yard, so the battle runs to its end by itself.
    RunSeconds(3);
    EXPECT_EQ(Get<ScreenLock>("Eager")->GetState(), Finished);
    EXPECT_EQ(Get<ScreenLock>("Once")->GetState(), Waiting) << "its one attempt came before the delay";
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(ScreenLockTest, TheListenerReportsTheKillCountOnceAndTheWinOnce) {
    EnterYard("", R"(
        Counter: {CallCounter: {}}
        Arena:
          ScreenLock: {kInitialDelay: 0, m_fPostCameraLockWait: 0}
          ScreenLock_Listener:
            _screenLock: .
            _killCount: 3
            OnScreenLockStarted: [Counter.Count(started)]
            OnKillCountNotReached: [Counter.Count(not yet)]
            OnKillCountReached: [Counter.Count(reached)]
            OnScreenlockCompleted: [Counter.Count(completed)]
        Foe: {extends: spawning/foe/Foe, position: [2, 0, -2]})");
    RunFrames();
    ASSERT_TRUE(Arena().StartBattle(nullptr));
    RunFrames();
    // With a kill count of 3, the first two reports give "not yet", the third gives "reached" and
    // the fourth gives nothing. A report that names no enemy counts as well.
    for (int i = 0; i < 4; ++i) Arena().ReportEnemyDeath(nullptr);
    // Taken out without a report of its own; the count has been passed already.
    Defeat(Enemies()[0]);
    RunSeconds(0.5f);
    EXPECT_THAT(Get<CallCounter>("Counter")->calls,
                ElementsAre("started", "not yet", "not yet", "reached", "completed"));
}

TEST_F(ScreenLockTest, AnArenaForcedToStartRunsOneBattleAtOnceWithNoTrigger) {
    EnterYard("", R"(
        Counter: {CallCounter: {}}
        Arena:
          ScreenLock: {m_bForceStartImmediately: true}
          ScreenLock_Listener:
            _screenLock: .
            OnScreenLockStarted: [Counter.Count(started)]
            OnScreenlockCompleted: [Counter.Count(completed)]
        Foe: {extends: spawning/foe/Foe, position: [2, 0, -2]})");
    RunFrames(2);
    EXPECT_EQ(ScreenLock::Instance(), &Arena()) << "no initial delay and no volume";
    RunSeconds(0.5f);
    EXPECT_EQ(Arena().GetState(), Running);
    Defeat(Enemies()[0]);
    // The kill is reported separately here, again without naming the enemy.
    ScreenLock::Instance()->ReportEnemyDeath(nullptr);
    RunSeconds(0.5f);
    EXPECT_EQ(Arena().GetState(), Finished);
    // Time for a second battle to begin if the forced start were to repeat; the list below shows
    // one start and one end.
    RunSeconds(0.5f);
    EXPECT_THAT(Get<CallCounter>("Counter")->calls, ElementsAre("started", "completed"));
}

// The time away adds up over separate absences. 5.1 s and 4.8 s make at most 9.9, still under ten,
// and 2.4 s more goes past it. Were the timer cleared by the 3 s on screen, only 7.2 s would have
// gathered by the end and the foe would still be at 20.
TEST_F(ScreenLockTest, AStrayingEnemyIsPutBackAfterTenSecondsOffScreenInAll) {
    EnterYard("", R"(
        Arena: {ScreenLock: {kInitialDelay: 0, m_SpawnPoint: Spawn}}
        Spawn: {position: [1, 0, -2]}
        Foe: {extends: spawning/foe/Foe, position: [20, 0, -2]})");
    RunFrames();
    ASSERT_TRUE(Arena().StartBattle(nullptr));
    const Ref<EnemyEnitity> foe = Enemies()[0];
    // It stays where it is put.
    foe->AIBrain_SetEnable(false);
    RunSeconds(5.1f);
    foe->SetPosition({2, 0, -2});
    RunSeconds(3);
    foe->SetPosition({20, 0, -2});
    RunSeconds(4.8f);
    EXPECT_EQ(foe->Position().x, 20) << "eight seconds so far";
    RunSeconds(2.4f);
    // The x of Spawn, the lock's m_SpawnPoint.
    EXPECT_EQ(foe->Position().x, 1);
    // Putting him back also clears the timer, so a new absence starts from nothing.
    EXPECT_EQ(foe->_Screenlock_OutsideTimer, 0);
}

TEST_F(ScreenLockTest, TheOutOfBoundsKillerSparesEnemiesOnScreenAndThoseAlreadyBeaten) {
    EnterYard("", R"(
        Arena: {ScreenLock: {}}
        Near: {extends: spawning/foe/Foe, position: [1, 0, -2]}
        Far: {extends: spawning/foe/Foe, position: [30, 0, -2]}
        Beaten: {extends: spawning/foe/Foe, position: [-30, 0, -2]})");
    RunFrames();
    // Runs his death but leaves him in the scene, far off screen, where the killer could still
    // find him.
    Get<EnemyEnitity>("Beaten")->DeathEvent(std::make_shared<DamageInfo>(player, 1, 0.0f));
    // Set after the death event, so that all three start from 50 and a value the killer writes
    // stands out.
    for (const char* name : {"Near", "Far", "Beaten"}) Get<EnemyEnitity>(name)->SetStamina(50);
    // Called directly: no battle has been started, and the killer does its work without one.
    Arena().StartCorutine_KillOutOfboundEnemies();
    // Nothing yet at 2.4 s, and the kill is done by 2.6 s, so the wait before it lies between the
    // two.
    RunSeconds(2.4f);
    EXPECT_EQ(Get<EnemyEnitity>("Far")->Stamina(), 50);
    RunSeconds(0.2f);
    EXPECT_EQ(Get<EnemyEnitity>("Far")->Stamina(), -999);
    EXPECT_EQ(Get<EnemyEnitity>("Near")->Stamina(), 50);
    EXPECT_EQ(Get<EnemyEnitity>("Beaten")->Stamina(), 50) << "its death has run already";
}

} // namespace
} // namespace TVX
