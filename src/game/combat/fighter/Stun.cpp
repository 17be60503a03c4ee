#include "game/combat/fighter/Stun.h"

#include "engine/types/Type.h"

namespace TVX {

void Stun::Describe(Type<Stun>& type) {
    type.Field("_canBeStun", &Stun::_canBeStun)
        .Field("_recoverRate", &Stun::_recoverRate)
        .Field("_stunTime", &Stun::_stunTime)
        .Field("_timeDoNotGetHit", &Stun::_timeDoNotGetHit);
}

void Stun::Reset() {
    _currentStun = _maxStun;
    _stunPending = _stunned = _ForceStun = false;
    _timeDoNotGetHitCountDown = 0;
}

void Stun::Reduce(float amount) {
    if (!_canBeStun) return;
    _currentStun -= amount;
    if (_currentStun >= 0) return;
    _currentStun = 0;
    _stunPending = true;
}

void Stun::ForceStun(bool force) {
    if (force) Reset();
    _ForceStun = force;
}

void Stun::SetStunned() {
    if (!_canBeStun) return;
    _stunPending = false;
    _stunned = true;
    _stunTimer = _stunTime;
    _timeDoNotGetHitCountDown = _SetCountdownTimerForInvinibility ? _timeDoNotGetHit : 0;
    _SetCountdownTimerForInvinibility = true;
}

void Stun::Update(float deltaTime) {
    if (_stunned) {
        _stunTimer -= deltaTime;
        _timeDoNotGetHitCountDown -= deltaTime;
        if (_stunTimer < 0) Reset();
    } else if (!_stunPending) {
        _currentStun = std::min(_maxStun, _currentStun + _recoverRate * deltaTime);
    }
}

} // namespace TVX
