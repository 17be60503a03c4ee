/*
 * Tells the type system which members of the spawn structs can be reached by name. Each Describe
 * pairs a string with a member pointer, so a new member stays unknown to the type system until it
 * is added here.
 */
#include "game/combat/SpawningSetup.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"

namespace TVX {

void SpawnData::Describe(Type<SpawnData>& type) {
    type.Field("mTemplate", &SpawnData::mTemplate).Field("mWeightToRandomSpawn", &SpawnData::mWeightToRandomSpawn);
}

void SpawningSetup::Describe(Type<SpawningSetup>& type) {
    type.Field("mSpawningLocation", &SpawningSetup::mSpawningLocation)
        .Field("mHowLongForEnemyToWaitBeforeMoving", &SpawningSetup::mHowLongForEnemyToWaitBeforeMoving)
        .Field("mAllSpawnData", &SpawningSetup::mAllSpawnData)
        .Field("mHowToEnter", &SpawningSetup::mHowToEnter)
        .Field("mStepOutOnFoot", &SpawningSetup::mStepOutOnFoot)
        .Field("OnSpawn", &SpawningSetup::OnSpawn);
}

// Shares mAllSpawnData and OnSpawn with SpawningSetup by name only: the two structs have no common
// base, so each lists its own, and a change to one must be repeated in the other.
void SpawningSetup_SideOfCamera::Describe(Type<SpawningSetup_SideOfCamera>& type) {
    type.Field("fOffsetOfCamera", &SpawningSetup_SideOfCamera::fOffsetOfCamera)
        .Field("fRangeZ_Max", &SpawningSetup_SideOfCamera::fRangeZ_Max)
        .Field("fRangeZ_Min", &SpawningSetup_SideOfCamera::fRangeZ_Min)
        .Field("mAllSpawnData", &SpawningSetup_SideOfCamera::mAllSpawnData)
        .Field("OnSpawn", &SpawningSetup_SideOfCamera::OnSpawn);
}

} // namespace TVX
