#pragma once

#include "engine/scene/SceneEvent.h"
#include "game/enemies/arena/ScreenLock.h"

namespace TVX {

/// Turns an arena's progress into calls that a scene wires: its start, a number of defeats, its end.
class ScreenLock_Listener : public Component {
public:
    static void Describe(Type<ScreenLock_Listener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void StateChanged(ScreenLock::State oldState, ScreenLock::State newState);
    void EnemyDied(int defeated, int required);

    Ref<ScreenLock> _screenLock;
    float _killCount = 0;
    SceneEvent OnScreenLockStarted;
    SceneEvent OnKillCountReached;
    SceneEvent OnKillCountNotReached;
    SceneEvent OnScreenlockCompleted;
};

} // namespace TVX
