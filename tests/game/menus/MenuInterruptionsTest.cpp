#include <SDL.h>

#include "engine/input/internal/InputSystem.h"
#include "engine/platform/Screen.h"
#include "game/menus/MenuFixture.h"

namespace TVX {
namespace {

/// The main menu, with the window's own events coming in through SDL as they do on the desktop.
class MenuInterruptionsTest : public MenuTest {
protected:
    void SetUp() override {
        Boot();
        // Keeps the machine's real gamepads out of it: none has this vendor and product.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0xffff/0xffff");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        InputSystem::Get().OpenDevices();
        ASSERT_TRUE(ReachScreen("Title"));
        Start(Device::Gamepad);
        ASSERT_TRUE(ReachScreen("Mode"));
        Menu().GotoScreen("Options", kAuthoredFadeTime);
        ASSERT_TRUE(ReachScreen("Options"));
        // A volume slider takes every step, so the rows never end under a held direction.
        Router().OnPlayerMovedDoubleCheck.Add([this](int, Vec2, Ref<UI_InputSelectable>&, bool&, bool&) { ++moves; });
    }

    static void Post(SDL_Event event) { SDL_PushEvent(&event); }

    static SDL_Event Window(SDL_WindowEventID happening) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = happening;
        return event;
    }

    int moves = 0;
};

TEST_F(MenuInterruptionsTest, ThePadCanBeReplugged) {
    Pad().Move({-1, 0});
    RunFrames(2);
    UnplugPad();
    RunSeconds(1);
    EXPECT_EQ(moves, 1) << "the stick of a pulled-out pad is let go";
    Step(Device::Gamepad, {1, 0});
    EXPECT_EQ(moves, 2) << "another pad steps";
    Back(Device::Gamepad);
    EXPECT_TRUE(ReachScreen("Mode"));
}

TEST_F(MenuInterruptionsTest, AKeyHeldAsTheWindowLosesTheFocusIsLetGo) {
    SDL_Event key{SDL_KEYDOWN};
    key.key.keysym.scancode = SDL_SCANCODE_A;
    Post(key);
    RunFrames(2);
    Post(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    RunSeconds(1);
    EXPECT_EQ(moves, 1) << "a held key would repeat its step";
    Post(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    Step(Device::Keyboard, {1, 0});
    EXPECT_EQ(moves, 2);
    Back(Device::Keyboard);
    EXPECT_TRUE(ReachScreen("Mode"));
}

TEST_F(MenuInterruptionsTest, TheMenuAnswersAfterTheWindowIsResized) {
    for (const Vec2i& size : {Vec2i(960, 540), Vec2i(1024, 768), Vec2i(1280, 720)}) {
        Screen::SetResolution(size.x, size.y, false);
        RunFrames(2);
        Step(Device::Gamepad, {1, 0});
    }
    EXPECT_EQ(moves, 3);
    Back(Device::Gamepad);
    EXPECT_TRUE(ReachScreen("Mode"));
}

} // namespace
} // namespace TVX
