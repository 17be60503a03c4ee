#pragma once

#include <vector>

#include "game/core/Game.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

class CombatEntity;
class Door;
class Player;

/// An arena: when the players walk in, the camera frames the battle, walls close the sides, doors lock and ambient
/// spawning stops until enough enemies have been beaten. One arena at a time is in control, and everything that
/// must behave differently during a battle asks it. A won arena is remembered in the save slot and never runs again.
class ScreenLock : public Component {
public:
    enum class State { Waiting, Setup, Running, Cleanup, Finished };

    static void Describe(Type<ScreenLock>& type);

    /// The arena in control, or none.
    static Ref<ScreenLock> Instance() { return s_Singleton; }

    State GetState() const { return m_State; }
    Ref<SceneObject> GetSpawnPoint() const { return m_SpawnPoint; }
    bool IsCameraLocked() const { return _cameraLocked; }
    /// The extra kills count in two-player mode only.
    int RequiredKills() const;

    /// Refused while another arena is in control, before the initial delay and once it has started.
    bool StartBattle(const std::vector<Ref<SceneObject>>* playersInside);
    void StartBattleViaEvent();
    void ForceInitialDelayDone() { m_bInitialDelayDone = true; }
    void AddToRequiredKills(int count, bool multiplayer);
    /// Where enemies that stray off screen are put back.
    void SetSpawnPointForEnemy(Vec3 position);

    virtual void ReportEnemyDeath(Ref<CombatEntity> enemy);
    void ReportCharacterWallHit(CombatEntity& character);
    /// Between the side walls.
    virtual bool IsInsideScreenlock(Vec3 position) const;

    /// After 2.5 s, kills every registered enemy that is off screen.
    void StartCorutine_KillOutOfboundEnemies();
    void ForceKillAllEnemies();
    static bool IsWorldPointOnScreen(Vec3 p);

    /// Gives up control; also for the doors and the players' defeat.
    void ReleaseAsSingleton();

    Event<State, State> m_OnStateChanged;
    /// The number defeated, and the number required.
    Event<int, int> m_OnEnemyDied;

protected:
    virtual Routine CoSetupBattle();
    virtual Routine CoBattleRunning();
    virtual Routine CoCleanupBattle();
    virtual void AllPlayersHaveBeenDefeated() {}

private:
    void Start() override;
    void Update() override;
    void Check() override;

    void ChangeState(State next);
    Routine CoRunBattle();
    void SetAsSingleton();
    void OnActiveSceneChanged() { ReleaseAsSingleton(); }
    static void LockDoors(const std::vector<Ref<Door>>& doors, bool locked);
    void ToggleDefaultSpawning(bool on) const;
    void ToggleCameraLock(bool locked);
    Routine BlendCamera(float xDamping, float yDamping, float deadZoneWidth, float deadZoneHeight);
    void ToggleOneWayCollision(bool on);
    Routine CoPlayerRecovery();
    Routine CoEnemyWatchdog();
    Routine CoKillOutOfboundEnemies();

    static inline Ref<ScreenLock> s_Singleton;

    State m_State = State::Waiting;
    float kInitialDelay = 2;
    bool m_bForceStartImmediately = false;
    bool m_bDisableRegularLevelSpawningOnCreation = false;
    bool m_bDisableRegularLevelSpawning = true;
    std::vector<Ref<Door>> m_DoorsToLockOnSpawn;
    Ref<SceneObject> m_CameraBattlePosition;
    Ref<SceneObject> m_SpawnPoint;
    float xOffscreenBuffer = 0;
    float yOffscreenBuffer = 0;
    std::vector<Ref<Door>> m_DoorsToLockAtStart;
    float m_fPostCameraLockWait = 0.25f;
    std::vector<Ref<SceneObject>> m_OneWayCollision;
    std::vector<Ref<SceneObject>> m_NavmeshObstacle;
    float m_fCameraOriginalXDamping = 0;
    float m_fCameraOriginalYDamping = 0;
    float m_fCameraOriginalDeadZoneWidth = 0;
    float m_fCameraOriginalDeadZoneHeight = 0;
    std::vector<Ref<Player>> availablePlayers;
    int m_iRequiredKills = 0;
    int m_iRequiredKillsMultiplayer = 0;
    bool m_bForceDefaultKillValues = false;
    int m_iDefeatedEnemiesCount = 0;
    float kNoLiveEnemiesTimeoutDuration = 2;
    float m_fNoLiveEnemiesTime = 0;
    bool m_bPlayersDefeated = false;
    float m_fPostBattleAfterChainsExitWait = 0.25f;
    std::vector<Ref<Door>> m_DoorsToUnlockAtEnd;
    bool m_bTurnRegularLevelSpawningBackOn = true;
    bool m_bInitialDelayDone = false;
    Ref<Collider> _LeftWall;
    Ref<Collider> _RightWall;
    bool _DoNotClimb = false;
    bool EnemyOffScreenIncludeYPos = true;
    bool _cameraLocked = false;
    Ref<SceneObject> _FrontWallOffmeshlink;
    float _OutOfBoundCounter = 0;
    bool HaveScreenlockForEnemies = false;
    Vec3 _EnemySpawnLocation{};

    RoutineHandle _playerRecovery;
    RoutineHandle _enemyWatchdog;
    RoutineHandle _cameraBlend;
};

} // namespace TVX
