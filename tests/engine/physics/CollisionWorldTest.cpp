/*
 * Steps a CollisionWorld with one moving box and one wall of zero thickness, and checks the
 * touches that Step returns and where the box ends up. The tests change motion, shapes and flags
 * of the volumes between steps, and the next step works with the new values.
 */
#include <gtest/gtest.h>

#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

using Phase = VolumeTouch::Phase;

struct CollisionWorldTest : testing::Test {
    Motion motion;
    Volume body{Shape::Box({}, Vec3(0.5f)), &motion};
    Volume wall{Shape::Box({1, 0, 0}, {0, 9, 9})};
    CollisionWorld world;

    CollisionWorldTest() {
        world.Add(body);
        world.Add(wall);
    }
};

TEST_F(CollisionWorldTest, FastBodySlidesAlongAThinWallAndTouchesItAcrossAGap) {
    // A step of 0.1 covers 2 units in x, past the wall at 1, so a check of the end position alone
    // would miss it.
    motion.velocity = {20, 0, 10};
    EXPECT_EQ(world.Step(0.1f)[0].normal, -kRight);
    EXPECT_TRUE(Approximately(body.shape.Origin(), Vec3(0.5f, 0, 1)));
    EXPECT_EQ(motion.velocity, Vec3(0, 0, 10));
    // This opens the gap by 0.15 a step, and the first such step still counts as touching.
    motion.velocity = {-1.5f, 0, 0};
    EXPECT_EQ(world.Step(0.1f)[0].phase, Phase::Stay);
    EXPECT_EQ(world.Step(0.1f)[0].phase, Phase::End);
}

TEST_F(CollisionWorldTest, KinematicBodyPushesUnlessIgnored) {
    Motion pusher{{-1, 0, 0}, Vec3(1), true, {}};
    wall.motion = &pusher;
    world.Step(1);
    // The wall goes from x 1 to 0, and the body's half width of 0.5 puts its origin at -0.5.
    EXPECT_FLOAT_EQ(body.shape.Origin().x, -0.5f);
    world.IgnorePair(wall, body, true);
    EXPECT_EQ(world.Step(1)[0].phase, Phase::End);
}

TEST_F(CollisionWorldTest, TriggerAddedAgainBeginsAfresh) {
    wall.isTrigger = true;
    wall.shape = body.shape;
    EXPECT_EQ(world.Step(1)[0].phase, Phase::Begin);
    EXPECT_EQ(world.Step(1)[0].phase, Phase::Stay);
    world.Remove(wall);
    world.Add(wall);
    EXPECT_EQ(world.Step(1)[0].phase, Phase::Begin);
}

} // namespace
} // namespace engine
