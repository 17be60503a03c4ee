#include "game/combat/projectiles/BouncingProjectiles.h"
#include "game/enemies/BrainTest.h"

namespace TVX {
namespace {

/// Thugs that throw things, from their real templates, bare-handed and facing the player from four steps off.
class ThrowsTest : public BrainTest {
protected:
    Ref<EnemyEnitity> Thrower(std::string_view kind) {
        const Ref<SceneObject> object = Spawn(fmt::format(
            "{{extends: fighters/{}, position: [-4, 0, -3], EnemyWeaponController: {{_PercentToSpawnWithWeapon: 0}}}}",
            kind));
        RunFrames(3);
        return object->GetComponent<EnemyEnitity>();
    }

    /// Has the brain make the attack, and waits for what it throws. The thrower is then put out of reach, so that
    /// whatever hurts the player afterwards is the throw.
    template <class T, class Attack>
    Ref<T> Throw(EnemyEnitity& thrower) {
        thrower.AI_ChangeState<Attack>();
        Ref<T> thrown;
        const bool threw = RunUntil([&] { return (thrown = Scenes::Find<T>()) != nullptr; }, 1.5f);
        thrower.SetPosition({-14, 0, -3});
        return threw ? thrown : nullptr;
    }

    static bool IsOut(const Ref<BulletProjectiles>& projectile) {
        return !projectile || !projectile->GetObject().ActiveSelf();
    }
};

TEST_F(ThrowsTest, ACopsWaterBalloonBurstsOnTheFloorWithoutBouncing) {
    const Ref<EnemyEnitity> cop = Thrower("BadCop");
    const Ref<GrenadeProjectile> balloon = Throw<GrenadeProjectile, AI_DoAttack_Special>(*cop);
    ASSERT_TRUE(balloon) << "his toss lobs a balloon";
    EXPECT_EQ(balloon->m_BounceCountBeforeDestroy, 1) << "a cop's lob never bounces on";
    EXPECT_GT(balloon->Velocity().x, 0) << "towards the player";

    // With nobody in its way, the floor bursts it.
    player->SetPosition({6, 0, -3});
    bool rose = false;
    float lastY = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            if (IsOut(balloon)) return true;
            const float y = balloon->Velocity().y;
            if (lastY < 0 && y > 0) rose = true;
            lastY = y;
            return false;
        },
        3));
    EXPECT_FALSE(rose) << "it never comes up off the floor";
}

TEST_F(ThrowsTest, ACopsBalloonSoaksThePlayerItReaches) {
    const Ref<EnemyEnitity> cop = Thrower("BadCop");
    player->SetPosition({-1.5f, 0, -3});
    RunFrames();
    const int stamina = player->Stamina();
    const Ref<GrenadeProjectile> balloon = Throw<GrenadeProjectile, AI_DoAttack_Special>(*cop);
    ASSERT_TRUE(balloon);
    EXPECT_TRUE(RunUntil([&] { return player->Stamina() < stamina; }, 2));
    RunFrames();
    EXPECT_TRUE(IsOut(balloon)) << "and is spent on him";
}

TEST_F(ThrowsTest, RozimsDieFliesStraightIntoTheMiddleOfAPlayerWhoKeepsAway) {
    const Ref<EnemyEnitity> rozim = Thrower("Rozim");
    const int stamina = player->Stamina();
    const Ref<RozimDie> die = Throw<RozimDie, AI_DoAttack_ForwardSpecial>(*rozim);
    ASSERT_TRUE(die) << "leaning in, his special flings a die";
    EXPECT_GT(die->Velocity().x, 0) << "towards the player";
    EXPECT_EQ(die->Velocity().y, 0) << "level";
    EXPECT_NEAR(die->Position().y, 1, 0.1f) << "from his hand, at the height of a body";
    EXPECT_TRUE(RunUntil([&] { return player->Stamina() < stamina; }, 2));
    RunFrames();
    EXPECT_TRUE(IsOut(die)) << "and is spent on him";
}

} // namespace
} // namespace TVX
