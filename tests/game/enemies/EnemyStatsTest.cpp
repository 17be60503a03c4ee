#include <string>
#include <vector>

#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/EnemyTest.h"

namespace TVX {
namespace {

using EnemyStatsTest = EnemyTest;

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
    const std::vector<Case> cases{
        {"first act", "MaleThug", "", GameDifficulties::Normal, 100, 3.75f, 10},
        // The boost is a single-precision product, rounded up: just above 120.
        {"hard", "MaleThug", "", GameDifficulties::Hard, 121, 3.75f, 10},
        {"the act after the second", "MaleThug", "EnemyEnitity: {_LastActCompleted: 2}", GameDifficulties::Normal, 155,
         3.75f, 22},
        {"tough", "MaleThug", "EnemyEnitity: {_DifficultyType: Tough}", GameDifficulties::Normal, 150, 5.5f, 15},
        {"nightmare on hard", "MaleThug", "EnemyEnitity: {_DifficultyType: Nightmare}", GameDifficulties::Hard, 242,
         7.5f, 20},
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

} // namespace
} // namespace TVX
