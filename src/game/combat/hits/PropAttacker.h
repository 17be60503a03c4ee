#pragma once

#include "game/combat/hits/IAttacking.h"

namespace TVX {

/// What a prop that does harm by itself is as an attacker: unblockable, with no hit spark, and with nothing to do
/// however a hit ends. It hurts only those at its own depth unless it says otherwise.
class PropAttacker : public IAttacking {
public:
    bool Unblockable() const override { return true; }
    void HitSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) override {}
    void KilledSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) override {}
    void HitBlockingVictim(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) override {}
    bool CheckZPosition() const override { return true; }
    Ref<Template> HitVfx() const override { return nullptr; }

protected:
    /// The prop's own record, now naming the prop as its attacker; none without a record.
    SharedDamageInfo Offer(const SharedDamageInfo& record);
};

} // namespace TVX
