#include "engine/physics/RigidBody.h"
#include "game/enemies/SpawningTest.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

using ::testing::IsEmpty;
using EnemyEntranceTest = SpawningTest;

TEST_F(EnemyEntranceTest, AnEnemyWaitsInItsDoorwayUntouchableThenStepsOutTheWayItsDoorSays) {
    EnterYard("");
    Registry().mEnableSpawnAtDoor = true;
    struct Case {
        int door;
        Vec3 step;
        int facing;
    };
    for (const Case& entrance : {Case{0, {0, 0, -1}, 1}, {1, {-1, 0, 0}, -1}, {2, {1, 0, 0}, 1}, {3, {0, 0, 1}, -1}}) {
        const Ref<EnemyEnitity> enemy = Registry().SpawnFromLocation(entrance.door, nullptr);
        ASSERT_TRUE(enemy) << entrance.door;
        // The registry hands a door's enemy to its brain's step-out states, which are not built yet: the body steps
        // out alone here.
        enemy->AIBrain_SetEnable(false);
        enemy->ChangeState<EnemySpawnFromDoor_Wait>(999);
        const Vec3 start = enemy->Position();
        RunFrames(2);
        EXPECT_TRUE(enemy->Fsm->IsCurrentState<EnemySpawnFromDoor_Wait>()) << entrance.door;
        EXPECT_TRUE(enemy->mCannotGetHit);
        EXPECT_EQ(enemy->Facing.FacingSign(), entrance.facing) << "sideways by the door, else toward the player";
        RunSeconds(0.5f);
        EXPECT_TRUE(enemy->Fsm->IsCurrentState<EnemySpawnFromDoor_Walk>()) << entrance.door;
        EXPECT_EQ(enemy->Facing.FacingSign(), entrance.facing);
        // At a walk of 3 and the door walk's 1.5, the step of 1 takes half a second.
        RunSeconds(0.55f);
        EXPECT_FALSE(enemy->Fsm->IsCurrentState<EnemySpawnFromDoor_Walk>()) << entrance.door;
        EXPECT_NEAR(glm::distance(enemy->Position() * Vec3(1, 0, 1), (start + entrance.step) * Vec3(1, 0, 1)), 0, 0.05f)
            << entrance.door;
        EXPECT_FALSE(enemy->mCannotGetHit);
        EXPECT_EQ(enemy->GetObject().GetLayer(), Layer("EntityCollision")) << "back among the fighters";
        enemy->GetObject().DestroyNow();
    }
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(EnemyEntranceTest, AnEnemyRunsInFromBesideTheScreenWithOrWithoutALeapThenTakesUpTheFight) {
    EnterYard("");
    for (const bool jumps : {false, true}) {
        // Nine units left of the camera, off screen.
        const Ref<EnemyEnitity> enemy = Registry().SpawnOffScreen(true, nullptr, nullptr, jumps);
        ASSERT_TRUE(enemy) << jumps;
        const float startX = enemy->Position().x;
        const auto runningIn = [&] {
            return jumps ? enemy->AI_IsCurrentState<AI_RunInFromOffscreen_Jump>()
                         : enemy->AI_IsCurrentState<AI_RunInFromOffscreen>();
        };
        RunFrames(2);
        EXPECT_TRUE(runningIn()) << jumps;
        EXPECT_EQ(enemy->Facing.FacingSign(), 1) << "toward the screen";
        float highest = enemy->Position().y;
        for (int frame = 0; frame < 180 && runningIn(); ++frame) {
            RunFrames(1);
            highest = std::max(highest, enemy->Position().y);
        }
        EXPECT_FALSE(runningIn()) << jumps << ": it joins the fight instead of standing beside the screen";
        EXPECT_GT(enemy->Position().x, startX + 2) << jumps;
        if (jumps) EXPECT_GT(highest, 1) << "it leapt on the way in";
        EXPECT_TRUE(enemy->IsGrounded) << jumps;
        EXPECT_EQ(enemy->GetObject().GetLayer(), Layer("EntityCollision")) << jumps;
        enemy->GetObject().DestroyNow();
    }
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

} // namespace
} // namespace TVX
