/*
 * Drives virtual fingers over small screens and checks which objects hear of it, in what order,
 * and how far lists and sliders move. Input is read once a frame, so a step counts only after
 * RunFrames. PointerProbe writes its events into a string, which TakeNotes returns and clears, so
 * a check sees only what came since the last one. The screen is 120 by 60 with y pointing up.
 */
#include "engine/base/Time.h"
#include "engine/input/Pointer.h"
#include "engine/input/VirtualDevices.h"
#include "engine/types/Type.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"

namespace engine {
namespace {

/// Notes what happens to it, and passes drags on to the list around it.
class PointerProbe : public UiComponent, public PointerHandler, public DragHandler {
public:
    void OnPointerEnter(const PointerEvent& /*event*/) override { notes += "enter "; }
    void OnPointerExit(const PointerEvent& /*event*/) override { notes += "exit "; }
    void OnPointerDown(const PointerEvent& /*event*/) override { notes += "down "; }
    void OnPointerUp(const PointerEvent& /*event*/) override { notes += "up "; }
    void OnPointerClick(const PointerEvent& /*event*/) override { notes += "click "; }
    void OnEndDrag(const PointerEvent& /*event*/) override { notes += "end "; }
    void OnBeginDrag(PointerEvent& event) override {
        notes += "begin ";
        // After the handover the list receives the rest of the drag, so the probe notes no "end ".
        if (const Ref<ScrollView> list = GetComponentInParent<ScrollView>()) list->TakeOverDrag(event);
    }

    std::string notes;
};

// Lets the scene texts below name the probe like a built-in component.
REGISTER_TYPE(PointerProbe, UiComponent);

class PointerTest : public UiTest {
protected:
    /// Presses at the first point, moves through the others and lifts.
    void Stroke(std::initializer_list<Vec2> points) {
        // Needs at least one point. The loop starts with this point again, which gives the press a
        // frame of its own before the finger moves.
        finger.Touch(*points.begin());
        for (const Vec2& point : points) {
            finger.MoveTo(point);
            RunFrames();
        }
        finger.Lift();
        RunFrames();
    }

    static std::string TakeNotes(std::string_view name) { return std::exchange(Get<PointerProbe>(name)->notes, ""); }

    VirtualFinger finger;
};

TEST_F(PointerTest, TellsTapsFromDragsEvenWhileTimeStandsStill) {
    Show("Pad: {RectTransform: {size: [40, 40]}, PointerProbe: {}}");
    Time::SetScale(0);
    Stroke({{60, 30}, {63, 30}});
    // Pad spans x 40 to 80. A slip of 3 pixels is still a tap.
    EXPECT_EQ(TakeNotes("Pad"), "enter down up click exit ");
    Stroke({{60, 30}, {75, 30}, {110, 30}});
    // A drag gives no click, and Pad hears its end even though the finger has left it.
    EXPECT_EQ(TakeNotes("Pad"), "enter down begin exit up end ");
    Stroke({{5, 30}, {60, 30}});
    // The press began outside, so Pad gets neither down nor up.
    EXPECT_EQ(TakeNotes("Pad"), "enter exit ");
    VirtualFinger(Pointer::kMouse).MoveTo({60, 30});
    RunFrames(3);
    EXPECT_EQ(TakeNotes("Pad"), "enter ");
}

TEST_F(PointerTest, OnlyWhatIsATargetAndCanBeSeenCatchesATap) {
    const std::pair<const char*, bool> covers[] = {
        {"Image: {}", false},
        {"Image: {raycastTarget: true}", true},
        {"Button: {}", true},
        {"Button: {}, Image: {raycastTarget: false}", false},
        {"Button: {enabled: false}", false},
        {"Button: {}, scale: [0, 1, 1]", false},
        {"Button: {}, CanvasGroup: {alpha: 0}", false},
        {"Button: {}, CanvasGroup: {blocksRaycasts: false}", false},
        {"RectTransform: {size: [4, 4]}, Mask: {}, children: {Big: {RectTransform: {size: [200, 200]}, Button: {}}}",
         false},
    };
    for (const auto& [cover, catches] : covers) {
        Show(fmt::format("Pad: {{PointerProbe: {{}}}}, Cover: {{{}}}", cover));
        Stroke({{10, 10}});
        // Pad lies beneath the cover, so empty notes mean that the cover took the tap. In the last
        // case Big reaches (10, 10), but the 4 by 4 mask cuts it away there.
        EXPECT_EQ(TakeNotes("Pad").empty(), catches) << cover;
    }
}

TEST_F(PointerTest, TwoFingersWorkTwoWiredButtonsOneOfWhichDestroysItself) {
    Show(R"(Left: {RectTransform: {anchor: LeftEdge, size: [50, 0]}, PointerTrigger: {onDown: [Left.Destroy()]}},
            Right: {RectTransform: {anchor: RightEdge, size: [50, 0]}, Button: {onClick: [Right.SetActive(false)]}})");
    // Both taps run in the same frames, so Left destroys itself in its own handler while the other
    // finger is in use.
    VirtualFinger(1).Tap({10, 10});
    VirtualFinger(2).Tap({110, 10});
    RunFrames(3);
    EXPECT_FALSE(Scenes::FindObject("Left"));
    EXPECT_FALSE(Scenes::FindObject("Right"));
}

TEST_F(PointerTest, WhatATapHidesDoesNotComeBackHovered) {
    Show("Pad: {PointerProbe: {}, Button: {onClick: [Pad.SetActive(false)]}}");
    // Taken before the tap, because Scenes::FindObject does not find an inactive object.
    const Ref<PointerProbe> probe = Get<PointerProbe>("Pad");
    Stroke({{60, 30}});
    EXPECT_EQ(probe->notes, "enter down up click exit ");
}

TEST_F(PointerTest, AListObeysOneFingerAndKeepsItsPlaceWhileHidden) {
    Show("List: {ScrollView: {content: Rows}, children: {Rows: {RectTransform: {anchor: TopEdge, size: [0, 240]}}}}");
    VirtualFinger second(7);
    const auto move = [this](VirtualFinger& which, Vec2 to) {
        which.MoveTo(to);
        RunFrames();
    };
    finger.Touch({20, 40});
    second.Touch({80, 2});
    RunFrames();
    move(finger, {20, 55});
    move(second, {80, 14});
    move(finger, {20, 58});
    // A drag counts from the point where it is recognised, and the latest one to begin holds the
    // list. The first finger begins at 55, the second takes over at 14, and the first one's move
    // to 58 is ignored.
    EXPECT_EQ(OnScreen("Rows").y, -180);
    finger.Lift();
    RunFrames();
    move(second, {80, 59});
    // The second finger rose from 14 to 59, so the rows moved by 45.
    EXPECT_EQ(OnScreen("Rows").y, -135);

    const Ref<ScrollView> list = Get<ScrollView>("List");
    Scenes::FindObject("Screen")->SetActive(false);
    // The rows can travel 240 - 60 = 180, and 1 is the top: (180 - 45) / 180 = 0.75.
    EXPECT_FLOAT_EQ(list->NormalizedPosition(), 0.75f);
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndItsEventDoesNotRecurse) {
    Show(
        R"(Volume: {RectTransform: {size: [100, 10]}, Slider: {value: 3, minValue: 1, maxValue: 5, wholeNumbers: true, fill: Fill},
                     children: {Fill: {RectTransform: {anchor: Fill}}}})");
    EXPECT_EQ(OnScreen("Fill"), (Rect{10, 25, 50, 10}));
    Slider& slider = *Get<Slider>("Volume");
    std::vector<float> raised;
    slider.onValueChanged.Add([&](float value) {
        raised.push_back(value);
        // Changes the value inside its own event; this must not raise the event again.
        slider.SetValue(std::min(value, 4.0f));
    });
    Stroke({{33, 30}, {36, 30}, {119, 2}});
    // x = 33 gives 1 + 0.23 * 4 = 1.92, rounded to 2. At 36 it is 2.04, still 2, so nothing is
    // raised. 119 is past the end and gives 5.
    EXPECT_THAT(raised, ::testing::ElementsAre(2, 5));
    // The listener lowered 5 to 4, and (4 - 1) / 4 of 100 is 75.
    EXPECT_EQ(OnScreen("Fill").width, 75);
}

TEST_F(PointerTest, AListScrollsByItsRowsByItsBarAndByCode) {
    Show(
        R"(List: {RectTransform: {anchor: LeftEdge, size: [50, 0]}, Mask: {}, ScrollView: {content: Rows, scrollbar: Bar}, children: {
              Rows: {RectTransform: {anchor: TopEdge, size: [0, 240]}, PointerProbe: {}}}},
            Bar: {RectTransform: {anchor: RightEdge, size: [10, 0]}, Scrollbar: {vertical: true, value: 1, handle: Thumb}, children: {
              Thumb: {RectTransform: {anchor: Fill}}}})");
    // The thumb takes the visible share, 60 / 240 of the bar's 60, which is 15, and value 1 puts
    // it at the top.
    EXPECT_EQ(OnScreen("Thumb"), (Rect{110, 45, 10, 15}));

    Stroke({{20, 2}, {20, 14}, {20, 59}});
    EXPECT_EQ(TakeNotes("Rows"), "enter down begin up exit ");
    // The drag alone would give -180 + 45 = -135; the fling has already carried the rows further.
    EXPECT_GT(OnScreen("Rows").y, -135);
    RunSeconds(3);
    EXPECT_EQ(OnScreen("Rows").y, 0) << "a fling stops at the end";
    EXPECT_EQ(Get<Scrollbar>("Bar")->GetValue(), 0);

    Stroke({{115, 5}, {115, 20}});
    // The thumb moved 15 of its 45 pixels of travel, so the value is 1/3 and the rows lie at -180
    // / 3.
    EXPECT_EQ(OnScreen("Rows").y, -60);

    Get<Scrollbar>("Bar")->SetValue(0.9f);
    RunFrames(2);
    EXPECT_EQ(OnScreen("Rows").y, -162);
    // The list must not write a rounded position back to the bar.
    EXPECT_EQ(Get<Scrollbar>("Bar")->GetValue(), 0.9f);

    Get<Scrollbar>("Bar")->SetValue(1);
    Get<ScrollView>("List")->SetEnabled(false);
    Stroke({{20, 2}, {20, 14}, {20, 59}});
    EXPECT_EQ(OnScreen("Rows").y, -180);
}

} // namespace
} // namespace engine
