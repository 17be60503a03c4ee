#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include "engine/input/Controls.h"

namespace engine {

class Gamepad;
class InputSystem;

/// What is printed on a key, in the player's own keyboard layout.
std::string KeyLabel(Key key);

/// Reports the machine's devices to the input system and drives their motors. It watches SDL's events as they are
/// posted, so it does not matter who empties the queue.
class SdlDevices {
public:
    explicit SdlDevices(InputSystem& input);
    ~SdlDevices();
    SdlDevices(const SdlDevices&) = delete;
    SdlDevices& operator=(const SdlDevices&) = delete;

    /// Once a frame.
    void Exchange();

private:
    struct OpenPad {
        std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> handle;
        SDL_JoystickID id;
        Gamepad* gamepad;
        bool isVibrating = false;
    };

    static int Watch(void* self, SDL_Event* event);

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandlePadButton(const SDL_ControllerButtonEvent& event);
    void FollowConnections();
    OpenPad* FindPad(SDL_JoystickID id);
    static void ReadAxes(const OpenPad& pad);
    static void DriveMotors(OpenPad& pad);

    InputSystem& _input;
    std::vector<OpenPad> _pads;
    /// Some platforms post events from another thread.
    std::mutex _postedMutex;
    std::vector<SDL_Event> _posted;
    std::vector<SDL_Event> _handling;
};

} // namespace engine
