#pragma once

#include <vector>

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace TVX {

class CombatEntity;

/// Which way an enemy steps out of a door.
enum class HowToEnter { MoveDown, MoveLeft, MoveRight, MoveUp };

using SceneEvent_CombatEntity = SceneEventOf<Ref<CombatEntity>>;

/// An enemy that may come in, and how likely it is to.
struct SpawnData {
    static void Describe(Type<SpawnData>& type);

    Ref<Template> mTemplate;
    float mWeightToRandomSpawn = 1;
};

/// A door that enemies come out of.
struct SpawningSetup {
    static void Describe(Type<SpawningSetup>& type);

    Ref<SceneObject> mSpawningLocation;
    /// Seconds spent in the doorway.
    float mHowLongForEnemyToWaitBeforeMoving = 0;
    std::vector<SpawnData> mAllSpawnData;
    HowToEnter mHowToEnter = HowToEnter::MoveDown;
    /// The enemy steps out by walking on its own pad instead of being led out of a doorway: for a spot with no door,
    /// such as an alley's mouth or the back of a parked van. Down, left or right.
    bool mStepOutOnFoot = false;
    SceneEvent_CombatEntity OnSpawn;
};

/// A side of the screen that enemies run in from.
struct SpawningSetup_SideOfCamera {
    static void Describe(Type<SpawningSetup_SideOfCamera>& type);

    float fOffsetOfCamera = 9;
    float fRangeZ_Max = -0.5f;
    float fRangeZ_Min = -4;
    std::vector<SpawnData> mAllSpawnData;
    SceneEvent_CombatEntity OnSpawn;
};

} // namespace TVX
