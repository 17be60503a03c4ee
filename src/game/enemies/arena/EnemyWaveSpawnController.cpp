/*
 * Feeds an arena's battle with waves of enemies, driven by the state changes of the ScreenLock on
 * the same object. When the battle starts running, the listener first adds the waves' enemies to
 * the required kills and then starts the spawner routine; a change to any other state stops the
 * routine and switches the wave roots off. The routine takes the waves in list order, and
 * m_iEnemyWaveNumber keeps its place between runs.
 */
#include "game/enemies/arena/EnemyWaveSpawnController.h"

#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/ScreenlockSpawnPoint.h"

namespace TVX {
namespace {

// Without a registry the count is 0, which satisfies any wave threshold of 0 or more.
int RegisteredEnemies() {
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    return registry ? Count(registry->GetListOfCombatEntity(TeamType::Enemy)) : 0;
}

} // namespace

void EnemyWaveSpawnController::EnemyWave::Describe(Type<EnemyWave>& type) {
    type.Field("description", &EnemyWave::description)
        .Field("m_iEnableIfLiveEnemiesAreLessThanEqualTo", &EnemyWave::m_iEnableIfLiveEnemiesAreLessThanEqualTo)
        .Field("m_fEnableAfterDelay", &EnemyWave::m_fEnableAfterDelay)
        .Field("m_RootWaveSpawner", &EnemyWave::m_RootWaveSpawner);
}

REGISTER_TYPE(EnemyWaveSpawnController);

void EnemyWaveSpawnController::Describe(Type<EnemyWaveSpawnController>& type) {
    type.Field("m_bMultiplayerOnly", &EnemyWaveSpawnController::m_bMultiplayerOnly)
        .Field("m_EnemyWaveSpawners", &EnemyWaveSpawnController::m_EnemyWaveSpawners);
}

void EnemyWaveSpawnController::Start() {
    if (m_bMultiplayerOnly && GlobalSettings::instance()->SinglePlayer()) return DestroyComponent();
    m_ScreenLock = GetComponent<ScreenLock>();
    if (!m_ScreenLock) {
        Log::Info("EnemyWaveSpawnController did not find a sibling ScreenLock on {}", Name());
        return;
    }
    if (!m_bMultiplayerOnly) {
        if (const auto marker = GetComponentInChildren<ScreenlockSpawnPoint_Enemy>()) {
            m_ScreenLock->SetSpawnPointForEnemy(marker->Position());
        }
        // Runs after the marker lookup and so takes precedence: the first enemy of the first wave,
        // if there is one, decides the spawn point.
        const Ref<SceneObject> firstRoot =
            m_EnemyWaveSpawners.empty() ? nullptr : m_EnemyWaveSpawners.front().m_RootWaveSpawner;
        if (firstRoot && firstRoot->ChildCount() > 0)
            m_ScreenLock->SetSpawnPointForEnemy(firstRoot->Child(0)->Position());
    }
    m_ScreenLock->m_OnStateChanged.Add(this, &EnemyWaveSpawnController::ScreenLockStateListener);
}

void EnemyWaveSpawnController::Check() {
    for (const EnemyWave& wave : m_EnemyWaveSpawners) {
        if (!wave.m_RootWaveSpawner) continue;
        if (wave.m_RootWaveSpawner->ActiveSelf()) GetObject().Source().Fail("a wave's root starts inactive");
        for (const Ref<SceneObject>& child : wave.m_RootWaveSpawner->Children()) {
            if (!child->ActiveSelf() || !child->GetComponent<EnemyEnitity>()) {
                GetObject().Source().Fail("a wave's root holds active enemies alone, each one a kill");
            }
        }
        // A delay of 1.9 passes and exactly 2 fails.
        if (wave.m_fEnableAfterDelay >= 2) {
            GetObject().Source().Fail("a wave's delay must be under 2 s, or the empty arena ends itself first");
        }
    }
}

bool EnemyWaveSpawnController::BeginSpawning() {
    // Only one spawner may run, as two would both advance m_iEnemyWaveNumber and skip waves.
    if (m_SpawnerRoutineHandle.IsRunning()) return false;
    m_SpawnerRoutineHandle = StartRoutine(CoWaveSpawner());
    return true;
}

bool EnemyWaveSpawnController::StopSpawning() {
    if (!m_SpawnerRoutineHandle.IsRunning()) return false;
    m_SpawnerRoutineHandle.Stop();
    m_SpawnerRoutineHandle = {};
    return true;
}

void EnemyWaveSpawnController::ContributeWavesToScreenLockRequiredKillCount() const {
    for (const EnemyWave& wave : m_EnemyWaveSpawners) {
        if (!wave.m_RootWaveSpawner) {
            Log::Info("Please setup the wave spawner on {}", Name());
            continue;
        }
        // Two waves with 3 and 4 children add 7 in all. The multiplayer flag sends the sum to the
        // separate multiplayer count.
        m_ScreenLock->AddToRequiredKills(wave.m_RootWaveSpawner->ChildCount(), m_bMultiplayerOnly);
    }
}

void EnemyWaveSpawnController::ScreenLockStateListener(ScreenLock::State /*oldState*/, ScreenLock::State newState) {
    if (newState == ScreenLock::State::Running) {
        // Must come before the spawning, which detaches the enemies: a root that has released its
        // wave has no children left to count.
        ContributeWavesToScreenLockRequiredKillCount();
        BeginSpawning();
        return;
    }
    StopSpawning();
    for (const EnemyWave& wave : m_EnemyWaveSpawners) {
        if (wave.m_RootWaveSpawner) wave.m_RootWaveSpawner->SetActive(false);
    }
}

Routine EnemyWaveSpawnController::CoWaveSpawner() {
    while (m_iEnemyWaveNumber < Count(m_EnemyWaveSpawners)) {
        const EnemyWave& wave = m_EnemyWaveSpawners[m_iEnemyWaveNumber];
        // Capturing the wave by reference holds only while m_EnemyWaveSpawners stays unchanged
        // during the wait. With a threshold of 1, a wave after three enemies waits until two of
        // them have left the registry.
        co_await Until([&wave] { return RegisteredEnemies() <= wave.m_iEnableIfLiveEnemiesAreLessThanEqualTo; });
        co_await Seconds(wave.m_fEnableAfterDelay);
        if (const Ref<SceneObject> root = wave.m_RootWaveSpawner) {
            root->SetActive(true);
            // Detached, the enemies live on when the root is switched off after the battle.
            for (const Ref<SceneObject>& enemy : root->Children()) enemy->SetParent(nullptr);
        } else {
            Log::Error("There is no root object set for wave {} on {}", m_iEnemyWaveNumber, Name());
        }
        // Advanced even when the root is missing, so one incomplete wave cannot hold up those
        // behind it.
        ++m_iEnemyWaveNumber;
        // Lets the released enemies register before the next wave counts them.
        co_await NextFrame();
        co_await NextFrame();
    }
}

} // namespace TVX
