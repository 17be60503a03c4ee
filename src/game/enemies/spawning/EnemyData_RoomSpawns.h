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
    /// One row of a room table as it was read: a room and up to six kinds, each with its amount and its chances in
    /// whole percent. A kind left empty is not in the room.
    struct LoadedRoomSpawns {
        static void Describe(Type<LoadedRoomSpawns>& type);

        std::string Room;
        std::string Enemy1;
        int Enemy1Amount = 0;
        int Enemy1ToughChance = 0;
        int Enemy1NightmareChance = 0;
        std::string Enemy2;
        int Enemy2Amount = 0;
        int Enemy2ToughChance = 0;
        int Enemy2NightmareChance = 0;
        std::string Enemy3;
        int Enemy3Amount = 0;
        int Enemy3ToughChance = 0;
        int Enemy3NightmareChance = 0;
        std::string Enemy4;
        int Enemy4Amount = 0;
        int Enemy4ToughChance = 0;
        int Enemy4NightmareChance = 0;
        std::string Enemy5;
        int Enemy5Amount = 0;
        int Enemy5ToughChance = 0;
        int Enemy5NightmareChance = 0;
        std::string Enemy6;
        int Enemy6Amount = 0;
        int Enemy6ToughChance = 0;
        int Enemy6NightmareChance = 0;
    };

    /// A whole room table, act by act.
    struct LoadedActRoomSpawns {
        static void Describe(Type<LoadedActRoomSpawns>& type);

        void ClearActs();

        std::vector<LoadedRoomSpawns> Act1;
        std::vector<LoadedRoomSpawns> Act2;
        std::vector<LoadedRoomSpawns> Act3;
        std::vector<LoadedRoomSpawns> Act4;
        std::vector<LoadedRoomSpawns> Act5;
        std::vector<LoadedRoomSpawns> Act6;
    };

    static void Describe(Type<EnemyData_RoomSpawns>& type);

    /// The first room whose name begins with this one, in lower case: list a name before any longer name that
    /// begins with it.
    Ref<EnemyDataRoomSpawns> GetSingleRoomSpawnByName(std::string_view inName) const;
    /// By the kind's name, compared without case and spaces.
    Ref<EnemyDataActStats> GetSingleEnemyDataByName(std::string_view inName) const;

    /// Below the content folder, such as "tables/enemies/Rooms.json". The build makes an EnemyDataRoomSpawns of
    /// each room of that table, below the save folder, named by the room and the suffix, and lists them here.
    std::string _enemySpawnDataPath;
    std::string _enemySpawnSavePath = "enemies";
    std::vector<Ref<EnemyDataActStats>> _enemyStats;
    std::vector<Ref<EnemyDataRoomSpawns>> _loadedRoomSpawns;
    std::string _objectSuffix;
    /// The rows of the last import, to look at.
    LoadedActRoomSpawns DEBUG_actSpawns;

private:
    void Check() override;
};

} // namespace TVX
