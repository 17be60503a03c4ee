#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

class EnemyDataActStats;
class EnemyDataRoomSpawns;

/// One room database: every enemy kind it knows and every room it fills. There is one for each number of players
/// and play-through.
class EnemyData_RoomSpawns : public Asset {
public:
    static void Describe(Type<EnemyData_RoomSpawns>& type);

    /// The first room whose name begins with this one, in lower case: list a name before any longer name that
    /// begins with it.
    Ref<EnemyDataRoomSpawns> GetSingleRoomSpawnByName(std::string_view inName) const;
    /// By the kind's name, compared without case and spaces.
    Ref<EnemyDataActStats> GetSingleEnemyDataByName(std::string_view inName) const;

    std::vector<Ref<EnemyDataActStats>> _enemyStats;
    std::vector<Ref<EnemyDataRoomSpawns>> _loadedRoomSpawns;

private:
    void Check() override;
};

} // namespace TVX
