/*
 * Adds up frame time until it reaches a randomly drawn wait, sets the trigger and draws the next
 * wait.
 */
#include "game/world/RandomAnimationTimer.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(RandomAnimationTimer);

void RandomAnimationTimer::Describe(Type<RandomAnimationTimer>& type) {
    type.Field("_animator", &RandomAnimationTimer::_animator)
        .Field("_triggerName", &RandomAnimationTimer::_triggerName)
        .Field("_idleTimeRange", &RandomAnimationTimer::_idleTimeRange);
}

void RandomAnimationTimer::Start() {
    DrawTime();
}

void RandomAnimationTimer::DrawTime() {
    _randomTime = Random.Range(_idleTimeRange.x, _idleTimeRange.y);
}

void RandomAnimationTimer::Update() {
    _idleTimer += Time::DeltaTime();
    if (_idleTimer < _randomTime) return;
    if (_animator) _animator->SetTrigger(_triggerName);
    // Any overshoot is dropped: a wait of 2 seconds passed at 2.01 restarts from 0, not 0.01.
    _idleTimer = 0;
    DrawTime();
}

} // namespace TVX
