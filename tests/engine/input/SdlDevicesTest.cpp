#include <SDL.h>

#include "engine/input/InputFixture.h"
#include "engine/input/internal/InputSystem.h"

namespace engine {
namespace {

/// Feeds the engine through SDL's own events and virtual joysticks.
class SdlDevicesTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Keeps the machine's real gamepads out of it: none has this vendor and product.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0xffff/0xffff");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        InputSystem::Get().OpenDevices();
    }

    SDL_Joystick* PlugInGamepad() {
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.vendor_id = pad.product_id = 0xffff;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        pad.userdata = &motors;
        pad.Rumble = [](void* levels, Uint16 heavy, Uint16 light) {
            *static_cast<Vec2i*>(levels) = {heavy, light};
            return 0;
        };
        _index = SDL_JoystickAttachVirtualEx(&pad);
        RunFrames(2);
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(_index));
    }

    void UnplugGamepad() const { SDL_JoystickDetachVirtual(_index); }

    static void Post(SDL_Event event) { SDL_PushEvent(&event); }

    Vec2i motors;

private:
    int _index = 0;
};

TEST_F(SdlDevicesTest, FollowsAGamepadFromPlugToUnplug) {
    SDL_Joystick* joystick = PlugInGamepad();
    ASSERT_NE(joystick, nullptr);
    InputPlayer& player = Input::Player(0);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_EQ(Trace(2, "QuickAttack"), "DH");
    EXPECT_EQ(player.Axis("MoveVertical"), 1);
    EXPECT_TRUE(player.Button("Block").held);

    UnplugGamepad();
    EXPECT_EQ(Trace(2, "QuickAttack"), "U.");
    EXPECT_EQ(player.Axis("MoveVertical"), 0);
    EXPECT_TRUE(Input::Gamepads().empty());

    SDL_JoystickSetVirtualButton(PlugInGamepad(), SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    EXPECT_EQ(Trace(1, "Jump"), "D");
}

TEST_F(SdlDevicesTest, RunsEachMotorForItsOwnSpanOfRealTime) {
    PlugInGamepad();
    Time::SetScale(0);
    Input::Player(0).Vibrate(1, 0.25f);
    Input::Gamepads().at(0)->SetVibration(1, 0.5f, 10);
    RunFrames(15);
    EXPECT_EQ(motors, Vec2i(65535, 32767));
    RunFrames();
    EXPECT_EQ(motors, Vec2i(0, 32767));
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
    EXPECT_LT(glm::distance(Input::Pointers()[0].position, Vec2(100, 700)), 1);
    EXPECT_EQ(Input::Pointers()[1].position, Vec2(320, 180));

    window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Post(window);
    EXPECT_EQ(Trace(1, "Block", 1), "U");
    for (const Pointer& pointer : Input::Pointers()) EXPECT_TRUE(pointer.released && pointer.cancelled);

    window.window.event = SDL_WINDOWEVENT_LEAVE;
    Post(window);
    RunFrames();
    EXPECT_TRUE(Input::Pointers().empty());
}

} // namespace
} // namespace engine
