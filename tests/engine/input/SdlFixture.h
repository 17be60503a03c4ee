/*
 * Starts SDL video on an offscreen driver before each test, then lets a test attach a virtual
 * gamepad, push events and detach the pad again. Rumble sent to the pad lands in the fixture's own
 * field, where a test can read it back.
 */
#pragma once

#include <SDL.h>

#include "engine/input/InputFixture.h"
#include "engine/input/internal/InputSystem.h"

namespace engine {

/// Feeds the engine through SDL's own events and virtual joysticks.
class SdlFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Keeps the machine's real gamepads out of it: none has this vendor and product.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0xffff/0xffff");
        // SDL picks its video driver at initialization, so this hint has to come first; override
        // priority also beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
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
        // SDL finds a joystick by instance ID only while it is open, so frames run first to let
        // the engine open it.
        RunFrames(2);
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(_index));
    }

    void UnplugGamepad() const { SDL_JoystickDetachVirtual(_index); }

    static void Post(SDL_Event event) { SDL_PushEvent(&event); }

    Vec2i motors;

private:
    int _index = 0;
};

} // namespace engine
