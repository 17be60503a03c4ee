/*
 * Describes a stats row, the table of rows and the asset that names where tables are read from and
 * results are saved, each level holding the one before it.
 */
#include "game/enemies/spawning/EnemyData_Stats.h"

#include "engine/types/Type.h"

namespace TVX {

void LoadedActStat::Describe(Type<LoadedActStat>& type) {
    type.Field("EnemyName", &LoadedActStat::EnemyName)
        .Field("Act", &LoadedActStat::Act)
        .Field("Stamina", &LoadedActStat::Stamina)
        .Field("Attack1Damage", &LoadedActStat::Attack1Damage)
        .Field("Attack2Damage", &LoadedActStat::Attack2Damage)
        .Field("Attack3Damage", &LoadedActStat::Attack3Damage)
        .Field("Attack4Damage", &LoadedActStat::Attack4Damage)
        .Field("Attack5Damage", &LoadedActStat::Attack5Damage)
        .Field("Attack6Damage", &LoadedActStat::Attack6Damage)
        .Field("XP", &LoadedActStat::XP);
}

// A table is described as a record with one list called Stats, not as a bare list.
void LoadedEnemyActStatsArray::Describe(Type<LoadedEnemyActStatsArray>& type) {
    type.Field("Stats", &LoadedEnemyActStatsArray::Stats);
}

REGISTER_TYPE(EnemyData_Stats);

// _displayedLoad is described like the paths, so the asset's description takes in the whole last
// table with its rows.
void EnemyData_Stats::Describe(Type<EnemyData_Stats>& type) {
    type.Field("_enemyStatsDataPath", &EnemyData_Stats::_enemyStatsDataPath)
        .Field("_enemyStatsSavePath", &EnemyData_Stats::_enemyStatsSavePath)
        .Field("_objectSuffix", &EnemyData_Stats::_objectSuffix)
        .Field("_displayedLoad", &EnemyData_Stats::_displayedLoad);
}

} // namespace TVX
