#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/spawning/EnemyDataActStats.h"
#include "game/enemies/spawning/EnemyDataRoomSpawns_Manager.h"
#include "game/enemies/spawning/EnemyData_RoomSpawns.h"
#include "game/persistence/flags/ActTracker.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {
namespace {

using EnemyStatsTest = EnemyTest;

/// The row that the content gives the kind for that act.
const EnemyDataActStats::ActStat& Row(const std::string& kind, int act) {
    return *Assets::Load<EnemyDataActStats>("enemies/stats/" + kind)->GetActStat(act);
}

/// The hard boost is a single-precision product, rounded up.
int OnHard(int stamina) {
    return static_cast<int>(std::ceil(static_cast<float>(stamina) * 1.2f));
}

TEST_F(EnemyStatsTest, TheActsRowTheDifficultyAndTheTierMakeTheStats) {
    struct Case {
        const char* what;
        std::string kind;
        std::string extra;
        GameDifficulties difficulty;
        int stamina;
        float coins;
        int experience;
    };
    const EnemyDataActStats::ActStat first = Row("MaleThug", 1);
    const EnemyDataActStats::ActStat third = Row("MaleThug", 3);
    const std::vector<Case> cases{
        {"first act", "MaleThug", "", GameDifficulties::Normal, first.Stamina, 3.75f, first.XP},
        {"hard", "MaleThug", "", GameDifficulties::Hard, OnHard(first.Stamina), 3.75f, first.XP},
        {"the act after the second", "MaleThug", "EnemyEnitity: {_LastActCompleted: 2}", GameDifficulties::Normal,
         third.Stamina, 3.75f, third.XP},
        {"tough", "MaleThug", "EnemyEnitity: {_DifficultyType: Tough}", GameDifficulties::Normal,
         static_cast<int>(static_cast<float>(first.Stamina) * 1.5f), 5.5f,
         static_cast<int>(static_cast<float>(first.XP) * 1.5f)},
        {"nightmare on hard", "MaleThug", "EnemyEnitity: {_DifficultyType: Nightmare}", GameDifficulties::Hard,
         OnHard(first.Stamina) * 2, 7.5f, first.XP * 2},
        {"a zombie", "ZombieSchoolBoy", "", GameDifficulties::Normal, -1, 0, 0},
    };
    for (const Case& row : cases) {
        GlobalSettings::instance()->SetGameDifficulty(row.difficulty);
        Bring(row.kind, row.extra);
        if (row.stamina >= 0) {
            EXPECT_EQ(enemy->StartingStamina, row.stamina) << row.what;
            EXPECT_EQ(enemy->Stamina(), row.stamina) << row.what;
        }
        EXPECT_EQ(enemy->_ValueOfCoinsDropped, row.coins) << row.what;
        EXPECT_EQ(enemy->EXPToGive, row.experience) << row.what;
    }
}

TEST_F(EnemyStatsTest, TheHardBoostIsASinglePrecisionProductRoundedUp) {
    const Ref<EnemyDataActStats> stats = Assets::Load<EnemyDataActStats>("enemies/stats/MaleThug");
    std::vector<EnemyDataActStats::ActStat> rows = stats->ActStats();
    // 100 x 1.2 lies just above 120 in single precision.
    rows.front().Stamina = 100;
    stats->SetActStats(rows);
    GlobalSettings::instance()->SetGameDifficulty(GameDifficulties::Hard);
    Bring("MaleThug");
    EXPECT_EQ(enemy->StartingStamina, 121);
}

/// The city is still played once the story's last act is complete, so every kind in every database, bosses
/// included, has a row of its own for each act from the first to the one after the last: a missing row would fall
/// back to the first act's strength.
TEST_F(EnemyStatsTest, EveryKindHasItsOwnRowForEveryActTheGameCanBeIn) {
    int acts = 0;
    while (Assets::Exists(fmt::format("flags/story/Act{}Complete", acts + 1))) ++acts;
    ASSERT_GT(acts, 0);
    CompleteActs(acts);
    const int last = ActTracker::instance()->LastActCompleted() + 1;
    ASSERT_EQ(last, acts + 1);
    for (const bool single : {true, false}) {
        for (const bool plus : {false, true}) {
            GlobalSettings::instance()->SetSinglePlayer(single);
            PersistentData::Instance()->SetNewGamePlus(plus);
            const Ref<EnemyData_RoomSpawns> database =
                EnemyDataRoomSpawns_Manager::Instance()->GetMainEnemyDataRoomSpawn();
            ASSERT_TRUE(database);
            for (const Ref<EnemyDataActStats>& kind : database->_enemyStats) {
                for (int act = 1; act <= last; ++act) {
                    EXPECT_EQ(kind->GetActStat(act)->Act, act) << kind->EnemyName << " in " << database->Name();
                }
            }
        }
    }
    // A thug met after the ending starts at that row's strength, not the first act's.
    GlobalSettings::instance()->SetSinglePlayer(true);
    PersistentData::Instance()->SetNewGamePlus(false);
    Bring("MaleThug");
    EXPECT_EQ(enemy->StartingStamina, Row("MaleThug", last).Stamina);
    EXPECT_EQ(enemy->EXPToGive, Row("MaleThug", last).XP);
}

} // namespace
} // namespace TVX
