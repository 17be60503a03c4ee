/*
 * Drives the interpolation component and the drifting text through objects spawned from inline
 * YAML, then reads the resulting transforms, colours and callbacks. Some cases set the animation's
 * time directly and need no frames, while the looping, ending and drifting cases run the clock.
 * The drifting text boots the game first; the interpolation cases do without.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/GameTest.h"
#include "game/core/util/LerpTool.h"
#include "game/core/util/UI2DFloatyText.h"

namespace TVX {
namespace {

using LerpToolTest = EngineTest;
using FloatingTextTest = GameTest;

TEST_F(LerpToolTest, MovesOnlyItsChannelsAndOvershootsAllButTheGroupsOpacity) {
    const Ref<SceneObject> card = Spawn(R"(
        RectTransform: {at: [5, 7], size: [10, 10]}
        Image: {color: [0.5, 0.5, 0.5, 1]}
        CanvasGroup: {}
        LerpTool:
          Items:
            - AnimSceneObject: .
              Property: [PositionX, SizeDeltaY, Scale, RotationZ, ColorGreen, CanvasGroupAlpha]
              AnimCurve: [[0, 0], [1, 1.5]]
              AnimEndPosition: [100, 100]
              AnimEndSizeDelta: [20, 20]
              AnimEndScale: [3, 3, 1]
              InitialRotation: [0, 0, 10]
              AnimEndRotation: [40, 40, 40]
              AnimStartColor: black
              AnimEndColor: [0.5, 0.5, 0.5, 0]
              AnimEndAlpha: 0.5
    )");
    // Time 9 lies past the curve's last key, so the curve gives its last value, 1.5. PositionX
    // then reaches 100 × 1.5 = 150, while y keeps its 7.
    card->GetComponent<LerpTool>()->SetAnimTime(9);
    EXPECT_EQ(RectTransform::Of(*card).AnchoredPosition(), Vec2(150, 7));
    EXPECT_EQ(RectTransform::Of(*card).SizeDelta(), Vec2(10, 30));
    // Scale runs on from 1, as 1 + (3 - 1) × 1.5 = 4. Rotation is added to its initial value, as
    // 10 + 40 × 1.5 = 70.
    EXPECT_EQ(card->LocalScale(), Vec3(4, 4, 1));
    EXPECT_EQ(card->LocalRotation(), Vec3(0, 0, 70));
    // Green alone moves, to 0.5 × 1.5 = 0.75; the end colour's alpha of 0 has no effect.
    EXPECT_EQ(card->GetComponent<Image>()->GetColor(), (Color{0.5f, 0.75f, 0.5f, 1}));
    // The factor stops at 1 for this channel, so the end value is reached but not passed.
    EXPECT_EQ(card->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
}

TEST_F(LerpToolTest, SlidesAStretchedRectangleByItsOffsets) {
    const Ref<SceneObject> panel = Spawn(R"(
        RectTransform: {anchor: Fill, margins: [10, 10, 10, 10]}
        LerpTool:
          Items:
            - {AnimSceneObject: ., Property: PositionX, AnimCurve: [[0, 0], [1, 1]], AnimStartPosition: [-200, 0],
               InitialOffsetMin: [10, 10], InitialOffsetMax: [-10, -10]}
    )");
    panel->GetComponent<LerpTool>()->SetAnimLerp(0.5f);
    // Halfway from -200 to 0 is a shift of -100 on both offsets: left 10 - 100 = -90, and right
    // -10 - 100 = -110, which reads as a margin of 110.
    EXPECT_EQ(RectTransform::Of(*panel).Margins(), Vec4(-90, 10, 110, 10));
}

TEST_F(LerpToolTest, TriggersFireOnceInEachLoop) {
    const auto tool = Spawn(R"(
        LerpTool:
          IsLooping: true
          Items: [{AnimSceneObject: ., Property: Trigger}, {AnimSceneObject: ., Property: Trigger, TriggerTime: 0.995}]
    )")
                          ->GetComponent<LerpTool>();
    std::string fired;
    tool->Items[0].TriggerAction.Add([&] { fired += "S"; });
    tool->Items[1].TriggerAction.Add([&] { fired += "E"; });
    tool->Begin();
    RunSeconds(2.5f);
    // Loops last one second, so the first trigger fires at 0, 1 and 2 seconds and the late one at
    // 0.995 and 1.995.
    EXPECT_EQ(std::ranges::count(fired, 'S'), 3);
    EXPECT_EQ(std::ranges::count(fired, 'E'), 2);
}

TEST_F(LerpToolTest, EachRunEndsOnceHoweverItEnds) {
    const auto tool = Spawn("LerpTool: {AnimDuration: 0.1}")->GetComponent<LerpTool>();
    std::string ends;
    tool->Begin([&] { ends += "restarted "; });
    // Beginning again ends the first run, which calls its callback. This run's own callback begins
    // a third, so the tool must accept a new run while it is still ending one.
    tool->Begin([&] { tool->Begin([&] { ends += "chained "; }); });
    RunSeconds(0.5f);
    tool->Begin([&] { ends += "ignored "; });
    tool->End(true, false);
    tool->Begin([&] { ends += "hidden"; });
    // Deactivating the object ends the run at once: no frame passes before the callback's text is
    // checked.
    tool->GetObject().SetActive(false);
    EXPECT_EQ(ends, "restarted chained hidden");
}

TEST_F(FloatingTextTest, DriftsInGameTimeAndThenGoes) {
    Boot();
    RunSeconds(1);
    const Ref<SceneObject> text = Spawn(R"(
        extends: ui/FloatingText
        UI2DFloatyText: {_useUnscaleTime: false, m_moveDirectionRandomization: None, m_moveDirection: UpRight,
                         m_moveSpeed: 100, m_moveSpeedDecayRate: [[0, 1], [1, 1]]}
    )");
    RunSeconds(0.5f);
    Time::SetScale(0);
    RunSeconds(2);
    // Half a second at speed 100 gives 50, and the two seconds at time scale 0 add nothing. The
    // tolerance equals 0.02 seconds of travel.
    EXPECT_NEAR(glm::length(text->Position()), 50, 2);
    EXPECT_FLOAT_EQ(text->Position().x, text->Position().y);
    Time::SetScale(1);
    RunSeconds(0.5f);
    // The text has had a full second of game time by now and has destroyed itself, which empties
    // the reference.
    EXPECT_FALSE(text);
}

} // namespace
} // namespace TVX
