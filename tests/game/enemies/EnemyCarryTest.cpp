#include "engine/types/Type.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

/// Something to carry, which hurts nobody.
class Crate : public PickupObject {
public:
    SharedDamageInfo GetDamageInfo(SceneObject& /*victim*/) override { return nullptr; }
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }
    void HitSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) override {}
    void KilledSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) override {}
    void HitBlockingVictim(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) override {}
    bool CheckZPosition() const override { return false; }
    Ref<Template> HitVfx() const override { return nullptr; }
};

REGISTER_TYPE(Crate);

class EnemyCarryTest : public EnemyTest {
protected:
    Ref<Crate> PickUpCrate() {
        const Ref<Crate> crate = SceneObject::Create("Crate")->AddComponent<Crate>();
        enemy->OnPickupObject(*crate);
        EXPECT_TRUE(RunUntil([&] { return In<EnemyObjectCarryIdle>(); }, 2)) << enemy->Fsm->GetCurrentState();
        return crate;
    }
};

TEST_F(EnemyCarryTest, ACarrierWalksWithItsLoadAndThrowsItOnHeavy) {
    PickUpCrate();
    EXPECT_EQ(enemy->CurrentAnimName, "MaleThugHeavyObjectCarryIdle");
    Pad().Move(1, 0);
    EXPECT_TRUE(WaitFor<EnemyObjectCarryWalk>(0.2f));
    Pad().Move(0, 0);
    Pad().Heavy = true;
    EXPECT_TRUE(WaitFor<EnemyObjectThrow>(0.2f));
    Pad().Heavy = false;
}

TEST_F(EnemyCarryTest, ACarrierWhoseLoadIsGoneGoesBackToItsFeet) {
    PickUpCrate()->GetObject().DestroyNow();
    EXPECT_TRUE(WaitFor<EnemyIdle>(0.2f)) << enemy->Fsm->GetCurrentState();
}

} // namespace
} // namespace TVX
