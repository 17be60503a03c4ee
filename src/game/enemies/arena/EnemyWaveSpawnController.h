#pragma once

#include <string>
#include <vector>

#include "game/enemies/arena/ScreenLock.h"

namespace TVX {

/// Releases prepared groups of enemies into its arena's battle, wave after wave. Each wave is an inactive object
/// whose children are its enemies; all of them count toward the arena's required kills.
class EnemyWaveSpawnController : public Component {
public:
    struct EnemyWave {
        static void Describe(Type<EnemyWave>& type);

        std::string description;
        /// The wave waits until at most this many enemies are registered.
        int m_iEnableIfLiveEnemiesAreLessThanEqualTo = 0;
        float m_fEnableAfterDelay = 0;
        Ref<SceneObject> m_RootWaveSpawner;
    };

    static void Describe(Type<EnemyWaveSpawnController>& type);

    bool BeginSpawning();
    bool StopSpawning();
    void ContributeWavesToScreenLockRequiredKillCount() const;
    void ScreenLockStateListener(ScreenLock::State oldState, ScreenLock::State newState);

private:
    void Start() override;
    void Check() override;

    Routine CoWaveSpawner();

    bool m_bMultiplayerOnly = false;
    std::vector<EnemyWave> m_EnemyWaveSpawners;
    int m_iEnemyWaveNumber = 0;
    Ref<ScreenLock> m_ScreenLock;
    RoutineHandle m_SpawnerRoutineHandle;
};

} // namespace TVX
