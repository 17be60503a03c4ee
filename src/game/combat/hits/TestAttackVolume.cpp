/*
 * Deals its hits under one swing number and draws a new one two seconds after a hit lands, so that
 * the same victim can be hurt again.
 */
#include "game/combat/hits/TestAttackVolume.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(TestAttackVolume);

void TestAttackVolume::Describe(Type<TestAttackVolume>& type) {
    type.Field("_damageInfo", &TestAttackVolume::_damageInfo);
}

void TestAttackVolume::Awake() {
    _damageInfo->Attacker = this;
    HitId = UniqueHitId::GetId();
}

void TestAttackVolume::HitSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) {
    constexpr float kRest = 2;
    CallLater(kRest, [this] { HitId = UniqueHitId::GetId(); });
}

} // namespace TVX
