/*
 * Moves bodies by velocity, by target position and by teleport, and checks where they end and
 * which contacts their probes noted. The numbers follow from the fighter's box, which stands on
 * its position and is 1 wide, 2 high and 0.5 deep. Contact hooks run during the step, so a test
 * can change a body's motion from inside one.
 */
#include "engine/physics/PhysicsTest.h"

namespace engine {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, FastBodyStopsAtAFlatWallAndSlidesAlongIt) {
    LoadScene(R"(
        Wall: {position: [3, 0, 0], rotation: [0, 180, 0], BoxCollider: {size: [0, 9, 99]}, TouchProbe: {}}
        Hero: {extends: Fighter})");
    const auto hero = Get<RigidBody>("Hero");
    hero->SetVelocity({60, 0, 6});
    RunFrames(10);
    // The body covers a whole unit of x in each frame and the wall has no thickness, so only a
    // swept move can stop it. It halts half its width short of 3, while ten frames at 6 a second
    // still carry it 1 along z.
    EXPECT_THAT(hero->Position(), IsNear({2.5f, 0, 1}));
    EXPECT_EQ(hero->Velocity(), Vec3(0, 0, 6));
    EXPECT_EQ(Get<TouchProbe>("Hero")->lastContact.normal, -kRight);
    EXPECT_THAT(Get<TouchProbe>("Hero")->lastContact.point, IsNear({3, 1, 1}));
    // Both sides hear of the contact, each with the normal that points towards itself.
    EXPECT_EQ(Get<TouchProbe>("Wall")->lastContact.normal, kRight);
}

TEST_F(BodyTest, SlantedPrismTurnsABodyAside) {
    LoadScene(R"(
        Wall: {MeshCollider: {vertices: [[0, -1, 4], [0, 5, 4], [8, -1, -4], [8, 5, -4]]}}
        Hero: {extends: Fighter, RigidBody: {velocity: [8, 0, 0]}})");
    RunFrames(40);
    // The wall's face runs along x + z = 4. Taking the part of (8, 0, 0) that goes into it, (4, 0,
    // 4), leaves (4, 0, -4).
    EXPECT_THAT(Get<RigidBody>("Hero")->Velocity(), IsNear({4, 0, -4}));
    const Vec3 position = Get<RigidBody>("Hero")->Position();
    // The body's leading corner is 0.5 ahead in x and 0.25 in z, so its position stays 0.75 short
    // of the face.
    EXPECT_NEAR(position.x + position.z, 4 - 0.75f, 1e-3f);
}

TEST_F(BodyTest, OnlyABodyWithWallReachTouchesASideWallAcrossAGap) {
    LoadScene(R"(
        Floor: {extends: Floor}
        NextFloor: {extends: Floor, position: [20.6, 0, 0]}
        BackWall: {position: [0, 0, 0.85], BoxCollider: {size: [9, 9, 1]}}
        Wall: {position: [-1.14, 1, 0], BoxCollider: {}}
        Hero: {extends: Fighter, position: [0, 0.02, 0]})");
    // The wall's face is at -1.14 + 0.5 = -0.64 and the hero's side at -0.5, a gap of 0.14. The
    // floor, 0.02 below, is not touched either.
    EXPECT_EQ(NotesOfNextFrame("Hero"), Notes{});
    Get<RigidBody>("Hero")->SetWallReach(0.16f);
    // A reach of 0.16 spans the gap of 0.14. The back wall is nearer still, at 0.35 - 0.25 = 0.1,
    // but lies along z and is not reached.
    EXPECT_EQ(NotesOfNextFrame("Hero"), (Notes{"hit Wall", "rest Wall"}));
    EXPECT_EQ(Get<TouchProbe>("Hero")->lastContact.normal, kRight);
    Get<RigidBody>("Hero")->SetPosition({0.03f, 0.02f, 0});
    // A step of 0.03 widens the gap to 0.17, just past the reach.
    EXPECT_EQ(NotesOfNextFrame("Hero"), Notes{"part Wall"});
}

TEST_F(BodyTest, ThrownThingBouncesByItsHookAndSlidesToAHaltOverASeam) {
    LoadScene(R"(
        Floor: {extends: Floor, position: [-17, 0.3, 0]}
        NextFloor: {extends: Floor, position: [23, 0.3, 0]}
        Crate: {extends: Fighter, position: [-3, 1, 0], RigidBody: {velocity: [6, 0, 0], slideBraking: 6}})");
    const auto crate = Get<RigidBody>("Crate");
    int landings = 0;
    Get<TouchProbe>("Crate")->react = [&](const std::string& note) {
        // Only the first landing throws the crate up again; after the second it keeps to the floor
        // and slides.
        if (note == "hit Floor" && ++landings == 1) crate->SetVelocity({6, 2, 0});
    };
    for (int step = 0; step < 180; ++step) {
        // Gravity is not built into the body here: the test adds it before each frame.
        crate->AddAcceleration(Physics::kGravity);
        RunFrames();
    }
    EXPECT_EQ(landings, 2);
    EXPECT_THAT(crate->Velocity(), IsNear({}));
    // The two floors meet at x = 3, halfway between their centres, so the crate has crossed the
    // seam.
    EXPECT_GT(crate->Position().x, 4);
    EXPECT_NEAR(crate->Position().y, 0.3f, 1e-4f);
}

TEST_F(BodyTest, DropMovedByPositionRestsOnceForEachBounce) {
    LoadScene("Wall: {position: [2, 1, 0], BoxCollider: {size: [0.1, 9, 9]}}\nDrop: {extends: Fighter}");
    const auto drop = Get<RigidBody>("Drop");
    Vec3 stride = kRight * 0.7f;
    Get<TouchProbe>("Drop")->react = [&](const std::string& note) {
        if (note == "rest Wall") stride = -stride;
    };
    // The wall stops the drop at 1.95 - 0.5 = 1.45. The strides lead to 0.7, 1.4, 1.45 where the
    // hook turns them round, 0.75 and 0.05.
    for (int step = 0; step < 5; ++step) {
        drop->MoveTo(drop->Position() + stride);
        RunFrames();
    }
    EXPECT_EQ(Get<TouchProbe>("Drop")->notes, (Notes{"hit Wall", "rest Wall", "part Wall"}));
    EXPECT_THAT(drop->Position(), IsNear({0.05f, 0, 0}));

    drop->MoveTo(kRight);
    // Placing the body overrides the move still waiting from the line above.
    drop->SetPosition(kRight * 9.0f);
    RunFrames();
    EXPECT_EQ(drop->Position().x, 9) << "a teleport passes walls";
}

TEST_F(BodyTest, KinematicWallPushesWhetherMovedOrPlacedButNotAlongAFrozenAxis) {
    LoadScene(
        "Wall: {position: [-2, 1, 0], RigidBody: {isKinematic: true}, BoxCollider: {}}\nHero: {extends: Fighter}");
    const auto wall = Get<RigidBody>("Wall");
    const auto hero = Get<RigidBody>("Hero");
    wall->MoveTo({2, 1, 0});
    RunFrames();
    // The wall ends with its face at 2.5, and half the hero's width makes 3.
    EXPECT_THAT(hero->Position(), IsNear({3, 0, 0}));
    wall->SetPosition({2.2f, 1, 0});
    RunFrames();
    EXPECT_THAT(hero->Position(), IsNear({3.2f, 0, 0}));

    hero->Freeze(Axes::X | Axes::Y);
    hero->AddAcceleration(Physics::kGravity);
    wall->MoveTo({2.4f, 1, 0});
    RunFrames();
    // With x frozen the hero stays and the wall moves into it, 0.2 deep. Gravity gives no velocity
    // along the frozen y either.
    EXPECT_THAT(hero->Position(), IsNear({3.2f, 0, 0}));
    EXPECT_EQ(hero->Velocity(), Vec3());
    EXPECT_THAT(wall->Position(), IsNear({2.4f, 1, 0}));
    hero->Unfreeze(Axes::X);
    RunFrames();
    // The overlap left from before is resolved as soon as x is free, though the wall no longer
    // moves.
    EXPECT_THAT(hero->Position(), IsNear({3.4f, 0, 0}));
    EXPECT_EQ(hero->FrozenAxes(), Axes::Y);
}

TEST_F(BodyTest, RepeatedSweepsNeverPassAWallUnlessItIsIgnored) {
    LoadScene(R"(
        Hero: {extends: Fighter, position: [70.1, 0, 0]}
        Other: {extends: Fighter, position: [71.2, 0, 0]}
        Trigger: {position: [71.2, 1, 0], BoxCollider: {isTrigger: true}}
        Wall: {position: [72.37, 1, 0], BoxCollider: {size: [0.3, 9, 9]}})");
    const auto hero = Get<RigidBody>("Hero");
    for (int i = 0; i < 3; ++i) {
        const CastHit hit = hero->Sweep(kRight, 5).value();
        EXPECT_EQ(hit.collider->Name(), "Wall");
        // Each move goes a hair past the contact, so the next sweep starts minutely inside the
        // wall and must still report it. No frame runs in between: Position gives the new place at
        // once.
        hero->MoveTo(hero->Position() + kRight * (hit.distance + 1e-5f));
    }
    // The wall's face is at 72.37 - 0.15 = 72.22, less half the hero's width. The other fighter
    // and the trigger lie in between and do not count.
    EXPECT_NEAR(hero->Position().x, 71.72f, 1e-3f);
    Physics::IgnoreCollision(*Get<Collider>("Wall"), *Get<Collider>("Hero"));
    EXPECT_FALSE(hero->Sweep(kRight, 5));
    // The pair is named the other way round, since the order of the two colliders makes no
    // difference.
    Physics::IgnoreCollision(*Get<Collider>("Hero"), *Get<Collider>("Wall"), false);
    EXPECT_TRUE(hero->Sweep(kRight, 5));
}

TEST_F(BodyTest, MotionThatIsNotANumberIsReportedAndDropped) {
    LoadScene("Hero: {extends: Fighter}");
    Get<RigidBody>("Hero")->SetVelocity(Vec3(NAN));
    RunFrames(2);
    // One error over two frames: the bad velocity is dropped when it is found and not reported
    // again.
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Get<RigidBody>("Hero")->Position(), Vec3());
}

} // namespace
} // namespace engine
