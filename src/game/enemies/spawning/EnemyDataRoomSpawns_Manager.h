#pragma once

#include <string_view>

#include "game/core/Game.h"

namespace TVX {

/// One kind's stats for each act.
class EnemyDataActStats : public Asset { // UNBUILT
public:
    struct ActStat { // UNBUILT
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

    const ActStat* GetActStat(int /*act*/) const { return nullptr; } // UNBUILT
};

/// The kinds and amounts that the rooms of one mode spawn.
class EnemyData_RoomSpawns : public Asset { // UNBUILT
public:
    Ref<EnemyDataActStats> GetSingleEnemyDataByName(std::string_view /*inName*/) const { return {}; } // UNBUILT
};

/// Chooses the room database for the mode being played.
class EnemyDataRoomSpawns_Manager : public Component { // UNBUILT
public:
    static Ref<EnemyDataRoomSpawns_Manager> Instance() { return {}; }          // UNBUILT
    Ref<EnemyData_RoomSpawns> GetMainEnemyDataRoomSpawn() const { return {}; } // UNBUILT
};

} // namespace TVX
