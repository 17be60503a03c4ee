#pragma once

#include "game/core/Game.h"
#include "game/enemies/spawning/EnemyDataActStats.h"
#include "game/enemies/spawning/EnemyData_RoomSpawns.h"

namespace TVX {

/// Chooses the room database for the number of players and the play-through. It comes from its template in the
/// resources when first asked for, and stays for the whole run.
class EnemyDataRoomSpawns_Manager : public Component {
public:
    static void Describe(Type<EnemyDataRoomSpawns_Manager>& type);

    static Ref<EnemyDataRoomSpawns_Manager> Instance();

    /// Read at every call, so it follows the mode of the moment.
    Ref<EnemyData_RoomSpawns> GetMainEnemyDataRoomSpawn() const;

private:
    void Check() override;

    static inline Ref<EnemyDataRoomSpawns_Manager> _instance;

    Ref<EnemyData_RoomSpawns> _singlePlayerRoomSpawn;
    Ref<EnemyData_RoomSpawns> _multiPlayerRoomSpawn;
    Ref<EnemyData_RoomSpawns> _singlePlayerPlusRoomSpawn;
    Ref<EnemyData_RoomSpawns> _multiPlayerPlusRoomSpawn;
};

} // namespace TVX
