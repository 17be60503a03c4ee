/*
 * Registers the fields of a scene's spawn table, which nests from the asset inward: acts, then a
 * solo and a multiplayer setup for each act, then the kinds that may come. The structs describe
 * themselves separately from the asset that holds them.
 */
#include "game/enemies/spawning/Data_EnemySpawnPerScene.h"

#include "engine/types/Type.h"
#include "game/persistence/flags/TVX_Event.h"

namespace TVX {

void EnemyToSpawnData::Describe(Type<EnemyToSpawnData>& type) {
    type.Field("mWhomToSpawn", &EnemyToSpawnData::mWhomToSpawn)
        .Field("fWeightToSpawn", &EnemyToSpawnData::fWeightToSpawn)
        .Field("_SpawnOnlyWhenEventCalled", &EnemyToSpawnData::_SpawnOnlyWhenEventCalled);
}

void StageDataPerPlayer::Describe(Type<StageDataPerPlayer>& type) {
    type.Field("_SpawnCount", &StageDataPerPlayer::_SpawnCount)
        .Field("_HowLongForEachSpawn", &StageDataPerPlayer::_HowLongForEachSpawn)
        .Field("_HowManyOnScreenAllTheTime", &StageDataPerPlayer::_HowManyOnScreenAllTheTime)
        .Field("_AllEnemiesThatCanBeSpawn", &StageDataPerPlayer::_AllEnemiesThatCanBeSpawn);
}

void EachStagePerAct::Describe(Type<EachStagePerAct>& type) {
    type.Field("_SoloPlayer", &EachStagePerAct::_SoloPlayer).Field("_MultiPlayer", &EachStagePerAct::_MultiPlayer);
}

REGISTER_TYPE(Data_EnemySpawnPerScene);

void Data_EnemySpawnPerScene::Describe(Type<Data_EnemySpawnPerScene>& type) {
    type.Field("mAllActs", &Data_EnemySpawnPerScene::mAllActs);
}

void Data_EnemySpawnPerScene::Check() {
    // A new asset starts with five default entries, so this fails only when the list has been
    // emptied. The number of entries is not otherwise checked.
    if (mAllActs.empty()) Source().Fail("the spawner reads the first entry of mAllActs");
}

} // namespace TVX
