/*
 * Feeds virtual SDL joysticks and posted SDL events to the engine and checks what reaches players,
 * pointers and motors.
 */
#include "engine/input/SdlFixture.h"

namespace engine {
namespace {

using SdlDevicesTest = SdlFixture;

TEST_F(SdlDevicesTest, FollowsAGamepadFromPlugToUnplug) {
    SDL_Joystick* joystick = PlugInGamepad();
    ASSERT_NE(joystick, nullptr);
    InputPlayer& player = Input::Player(0);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    // SDL's vertical axis grows downwards, so its minimum is a full push up and reads as 1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_EQ(Trace(2, "QuickAttack"), "DH");
    EXPECT_EQ(player.Axis("MoveVertical"), 1);
    EXPECT_TRUE(player.Button("Block").held);

    UnplugGamepad();
    EXPECT_EQ(Trace(2, "QuickAttack"), "U.");
    EXPECT_EQ(player.Axis("MoveVertical"), 0);
    EXPECT_TRUE(Input::Gamepads().empty());

    // A pad plugged in after the loss of the first must work at once, without a restart.
    SDL_JoystickSetVirtualButton(PlugInGamepad(), SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    EXPECT_EQ(Trace(1, "Jump"), "D");
}

TEST_F(SdlDevicesTest, RunsEachMotorForItsOwnSpanOfRealTime) {
    PlugInGamepad();
    Time::SetScale(0);
    // A quarter of a second is 15 frames, after which the first motor stops by itself. The second
    // runs for ten seconds at 0.5 * 65535, cut to 32767. Time is stopped here, so the spans can't
    // depend on game time.
    Input::Player(0).Vibrate(1, 0.25f);
    Input::Gamepads().at(0)->SetVibration(1, 0.5f, 10);
    RunFrames(15);
    EXPECT_EQ(motors, Vec2i(65535, 32767));
    RunFrames();
    EXPECT_EQ(motors, Vec2i(0, 32767));
    // Also stops the motor that was started on the gamepad directly.
    Input::Player(0).StopVibration();
    RunFrames();
    EXPECT_EQ(motors, Vec2i(0, 0));
}

TEST_F(SdlDevicesTest, LosingTheFocusLetsGoOfKeysMouseAndFingers) {
    SDL_Event key{SDL_KEYDOWN}, click{SDL_MOUSEBUTTONDOWN}, touch{SDL_FINGERDOWN}, window{SDL_WINDOWEVENT};
    key.key.keysym.scancode = SDL_SCANCODE_RSHIFT;
    click.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 100, 20};
    touch.tfinger = {SDL_FINGERDOWN, 0, 1, 7, 0.25f, 0.75f, 0, 0, 1, 0};
    for (const SDL_Event& event : {key, click, touch}) Post(event);

    EXPECT_EQ(Trace(2, "Block", 1), "DH");
    EXPECT_TRUE(Input::IsMouseHeld());
    ASSERT_EQ(Input::Pointers().size(), 2u);
    // SDL counts y from the top and the engine from the bottom: 20 from the top of a window 720
    // high is 700.
    EXPECT_LT(glm::distance(Input::Pointers()[0].position, Vec2(100, 700)), 1);
    // Finger positions are fractions of the window: 0.25 * 1280 = 320 and (1 - 0.75) * 720 = 180.
    EXPECT_EQ(Input::Pointers()[1].position, Vec2(320, 180));

    // No key, button or finger is lifted by an event of its own, so the loss of focus has to
    // release them all.
    window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Post(window);
    EXPECT_EQ(Trace(1, "Block", 1), "U");
    for (const Pointer& pointer : Input::Pointers()) EXPECT_TRUE(pointer.released && pointer.cancelled);

    // The mouse stays listed as a pointer without a button held, until it leaves the window.
    window.window.event = SDL_WINDOWEVENT_LEAVE;
    Post(window);
    RunFrames();
    EXPECT_TRUE(Input::Pointers().empty());
}

} // namespace
} // namespace engine
