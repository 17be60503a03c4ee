#include <string>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "game/combat/weapons/Weapon.h"
#include "game/enemies/BrainTest.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/WeaponSpawnManager.h"

namespace TVX {
namespace {

/// A crowd in the gym that outnumbers the two attack slots, so that some of it hovers, and weapons lying about.
class EnemyWeaponTest : public BrainTest {
protected:
    void SetUp() override {
        BrainTest::SetUp();
        // Unarmed at first, so that anything in a hand was fetched.
        for (const float x : {3.0f, 3.5f, 4.0f, 4.5f}) {
            const Ref<EnemyEnitity> enemy = Enter({x, 0, -3 + x / 20});
            if (enemy->IsCarryingPickupObject()) enemy->PickupObject()->GetObject().DestroyNow();
            crowd.push_back(enemy);
        }
        RunFrames(2);
    }

    Ref<Weapon> Lay(std::string_view kind, Vec3 at) {
        return Spawn(fmt::format("extends: objects/weapons/{}\nposition: [{}, {}, {}]", kind, at.x, at.y, at.z))
            ->GetComponent<Weapon>();
    }

    Ref<EnemyEnitity> HolderOf(const Weapon& weapon) const {
        for (const Ref<EnemyEnitity>& enemy : crowd) {
            if (enemy->PickupObject().Get() == &weapon) return enemy;
        }
        return nullptr;
    }

    std::vector<Ref<EnemyEnitity>> crowd;
};

TEST_F(EnemyWeaponTest, AHoveringEnemyFetchesAWeaponOfItsKindAndFightsWithIt) {
    std::string warnings;
    const LogSubscription log([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings += std::string(message) + "\n";
    });
    // A pan is no thug's weapon; the bat beside it is.
    const Ref<Weapon> pan = Lay("FryingPan", {6.5f, 0, -2.6f});
    const Ref<Weapon> bat = Lay("BaseballBat", {7, 0, -3});
    AssignRoles();

    bool fetched = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const Ref<EnemyEnitity>& enemy : crowd) fetched |= enemy->AI_IsCurrentState<AI_GoToWeapon>();
            return bat->HasOwner();
        },
        15));
    EXPECT_TRUE(fetched) << "it went for the bat rather than stumbling on it";
    const Ref<EnemyEnitity> holder = HolderOf(*bat);
    ASSERT_TRUE(holder) << "the bat went to someone outside the crowd";
    EXPECT_FALSE(pan->HasOwner());

    // The hand shows the bat, with the overlay of the body's state.
    RunSeconds(0.5f);
    EXPECT_TRUE(holder->_SpriteWeapon->GetObject().ActiveInHierarchy());
    EXPECT_EQ(holder->GetAnimationForWeaponLast().substr(0, 4), "Idle") << holder->GetAnimationForWeaponLast();

    // Left alone with the player, it fights with the bat.
    for (const Ref<EnemyEnitity>& enemy : crowd) {
        if (enemy != holder) enemy->GetObject().DestroyNow();
    }
    AssignRoles();
    EXPECT_TRUE(RunUntil(
        [&] {
            return holder->Fsm->IsCurrentState<EnemyObjectSwing>() || holder->Fsm->IsCurrentState<EnemyObjectThrow>();
        },
        15))
        << holder->Fsm->GetCurrentState();
    EXPECT_EQ(warnings.find("OneHandedWeaponAttack"), std::string::npos) << warnings;
}

TEST_F(EnemyWeaponTest, AReachPassesOverWhatItsKindMayNotCarry) {
    // Left lying at a hoverer's feet, a pan stays where it is, and the thug's quick button still throws punches.
    const Ref<EnemyEnitity> thug = crowd.back();
    const Ref<Weapon> pan = Lay("FryingPan", thug->Position());
    RunFrames(3);
    EXPECT_FALSE(thug->Input()->InInteractRange);
    PadOf(*thug).DoInput(EnemyInput::typeOfInput::Quick, 0);
    RunFrames(3);
    EXPECT_FALSE(pan->HasOwner());
    EXPECT_FALSE(thug->IsCarryingPickupObject());

    // A bat in the same place is in reach at once, and the same press takes it.
    const Ref<Weapon> bat = Lay("BaseballBat", thug->Position());
    ASSERT_TRUE(RunUntil([&] { return thug->Input()->InInteractRange; }, 2));
    PadOf(*thug).DoInput(EnemyInput::typeOfInput::Quick, 0);
    EXPECT_TRUE(RunUntil([&] { return thug->IsCarryingPickupObject(); }, 1));
    EXPECT_EQ(thug->PickupObject().Get(), bat.Get());
}

TEST_F(EnemyWeaponTest, AWeaponThatAnotherLetFallIsInReachAndADoorIsNot) {
    const Ref<EnemyEnitity> thug = crowd.back();
    Spawn(fmt::format("extends: objects/Door\nposition: [{}, 0, {}]\nwith: {{ToScene: World_1_Corridor}}",
                      thug->Position().x, thug->Position().z));
    RunFrames(3);
    EXPECT_FALSE(thug->Input()->InInteractRange) << "a door is for players";

    // A bat that has been carried lies, once let fall, where carried things come to rest.
    const Ref<EnemyEnitity> other = crowd.front();
    WeaponSpawnManager::Instance()->SpawnWeaponAndAttachToEnemy(enumWeapon::BaseballBat, *other);
    RunFrames(2);
    const Ref<PickupObject> bat = other->PickupObject();
    ASSERT_TRUE(bat);
    other->DropPickupObject();
    RunSeconds(1);
    bat->GetObject().SetPosition(thug->Position());
    ASSERT_TRUE(RunUntil([&] { return thug->Input()->InInteractRange; }, 2));
    PadOf(*thug).DoInput(EnemyInput::typeOfInput::Quick, 0);
    EXPECT_TRUE(RunUntil([&] { return thug->PickupObject().Get() == bat.Get(); }, 2));
}

TEST_F(EnemyWeaponTest, AKindThatCarriesOverheadReachesForAChairOnTheFloor) {
    const Ref<EnemyEnitity> wrestler = Spawn(R"(
        extends: fighters/Wrestler
        position: [-5, 0, -3]
        EnemyWeaponController: {_PercentToSpawnWithWeapon: 0})")
                                           ->GetComponent<EnemyEnitity>();
    RunFrames(3);
    wrestler->AIBrain_SetEnable(false);
    const Ref<Weapon> chair = Lay("MetalChair", wrestler->Position());
    ASSERT_TRUE(RunUntil([&] { return wrestler->Input()->InInteractRange; }, 2));
    PadOf(*wrestler).DoInput(EnemyInput::typeOfInput::Quick, 0);
    EXPECT_TRUE(RunUntil([&] { return wrestler->Fsm->IsCurrentState<EnemyObjectCarryIdle>(); }, 2))
        << wrestler->Fsm->GetCurrentState();
    EXPECT_EQ(wrestler->PickupObject().Get(), chair.Get());
}

} // namespace
} // namespace TVX
