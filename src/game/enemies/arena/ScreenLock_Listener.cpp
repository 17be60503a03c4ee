/*
 * Listens to one arena's events while enabled and passes on chosen moments as scene events.
 * Without an arena it does nothing.
 */
#include "game/enemies/arena/ScreenLock_Listener.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(ScreenLock_Listener);

void ScreenLock_Listener::Describe(Type<ScreenLock_Listener>& type) {
    type.Field("_screenLock", &ScreenLock_Listener::_screenLock)
        .Field("_killCount", &ScreenLock_Listener::_killCount)
        .Field("OnScreenLockStarted", &ScreenLock_Listener::OnScreenLockStarted)
        .Field("OnKillCountReached", &ScreenLock_Listener::OnKillCountReached)
        .Field("OnKillCountNotReached", &ScreenLock_Listener::OnKillCountNotReached)
        .Field("OnScreenlockCompleted", &ScreenLock_Listener::OnScreenlockCompleted);
}

void ScreenLock_Listener::OnEnable() {
    if (!_screenLock) return;
    _screenLock->m_OnEnemyDied.Add(this, &ScreenLock_Listener::EnemyDied);
    _screenLock->m_OnStateChanged.Add(this, &ScreenLock_Listener::StateChanged);
}

void ScreenLock_Listener::OnDisable() {
    if (!_screenLock) return;
    // Removes the handlers added by OnEnable; EnemyDied may already have removed its own.
    _screenLock->m_OnEnemyDied.RemoveAll(this);
    _screenLock->m_OnStateChanged.RemoveAll(this);
}

void ScreenLock_Listener::StateChanged(ScreenLock::State oldState, ScreenLock::State newState) {
    using enum ScreenLock::State;
    // The battle begins once, when it leaves Waiting; a won battle reports Finished twice, and only the first counts.
    if (oldState == Waiting && newState == Setup) OnScreenLockStarted.Invoke();
    // A lost battle goes from Running to Finished, so it does not match here.
    if (oldState == Cleanup && newState == Finished) OnScreenlockCompleted.Invoke();
}

void ScreenLock_Listener::EnemyDied(int defeated, int /*required*/) {
    // With _killCount 3, defeats 1 and 2 invoke OnKillCountNotReached, and 3 invokes
    // OnKillCountReached. The handler then unsubscribes, so later deaths invoke neither until the
    // component is enabled again.
    if (_killCount > static_cast<float>(defeated)) return OnKillCountNotReached.Invoke();
    OnKillCountReached.Invoke();
    _screenLock->m_OnEnemyDied.RemoveAll(this);
}

} // namespace TVX
