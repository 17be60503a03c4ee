#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

class TVX_Event;
struct LoadedActStat;

/// Lower case with every space removed: the form in which the names of enemy kinds are compared.
std::string NormalisedEnemyName(std::string_view name);

/// How strong one enemy kind is in each act, and whether a room may bring it in yet.
class EnemyDataActStats : public Asset {
public:
    /// One act's numbers for the kind.
    struct ActStat {
        static void Describe(Type<ActStat>& type);

        /// Takes the numbers of an imported row, and leaves the label.
        void CopyLoadedData(const LoadedActStat& loaded);

        bool operator==(const ActStat&) const = default;

        std::string StatName;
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

    static void Describe(Type<EnemyDataActStats>& type);

    const std::vector<ActStat>& ActStats() const { return _actStats; }
    void SetActStats(std::vector<ActStat> stats) { _actStats = std::move(stats); }

    /// The first row; none, with an error, for a kind without rows.
    const ActStat* LowestActStat() const;
    /// The first row for that act, else the lowest.
    const ActStat* GetActStat(int _act) const;

    std::string EnemyName;
    bool _SummonOnlyIfEventTriggered = false;
    Ref<TVX_Event> _Event_SummonOnlyIfThisTriggered;

private:
    void Check() override;

    std::vector<ActStat> _actStats;
};

} // namespace TVX
