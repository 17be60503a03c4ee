#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/input/internal/InputBindings.h"
#include "engine/input/internal/PointerTracker.h"

namespace engine {

class DataFolder;
class SdlDevices;

/// Holds what real and virtual devices report, and turns it into each frame's action states.
class InputSystem : public Service<InputSystem> {
public:
    struct TouchControl {
        Control positive;
        Control negative;
    };

    explicit InputSystem(const DataFolder& data);
    ~InputSystem();

    /// Starts listening to the machine's keyboard, mouse, touch screen and gamepads.
    void OpenDevices();
    /// Takes in what the devices reported since the last frame: keys, pads and pointers.
    void ReadDevices();
    /// Turns this frame's controls into each player's actions. The on-screen controls report in between, once the
    /// pointers have been routed to them, so that a touch acts in the frame it lands, as a key does.
    void MapActions();

    Gamepad& Connect(std::string name, bool hasMotors);
    void Disconnect(const Gamepad& gamepad);
    const std::vector<std::unique_ptr<Gamepad>>& Gamepads() const { return _gamepads; }
    void SetControllersEnabled(bool enabled);

    Control& ControlOf(Key key) { return _keys[static_cast<size_t>(key)]; }
    TouchControl& TouchControlOf(InputAction action) { return _touchControls[bindings.IndexOf(action)]; }
    /// For when the window will not hear of keys and fingers being lifted.
    void ReleaseKeysAndPointers();

    const InputBindings bindings;
    std::array<InputPlayer, Input::kPlayerCount> players;
    PointerTracker pointers;

private:
    void MapActions(InputPlayer& player);
    float KeyLevel(const BoundControls& bound, const InputPlayer& player);
    static float PadLevel(const BoundControls& bound, const InputPlayer& player);
    bool IsAssigned(const Gamepad& gamepad) const;

    std::array<Control, kKeyCount> _keys;
    /// By action.
    std::vector<TouchControl> _touchControls;
    std::vector<std::unique_ptr<Gamepad>> _gamepads;
    bool _keysAndTouchEnabled = true;
    std::unique_ptr<SdlDevices> _devices;
};

} // namespace engine
