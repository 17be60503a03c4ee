/*
 * Registers the asset that stores a room's enemies and names its fields level by level, from room
 * to acts to enemy entries, so that the type system can reach them.
 */
#include "game/enemies/spawning/EnemyDataRoomSpawns.h"

#include "engine/types/Type.h"
#include "game/enemies/spawning/EnemyDataActStats.h"

namespace TVX {

void EnemyDataRoomSpawns::EnemySpawnData::Describe(Type<EnemySpawnData>& type) {
    type.Field("EnemyName", &EnemySpawnData::EnemyName)
        .Field("EnemyData", &EnemySpawnData::EnemyData)
        .Field("SpawnAmount", &EnemySpawnData::SpawnAmount)
        .Field("ToughChance", &EnemySpawnData::ToughChance)
        .Field("NightmareChance", &EnemySpawnData::NightmareChance);
}

void EnemyDataRoomSpawns::ActSpawn::Describe(Type<ActSpawn>& type) {
    type.Field("ActName", &ActSpawn::ActName).Field("Act", &ActSpawn::Act).Field("EnemySpawns", &ActSpawn::EnemySpawns);
}

REGISTER_TYPE(EnemyDataRoomSpawns);

// _actSpawns is private but bound here; other code changes the same list through the reference
// from ActSpawns().
void EnemyDataRoomSpawns::Describe(Type<EnemyDataRoomSpawns>& type) {
    type.Field("RoomName", &EnemyDataRoomSpawns::RoomName).Field("_actSpawns", &EnemyDataRoomSpawns::_actSpawns);
}

} // namespace TVX
