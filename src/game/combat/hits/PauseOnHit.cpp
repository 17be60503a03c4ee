/*
 * Freezes a fighter's animator for a moment when a hit lands and passes the freeze on to the one
 * hit. Pause takes the attacker's request, at once or as soon as the fighter may pause; _Pause
 * stops the animator and calls on the kept victim, which waits for the end of the frame and then
 * freezes itself. Update has to run every frame, since it counts the freeze down, moves the wiggle
 * and starts a waiting freeze.
 */
#include "game/combat/hits/PauseOnHit.h"

#include <array>

#include "engine/animation/Animator.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/hits/HitstopManager.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr float kMinimumPauseTime = 0.1f;
constexpr float kWiggleTime = 0.07f;
/// One pixel.
constexpr float kWiggleOffsetX = 0.03125f;
constexpr std::array<float, 4> kWigglePositions{kWiggleOffsetX, 0, -kWiggleOffsetX, 0};

// The setting wins over the move: one that asks for 0.3 gets 0.15 by default. A request of zero
// stays zero.
float EffectivePauseTime(float asked) {
    const HitstopManager& settings = *HitstopManager::instance();
    return Approximately(asked, 0) || settings.IsPauseTimeZero() ? asked : settings.PauseTime;
}

} // namespace

void PauseOnHit::Pause(float pauseTime, Ref<CombatEntity> victim, bool shouldVictimPause) {
    if (Approximately(pauseTime, 0) || _combatEntity.IsGettingHit) return;
    _victim = shouldVictimPause ? victim : nullptr;
    _pauseTime = EffectivePauseTime(pauseTime);
    _delayedPause = !_isPaused && !_combatEntity.CanPauseOnHit;

    // A second hit during a freeze does not restart the timer; only the newly kept victim is asked
    // to pause.
    if (_isPaused) {
        PauseKeptVictim();
    } else if (_combatEntity.CanPauseOnHit) {
        _Pause(_pauseTime);
    }
}

void PauseOnHit::_Pause(float pauseTime) {
    _timer = _pauseTime = EffectivePauseTime(pauseTime);
    // A freeze on top of a freeze only resets the timer. Reading the speed again would find 0 and
    // store 1 in place of the real speed.
    if (!_isPaused) {
        Animator& animator = *_combatEntity.GetAnimator();
        _oldSpeed = animator.Speed() > 0 ? animator.Speed() : 1;
        animator.SetSpeed(0);
    }
    _isPaused = true;
    _delayedPause = false;
    PauseKeptVictim();
}

void PauseOnHit::PauseKeptVictim() const {
    if (_victim && HitstopManager::instance()->ShouldPauseVictim) _victim->PauseOnHit.VictimPause(_pauseTime);
}

void PauseOnHit::VictimPause(float pauseTime) {
    const auto enemy = Ref(&_combatEntity).As<EnemyEnitity>();
    if ((enemy && enemy->IsRecruitAssist()) || !_combatEntity.GetObject().ActiveInHierarchy()) return;
    _combatEntity.StartRoutine(PauseAtEndOfFrame(pauseTime));
}

Routine PauseOnHit::PauseAtEndOfFrame(float pauseTime) {
    co_await EndOfFrame();
    StartWiggle();
    // A victim freezes nobody: two fighters who trade blows would hand the freeze to and fro for ever.
    _victim = nullptr;
    if (_combatEntity.IsGrounded && _combatEntity.IsGettingHit) _Pause(pauseTime);
}

void PauseOnHit::UnPause() {
    // Comes before the test, because an airborne victim starts to wiggle without being frozen.
    EndWiggle();
    if (!_isPaused) return;
    _combatEntity.GetAnimator()->SetSpeed(_oldSpeed);
    _victim = nullptr;
    _isPaused = false;
}

void PauseOnHit::Update() {
    _timer -= Time::DeltaTime();
    if (_isPaused) {
        if (_wiggle) _wiggleTimer -= Time::DeltaTime();
        if (_wiggle && _wiggleTimer <= 0) SetNextWigglePos();
        if (_timer <= 0) UnPause();
    }

    if (_combatEntity.IsGettingHit) _delayedPause = false;
    if (_delayedPause && _combatEntity.CanPauseOnHit) _Pause(_pauseTime);
}

bool PauseOnHit::HasPausedForMinimumTime() const {
    if (!_isPaused) return true;
    // With a pause of 0.15 s and combos allowed, a follow-up may start once the timer is under
    // 0.05, so after 0.1 s.
    return _timer < (HitstopManager::instance()->CanComboDuringPause ? _pauseTime - kMinimumPauseTime : 0);
}

void PauseOnHit::StartWiggle() {
    _wiggle = true;
    SetNextWigglePos();
}

void PauseOnHit::EndWiggle() {
    _wiggle = false;
    SetWiggleX(0);
}

void PauseOnHit::SetNextWigglePos() {
    _wiggleTimer = kWiggleTime;
    SetWiggleX(kWigglePositions[_wigglePosIndex]);
    _wigglePosIndex = (_wigglePosIndex + 1) % Count(kWigglePositions);
}

void PauseOnHit::SetWiggleX(float x) const {
    if (!_combatEntity.CharacterSprite) return;
    SceneObject& avatar = *_combatEntity.CharacterSprite->GetObject().Parent();
    avatar.SetLocalPosition({x, avatar.LocalPosition().y, avatar.LocalPosition().z});
}

} // namespace TVX
