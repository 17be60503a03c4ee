/*
 * Checks three ways of launching projectiles: a single spawner, a fan with several entries, and a
 * prop that fires when it is switched off. The props are written as short text templates and
 * spawned into a practice scene, then place, speed and team are read from the projectiles that
 * appear. A spawner remembers its latest projectile, which is how the tests get hold of a shot
 * they did not receive as a return value.
 */
#include "engine/assets/Template.h"
#include "game/GameTest.h"
#include "game/bosses/BossAttackProps.h"
#include "game/bosses/durgan/DurganProjectileController.h"
#include "game/combat/Team.h"
#include "game/combat/projectiles/BulletProjectiles.h"
#include "game/core/scenes/SceneLoader.h"

namespace TVX {
namespace {

class ProjectileSpawnerTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        EnterScene("World_1_Practice");
    }

    /// A spawner standing alone at x 2, height 1 and depth -2, with that offset and mirroring.
    Ref<DurganProjectileController> EnterSpawner(bool mirrored) {
        // The text passes through fmt, which replaces the single pair of braces with the mirrored
        // flag. Any literal brace added here would have to be doubled.
        return Spawn(fmt::format(R"(
            position: [2, 1, -2]
            DurganProjectileController:
              m_Template_Projectile: projectiles/kinds/Brick
              vec3_Offset: [1.5, 0.8, 0]
              _reverseOffsetBaseOnFacing: {}
              vec3_velocity: [3, 5, 0])",
                                 mirrored))
            ->GetComponent<DurganProjectileController>();
    }
};

TEST_F(ProjectileSpawnerTest, TheFacingTurnsTheFlightAndOnlyAMirroredOffset) {
    struct Case {
        bool mirrored;
        int facing;
        float x;
        float speedX;
    };
    // The spawner stands at x 2 with an offset of 1.5. Unmirrored, the shot starts at 3.5 even
    // when facing left; mirrored, it starts at 2 - 1.5 = 0.5. Facing 0 removes the mirrored
    // offset, giving 2, but leaves the speed at 3 instead of stopping the shot.
    for (const Case& row :
         {Case{false, -1, 3.5f, -3}, Case{true, -1, 0.5f, -3}, Case{true, 1, 3.5f, 3}, Case{true, 0, 2, 3}}) {
        const Ref<DurganProjectileController> spawner = EnterSpawner(row.mirrored);
        const Ref<SceneObject> shot = spawner->FireProjectile(row.facing, TeamType::Player);
        ASSERT_TRUE(shot);
        EXPECT_EQ(spawner->MyCreatedBullet(), shot);
        EXPECT_FLOAT_EQ(shot->Position().x, row.x) << row.mirrored << " " << row.facing;
        // Height 1 plus the offset's 0.8: the facing has no part in it.
        EXPECT_FLOAT_EQ(shot->Position().y, 1.8f);
        EXPECT_FLOAT_EQ(shot->GetComponent<BulletProjectiles>()->Velocity().x, row.speedX) << row.facing;
        EXPECT_EQ(shot->GetComponent<Team>()->TeamType, TeamType::Player) << "the shooter's side";
        shot->Destroy();
        spawner->GetObject().Destroy();
        // One frame lets the destroyed objects go before the next case spawns its own.
        RunFrames(1);
    }
}

TEST_F(ProjectileSpawnerTest, ASpawnerWithoutAProjectileSaysSoAndFiresNothing) {
    const Ref<DurganProjectileController> spawner =
        Spawn("name: Empty\nDurganProjectileController: {}")->GetComponent<DurganProjectileController>();
    EXPECT_FALSE(spawner->FireProjectile(1, TeamType::Enemy));
    // The spawned copy carries the template's name with (Clone) added. Comparing the whole list
    // also rules out a second error.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Missing Projectile prefab for Empty(Clone)"});
}

TEST_F(ProjectileSpawnerTest, AFanFiresEveryEntryFromItsOwnPointOrTheFansAndSkipsThoseWithoutAProjectile) {
    const Ref<SceneObject> fan = Spawn(R"(
        position: [0, 0.5, -2]
        FireMultipleProjectile:
          spawnData:
            - {projectileTemplate: projectiles/kinds/FloorWave, velocity: [6, 0, 0]}
            - {projectileTemplate: projectiles/kinds/FloorWave, spawnPosition: Left, velocity: [-6, 0, 0]}
            - {velocity: [0, 9, 0]}
        children: {Left: {position: [-1, 0, 0]}})");
    // Three entries give two waves: the first starts at the fan's own x of 0, the second at the
    // child Left at -1, and the third names no projectile and is passed over without stopping the
    // others.
    fan->GetComponent<FireMultipleProjectile>()->FireProjectiles();
    std::vector<float> xs;
    for (const Ref<BulletProjectiles>& wave : Scenes::FindAll<BulletProjectiles>()) {
        xs.push_back(wave->Position().x);
        EXPECT_EQ(wave->m_BounceCountBeforeDestroy, 2);
        EXPECT_TRUE(wave->bInit);
    }
    // Sorted so that the comparison does not depend on the order in which the scene returns the
    // waves.
    std::ranges::sort(xs);
    EXPECT_EQ(xs, (std::vector<float>{-1, 0}));
}

TEST_F(ProjectileSpawnerTest, APropSwitchedOffLeavesItsProjectileBehindButNotDuringASceneChange) {
    for (const bool loading : {false, true}) {
        const Ref<SceneObject> prop = Spawn(R"(
            position: [1, 0, -2]
            Team: {TeamType: Enemy}
            DurganProjectileController: {m_Template_Projectile: projectiles/kinds/Brick, vec3_velocity: [-4, 0, 0]}
            TriggerProjectileOnDisable: {})");
        RunFrames(1);
        // The loading flag is raised by hand just around the switch-off, since that is the moment
        // at which the prop decides whether to fire. It is lowered at once so that the rest runs
        // as usual.
        SceneLoader::instance()->_isSceneLoading = loading;
        prop->SetActive(false);
        SceneLoader::instance()->_isSceneLoading = false;
        const Ref<SceneObject> shot = prop->GetComponent<DurganProjectileController>()->MyCreatedBullet();
        EXPECT_EQ(shot != nullptr, !loading) << "loading: " << loading;
        // In the loading pass there is rightly no projectile, so nothing is left to check.
        if (!shot) continue;
        EXPECT_EQ(shot->GetComponent<Team>()->TeamType, TeamType::Enemy) << "the prop's side";
        // The authored -4 comes out unchanged. A spawner told to face left would have turned it
        // into 4.
        EXPECT_FLOAT_EQ(shot->GetComponent<BulletProjectiles>()->Velocity().x, -4) << "facing right, as authored";
        shot->Destroy();
    }
}

} // namespace
} // namespace TVX
