#pragma once

#include "game/combat/hits/IAttacking.h"

namespace TVX {

/// Hurts whoever stands in it every two seconds, for trying out reactions.
class TestAttackVolume : public Component, public IAttacking {
public:
    static void Describe(Type<TestAttackVolume>& type);

    SharedDamageInfo GetDamageInfo(SceneObject& /*victim*/) override { return _damageInfo; }
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void KilledSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) override {}
    void HitBlockingVictim(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) override {}
    bool CheckZPosition() const override { return false; }
    Ref<Template> HitVfx() const override { return nullptr; }

private:
    void Awake() override;

    SharedDamageInfo _damageInfo = std::make_shared<DamageInfo>();
};

} // namespace TVX
