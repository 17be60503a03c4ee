#pragma once

#include "game/combat/hits/DamageInfo.h"

namespace TVX {

class Player;

/// A player's dying: from the fatal hit until a revive brings it back or the slot is handed on.
class PlayerDeath {
public:
    explicit PlayerDeath(Player& player) : _player(player) {}

    bool IsDying() const { return _dying; }
    void Die(const SharedDamageInfo& info);
    /// Once a frame: the death states begin when the fatal reaction has played out on the ground.
    void Update();
    void GotoGroundedDeathState();
    void Revive();

    bool _pendingDeath = false;
    bool _dying = false;

private:
    Player& _player;
};

} // namespace TVX
