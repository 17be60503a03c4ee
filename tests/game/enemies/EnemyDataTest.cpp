/*
 * Checks how enemy stats and room spawns are looked up by name, which database the manager picks,
 * and how the factory turns stats or a spawn request into a fighter. Small tables written by the
 * tests pin down the matching rules, while the game's own assets are checked for completeness. A
 * failed lookup gives null and reports an error, so the tests also take the errors and compare
 * them.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "game/GameTest.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/spawning/Data_EnemiesForFactory.h"
#include "game/enemies/spawning/Data_EnemySpawnPerScene.h"
#include "game/enemies/spawning/EnemyDataActStats.h"
#include "game/enemies/spawning/EnemyDataRoomSpawns.h"
#include "game/enemies/spawning/EnemyDataRoomSpawns_Manager.h"
#include "game/enemies/spawning/EnemyData_RoomSpawns.h"
#include "game/persistence/flags/TVX_Event.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each oddity here serves a test. The stats list opens with a null slot, Thug has rows for acts 1
// and 3 but none for 2, Nobody has no rows and is not in the database, and Yard's name is also the
// start of YardBack's.
constexpr std::string_view kTables = R"(
assets:
  Thug: {type: EnemyDataActStats, EnemyName: Male Thug, _actStats: [{Act: 1, Stamina: 100}, {Act: 3, Stamina: 150}]}
  Fan: {type: EnemyDataActStats, EnemyName: Female Yakuza Boss, _actStats: [{Act: 1, Stamina: 90}]}
  Nobody: {type: EnemyDataActStats, EnemyName: Nobody}
  Yard: {type: EnemyDataRoomSpawns, RoomName: World_9_Yard}
  YardBack: {type: EnemyDataRoomSpawns, RoomName: World_9_YardBack}
  Database:
    type: EnemyData_RoomSpawns
    _enemyStats: [~, Thug, Fan]
    _loadedRoomSpawns: [Yard, YardBack]
)";

class EnemyDataTest : public GameTest {
protected:
    void SetUp() override {
        Write("spawning/tables.yaml", kTables);
        Boot();
        database = Assets::Load<EnemyData_RoomSpawns>("spawning/tables/Database");
    }

    // An asset inside a file is addressed by the file's path without its extension, then its key,
    // as in spawning/tables/Thug.
    static Ref<EnemyDataActStats> Stats(std::string_view name) {
        return Assets::Load<EnemyDataActStats>(fmt::format("spawning/tables/{}", name));
    }

    Ref<EnemyData_RoomSpawns> database;
};

TEST_F(EnemyDataTest, KindsAreFoundWithoutCaseOrSpacesAndTheFemaleYakuzaByEitherName) {
    for (const auto& [name, found] : {std::pair{"MALE thug", "Thug"},
                                      {"malethug", "Thug"},
                                      {"YakuzaF", "Fan"},
                                      {"Yakuza Female", "Fan"},
                                      {"Yakuza", ""}}) {
        const Ref<EnemyDataActStats> stats = database->GetSingleEnemyDataByName(name);
        EXPECT_EQ(stats, *found ? Stats(found) : nullptr) << name;
    }
    // Five names are looked up and each search passes the null slot in front, hence five reports.
    // The failed search for Yakuza comes last, so its message, with the name in lower case, is at
    // the back.
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_EQ(std::ranges::count(errors, "_enemyStats[0] is null"), 5) << "an empty slot is passed over";
    EXPECT_THAT(errors.back(), HasSubstr("Cannot find _enemyStats for yakuza"));
}

// The name asked for must be the start of the listed one, not the other way round. World_9_Yard
// fits both rooms and the first listed wins; World_9_YardB fits only YardBack; World_9_Yard_Shed
// is longer than what it resembles and fits neither.
TEST_F(EnemyDataTest, ARoomIsFoundByTheStartOfItsNameAndAShortNameListedFirstWins) {
    EXPECT_EQ(database->GetSingleRoomSpawnByName("WORLD_9_yard")->RoomName, "World_9_Yard");
    EXPECT_EQ(database->GetSingleRoomSpawnByName("World_9_YardB")->RoomName, "World_9_YardBack");
    EXPECT_EQ(database->GetSingleRoomSpawnByName("")->RoomName, "World_9_Yard");
    EXPECT_FALSE(database->GetSingleRoomSpawnByName("World_9_Yard_Shed"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find RoomName for world_9_yard_shed"));
}

TEST_F(EnemyDataTest, AnActWithoutARowTakesTheFirstRowAndAKindWithoutRowsTakesNone) {
    EXPECT_EQ(Stats("Thug")->GetActStat(3)->Stamina, 150);
    EXPECT_EQ(Stats("Thug")->GetActStat(2)->Stamina, 100);
    // The row's own act number shows the fallback: asking for act 6 gives the row of act 1.
    EXPECT_EQ(Stats("Thug")->GetActStat(6)->Act, 1);
    EXPECT_FALSE(Stats("Nobody")->GetActStat(1));
    EXPECT_THAT(TakeErrors(), ElementsAre("Enemy Nobody has no act stats"));
}

TEST_F(EnemyDataTest, TheDatabaseFollowsThePlayersAndThePlayThroughAtEachCall) {
    EnemyDataRoomSpawns_Manager& manager = *EnemyDataRoomSpawns_Manager::Instance();
    EXPECT_EQ(&manager, EnemyDataRoomSpawns_Manager::Instance().Get()) << "made once, from its template";
    // The same manager is asked again after each change of the two settings, so a database
    // remembered from an earlier call would fail here.
    for (const auto& [single, plus, name] : {std::tuple{true, false, "SinglePlayer"},
                                             {false, false, "MultiPlayer"},
                                             {true, true, "SinglePlayerPlus"},
                                             {false, true, "MultiPlayerPlus"}}) {
        GlobalSettings::instance()->SetSinglePlayer(single);
        PersistentData::Instance()->SetNewGamePlus(plus);
        EXPECT_EQ(manager.GetMainEnemyDataRoomSpawn()->Name(), name);
    }
    // Each database knows every kind, by the fighters' class names, and the first district's rooms.
    const Ref<EnemyData_RoomSpawns> plus = manager.GetMainEnemyDataRoomSpawn();
    // The loop above ended with several players and a new game plus, so this is the
    // MultiPlayerPlus database.
    for (const char* kind : {"MaleThug", "SchoolBoy", "YakuzaF", "ZombieSchoolBoy", "Nuvela", "Dezoda", "Roveru"}) {
        const Ref<EnemyDataActStats> stats = plus->GetSingleEnemyDataByName(kind);
        ASSERT_TRUE(stats) << kind;
        // A kind without a row for act 6 would fall back to its first row, so the act number
        // proves that the row exists.
        EXPECT_EQ(stats->GetActStat(6)->Act, 6) << kind;
    }
    EXPECT_TRUE(plus->GetSingleRoomSpawnByName("World_1_Corridor"));

    // The factory makes every kind from its stats' name, the female yakuza's long one included.
    LoadScene(R"(
        Camera: {tag: MainCamera, Camera: {}}
        Fighters: {CombatEnitityMainManager: {}})");
    const Ref<Data_EnemiesForFactory> factory = Assets::Load<Data_EnemiesForFactory>("enemies/Factory");
    for (const char* kind : {"MaleThug", "Cheerleader", "Wrestler", "SchoolBoy", "SchoolGirl", "Cyborg", "YakuzaMale",
                             "BadCop", "YakuzaF", "ZombieSchoolBoy", "Bruvo", "Rozim", "Nuvela"}) {
        // The whole chain is walked: the kind's name finds the stats, and the stats find the
        // template. The fighter's class name must then be the kind again, so a rename in one place
        // shows up here.
        const Ref<SceneObject> made =
            factory->GetEnemyTemplate(*plus->GetSingleEnemyDataByName(kind), enumDifficultyType::Tough);
        ASSERT_TRUE(made) << kind;
        EXPECT_EQ(made->GetComponent<EnemyEnitity>()->ClassName, kind);
    }
}

TEST_F(EnemyDataTest, EveryDatabaseBringsTheCyborgInOnlyOnceTheSchoolIsCleared) {
    const Ref<TVX_Event> cleared = Assets::Load<TVX_Event>("flags/story/Act1Complete");
    for (const char* name : {"SinglePlayer", "MultiPlayer", "SinglePlayerPlus", "MultiPlayerPlus"}) {
        const Ref<EnemyDataActStats> cyborg =
            Assets::Load<EnemyData_RoomSpawns>(fmt::format("enemies/databases/{}", name))
                ->GetSingleEnemyDataByName("Cyborg");
        ASSERT_TRUE(cyborg) << name;
        EXPECT_TRUE(cyborg->_SummonOnlyIfEventTriggered) << name;
        // Compared as an asset, so it must be the very event the story raises, not another with
        // the same settings.
        EXPECT_EQ(cyborg->_Event_SummonOnlyIfThisTriggered, cleared) << name;
        // The databases' Cyborg adds the condition but must keep the act rows of the plain stats;
        // a change to one set has to be made in the other.
        EXPECT_EQ(cyborg->ActStats(), Assets::Load<EnemyDataActStats>("enemies/stats/Cyborg")->ActStats()) << name;
    }
}

TEST_F(EnemyDataTest, TheFactoryMakesAKindByClassNameAtTheTierAskedFor) {
    // Prop has no enemy component and stands first, so each search has to get past it. Thug is
    // stored inactive, which shows that the factory hands out an active fighter.
    Write("spawning/Foes.yaml", R"(
        assets:
          Prop: {name: Prop}
          Thug: {extends: fighters/Fighter, with: {Component: EnemyEnitity, Class: MaleThug}, active: false}
          Fan:
            extends: fighters/Fighter
            with: {Component: EnemyEnitity, Class: YakuzaF}
            EnemyEnitity: {ClassName: Yakuza F}
          Factory: {type: Data_EnemiesForFactory, templateEnemies: [Prop, Thug, Fan]})");
    LoadScene("Camera: {tag: MainCamera, Camera: {}}");
    const Ref<Data_EnemiesForFactory> factory = Assets::Load<Data_EnemiesForFactory>("spawning/Foes/Factory");
    // A spawn request names its kind by ClassType and not by a name, so the template is given one
    // before the requests below.
    Assets::Load<Template>("spawning/Foes/Fan")->Root().GetComponent<EnemyEnitity>()->ClassType =
        EnemyClassType::YakuzaF;

    const Ref<SceneObject> thug = factory->GetEnemyTemplate(*Stats("Thug"), enumDifficultyType::Nightmare);
    EXPECT_TRUE(thug->ActiveSelf());
    EXPECT_EQ(thug->GetComponent<EnemyEnitity>()->_DifficultyType, enumDifficultyType::Nightmare);
    const Ref<EnemyDataActStats> female = Assets::Load<EnemyDataActStats>("enemies/stats/YakuzaFemale");
    EXPECT_EQ(female->EnemyName, "Yakuza Female");
    // The stats say Yakuza Female and the template's class name is Yakuza F, yet the two have to
    // meet.
    EXPECT_EQ(factory->GetEnemyTemplate(*female, enumDifficultyType::Tough)->Name(), "Fan(Clone)");
    EXPECT_FALSE(factory->GetEnemyTemplate(*Stats("Nobody"), enumDifficultyType::Normal));

    EnemyToSpawnData wanted{.mWhomToSpawn = EnemyClassType::YakuzaF};
    EXPECT_EQ(factory->GetEnemyTemplate(wanted)->Name(), "Fan(Clone)");
    wanted.mWhomToSpawn = EnemyClassType::Bruvo;
    EXPECT_FALSE(factory->GetEnemyTemplate(wanted));
    const std::vector<std::string> errors = TakeErrors();
    // Five searches run in this test, two of them in vain, and each one meets Prop first and
    // reports it.
    EXPECT_EQ(std::ranges::count(errors, "Cannot get EnemyEntity. Please check code and script: Prop"), 5);
    EXPECT_THAT(errors, ::testing::Contains("Cannot get EnemyEntity. Nobody"));
}

} // namespace
} // namespace TVX
