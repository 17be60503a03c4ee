/*
 * Moves a target about and checks where the real camera ends up. The position passes from the
 * TargetGroup through the VirtualCamera, its confiner and any further extension to the
 * CameraBrain, which places the Camera. Each test starts from the scene that SetUp loads and moves
 * its objects with ViewAfterMoving.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider2D.h"
#include "engine/types/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Knocks the view one unit to the left.
class CameraNudge : public CameraExtension {
    void PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float) override {
        // Acts at one stage alone, and on the correction instead of the position itself.
        if (stage == CameraStage::Noise) state.positionCorrection.x -= 1;
    }
};
REGISTER_TYPE(CameraNudge, CameraExtension);

/// The view is 8 by 4, in a room shaped like an L.
class VirtualCameraTest : public EngineTest {
protected:
    void SetUp() override {
        // Twice as wide as high. With an orthographicSize of 2, which is half the height, that
        // makes the view 4 high and 8 wide.
        options.windowSize = {200, 100};
        // At first the group rests on One: Two has no weight, and the third member has a weight
        // but no target, so it must not pull.
        LoadScene(R"(
            One: {position: [10, 3]}
            Two: {position: [20, 3]}
            Room: {PolygonCollider2D: {points: [[0, 0], [40, 0], [40, 20], [28, 20], [28, 6], [0, 6]]}}
            Group: {TargetGroup: {members: [{target: One}, {target: Two, weight: 0}, {weight: 5}]}}
            Virtual:
              position: [0, 0, -10]
              VirtualCamera: {follow: Group, orthographicSize: 2, xDamping: 0, yDamping: 0}
              CameraConfiner: {boundingShape: Room}
            Real: {Camera: {}, CameraBrain: {}})");
    }

    Vec2 ViewAfterMoving(Vec2 target, int frames = 1) {
        Scenes::FindObject("One")->SetPosition({target, 0});
        RunFrames(frames);
        return Get<Camera>("Real")->Position();
    }
};

TEST_F(VirtualCameraTest, JumpsToItsFirstTargetThenGlidesOutsideTheDeadZone) {
    EXPECT_EQ(Get<Camera>("Real")->Position(), Vec3(10, 3, -10));
    // The view spans 6 to 14 across and 1 to 5 up, so x = 14 is its right edge and y = 2 a quarter
    // of its height.
    EXPECT_EQ(Get<Camera>("Real")->WorldToViewportPoint({14, 2, 0}), Vec3(1, 0.25f, 10));
    Get<VirtualCamera>("Virtual")->xDamping = 1;
    // A quarter of the width of 8 is 2, so the target may stray one unit to either side before the
    // view follows.
    Get<VirtualCamera>("Virtual")->deadZoneWidth = 0.25f;
    EXPECT_EQ(ViewAfterMoving({10.9f, 3}, 30).x, 10);
    // With the target at 21 the view heads for 20. In each half second it covers nine tenths of
    // what is left: from 10 to 19, then to 19.9.
    EXPECT_NEAR(ViewAfterMoving({21, 3}, 30).x, 19, 0.01);
    EXPECT_NEAR(ViewAfterMoving({21, 3}, 30).x, 19.9, 0.01);
}

TEST_F(VirtualCameraTest, WeightsBlendTheGroupAndAnEmptyOneHoldsStill) {
    auto& members = Get<TargetGroup>("Group")->members;
    float last = 10;
    for (int tenths = 1; tenths <= 10; ++tenths) {
        members[1].weight = static_cast<float>(tenths) / 10;
        const float x = ViewAfterMoving({10, 3}).x;
        // The centre is (10 + 20w) / (1 + w), which runs from 10 to 15. The bounds allow a step of
        // 0.05 to 1.05, so the view moves on each time without a jump.
        EXPECT_NEAR(x, last + 0.55f, 0.5f);
        last = x;
    }
    EXPECT_EQ(last, 15);
    members[0].weight = members[1].weight = 0;
    EXPECT_EQ(ViewAfterMoving({30, 3}), Vec2(15, 3));
}

TEST_F(VirtualCameraTest, TheViewStaysInsideTheRoom) {
    // The centre must stay 4 units from the side walls and 2 from floor and ceiling. At x = 10 the
    // ceiling is 6 and y stops at 4; at y = 15 the inner wall is at 28 and x stops at 32.
    const std::vector<std::pair<Vec2, Vec2>> cases{
        {{-50, -50}, {4, 2}}, {{10, 5.5f}, {10, 4}}, {{31, 15}, {32, 15}}, {{99, 99}, {36, 18}}};
    for (const auto& [target, view] : cases) EXPECT_LT(glm::distance(ViewAfterMoving(target), view), 1e-4f) << target.x;

    // This room is narrower than the view, which therefore rests on its middle, x = 3.
    Get<PolygonCollider2D>("Room")->SetPoints({{0, 0}, {6, 0}, {6, 20}, {0, 20}});
    EXPECT_EQ(ViewAfterMoving({0, 9}), Vec2(3, 9));
}

TEST_F(VirtualCameraTest, AShakeComesAfterConfiningAndABrainCanLetGo) {
    Scenes::FindObject("Virtual")->AddComponent<CameraNudge>();
    // The confiner stops the view at 4 and the nudge then moves it to 3, outside the limit. Five
    // frames give the same as one would, so nudges do not add up.
    EXPECT_EQ(ViewAfterMoving({0, 3}, 5), Vec2(3, 3));
    Get<CameraBrain>("Real")->SetEnabled(false);
    EXPECT_EQ(ViewAfterMoving({12, 3}), Vec2(3, 3));
    // The virtual camera still follows its target, and its own position leaves the nudge out.
    EXPECT_EQ(Get<VirtualCamera>("Virtual")->Position().x, 12);
}

} // namespace
} // namespace engine
