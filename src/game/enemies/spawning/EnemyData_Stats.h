#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

/// One row of a stats table as it was read: a kind's numbers for one act.
struct LoadedActStat {
    static void Describe(Type<LoadedActStat>& type);

    std::string EnemyName;
    int Act = 0;
    int Stamina = 0;
    int Attack1Damage = 0;
    int Attack2Damage = 0;
    int Attack3Damage = 0;
    int Attack4Damage = 0;
    int Attack5Damage = 0;
    int Attack6Damage = 0;
    int XP = 0;
};

/// A whole stats table, every kind's rows in the order written.
struct LoadedEnemyActStatsArray {
    static void Describe(Type<LoadedEnemyActStatsArray>& type);

    std::vector<LoadedActStat> Stats;
};

/// Where the act stats of the enemy kinds are authored: the build turns the table that it names into one
/// EnemyDataActStats a kind, below the save folder, each named by its kind and the suffix.
class EnemyData_Stats : public Asset {
public:
    static void Describe(Type<EnemyData_Stats>& type);

    /// Below the content folder, such as "tables/enemies/ActStats.json".
    std::string _enemyStatsDataPath;
    std::string _enemyStatsSavePath = "enemies";
    std::string _objectSuffix;
    /// The rows of the last import, to look at.
    LoadedEnemyActStatsArray _displayedLoad;
};

} // namespace TVX
