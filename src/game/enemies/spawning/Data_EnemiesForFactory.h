#pragma once

#include "game/core/Game.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

class EnemyDataActStats;
struct EnemyToSpawnData;

/// Makes enemies by kind.
class Data_EnemiesForFactory : public Asset {
public:
    Ref<SceneObject> GetEnemyTemplate(const EnemyDataActStats& /*stats*/, enumDifficultyType /*tier*/) {
        return {};
    }                                                                                          // UNBUILT
    Ref<SceneObject> GetEnemyTemplate(const EnemyToSpawnData& /*getEnemyType*/) { return {}; } // UNBUILT
};

} // namespace TVX
