/*
 * Takes one thug through being knocked down, picked up, carried and thrown back into the fight.
 * Each stage starts from the state that the one before left, so the order of the steps matters.
 * The last checks cover the body's return: it comes down, lies again and cannot be taken yet.
 */
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

using EnemyAsWeaponTest = EnemyTest;

TEST_F(EnemyAsWeaponTest, ABeatenThugIsPickedUpSwungAndThrownBackIntoTheFight) {
    JabRecord().StandReaction = {.ReactionType = ReactionType::Knockdown, .PushImpulse = {3, 8}};
    LandJab();
    ASSERT_TRUE(WaitFor<EnemyLie>());
    // The controller's object is inactive whenever the body cannot be taken, so the search has to
    // include inactive objects.
    const auto controller = enemy->GetComponentInChildren<Weapon_EnemyBody_Controller>(Inactive::Include);
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetObject().ActiveSelf()) << "lying, it can be taken";

    bool taken = false;
    controller->Interact(*attacker, taken);
    EXPECT_TRUE(taken);
    EXPECT_TRUE(attacker->PickupObject().As<Weapon_EnemyBody>());
    attacker->AttachPickup();
    RunFrames(2);
    EXPECT_TRUE(In<EnemyAsWeapon>());
    EXPECT_LT(enemy->Position().y, -9000);

    attacker->ThrowPickup(false);
    RunFrames();
    EXPECT_FALSE(In<EnemyAsWeapon>()) << enemy->Fsm->GetCurrentState();
    EXPECT_GT(enemy->Position().y, 1) << "back where the body was, above the carrier's head";
    EXPECT_FALSE(enemy->CanBeUseAsWeapon());
    EXPECT_TRUE(WaitFor<EnemyLie>(5)) << "and down again";
    EXPECT_FALSE(controller->GetObject().ActiveSelf()) << "not to be taken again before it has got up";
}

} // namespace
} // namespace TVX
