#pragma once

#include "game/combat/hits/IAttacking.h"
#include "game/core/Game.h"

namespace TVX {

/// Turns a trigger volume into an attacker: whoever touches it takes its one damage record, unblockable, and again
/// two seconds after each hit for as long as they stay. It hurts only those of another team than its `Team`.
class Hazard : public Component, public IAttacking {
public:
    static void Describe(Type<Hazard>& type);

    /// The same record for every victim.
    SharedDamageInfo GetDamageInfo(SceneObject& /*victim*/) override { return _damageInfo; }
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void KilledSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) override {}
    void HitBlockingVictim(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) override {}
    bool CheckZPosition() const override { return _checkZ; }
    Ref<Template> HitVfx() const override { return nullptr; }

    /// A new swing: everyone inside may be hurt again.
    void ResetHitId() { HitId = UniqueHitId::GetId(); }

private:
    void Awake() override;
    void Check() override;

    bool _screenShakeOnHitPlayer = false;
    /// Victims at another depth pass by.
    bool _checkZ = false;
    SharedDamageInfo _damageInfo;
};

} // namespace TVX
