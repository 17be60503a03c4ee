/*
 * Plays through the game's own bindings with virtual keys, pads and fingers, and checks what
 * players, pointers and widgets report. Input made between frames shows up when the next frame
 * runs, so the tests alternate between moving a device and running frames. Trace turns those
 * frames into a string of letters, which makes the timing of edges and double presses visible.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/InputFixture.h"
#include "engine/input/TouchWidgets.h"
#include "engine/input/VirtualDevices.h"
#include "engine/input/internal/InputSystem.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using InputTest = InputFixture;

TEST_F(InputTest, EveryActionIsOnAPadAndOnKeysThatThePlayersDoNotShare) {
    for (const BoundAction& action : InputSystem::Get().bindings.actions) {
        for (const AxisSide side : {AxisSide::Positive, AxisSide::Negative}) {
            if (side == AxisSide::Negative && !action.isAxis) continue;
            EXPECT_FALSE(action.On(side).pad.empty()) << action.name;
            for (const int player : {0, 1}) {
                // A missing key makes at() throw, so this also proves that each player has one for
                // the action.
                VirtualKeys::Press(action.On(side).keys[player].at(0));
                bool otherReacted = false;
                Input::Player(1 - player).OnActivity.Add([&](const InputActivity&) { otherReacted = true; });
                EXPECT_EQ(Trace(2, InputAction(action.name), player, side), "DU") << action.name;
                EXPECT_FALSE(otherReacted) << action.name;
                // The handler refers to a local of this loop body and has to go before that ends.
                Input::Player(1 - player).OnActivity.Clear();
                // Lets the time for a double press run out, so that the next key starts afresh.
                RunSeconds(0.5f);
            }
        }
    }
}

TEST_F(InputTest, EdgesLastOneFrameEvenWhileTimeIsStopped) {
    Time::SetScale(0);
    VirtualPad pad;
    pad.Hold("Jump");
    // No frame has run since the pad was pressed, so the state is still the old one.
    EXPECT_FALSE(Input::Player(0).Button("Jump").held);
    EXPECT_EQ(Trace(30, "Jump").substr(0, 3), "DHH");
    // Space is bound to the same action. Letting go of the pad while it is held must give neither
    // an Up nor a second Down.
    VirtualKeys::Hold(Key::Space);
    pad.Release("Jump");
    EXPECT_EQ(Trace(1, "Jump"), "H");
    VirtualKeys::Release(Key::Space);
    EXPECT_EQ(Trace(2, "Jump"), "U.");
}

TEST_F(InputTest, PressesBetweenTwoFramesAreSeenButDoNotPileUp) {
    for (int i = 0; i < 20; ++i) VirtualKeys::Press(Key::F);
    // Of the twenty presses two come through, the second as a double press, and the rest are
    // dropped.
    EXPECT_EQ(Trace(6, "QuickAttack"), "DU2U..");
}

TEST_F(InputTest, RecognisesDoublePressesOfAStick) {
    // Adds a pause of the given number of frames at rest and then one more push.
    const auto hold = [](std::vector<float> levels, int frames, float last) {
        levels.insert(levels.end(), frames, 0);
        levels.push_back(last);
        return levels;
    };
    // One level is one frame. A press needs more than 0.3, but a push of 0.4 is too weak to count
    // towards a double press until it goes further. The press after a double press is a plain one
    // again, and so is one that follows a push to the opposite side. The last two cases find the
    // limit: a second press 18 frames after the first is double, and after 19 it is not.
    const std::pair<std::vector<float>, std::string> cases[] = {
        {{1, 0, 1, 1, 0, 1}, "DU2=UD"},
        {{0.3f, 0.31f, 0.3f}, ".DU"},
        {{0.4f, 0.2f, 0.4f}, "DUD"},
        {{0.4f, 1, 0, 0.4f, 1, 0.4f}, "DHUD2="},
        {{1, -1, 1}, "DUD"},
        {hold({1}, 17, 1), "DU" + std::string(16, '.') + "2"},
        {hold({1}, 18, 1), "DU" + std::string(17, '.') + "D"},
    };
    VirtualPad pad;
    for (const auto& [levels, expected] : cases) {
        std::string trace;
        for (const float level : levels) {
            // The trace reads the negative side of the axis, so the level is turned round to make
            // a positive one count as pushed.
            pad.Move({0, -level});
            trace += Trace(1, "MoveVertical", 0, AxisSide::Negative);
        }
        EXPECT_EQ(trace, expected);
        pad.ReleaseAll();
        RunSeconds(0.5f);
    }
}

TEST_F(InputTest, AnAxisFollowsTheDeviceThatIsPushedFurthest) {
    VirtualPad pad(1);
    const auto axis = [&] {
        RunFrames();
        return Input::Player(1).Axis("MoveHorizontal");
    };
    // Too small a push to leave the dead zone.
    pad.Move({0.1f, 0.1f});
    EXPECT_EQ(axis(), 0);
    pad.Move({0.5f, 0});
    EXPECT_EQ(axis(), 0.5f);
    VirtualKeys::Hold(Key::Left);
    EXPECT_EQ(axis(), -1);
    EXPECT_EQ(Input::RawAxis("Horizontal"), -1);
    EXPECT_TRUE(Input::IsKeyDown(Key::Left));
    // The pad had been holding the positive side, which is let go when the key takes the axis over
    // to -1.
    EXPECT_TRUE(Input::Player(1).EitherSide("MoveHorizontal").up);
    VirtualKeys::Hold(Key::Right);
    // Left and Right cancel each other out, which leaves the pad as the one pushed furthest.
    EXPECT_EQ(axis(), 0.5f);
    EXPECT_FALSE(Input::IsKeyDown(Key::Left));
    Input::SetControllersEnabled(false);
    VirtualKeys::Release(Key::Right);
    // With controllers disabled the player's axis rests although the pad is pushed and Left is
    // held. Asking for the key directly still works.
    EXPECT_EQ(axis(), 0);
    EXPECT_TRUE(Input::IsKeyHeld(Key::Left));
}

TEST_F(InputTest, HandsOutGamepadsAsTheyComeAndGo) {
    // Held in an optional so that reset() can unplug it in the middle of the test.
    std::optional<VirtualPad> first(std::in_place);
    VirtualPad second, spare;
    const Ref<Gamepad> unplugged = first->Device();
    second.Press("Start");
    EXPECT_EQ(Trace(2, "Start", 1), "DU");
    // The first two pads went to the two players, so the spare one moves nobody yet.
    spare.Press("Start");
    EXPECT_EQ(Trace(2, "Start"), "..");

    first->Hold("Block");
    EXPECT_EQ(Trace(1, "Block"), "D");
    first.reset();
    // Unplugging a pad releases what it held, and the spare takes its place with player 0.
    EXPECT_EQ(Trace(1, "Block"), "U");
    EXPECT_FALSE(unplugged);
    EXPECT_THAT(Input::Player(0).Gamepads(), ElementsAre(&spare.Device()));

    // A pad belongs to one player at a time, so player 1 is left without any.
    Input::Player(0).AssignGamepad(second.Device());
    EXPECT_THAT(Input::Player(1).Gamepads(), IsEmpty());
}

TEST_F(InputTest, TellsWhichDeviceIsInUseAndWhatItsButtonsAreCalled) {
    InputPlayer& player = Input::Player(0);
    std::vector<InputDevice> sources, changes;
    player.OnActivity.Add([&](const InputActivity& activity) { sources.push_back(activity.source); });
    player.OnDeviceChanged.Add([&](InputDevice device) { changes.push_back(device); });

    std::optional<VirtualPad> pad(std::in_place);
    RunFrames();
    Input::SetTouchAxis("MoveHorizontal", -0.95f);
    RunFrames(2);
    EXPECT_EQ(player.Axis("MoveHorizontal"), -0.95f);
    EXPECT_EQ(Input::Player(1).Axis("MoveHorizontal"), 0);
    Input::SetTouchAxis("MoveHorizontal", 0);
    pad->Hold("Block");
    RunFrames(2);
    pad.reset();
    RunFrames();

    using enum InputDevice;
    // The touch axis counts as activity in both frames while it is pushed, but the held button
    // just in the frame of its press.
    EXPECT_THAT(sources, ElementsAre(Touch, Touch, Gamepad));
    // Plugging a pad in makes it the device in use before anything is pressed, and losing it falls
    // back to the keyboard.
    EXPECT_THAT(changes, ElementsAre(Gamepad, Touch, Gamepad, Keyboard));
    EXPECT_EQ(player.BindingName("Block", Keyboard), "Left Shift");
    EXPECT_EQ(player.BindingName("Block", Gamepad), "RightTrigger");
    EXPECT_EQ(Input::Player(1).BindingName("MoveVertical", Keyboard, AxisSide::Negative), "Down");
}

// All movements are made before the first frame and then handed out over several: the press at its
// starting point, the lift with the whole movement of 40, and then the second tap as a press of
// its own. The resting finger keeps its place in the list throughout.
TEST_F(InputTest, AQuickSwipeStartsAndEndsWhereTheFingerDid) {
    VirtualFinger resting(1), swiping(2);
    resting.Touch({5, 5});
    swiping.Touch({10, 20});
    swiping.MoveTo({50, 20});
    swiping.Lift();
    swiping.Tap({90, 90});

    RunFrames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::Pointers()[1].pressed);
    EXPECT_EQ(Input::Pointers()[1].position, Vec2(10, 20));
    RunFrames();
    EXPECT_TRUE(Input::Pointers()[1].released);
    EXPECT_EQ(Input::Pointers()[1].delta, Vec2(40, 0));
    RunFrames();
    EXPECT_TRUE(Input::Pointers()[1].pressed);
    EXPECT_EQ(Input::Pointers()[1].position, Vec2(90, 90));
    RunFrames(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::Pointers()[0].held);
    EXPECT_FALSE(Input::IsMouseHeld());
}

TEST_F(InputTest, TouchWidgetsLetGoAndStopRespondingWhenHidden) {
    const Ref<SceneObject> overlay = Spawn(R"(
        TouchButton: {action: Block}
        TouchStick: {horizontal: MoveHorizontal, vertical: MoveVertical, radius: 100})");
    std::vector<Vec2> positions;
    overlay->GetComponent<TouchStick>()->OnPositionChanged.Add([&](Vec2 position) { positions.push_back(position); });
    const auto touchBoth = [&] {
        overlay->GetComponent<TouchButton>()->Press();
        // The drag is 500 long and the radius 100, so it is cut to length 1 in the same direction:
        // (0.6, -0.8).
        overlay->GetComponent<TouchStick>()->Drag({300, -400});
    };

    touchBoth();
    EXPECT_EQ(Trace(2, "Block"), "DH");
    EXPECT_EQ(Input::Player(0).Axis("MoveVertical"), -0.8f);
    // Hiding releases the button and centres the stick, which reports that once. The touches after
    // it change nothing and are not reported.
    overlay->SetActive(false);
    touchBoth();
    EXPECT_EQ(Trace(2, "Block"), "U.");
    EXPECT_EQ(Input::Player(0).Axis("MoveHorizontal"), 0);
    EXPECT_THAT(positions, ElementsAre(Vec2(0.6f, -0.8f), Vec2()));
}

TEST_F(InputTest, NamesWhatIsWrongWithAnActionOrABinding) {
    EXPECT_THAT([] { Input::Player(0).Button("Jmup"); }, ThrowsMessage<std::exception>(HasSubstr("'Jump'")));

    // The numbers after "input.yaml:" are lines of the game's own settings file, so they move when
    // lines are added above them there.
    const std::array<const char*, 3> faults[] = {
        {"[Space]", "[Spaec]", "input.yaml:16"},
        {"keys1: [Up]", "keys2: [Up]", "input.yaml:14"},
        {"tapPoint: 0.6", "tapPoint: 0.1", "input.yaml:5"},
        {"Vertical: MoveVertical", "Vertical: Climb", "unknown action 'Climb'"},
    };
    for (const auto& [right, wrong, message] : faults) {
        // SetUp has already started an engine, which must stop before another can read the changed
        // file. Each round starts again from the unchanged bindings, so the faults do not mix.
        StopEngine();
        Write("settings/input.yaml", ReplaceAll(GameBindings(), right, wrong));
        EXPECT_THAT([&] { StartEngine(); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace engine
