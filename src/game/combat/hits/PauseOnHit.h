#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;

/// One fighter's hitstop: its animation freezes and, as a victim, its sprite wiggles.
class PauseOnHit {
public:
    explicit PauseOnHit(CombatEntity& owner) : _combatEntity(owner) {}

    /// Freezes an attacker whose hit has landed, as soon as it may pause.
    void Pause(float pauseTime, Ref<CombatEntity> victim, bool shouldVictimPause);
    /// Freezes at once.
    void _Pause(float pauseTime);
    /// Waits for the end of the frame, by when the victim's reaction state has cleared any earlier freeze.
    void VictimPause(float pauseTime);
    void UnPause();
    void Update();

    bool IsPaused() const { return _isPaused; }
    /// Whether a follow-up move may start.
    bool HasPausedForMinimumTime() const;

    void StartWiggle();
    void EndWiggle();

private:
    Routine PauseAtEndOfFrame(float pauseTime);
    void PauseKeptVictim() const;
    void SetNextWigglePos();
    void SetWiggleX(float x) const;

    CombatEntity& _combatEntity;
    Ref<CombatEntity> _victim;
    bool _isPaused = false;
    bool _delayedPause = false;
    float _timer = 0;
    float _pauseTime = 0;
    float _oldSpeed = 0;
    bool _wiggle = false;
    float _wiggleTimer = 0;
    int _wigglePosIndex = 0;
};

} // namespace TVX
