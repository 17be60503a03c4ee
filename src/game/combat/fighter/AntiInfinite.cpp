/*
 * Watches for two signs of an endless combo, the same move repeated and too much stamina lost
 * since idle, and answers with a strike or a block request.
 */
#include "game/combat/fighter/AntiInfinite.h"

#include "game/combat/fighter/BodyStates.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AISetting.h"

namespace TVX {

void AntiInfinite::OnHit(std::string_view attackName) {
    _forgetTimer = _forgetTime;
    // Hits by A, A, B, A count 1, 2, 1, 1, while A, A, A reaches 3 and retaliates.
    _sameAttackCount = attackName == _lastAttackName ? _sameAttackCount + 1 : 1;
    _lastAttackName = attackName;
    if (_sameAttackCount >= _hitsTillRetaliate) Retaliate();
}

void AntiInfinite::CheckRetaliationByHP(int currntDamage) {
    const Ref<AISetting> tuning = _enemyEnitity._AISetting;
    const int bearable = tuning ? tuning->Retaliate_AfterManyHitsWithoutIdle_HPCount : 0;
    if (bearable <= 0 || _enemyEnitity.IsLying || !BodyStates::CanEnemyRetaliate(*_enemyEnitity.Fsm)) return;
    if (_enemyEnitity.GetRetaliate_Difference(currntDamage) < bearable) return;

    if (tuning->Retaliate_AftersHPCount_ByBlocking) {
        _doBlocking = _BlockRetaliate = true;
    } else {
        Retaliate();
    }
}

void AntiInfinite::Retaliate() {
    _enemyEnitity.RetaliateAfterHit();
    Reset();
}

void AntiInfinite::Reset() {
    // Starts a new stamina measurement, so the loss just answered does not set off the next
    // retaliation.
    _enemyEnitity.SetRetaliate_StaminaAtIdle();
    _doBlocking = false;
    _sameAttackCount = 0;
    _forgetTimer = 0;
}

void AntiInfinite::Update() {
    if (_forgetTimer <= 0) return;
    _forgetTimer -= Time::DeltaTime();
    if (_forgetTimer > 0) return;
    // Two seconds without a hit also withdraw a block request, but _BlockRetaliate stays set until
    // TurnOffBlockRetaliation.
    _sameAttackCount = 0;
    _doBlocking = false;
}

} // namespace TVX
