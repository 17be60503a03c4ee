#pragma once

#include <vector>

#include "game/core/Game.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

class TVX_Event;

/// One kind that a scene's spawner may bring in, and how likely it is to.
struct EnemyToSpawnData {
    static void Describe(Type<EnemyToSpawnData>& type);

    EnemyClassType mWhomToSpawn = EnemyClassType::Nothing;
    float fWeightToSpawn = 1;
    /// The kind may come only once this has fired.
    Ref<TVX_Event> _SpawnOnlyWhenEventCalled;
};

/// The pace of a scene's waves for one number of players.
struct StageDataPerPlayer {
    static void Describe(Type<StageDataPerPlayer>& type);

    int _SpawnCount = 3;
    float _HowLongForEachSpawn = 5;
    int _HowManyOnScreenAllTheTime = 3;
    std::vector<EnemyToSpawnData> _AllEnemiesThatCanBeSpawn;
};

struct EachStagePerAct {
    static void Describe(Type<EachStagePerAct>& type);

    StageDataPerPlayer _SoloPlayer;
    StageDataPerPlayer _MultiPlayer;
};

/// The spawn table of a scene that the room databases do not list.
class Data_EnemySpawnPerScene : public Asset {
public:
    static void Describe(Type<Data_EnemySpawnPerScene>& type);

    Data_EnemySpawnPerScene() : mAllActs(5) {}

    std::vector<EachStagePerAct> mAllActs;

private:
    void Check() override;
};

} // namespace TVX
