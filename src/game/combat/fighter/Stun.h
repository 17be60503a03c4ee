#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A fighter's stun meter: hits drain it, time refills it, and once it runs dry the states make the fighter groggy.
class Stun {
public:
    static constexpr float _maxStun = 70;

    static void Describe(Type<Stun>& type);

    void Reset();
    void Reduce(float amount);
    void ForceStun(bool force);
    /// The groggy states call this as they begin.
    void SetStunned();
    void Update(float deltaTime);

    float CurrentStun() const { return _currentStun; }
    bool StunPending() const { return _stunPending; }
    bool Stunned() const { return _stunned; }
    bool IsForced() const { return _ForceStun; }
    /// False during the short grace at the start of a stun.
    bool CanBeHit() const { return _timeDoNotGetHitCountDown <= 0; }

    bool _canBeStun = true;
    /// Whether the next stun starts with that grace. Every stun sets it, and a grab clears it.
    bool _SetCountdownTimerForInvinibility = false;

private:
    float _recoverRate = 1;
    float _stunTime = 5;
    float _timeDoNotGetHit = 1;

    float _currentStun = _maxStun;
    bool _stunPending = false;
    bool _stunned = false;
    bool _ForceStun = false;
    float _stunTimer = 0;
    float _timeDoNotGetHitCountDown = 0;
};

} // namespace TVX
