/*
 * Holds an enemy kind's strength per act and picks the row for a requested act, falling back to
 * the first row when that act is absent. The order of the rows therefore carries meaning. Name
 * normalisation lives here too, so that lookups by enemy name share one form.
 */
#include "game/enemies/spawning/EnemyDataActStats.h"

#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "game/enemies/spawning/EnemyData_Stats.h"
#include "game/persistence/flags/TVX_Event.h"

namespace TVX {

std::string NormalisedEnemyName(std::string_view name) {
    // "Yakuza Female" becomes "yakuzafemale". Only the space character is removed; tabs and
    // hyphens stay.
    return ReplaceAll(ToLowerAscii(name), " ", "");
}

void EnemyDataActStats::ActStat::Describe(Type<ActStat>& type) {
    type.Field("StatName", &ActStat::StatName)
        .Field("Act", &ActStat::Act)
        .Field("Stamina", &ActStat::Stamina)
        .Field("Attack1Damage", &ActStat::Attack1Damage)
        .Field("Attack2Damage", &ActStat::Attack2Damage)
        .Field("Attack3Damage", &ActStat::Attack3Damage)
        .Field("Attack4Damage", &ActStat::Attack4Damage)
        .Field("Attack5Damage", &ActStat::Attack5Damage)
        .Field("Attack6Damage", &ActStat::Attack6Damage)
        .Field("XP", &ActStat::XP);
}

void EnemyDataActStats::ActStat::CopyLoadedData(const LoadedActStat& loaded) {
    // The act number is replaced as well, so GetActStat may find this row under another act
    // afterwards.
    Act = loaded.Act;
    Stamina = loaded.Stamina;
    Attack1Damage = loaded.Attack1Damage;
    Attack2Damage = loaded.Attack2Damage;
    Attack3Damage = loaded.Attack3Damage;
    Attack4Damage = loaded.Attack4Damage;
    Attack5Damage = loaded.Attack5Damage;
    Attack6Damage = loaded.Attack6Damage;
    XP = loaded.XP;
}

REGISTER_TYPE(EnemyDataActStats);

void EnemyDataActStats::Describe(Type<EnemyDataActStats>& type) {
    type.Field("EnemyName", &EnemyDataActStats::EnemyName)
        .Field("_actStats", &EnemyDataActStats::_actStats)
        .Field("_SummonOnlyIfEventTriggered", &EnemyDataActStats::_SummonOnlyIfEventTriggered)
        .Field("_Event_SummonOnlyIfThisTriggered", &EnemyDataActStats::_Event_SummonOnlyIfThisTriggered);
}

void EnemyDataActStats::Check() {
    if (_actStats.empty()) Source().Fail("an enemy kind needs a row of act stats");
    // Only a kind that is set to wait needs the event; an event without the setting passes.
    if (_SummonOnlyIfEventTriggered && !_Event_SummonOnlyIfThisTriggered) {
        Source().Fail("a kind that waits for a flag needs _Event_SummonOnlyIfThisTriggered");
    }
}

const EnemyDataActStats::ActStat* EnemyDataActStats::LowestActStat() const {
    if (_actStats.empty()) {
        Log::Error("Enemy {} has no act stats", EnemyName);
        return nullptr;
    }
    // Lowest means first in the list, as nothing here sorts or compares acts. The pointer refers
    // into _actStats, so do not keep it across SetActStats.
    return &_actStats.front();
}

const EnemyDataActStats::ActStat* EnemyDataActStats::GetActStat(int _act) const {
    for (const ActStat& row : _actStats) {
        if (row.Act == _act) return &row;
    }
    Log::Info("Enemy {} does not have act data for {}.", EnemyName, _act);
    Log::Info("Using Lowest Act Stat instead.");
    // With rows for acts 1, 2 and 3, a request for act 5 returns the row for act 1. The result is
    // null only when there are no rows at all.
    return LowestActStat();
}

} // namespace TVX
