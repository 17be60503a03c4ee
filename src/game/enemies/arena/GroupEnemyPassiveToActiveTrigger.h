#pragma once

#include <string>
#include <vector>

#include "game/enemies/arena/ScreenLock.h"

namespace TVX {

class CombatEntity;
class EnemyEnitity;
class UI_SceneTransitioner;
class WorldBreakable;

/// Holds a group of enemies that start in a passive pose, and wakes them all when its condition is met. Each kind
/// below is one condition, and fires once.
class GroupEnemyPassiveToActiveTrigger : public Component {
public:
    static void Describe(Type<GroupEnemyPassiveToActiveTrigger>& type);

    /// Wakes the whole group at once.
    void StartTransition();
    /// Wakes them one by one, a quarter of a second apart.
    void StartTransition_RandomTime();

private:
    Routine TriggerAtRandomTime();

    std::vector<Ref<EnemyEnitity>> _AllEnemies;
};

/// Wakes its group when a player first walks into its volume.
class GroupEnemyPassiveToActiveTrigger_IsTrigger : public GroupEnemyPassiveToActiveTrigger {
private:
    void OnTriggerEnter(Collider& other) override;

    bool bSetActive = true;
};

/// Wakes its group some time after the screen has faded in.
class GroupEnemyPassiveToActiveTrigger_TimePassed : public GroupEnemyPassiveToActiveTrigger {
public:
    static void Describe(Type<GroupEnemyPassiveToActiveTrigger_TimePassed>& type);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FadedIn();

    bool bSetActive = false;
    float fTimeToTrigger = 10;
    Ref<UI_SceneTransitioner> _sceneTransitioner;
};

/// Wakes its group a while after its arena's battle starts running.
class GroupEnemyPassiveToActiveTrigger_ScreenLockTrigger : public GroupEnemyPassiveToActiveTrigger {
public:
    static void Describe(Type<GroupEnemyPassiveToActiveTrigger_ScreenLockTrigger>& type);

private:
    void Start() override;
    void ArenaChanged(ScreenLock::State oldState, ScreenLock::State newState);
    Routine WakeAfterWait();

    Ref<ScreenLock> _myScreenLock;
    float _HowLongToWaitAfter = 0;
};

/// Wakes its group once enough enemies, anywhere in the scene, have left the registry.
class GroupEnemyPassiveToActiveTrigger_EnemyDefeated : public GroupEnemyPassiveToActiveTrigger {
public:
    static void Describe(Type<GroupEnemyPassiveToActiveTrigger_EnemyDefeated>& type);

private:
    void Start() override;
    void Removed(Ref<CombatEntity> fighter);

    int nNumberOfDefated = 1;
};

/// Wakes its group when every listed breakable is broken or gone.
class GroupEnemyPassiveToActiveTrigger_WorldBreakableOnBreakCallback : public GroupEnemyPassiveToActiveTrigger {
public:
    static void Describe(Type<GroupEnemyPassiveToActiveTrigger_WorldBreakableOnBreakCallback>& type);

private:
    void Start() override;
    void Broken();

    std::vector<Ref<WorldBreakable>> allWorldBreakable;
    int nBreakCount = 0;
};

/// Wakes its group when a given voice line has finished.
class GroupEnemyPassiveToActiveTrigger_AfterVOFinish : public GroupEnemyPassiveToActiveTrigger {
public:
    static void Describe(Type<GroupEnemyPassiveToActiveTrigger_AfterVOFinish>& type);

private:
    void Start() override { StartRoutine(ListenWhenTheDialogExists()); }
    Routine ListenWhenTheDialogExists();
    void LineFinished(const std::string& szVO);

    /// The voice event path, exactly.
    std::string _WhenThisVOIsFinished;
};

} // namespace TVX
