/*
 * Looks up rooms and enemy kinds by name in one database and describes its tables to the type
 * system. Both lookups walk their list in order and return the first match, or log an error and
 * return null. Rooms match on the beginning of their name, so their order in the list matters, and
 * Check tests that order with the same lower-case comparison. Enemy kinds must match whole, apart
 * from one family with two spellings.
 */
#include "game/enemies/spawning/EnemyData_RoomSpawns.h"

#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "game/enemies/spawning/EnemyDataActStats.h"
#include "game/enemies/spawning/EnemyDataRoomSpawns.h"

namespace TVX {
namespace {

/// The one family whose kinds go by two spellings.
bool IsFemaleYakuza(std::string_view key, std::string_view name) {
    // Both arguments must already be normalised, as the pieces searched for are in lower case. A
    // key of "yakuzaf" thus finds a kind named "Female Yakuza", though the two are not equal.
    return Contains(key, "yakuzaf") && Contains(name, "yakuza") && Contains(name, "female");
}

} // namespace

void EnemyData_RoomSpawns::LoadedRoomSpawns::Describe(Type<LoadedRoomSpawns>& type) {
    type.Field("Room", &LoadedRoomSpawns::Room)
        .Field("Enemy1", &LoadedRoomSpawns::Enemy1)
        .Field("Enemy1Amount", &LoadedRoomSpawns::Enemy1Amount)
        .Field("Enemy1ToughChance", &LoadedRoomSpawns::Enemy1ToughChance)
        .Field("Enemy1NightmareChance", &LoadedRoomSpawns::Enemy1NightmareChance)
        .Field("Enemy2", &LoadedRoomSpawns::Enemy2)
        .Field("Enemy2Amount", &LoadedRoomSpawns::Enemy2Amount)
        .Field("Enemy2ToughChance", &LoadedRoomSpawns::Enemy2ToughChance)
        .Field("Enemy2NightmareChance", &LoadedRoomSpawns::Enemy2NightmareChance)
        .Field("Enemy3", &LoadedRoomSpawns::Enemy3)
        .Field("Enemy3Amount", &LoadedRoomSpawns::Enemy3Amount)
        .Field("Enemy3ToughChance", &LoadedRoomSpawns::Enemy3ToughChance)
        .Field("Enemy3NightmareChance", &LoadedRoomSpawns::Enemy3NightmareChance)
        .Field("Enemy4", &LoadedRoomSpawns::Enemy4)
        .Field("Enemy4Amount", &LoadedRoomSpawns::Enemy4Amount)
        .Field("Enemy4ToughChance", &LoadedRoomSpawns::Enemy4ToughChance)
        .Field("Enemy4NightmareChance", &LoadedRoomSpawns::Enemy4NightmareChance)
        .Field("Enemy5", &LoadedRoomSpawns::Enemy5)
        .Field("Enemy5Amount", &LoadedRoomSpawns::Enemy5Amount)
        .Field("Enemy5ToughChance", &LoadedRoomSpawns::Enemy5ToughChance)
        .Field("Enemy5NightmareChance", &LoadedRoomSpawns::Enemy5NightmareChance)
        .Field("Enemy6", &LoadedRoomSpawns::Enemy6)
        .Field("Enemy6Amount", &LoadedRoomSpawns::Enemy6Amount)
        .Field("Enemy6ToughChance", &LoadedRoomSpawns::Enemy6ToughChance)
        .Field("Enemy6NightmareChance", &LoadedRoomSpawns::Enemy6NightmareChance);
}

void EnemyData_RoomSpawns::LoadedActRoomSpawns::Describe(Type<LoadedActRoomSpawns>& type) {
    type.Field("Act1", &LoadedActRoomSpawns::Act1)
        .Field("Act2", &LoadedActRoomSpawns::Act2)
        .Field("Act3", &LoadedActRoomSpawns::Act3)
        .Field("Act4", &LoadedActRoomSpawns::Act4)
        .Field("Act5", &LoadedActRoomSpawns::Act5)
        .Field("Act6", &LoadedActRoomSpawns::Act6);
}

// The loop goes over pointers so that it empties the six lists themselves and not copies of them.
void EnemyData_RoomSpawns::LoadedActRoomSpawns::ClearActs() {
    for (std::vector<LoadedRoomSpawns>* act : {&Act1, &Act2, &Act3, &Act4, &Act5, &Act6}) *act = {};
}

REGISTER_TYPE(EnemyData_RoomSpawns);

void EnemyData_RoomSpawns::Describe(Type<EnemyData_RoomSpawns>& type) {
    type.Field("_enemySpawnDataPath", &EnemyData_RoomSpawns::_enemySpawnDataPath)
        .Field("_enemySpawnSavePath", &EnemyData_RoomSpawns::_enemySpawnSavePath)
        .Field("_enemyStats", &EnemyData_RoomSpawns::_enemyStats)
        .Field("_loadedRoomSpawns", &EnemyData_RoomSpawns::_loadedRoomSpawns)
        .Field("_objectSuffix", &EnemyData_RoomSpawns::_objectSuffix)
        .Field("DEBUG_actSpawns", &EnemyData_RoomSpawns::DEBUG_actSpawns);
}

// The stored name must begin with the name asked for, not the other way round: "Room1" finds a
// room called "Room1_Night", but "Room1_Night" does not find "Room1". An empty name matches the
// first entry that is not null.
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
        // A null entry is logged with its index and passed over, so one gap in the list does not
        // hide the kinds after it.
        if (!stats) {
            Log::Error("_enemyStats[{0}] is null", i);
            continue;
        }
        const std::string name = NormalisedEnemyName(stats->EnemyName);
        // Either test ends the search, so a kind that fits by the second spelling wins over an
        // exact match further down the list.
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
            // With "Room10" listed before "Room1", a search for "room1" would stop at "room10", so
            // this order is reported; the reverse order passes. Equal names are reported too,
            // since a name begins with itself.
            if (before.starts_with(name)) {
                Source().Fail(fmt::format("room {} is hidden by the earlier, longer room {}", room->RoomName, before));
            }
        }
        earlier.push_back(name);
    }
}

} // namespace TVX
