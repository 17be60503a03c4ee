#pragma once

#include "game/combat/hits/DamageInfo.h"

namespace TVX {

/// Anything that takes hits through a DefenseCollider: a fighter or a breakable object.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    /// Its health, which may fall below 0.
    virtual int Stamina() const = 0;
    virtual void SetStamina(int stamina) = 0;
    virtual bool CanGetHit() = 0;
    virtual bool CanDie() = 0;

    /// Where a hit comes in. True when it was taken, and so neither refused nor blocked.
    virtual bool ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) = 0;
    virtual void DamageEvent(const SharedDamageInfo& info) = 0;
    virtual void DeathEvent(const SharedDamageInfo& info) = 0;
    virtual void BlockEvent(const SharedDamageInfo& info) = 0;
};

} // namespace TVX
