#pragma once

#include <string>
#include <string_view>

namespace TVX {

class EnemyEnitity;

/// Makes an enemy strike back or block when it is being locked in an endless combo.
class AntiInfinite {
public:
    explicit AntiInfinite(EnemyEnitity& enemy) : _enemyEnitity(enemy) {}

    /// Retaliates at the third hit in a row by one move.
    void OnHit(std::string_view attackName);
    /// Retaliates, or asks for a block, when this hit would cost too much stamina since the enemy last stood idle.
    void CheckRetaliationByHP(int currntDamage);
    void Retaliate();
    void Reset();
    void TurnOffBlockRetaliation() { _BlockRetaliate = false; }
    void Update();

    /// Asks that the hit being validated is blocked.
    bool _doBlocking = false;
    bool _BlockRetaliate = false;

private:
    static constexpr int _hitsTillRetaliate = 3;
    static constexpr float _forgetTime = 2;

    EnemyEnitity& _enemyEnitity;
    std::string _lastAttackName;
    int _sameAttackCount = 0;
    float _forgetTimer = _forgetTime;
};

} // namespace TVX
