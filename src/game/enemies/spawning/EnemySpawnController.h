#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/Game.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/spawning/Data_EnemySpawnPerScene.h"
#include "game/enemies/spawning/EnemyDataRoomSpawns.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

class CombatEntity;
class Data_EnemySpawnPerScene;
class EnemyData_RoomSpawns;
class Player;

/// Keeps a room populated around its arenas: it brings enemies in one at a time near the players, wave after wave,
/// and waits after a wave has been beaten. The room database gives the kinds of the act; a scene that it does not
/// list uses its own table or the numbers written here. Its enabled switch is the arenas' way to hold spawns back.
class EnemySpawnController : public Component {
public:
    /// One kind of the room in the current act, and how many of it the current wave has brought.
    struct RoomSpawn_EnemyToSpawnWithRoomSpawn {
        int SpawnLeft() const { return std::max(_EnemySpawnData->SpawnAmount - _AmountSpawned, 0); }

        int _AmountSpawned = 0;
        EnemyClassType _EnumFactoryType = EnemyClassType::Nothing;
        const EnemyDataRoomSpawns::EnemySpawnData* _EnemySpawnData = nullptr;
    };

    static void Describe(Type<EnemySpawnController>& type);

    void SetMasterEnablDisable(bool bEnable);
    void StartSpawnCorutine();
    void StopSpawnCorutine();
    /// Each of the room's enemies calls it when it begs or is gone: the last one starts the pause before the next
    /// wave.
    void RestartSpawnCounter();
    /// What the wave still holds, while a wave is being brought in.
    int GetSpawnCount() const { return _coSpawning.IsRunning() ? SpawnCount : 0; }
    void ScreenLockStateListener(ScreenLock::State oldState, ScreenLock::State newState);

    float HowLongForEachSpawn = 5;
    float HowLongForNextWaveAfterLastBeggingOrDefeated = 20;
    /// Enemies brought in after the first wave give no experience and little money.
    bool _FirstWaveCompleted = false;
    int SpawnCount = 10;
    int SpawnCountStart = 10;
    int HowManyOnScreenAllTheTime = 3;

private:
    void Start() override;
    void OnDestroy() override;
    void Check() override;

    void LoadRoomSpawnData();
    void RefreshPlayers();
    void LoadPerSceneData();
    void OnPlayersSpawned(const std::vector<Ref<Player>>& players);

    // Room mode
    int RoomSpawn_GetSpawnLeft();
    bool AllStaticEnemiesGone();
    RoomSpawn_EnemyToSpawnWithRoomSpawn* RoomSpawn_GetWhichOneToSpawn();
    enumDifficultyType RoomSpawn_ChooseTier(const RoomSpawn_EnemyToSpawnWithRoomSpawn& kind);
    bool RoomSpawn_CanWeGetTough(const RoomSpawn_EnemyToSpawnWithRoomSpawn& kind) const;
    bool RoomSpawn_CanWeGetNightmare(const RoomSpawn_EnemyToSpawnWithRoomSpawn& kind);
    void RoomSpawn_ClearAllAmount();
    void RoomSpawn_CheckForExistingEnemiesAndAddToCount();
    Routine CoSpawning4();

    // Per-scene mode
    const EnemyToSpawnData* GetWeightedEnemyToSpawn();
    static bool HasThisEnemyDebut(const EnemyToSpawnData& data);
    Routine CoSpawning3();

    /// A spawn that falls due while an arena holds spawning back waits for it to let go.
    Wait UntilSpawningAllowed() const;
    void MarkLaterWave(Ref<CombatEntity> spawned) const;
    Routine WaitThenRestartSpawn();

    bool _MasterEnableDisable = true;
    std::vector<RoomSpawn_EnemyToSpawnWithRoomSpawn> _lstEnemyToSpawnWithRoomSpawn;
    bool _GottenStaticEnemies = false;
    std::vector<RoomSpawn_EnemyToSpawnWithRoomSpawn*> _LstCanSpawn;
    bool _RoomSpawn_NightmareHasSpawned = false;
    std::string _RoomSpawns;
    Ref<EnemyData_RoomSpawns> _RoomSpawn_Database_Main;
    bool _UseRoomSpawn = false;
    Ref<EnemyDataRoomSpawns> _roomSpawn;
    std::vector<Ref<SceneObject>> mTransform_Players;
    Ref<Data_EnemySpawnPerScene> mEnemySpawnPerScene;
    std::vector<Ref<CombatEntity>> allStaticEnemies;
    RoutineHandle _coSpawning;
    std::vector<EnemyToSpawnData> WhichEnemyToSpawn;
    std::vector<Ref<ScreenLock>> _AllScreenLock;
};

} // namespace TVX
