#include <algorithm>
#include <functional>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/SpawningTest.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/spawning/EnemyDataActStats.h"
#include "game/enemies/spawning/EnemySpawnController.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerRecruit.h"

namespace TVX {
namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Spawns come 0.5 s apart, after the routine's first second.
constexpr std::string_view kSpawner = R"(
        Spawner: {EnemySpawnController: {HowLongForEachSpawn: 0.5}})";

std::string Act(std::string_view kinds) {
    return fmt::format("{{EnemySpawns: [{}]}}", kinds);
}

class EnemySpawnControllerTest : public SpawningTest {
protected:
    EnemySpawnController& Spawner() { return *Get<EnemySpawnController>("Spawner"); }
    /// Plays the room until `spawns` more enemies have come in, and gives their kinds. Whoever stands for one and a
    /// half spawn intervals with no one new coming in is beaten, so that a held cap, or a wave that is used up, lets
    /// the next ones come. No more than `cap` may ever be present, and no two come closer than `interval` apart.
    std::vector<EnemyClassType> Watch(int spawns, int cap, float interval) {
        std::vector<EnemyClassType> kinds;
        std::vector<Ref<EnemyEnitity>> seen = Enemies();
        float lastSpawn = -INFINITY;
        // A copy, since the active name changes with the scene.
        std::string room = Scenes::ActiveName();
        const bool came = RunUntil(
            [&] {
                // The players are left standing mid-street, clear of the doors that a knock-back could send them
                // through: what is watched is who comes, not how the fight goes.
                const auto& players = PlayerManager::Instance()->Players();
                for (size_t slot = 0; slot < players.size(); ++slot) {
                    if (!players[slot]) continue;
                    players[slot]->SetStamina(players[slot]->StartingStamina);
                    players[slot]->GetObject().SetPosition({static_cast<float>(slot) - 2, 0, -2.5f});
                }
                const std::vector<Ref<EnemyEnitity>> present = Enemies();
                EXPECT_LE(present.size(), cap) << "at " << Time::Now();
                for (const Ref<EnemyEnitity>& enemy : present) {
                    if (std::ranges::find(seen, enemy) != seen.end()) continue;
                    seen.push_back(enemy);
                    if (!kinds.empty())
                        EXPECT_GE(Time::Now() - lastSpawn, interval - 0.5f / kFramesPerSecond) << "at " << Time::Now();
                    kinds.push_back(enemy->ClassType);
                    lastSpawn = Time::Now();
                }
                if (Time::Now() - lastSpawn > 1.5f * interval) {
                    for (const Ref<EnemyEnitity>& enemy : present) {
                        enemy->SetStamina(0);
                        Defeat(enemy);
                    }
                }
                return Count(kinds) >= spawns || Scenes::ActiveName() != room;
            },
            static_cast<float>(spawns) * 3 * interval + 60);
        EXPECT_TRUE(came && Scenes::ActiveName() == room) << kinds.size() << " of " << spawns << " came";
        return kinds;
    }
    static Ref<TVX_Event> Flag(std::string_view name) {
        return Assets::Load<TVX_Event>(fmt::format("flags/story/{}", name));
    }
};

TEST_F(EnemySpawnControllerTest, AWaveIsBroughtInOneByOneThenTheNextComesLateAndGivesNoExperience) {
    EnterYard(fmt::format("[{}]", Act("{EnemyName: Schoolboy, SpawnAmount: 3}")), kSpawner);
    RunSeconds(1.4f);
    EXPECT_THAT(Enemies(), IsEmpty());
    RunSeconds(0.2f);
    ASSERT_EQ(Enemies().size(), 1);
    // Spawned at a run-in point 8.5 from the camera, it has run in for a fifth of a second at most.
    EXPECT_GT(std::abs(Enemies()[0]->Position().x), 7.5f) << "from a run-in point";
    RunSeconds(5);
    const std::vector<Ref<EnemyEnitity>> first = Enemies();
    ASSERT_EQ(first.size(), 3) << "the wave holds three";
    EXPECT_FALSE(first[0]->_NoExpLowCash);
    EXPECT_EQ(first[0]->_DifficultyType, enumDifficultyType::Normal);

    // Each enemy reports its defeat; only the last one, with none standing, starts the pause.
    Defeat(first[0]);
    Spawner().RestartSpawnCounter();
    Defeat(first[1]);
    Defeat(first[2]);
    Spawner().RestartSpawnCounter();
    RunSeconds(20.5f);
    EXPECT_THAT(Enemies(), IsEmpty());
    RunSeconds(2.5f);
    const std::vector<Ref<EnemyEnitity>> second = Enemies();
    ASSERT_EQ(second.size(), 3);
    EXPECT_TRUE(second[2]->_NoExpLowCash);
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(EnemySpawnControllerTest, TheActPastTheLastEntryTakesTheLastAndAnUndebutedKindStaysOut) {
    EnterYard(fmt::format("[{}, {}]", Act("{EnemyName: Thug, SpawnAmount: 1}"),
                          Act("{EnemyName: Schoolboy, SpawnAmount: 1}, {EnemyName: Nuvela, SpawnAmount: 1}")));
    Write("spawning/gated.yaml", R"(
        type: EnemyDataActStats
        EnemyName: Nuvela
        _SummonOnlyIfEventTriggered: true
        _Event_SummonOnlyIfThisTriggered: flags/story/NewGamePlus
        _actStats: [{Act: 1}])");
    Assets::Load<EnemyDataRoomSpawns>("spawning/rooms/Yard")->ActSpawns()[1].EnemySpawns[1].EnemyData =
        Assets::Load<EnemyDataActStats>("spawning/gated");
    for (const char* act : {"Act1Complete", "Act2Complete", "Act3Complete"})
        EventManager::instance()->CallEvent(Flag(act));
    Spawn(R"({name: Spawner, EnemySpawnController: {HowLongForEachSpawn: 0.5}})");
    RunSeconds(4);
    ASSERT_EQ(Enemies().size(), 1) << "only the school boy of the last entry";
    EXPECT_EQ(Enemies()[0]->ClassName, "SchoolBoy");
    EXPECT_THAT(TakeOtherErrors(), ElementsAre("You Overshot an act. AttemptedAct: 3 ... NewAct: 1"));
}

TEST_F(EnemySpawnControllerTest, OneToughOfAKindAtATimeAndOneNightmareEver) {
    EnterYard(fmt::format("[{}]", Act("{EnemyName: Schoolboy, SpawnAmount: 4, ToughChance: 1, NightmareChance: 1}")),
              kSpawner);
    RunSeconds(3.4f);
    std::vector<enumDifficultyType> tiers;
    for (const Ref<EnemyEnitity>& enemy : Enemies()) tiers.push_back(enemy->_DifficultyType);
    using enum enumDifficultyType;
    EXPECT_THAT(tiers, ElementsAre(Tough, Nightmare, Normal, Normal));
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(EnemySpawnControllerTest, EnemiesPlacedInTheRoomAreItsFirstWaveAndHoldSpawningBack) {
    EnterYard(fmt::format("[{}]", Act("{EnemyName: Schoolboy, SpawnAmount: 2}")), std::string(kSpawner) + R"(
        First: {extends: spawning/foe/Foe, position: [2, 0, -2]}
        Second: {extends: spawning/foe/Foe, position: [3, 0, -2]})");
    RunSeconds(3);
    ASSERT_EQ(Enemies().size(), 2) << "the placed ones fill the wave";
    Defeat(Enemies()[0]);
    RunSeconds(3);
    EXPECT_EQ(Enemies().size(), 1) << "one placed enemy still holds spawns back";
    Defeat(Enemies()[0]);
    Spawner().RestartSpawnCounter();
    RunSeconds(23);
    EXPECT_EQ(Enemies().size(), 2) << "the next wave, in full";
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(EnemySpawnControllerTest, AnArenaPausesTheSpawnerWhileItsBattleRunsAndItsOtherStatesRecount) {
    EnterYard(fmt::format("[{}]", Act("{EnemyName: Schoolboy, SpawnAmount: 4}")), std::string(kSpawner) + R"(
        Arena: {ScreenLock: {kInitialDelay: 0, m_fPostCameraLockWait: 0}})");
    RunSeconds(2.2f);
    ASSERT_EQ(Enemies().size(), 2);
    EXPECT_TRUE(Get<ScreenLock>("Arena")->StartBattle(nullptr));
    RunSeconds(3);
    EXPECT_EQ(Enemies().size(), 2) << "no spawn during the battle";
    EXPECT_EQ(Spawner().GetSpawnCount(), 0);
    Defeat(Enemies()[0]);
    Defeat(Enemies()[0]);
    // The empty battlefield ends the battle; cleanup recounts and spawning resumes with the wave's whole four.
    RunSeconds(3.5f);
    EXPECT_EQ(Get<ScreenLock>("Arena")->GetState(), ScreenLock::State::Finished);
    EXPECT_FALSE(ScreenLock::Instance());
    RunSeconds(2.5f);
    EXPECT_EQ(Enemies().size(), 4);
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(EnemySpawnControllerTest, ASceneTableCapsTheEnemiesPresentAndPicksByWeight) {
    Write("spawning/table.yaml", R"(
        type: Data_EnemySpawnPerScene
        mAllActs:
          - _SoloPlayer:
              {_SpawnCount: 4, _HowLongForEachSpawn: 0.5, _HowManyOnScreenAllTheTime: 2,
               _AllEnemiesThatCanBeSpawn: [{mWhomToSpawn: SchoolBoy, fWeightToSpawn: -1},
                                           {mWhomToSpawn: SchoolBoy, _SpawnOnlyWhenEventCalled: flags/story/BeatenGame}]}
            _MultiPlayer: {_SpawnCount: 9})");
    EnterYard("", "Spawner: {EnemySpawnController: {mEnemySpawnPerScene: spawning/table}}", "World_9_Lane");
    EXPECT_EQ(Spawner().SpawnCountStart, 4) << "one player present and active";
    RunSeconds(4);
    EXPECT_EQ(Enemies().size(), 2) << "the cap";
    EXPECT_EQ(Spawner().SpawnCount, 2);
    Defeat(Enemies()[0]);
    RunSeconds(1);
    EXPECT_EQ(Enemies().size(), 2);
    EXPECT_EQ(Spawner().SpawnCount, 1);
    EXPECT_THAT(TakeOtherErrors(), Contains("Cannot find RoomName for world_9_lane"));
}

/// The boardwalk is in none of the room databases: its crowd comes from the street's own table, bigger for two players,
/// and the roller-derby jammers join it only once the pier has been cleared.
TEST_F(EnemySpawnControllerTest, TheBoardwalkBringsItsOwnCrowdForOneAndForTwoPlayers) {
    using enum EnemyClassType;
    Boot();
    ChooseSlot(0);
    EnterScene("World_5_Boardwalk");
    EXPECT_EQ(Spawner().SpawnCountStart, 6);
    EXPECT_EQ(Spawner().HowManyOnScreenAllTheTime, 3);
    EXPECT_THAT(Watch(9, 3, 4), Each(AnyOf(Bruvo, Rozim, MaleThug)))
        << "a wave, and half the next once the first is beaten, before the pier";

    GlobalSettings::instance()->SetSinglePlayer(false);
    EnterScene("World_5_Boardwalk");
    ASSERT_TRUE(PlayerManager::Instance()->GetPlayer(1)) << "two players";
    EXPECT_EQ(Spawner().SpawnCountStart, 10);
    EXPECT_EQ(Spawner().HowManyOnScreenAllTheTime, 5);
    const std::vector<EnemyClassType> before = Watch(10, 5, 3);
    EXPECT_THAT(before, Each(AnyOf(Bruvo, Rozim, MaleThug)));
    EXPECT_GE(std::ranges::count(before, Bruvo) + std::ranges::count(before, Rozim), 5)
        << "the dockers and punks, at three to every loudmouth's two, are most of the crowd";

    // Cleared while the players stand in the street, the pier sends its jammers at once.
    EventManager::instance()->CallEvent(Flag("PierCleared"));
    const std::vector<EnemyClassType> after = Watch(20, 5, 3);
    EXPECT_THAT(after, Each(AnyOf(Bruvo, Rozim, MaleThug, Nuvela)));
    EXPECT_THAT(after, Contains(Nuvela));
    EXPECT_THAT(TakeOtherErrors(), Contains("Cannot find RoomName for world_5_boardwalk"));
}

/// However an enemy leaves the street, the spawner hears of it once it is gone, unless it left on a player's side.
TEST_F(EnemySpawnControllerTest, EveryEnemyThatLeavesTellsTheSpawnerButAnAssistDoesNot) {
    EnterYard("", "Spawner: {EnemySpawnController: {SpawnCount: 1}}", "World_9_Lane");
    // Nobody new comes in: what is watched is whether a used-up wave is told that its last enemy has gone.
    Spawner().SetMasterEnablDisable(false);
    const Ref<PlayerRecruit> recruit = player->GetComponent<PlayerRecruit>();
    const auto placed = [&] { return Place({1, 0, -2}); };
    const auto assist = [&] {
        recruit->SetRecruit(EnemyClassType::SchoolBoy, 3, 0, enumDifficultyType::Normal,
                            CharacterVariationTypes::Variation1);
        recruit->DoAssistAttack();
        const Ref<EnemyEnitity> summoned = recruit->_EnemySummon;
        EXPECT_TRUE(summoned && RunUntil([&] { return summoned->IsRecruitJumpInFinish; }, 2));
        return summoned;
    };
    struct Case {
        std::string_view way;
        std::function<Ref<EnemyEnitity>()> bring;
        std::function<void(EnemyEnitity&)> leave;
        bool told;
    };
    // The assist first, while the player's recruit is free.
    const std::vector<Case> cases{
        {"an assist comes in for the player and leaves", assist,
         [](EnemyEnitity& enemy) { enemy.ChangeState<EnemyRecruit>(999); }, false},
        {"destroyed at once", placed, [](EnemyEnitity& enemy) { enemy.GetObject().DestroyNow(); }, true},
        {"beaten, it blinks out", placed,
         [&](EnemyEnitity& enemy) {
             enemy.SetStamina(0);
             enemy.DeathEvent(std::make_shared<DamageInfo>(player, 1, 0.0f));
         },
         true},
        {"it falls into a pit", placed, [](EnemyEnitity& enemy) { enemy.FallIntoPit(0, 0); }, true},
        {"put away a while before it is destroyed", placed,
         [&](EnemyEnitity& enemy) {
             enemy.GetObject().SetActive(false);
             RunSeconds(0.5f);
             EXPECT_EQ(Spawner().SpawnCount, 0) << "told while only put away";
             enemy.GetObject().DestroyNow();
         },
         true},
        {"recruited, it thanks the player and jumps away", placed,
         [&](EnemyEnitity& enemy) {
             recruit->_LastGrabbed = &enemy;
             EXPECT_TRUE(recruit->RecruitLastGrabbed(0));
         },
         true},
    };
    for (const Case& row : cases) {
        Spawner().SpawnCount = 0;
        const Ref<EnemyEnitity> enemy = row.bring();
        ASSERT_TRUE(enemy) << row.way;
        RunFrames(2);
        row.leave(*enemy);
        EXPECT_TRUE(RunUntil([&] { return !enemy; }, 10)) << row.way;
        EXPECT_EQ(Spawner().SpawnCount, row.told ? 1 : 0) << row.way;
    }

    // Gone with the whole street, an enemy finds its spawner gone too.
    Spawner().SpawnCount = 0;
    const Ref<EnemyEnitity> last = Place({1, 0, -2});
    RunFrames(2);
    Scenes::Load("World_9_Lane");
    RunFrames(2);
    EXPECT_FALSE(last);
    EXPECT_THAT(TakeOtherErrors(),
                ElementsAre("Cannot find RoomName for world_9_lane", "Cannot find RoomName for world_9_lane"));
}
} // namespace
} // namespace TVX
