/*
 * Checks the paths an enemy's agent finds through the gym, on the floor and up to the gallery, and
 * how it limits and reports its calculations. FollowPath() walks a path by jumping from corner to
 * corner and collects the jump or climb links on the way, so a test can tell which route was
 * taken. The last test needs no scene and checks the clamping of a point to a level's floor.
 */
#include "game/GameTest.h"
#include "game/space/entity/Helper_Level.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Vec3 kOnGallery{7.5f, 3, -0.875f};

class PathFindingTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        LoadScene("Gym: {extends: rooms/Gym}");
        RunFrames(5);
        agent = Spawn("{position: [-6, 0, -1.75], EnemyNavMeshAgent: {m_TransformEnemy: .}}")
                    ->GetComponent<EnemyNavMeshAgent>();
    }

    /// Hops from corner to corner, and returns the links met on the way.
    std::vector<NavArea> FollowPath() {
        // The agent is really moved, so a test that wants a second path must put it back first.
        // The limit of 20 hops ends the loop when a path never arrives, and link is fresh on each
        // hop, so one link is not counted twice.
        std::vector<NavArea> links;
        for (int hops = 0; hops < 20 && !agent->AtDestination(0.1f); ++hops) {
            std::optional<NavArea> link;
            agent->SetPosition(agent->GetNextCorner());
            EXPECT_TRUE(agent->DoWeSwitchLocation(link));
            if (link) links.push_back(*link);
        }
        return links;
    }

    Ref<EnemyNavMeshAgent> agent;
};

TEST_F(PathFindingTest, ALevelPathGoesAroundTheHorse) {
    ASSERT_TRUE(agent->CalculatePath({-1, 0, -1.75f}, true, true, true));
    EXPECT_GT(agent->GetPath().size(), 2U);
    EXPECT_FALSE(agent->DoPathChangeYPosition(0.2f));
    EXPECT_THAT(FollowPath(), IsEmpty());
    EXPECT_NEAR(agent->Position().x, -1, 0.01f);
}

TEST_F(PathFindingTest, TheGalleryIsReachedByJumpingOrElseByTheLadder) {
    const Vec3 start = agent->Position();
    ASSERT_TRUE(agent->CalculatePath(kOnGallery, true, true, true));
    EXPECT_TRUE(agent->DoPathChangeYPosition(0.2f));
    EXPECT_THAT(FollowPath(), ElementsAre(NavArea::Jump, NavArea::Jump));
    EXPECT_LT(glm::distance(agent->Position(), kOnGallery), 0.2f);

    agent->SetPosition(start);
    // The first flag now forbids jumping, which leaves the ladder as the way up.
    ASSERT_TRUE(agent->CalculatePath(kOnGallery, false, true, true));
    EXPECT_THAT(FollowPath(), ElementsAre(NavArea::Climb));
    EXPECT_LT(glm::distance(agent->Position(), kOnGallery), 0.2f);
}

TEST_F(PathFindingTest, TheWayDownTakesTheSameLinksFromTheirOtherEnds) {
    const Vec3 floor = agent->Position();
    agent->SetPosition(kOnGallery);
    ASSERT_TRUE(agent->CalculatePath(floor, true, true, true));
    EXPECT_THAT(FollowPath(), ElementsAre(NavArea::Jump, NavArea::Jump));

    agent->SetPosition(kOnGallery);
    ASSERT_TRUE(agent->CalculatePath(floor, false, true, true));
    EXPECT_THAT(FollowPath(), ElementsAre(NavArea::Climb));
    EXPECT_LT(glm::distance(agent->Position(), floor), 0.2f);
}

TEST_F(PathFindingTest, RequestsAreThrottledAndOnlyTheTwentiethFailureCounts) {
    int paths = 0;
    // The last argument is false here, so requests are throttled. No frame is run in the loop: 70
    // calls in a row yield 3 paths.
    for (int frame = 0; frame < 70; ++frame) paths += agent->CalculatePath(kOnGallery, true, true, false);
    EXPECT_EQ(paths, 3);

    const Vec3 destination = agent->GetDestination();
    // Nineteen failures in a row still read as success and the twentieth does not. The old
    // destination survives them all, and ResetPath() without a target clears the failure.
    for (int failures = 1; failures <= 20; ++failures) {
        agent->ResetPath({500, 0, 0});
        EXPECT_EQ(agent->IsLastCalculationSuccessful, failures < 20);
    }
    EXPECT_EQ(agent->GetDestination(), destination);
    agent->ResetPath();
    EXPECT_TRUE(agent->IsLastCalculationSuccessful);
}

TEST(LevelBandTest, APositionIsKeptInsideTheTrapezoid) {
    const auto clamp = [](Vec3 point) {
        return Helper_Level::ClampWithLevel(point, {-4.5f, 0}, {-7.5f, 7.5f, 0}, {-12.5f, 12.5f});
    };
    // The floor is 7.5 to each side at z = 0 and 12.5 at z = -4.5. Halfway, at -2.25, the limit is
    // 10, so 20 becomes 10. In the next case z = 3 is first brought to 0, and x is held to the
    // limit there, -7.5.
    EXPECT_EQ(clamp({20, 1, -2.25f}), Vec3(10, 1, -2.25f));
    EXPECT_EQ(clamp({-20, 0, 3}), Vec3(-7.5f, 0, 0));
    EXPECT_EQ(clamp({12, 0, -9}), Vec3(12, 0, -4.5f));
}

} // namespace
} // namespace TVX
