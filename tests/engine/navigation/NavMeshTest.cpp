#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

/// A street with a pillar in its middle and a ledge, reached by a jump, at its right end.
NavMesh Street() {
    const std::vector<NavSolid> solids{{Shape::Box({0, -0.5f, -2.5f}, {20, 0.5f, 2})},
                                       {Shape::Box({0, 2, -2.5f}, {1, 2, 1}), false},
                                       {Shape::Box({18, 1.5f, -2.5f}, {2, 1.5f, 2})}};
    return {solids, std::vector<NavLink>{{{15, 0, -2}, {17, 3, -2}}}};
}

TEST(NavMesh, PathsGoAroundSceneryAndUseOnlyAllowedLinks) {
    const NavMesh street = Street();
    std::vector<Vec3> corners;
    ASSERT_EQ(street.FindPath({-5, 0, -2}, {19, 3, -2}, kAllAreas, corners), NavPathStatus::Complete);
    EXPECT_TRUE(Approximately(corners.front(), Vec3(-5, 0, -2)));
    EXPECT_GT(std::abs(corners[1].z + 2.5f), 1);
    EXPECT_TRUE(std::ranges::any_of(corners, [](Vec3 corner) { return Approximately(corner, Vec3(17, 3, -2)); }));

    EXPECT_EQ(street.FindPath({-5, 0, -2}, {19, 3, -2}, kWalkableArea, corners), NavPathStatus::Partial);
    EXPECT_EQ(corners.back().y, 0);
    EXPECT_EQ(street.FindPath({-50, 0, -2}, {}, kAllAreas, corners), NavPathStatus::Invalid);
}

TEST(NavMesh, RaysStopAtEdgesWithExactNormals) {
    const NavMesh street = Street();
    EXPECT_FALSE(street.Raycast({-9, 0, -2}, {-5, 0, -3}));
    const NavHit hit = street.Raycast({-9, 0, -2}, {-8, 0, 5}).value();
    EXPECT_NEAR(hit.position.z, -0.75f, 0.01f);
    EXPECT_EQ(hit.normal, -kForward);
    EXPECT_EQ(street.Raycast({-9, 0, -2.5f}, {9, 0, -2.5f}).value().normal, -kRight);
}

TEST(NavMesh, AStartSnapsToTheNearestGroundEvenInMidJump) {
    const NavMesh street = Street();
    struct Case {
        Vec3 from;
        Vec3 snapped;
    };
    const std::vector<Case> cases{
        {{-5, 0.5f, -2}, {-5, 0, -2}},     // a step over the street
        {{-5, 3, -2}, {-5, 0, -2}},        // in mid-jump, with nothing nearer than the street
        {{15.5f, 3, -2}, {16.25f, 3, -2}}, // in mid-jump beside the ledge, which is nearer than the street below
        {{18, 3.5f, -2}, {18, 3, -2}},     // a step over the ledge
        {{-9, 0, 0}, {-9, 0, -0.75f}},     // beside the street
    };
    std::vector<Vec3> corners;
    for (const auto& [from, snapped] : cases) {
        ASSERT_NE(street.FindPath(from, {-9, 0, -2}, kAllAreas, corners), NavPathStatus::Invalid);
        EXPECT_LT(glm::distance(corners.front(), snapped), 0.1f) << from.x << ", " << from.y << ", " << from.z;
    }
}

TEST(NavMesh, NearestPointKeepsToItsRadius) {
    EXPECT_NEAR(Street().NearestPoint({-9, 0, 0}, 1).value().z, -0.75f, 0.01f);
    EXPECT_FALSE(Street().NearestPoint({-9, 0, 1}, 1));
    EXPECT_FALSE(NavMesh({}, {}).NearestPoint({}, 1));
}

} // namespace
} // namespace engine
