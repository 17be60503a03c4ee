#include "game/enemies/spawning/EnemyData_RoomSpawns.h"

#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "game/enemies/spawning/EnemyDataActStats.h"
#include "game/enemies/spawning/EnemyDataRoomSpawns.h"

namespace TVX {
namespace {

/// The one family whose kinds go by two spellings.
bool IsFemaleYakuza(std::string_view key, std::string_view name) {
    return Contains(key, "yakuzaf") && Contains(name, "yakuza") && Contains(name, "female");
}

} // namespace

REGISTER_TYPE(EnemyData_RoomSpawns);

void EnemyData_RoomSpawns::Describe(Type<EnemyData_RoomSpawns>& type) {
    type.Field("_enemyStats", &EnemyData_RoomSpawns::_enemyStats)
        .Field("_loadedRoomSpawns", &EnemyData_RoomSpawns::_loadedRoomSpawns);
}

Ref<EnemyDataRoomSpawns> EnemyData_RoomSpawns::GetSingleRoomSpawnByName(std::string_view inName) const {
    const std::string name = ToLowerAscii(inName);
    for (const Ref<EnemyDataRoomSpawns>& room : _loadedRoomSpawns) {
        if (room && ToLowerAscii(room->RoomName).starts_with(name)) return room;
    }
    Log::Error("Cannot find RoomName for {0}", name);
    return nullptr;
}

Ref<EnemyDataActStats> EnemyData_RoomSpawns::GetSingleEnemyDataByName(std::string_view inName) const {
    const std::string key = NormalisedEnemyName(inName);
    for (int i = 0; i < Count(_enemyStats); ++i) {
        const Ref<EnemyDataActStats>& stats = _enemyStats[i];
        if (!stats) {
            Log::Error("_enemyStats[{0}] is null", i);
            continue;
        }
        const std::string name = NormalisedEnemyName(stats->EnemyName);
        if (name == key || IsFemaleYakuza(key, name)) return stats;
    }
    Log::Error("Cannot find _enemyStats for {0}", key);
    return nullptr;
}

void EnemyData_RoomSpawns::Check() {
    // A shorter name after a longer one that begins with it is never found.
    std::vector<std::string> earlier;
    for (const Ref<EnemyDataRoomSpawns>& room : _loadedRoomSpawns) {
        if (!room) continue;
        const std::string name = ToLowerAscii(room->RoomName);
        for (const std::string& before : earlier) {
            if (before.starts_with(name)) {
                Source().Fail(fmt::format("room {} is hidden by the earlier, longer room {}", room->RoomName, before));
            }
        }
        earlier.push_back(name);
    }
}

} // namespace TVX
