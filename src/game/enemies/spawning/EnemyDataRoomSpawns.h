#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

class EnemyDataActStats;

/// Which enemies one room brings in, act by act.
class EnemyDataRoomSpawns : public Asset {
public:
    /// One kind of the room, and how many of it a wave has.
    struct EnemySpawnData {
        static void Describe(Type<EnemySpawnData>& type);

        std::string EnemyName;
        /// Found by EnemyName when left empty.
        Ref<EnemyDataActStats> EnemyData;
        int SpawnAmount = 0;
        /// Chances from 0 to 1.
        float ToughChance = 0;
        float NightmareChance = 0;
    };

    /// The room in one act. Entries are chosen by their place in the list; Act is only a label.
    struct ActSpawn {
        static void Describe(Type<ActSpawn>& type);

        std::string ActName;
        int Act = 0;
        std::vector<EnemySpawnData> EnemySpawns;
    };

    static void Describe(Type<EnemyDataRoomSpawns>& type);

    std::vector<ActSpawn>& ActSpawns() { return _actSpawns; }

    /// Compared with the start of the scene's name.
    std::string RoomName;

private:
    std::vector<ActSpawn> _actSpawns;
};

} // namespace TVX
