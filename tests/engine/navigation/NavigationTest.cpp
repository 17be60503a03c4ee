/*
 * Runs path, ray and nearest-point queries against ground built from a live scene of colliders,
 * obstacles and a link, then changes that scene and asks again. The expected numbers rest on one
 * clearance: the ground ends 0.25 short of whatever cuts it. One test sends an agent over the
 * whole route, round the pillar and up the ladder.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/PhysicsTest.h"

namespace engine {
namespace {

class NavigationTest : public PhysicsTest {
protected:
    NavigationTest() {
        LoadScene(R"(
            Floor: {extends: Floor}
            Pillar: {BoxCollider: {size: [2, 9, 2]}}
            Ledge: {layer: WorldPlatform, position: [17, 1.5, 0], BoxCollider: {size: [6, 3, 10]}}
            Trigger: {position: [-8, 0, 0], BoxCollider: {isTrigger: true, size: [1, 9, 20]}}
            Crate: {position: [-7, 0, 0], RigidBody: {isKinematic: true}, BoxCollider: {size: [1, 9, 1]}}
            Cart: {position: [-3, 0, 0], RigidBody: {}, NavObstacle: {enabled: false, size: [1, 4, 12], margin: [0.5, 0, 0]}}
            Barrier: {position: [-5, 0, 0], NavObstacle: {enabled: false, size: [1, 4, 12]}}
            Ladder:
              OffMeshLink: {start: Foot, end: Top, area: Climb}
              children: {Foot: {position: [13, 0, 2]}, Top: {position: [15, 3, 2]}}
            Walker: {position: [-10, 0, 0], NavAgent: {speed: 6}})");
    }

    // The goal is the top of the ledge, at 1.5 + 3 / 2 = 3, so a complete path needs the ladder's
    // area among those allowed.
    NavPathStatus PathToLedge(NavAreas areas) { return Navigation::FindPath({-10, 0, 0}, {18, 3, 0}, areas, corners); }

    std::vector<Vec3> corners;
};

TEST_F(NavigationTest, OnlySceneryAndSwitchedOnObstaclesCutTheGround) {
    const auto reach = [] { return Navigation::Raycast({-10, 0, 0}, {30, 0, 0}).value().position.x; };
    // The pillar's face is at -1, less 0.25 of clearance. The trigger at -8 and the kinematic
    // crate at -7 stand in the ray's way sooner, yet neither cuts the ground.
    EXPECT_NEAR(reach(), -1.25f, 0.01f);
    Scenes::FindObject("Barrier")->Components()[0]->SetEnabled(true);
    // The barrier's near face is at -5 - 0.5 = -5.5, and the clearance makes it -5.75.
    EXPECT_NEAR(reach(), -5.75f, 0.01f);
    EXPECT_EQ(PathToLedge(kAllAreas), NavPathStatus::Partial);
    Scenes::FindObject("Barrier")->SetActive(false);
    // On a body it cuts too, once switched on, as something does that has come to rest; and its margin with it.
    Get<NavObstacle>("Cart")->SetEnabled(true);
    // Half the cart's size and its margin both count: -3 - 0.5 - 0.5 - 0.25 = -4.25.
    EXPECT_NEAR(reach(), -4.25f, 0.01f);
    Get<NavObstacle>("Cart")->SetEnabled(false);
    Scenes::FindObject("Pillar")->DestroyNow();
    // With the pillar gone the ray runs on to the ledge, whose side is at 17 - 3 = 14.
    EXPECT_NEAR(reach(), 13.75f, 0.01f);
    LoadScene("Nothing: {}");
    EXPECT_EQ(PathToLedge(kAllAreas), NavPathStatus::Invalid);
}

TEST_F(NavigationTest, APlaceTooHighForANearestPointStillStartsARay) {
    // A ray reaches further up and down for its start than this nearest point's reach, asked from the same place first.
    const Vec3 above{-10, 3, 0};
    EXPECT_FALSE(Navigation::NearestPoint(above, 1));
    EXPECT_NEAR(Navigation::Raycast(above, {30, 3, 0}).value().position.x, -1.25f, 0.01f);
    // The floor is 3 below, beyond a radius of 1 but within 4.
    const std::optional<Vec3> below = Navigation::NearestPoint(above, 4);
    ASSERT_TRUE(below);
    EXPECT_NEAR(below->x, -10, 0.01f);
}

TEST_F(NavigationTest, EverySideOfABoxGivesAnExactNormal) {
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
        for (const float offset : {-0.8f, 0.0f, 0.8f}) {
            // Runs parallel to the face. Offsets up to 0.8 stay within its half width of 1, so
            // each ray meets a flat side and not a corner.
            const Vec3 along = glm::cross(side, kUp) * offset;
            const NavHit hit = Navigation::Raycast(along + side * 3.0f, along).value();
            EXPECT_EQ(hit.normal, side);
            EXPECT_THAT(hit.position, IsNear(along + side * 1.25f));
        }
    }
}

TEST_F(NavigationTest, SlantedWallGivesASlantedNormal) {
    for (const float yaw : {20.0f, 30.0f, 45.0f}) {
        const auto wall =
            Spawn(fmt::format("position: [8, 0, 0]\nrotation: [0, {}, 0]\nBoxCollider: {{size: [1, 9, 20]}}", yaw));
        for (const float z : {-2.0f, -0.7f, 0.3f, 1.9f}) {
            // The rays come from the left, so they meet the side that faces away from the wall's
            // own right.
            EXPECT_THAT(Navigation::Raycast({3, 0, z}, {13, 0, z}).value().normal, IsNear(-wall->Right(), 0.2f)) << yaw;
        }
        // The next yaw spawns a wall in the same place, so this one must be gone by then.
        wall->DestroyNow();
    }
}

TEST_F(NavigationTest, UprightHullsCutTheirOutlineAndSlopedOnesRise) {
    // A diamond, whose slanted sides cut each row of cells at a different place, and a wedge that rises along x.
    Spawn(
        "position: [8, 0, 0]\nMeshCollider: {vertices: [[-2, 0, 0], [0, 0, 2], [2, 0, 0], [0, 0, -2], "
        "[-2, 9, 0], [0, 9, 2], [2, 9, 0], [0, 9, -2]]}");
    Spawn(
        "position: [0, 0, -6]\nMeshCollider: {vertices: [[-3, 0, -1], [-3, 0, 1], [3, 0, -1], [3, 0, 1], "
        "[3, 1.5, -1], [3, 1.5, 1]]}");
    for (const float z : {-1.5f, -0.75f, 0.4f, 1.2f}) {
        const NavHit hit = Navigation::Raycast({3, 0, z}, {13, 0, z}).value();
        // The diamond's left sides lie at x = 6 + |z|. A clearance of 0.25 square to a side at 45
        // degrees is 0.25 * sqrt(2), about 0.35, along x: for z = -1.5 the ray stops near 7.15.
        EXPECT_NEAR(hit.position.x, 6 + std::abs(z) - 0.25f * std::sqrt(2.0f), 0.15f) << z;
        EXPECT_THAT(hit.normal, IsNear(glm::normalize(Vec3(-1, 0, z > 0 ? 1 : -1)), 0.2f)) << z;
    }
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        const Vec3 ground = Navigation::NearestPoint({x, 2, -6}, 2).value();
        // The wedge climbs 1.5 over the 6 units from x = -3 to 3, a quarter per unit: at x = 2 the
        // ground is at 1.25.
        EXPECT_NEAR(ground.y, (x + 3) / 4, 0.15f) << x;
    }
}

TEST_F(NavigationTest, LinksAreCornersThatCanBeMovedAndSwitched) {
    // The ladder's area is Climb, so leaving it out cuts the ledge off.
    EXPECT_EQ(PathToLedge(kWalkableArea | kJumpArea), NavPathStatus::Partial);
    Scenes::FindObject("Ladder")->Translate({0, 0, 1});
    // Foot and Top are children of the ladder and move with it, from z 2 to z 3; the corners below
    // are the link's ends after this refresh.
    Get<OffMeshLink>("Ladder")->Refresh();
    ASSERT_EQ(PathToLedge(kWalkableArea | kClimbArea), NavPathStatus::Complete);
    // The last three corners are the link's start, its end and the goal.
    EXPECT_THAT(corners.end()[-3], IsNear({13, 0, 3}));
    EXPECT_THAT(corners.end()[-2], IsNear({15, 3, 3}));
    Scenes::FindObject("Ladder")->SetActive(false);
    EXPECT_EQ(PathToLedge(kAllAreas), NavPathStatus::Partial);
}

TEST_F(NavigationTest, AgentWalksAroundThePillarAndUpTheLadder) {
    const auto walker = Get<NavAgent>("Walker");
    ASSERT_TRUE(walker->SetDestination({18, 3, 0}));
    const Bounds pillar = Get<Collider>("Pillar")->WorldBounds();
    // Entering the pillar also ends the run, which leaves the walker short of its goal and fails
    // the position check below.
    EXPECT_TRUE(RunUntil([&] { return !walker->HasPath() || pillar.Contains(walker->Position()); }));
    EXPECT_THAT(walker->Position(), IsNear({18, 3, 0}));
    // Some 23.1 units to the foot, 3.6 up the ladder and 3.6 across the ledge would take about
    // 5.05 seconds at speed 6.
    EXPECT_NEAR(Time::Now(), 5.2f, 0.3f);
}

} // namespace
} // namespace engine
