/*
 * Gives the enemy a crate, or a sleeper a weapon, and checks that its body changes to the carrying
 * states and leaves them again when the load is thrown or destroyed. PickUpCrate brings the enemy
 * into the carrying idle, from which the pad starts a walk, a swing or a throw.
 */
#include "game/combat/weapons/PickupObject.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

class EnemyCarryTest : public EnemyTest {
protected:
    // Spawns a crate beside the enemy, hands it over directly without any pad input, and waits up
    // to 2 s for the lift to end. The crate is returned so that a test can destroy it in the
    // enemy's hands.
    Ref<PickupObject> PickUpCrate() {
        const Ref<PickupObject> crate =
            Spawn("extends: objects/weapons/WoodenCrate\nposition: [1.2, 0, -2]")->GetComponent<PickupObject>();
        enemy->OnPickupObject(*crate);
        // An ASSERT cannot be used here, because it returns without a value and this method has
        // one to return.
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

    // Losing the load in the middle of a swing must not leave the body swinging at nothing.
    const Ref<PickupObject> crate = PickUpCrate();
    Pad().Quick = true;
    ASSERT_TRUE(WaitFor<EnemyObjectSwing>(0.2f)) << enemy->Fsm->GetCurrentState();
    Pad().Quick = false;
    crate->GetObject().DestroyNow();
    EXPECT_TRUE(WaitFor<EnemyIdle>(0.2f)) << enemy->Fsm->GetCurrentState();
}

TEST_F(EnemyCarryTest, ASwungLoadStrikesTheFoeInFrontOfTheCarrier) {
    PickUpCrate();
    // Lifting the crate off the spot where it lay shoves the carrier aside in depth; the foe steps into its lane.
    attacker->GetObject().SetPosition({0, 0, enemy->Position().z});
    // Read before the swing, so that any loss comes from the crate.
    const int before = attacker->Stamina();
    Pad().Quick = true;
    ASSERT_TRUE(WaitFor<EnemyObjectSwing>(0.2f)) << enemy->Fsm->GetCurrentState();
    Pad().Quick = false;
    // A swing keeps hold of the load, so the body returns to the carrying idle and not to the
    // plain one.
    ASSERT_TRUE(WaitFor<EnemyObjectCarryIdle>(2)) << enemy->Fsm->GetCurrentState();
    EXPECT_LT(attacker->Stamina(), before);
    EXPECT_FALSE(attacker->reactions.empty());
}

TEST_F(EnemyCarryTest, ASleeperArmedAsItStartsSleepsOnAndTakesItsWeaponUpAsItWakes) {
    const Ref<EnemyEnitity> sleeper = Spawn(R"(
        extends: fighters/MaleThug
        position: [3, 0, -2]
        EnemyEnitity: {_StartAsPassiveIdle: true}
        EnemyWeaponController: {_ForceSpawnWithWeapon: true})")
                                          ->GetComponent<EnemyEnitity>();
    RunSeconds(1);
    // Holding a weapon and showing it are separate: the sleeper already carries one while its body
    // stays in the passive loop. Only waking leads it into the carrying idle.
    ASSERT_TRUE(sleeper->IsCarryingPickupObject());
    EXPECT_TRUE(sleeper->Fsm->IsCurrentState<EnemyPassiveIdle_Loop>()) << sleeper->Fsm->GetCurrentState();
    sleeper->TransitionToActiveIdle();
    EXPECT_TRUE(RunUntil([&] { return sleeper->Fsm->IsCurrentState<EnemyObjectCarryIdle>(); }, 3))
        << sleeper->Fsm->GetCurrentState();
}

} // namespace
} // namespace TVX
