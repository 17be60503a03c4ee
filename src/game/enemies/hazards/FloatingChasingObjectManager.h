#pragma once

#include <vector>

#include "game/enemies/hazards/FloatingChasingEntity.h"

namespace TVX {

class SoundEnableOnAndOffWhenGroundChasingExist;

/// A spawn point of a hazard manager, and whom the hazard made there chases.
class FloatingChasingObjectSpawnPoints : public Component {
public:
    static void Describe(Type<FloatingChasingObjectSpawnPoints>& type);

    FloatingChasingEntity::WhichToTarget mWhichToTarget = FloatingChasingEntity::WhichToTarget::MostLeftOfScreen;
};

/// Makes a boss's chasing hazards at its spawn points, never more than a few at once across all managers.
class FloatingChasingObjectManager : public Component {
public:
    enum class HowToStart { SpawnAtSpawnPoints, SpawnHereThenMoveToSpawnPoints };

    static void Describe(Type<FloatingChasingObjectManager>& type);

    /// One hazard at each spawn point, while there is room.
    void SpawnOnAllPosition();
    int GetObjectCount() const { return Count(_lstCurrentlySpawned); }
    /// Every hazard of every manager.
    static void DestroyAllProjectiles();
    void SetWhichToTargetBaseOnPosition() { Log::Warning("no spawn points"); }
    void RemoveFromList(FloatingChasingEntity& hazard);

    Event<> OnSpawn;
    Event<> OnRemove;

private:
    void Awake() override;
    void Check() override;

    void Spawn(const FloatingChasingObjectSpawnPoints& point);

    static inline std::vector<Ref<SceneObject>> _currentObjects;

    std::vector<Ref<Template>> _spawnableObjects;
    int _maximumObjects = 6;
    std::vector<Ref<FloatingChasingObjectSpawnPoints>> _AllSpawnPoints;
    HowToStart _HowToStart = HowToStart::SpawnAtSpawnPoints;
    Ref<SoundEnableOnAndOffWhenGroundChasingExist> _SoundForChasing;
    std::vector<Ref<FloatingChasingEntity>> _lstCurrentlySpawned;
};

} // namespace TVX
