#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/input/Controls.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"

namespace engine {

/// A button, or one side of an axis, as it stands for the whole frame.
struct ButtonState {
    bool held = false;
    /// In this frame.
    bool down = false;
    bool up = false;
    /// The second of two quick presses: in its first frame, and for as long as it lasts.
    bool doublePressDown = false;
    bool doublePressHeld = false;
};

/// A button that was just pressed or an axis that is off its centre.
struct InputActivity {
    std::string_view action;
    InputDevice source;
};

/// One player's actions, fed by their keys and gamepads and, for player 0, the touch controls. Asking about an action
/// that is not bound throws.
class InputPlayer : public Object {
public:
    InputPlayer(int id, size_t actionCount) : _id(id), _actions(actionCount) {}

    int PlayerId() const { return _id; }

    const ButtonState& Button(InputAction action, AxisSide side = AxisSide::Positive) const;
    /// True where it is true for either side of an axis.
    ButtonState EitherSide(InputAction action) const;
    /// From -1 to 1; right and up are positive. The device that is pushed furthest counts.
    float Axis(InputAction action) const;

    /// What this player last pressed something on; before that, their gamepad if they have one.
    InputDevice LastDevice() const { return _lastDevice; }
    /// What to show for the first key or gamepad control bound to an action, such as "Space"; empty if there is none.
    std::string BindingName(InputAction action, InputDevice device, AxisSide side = AxisSide::Positive) const;

    const std::vector<Ref<Gamepad>>& Gamepads() const { return _gamepads; }
    /// Takes it from any other player.
    void AssignGamepad(Gamepad& gamepad);
    void RemoveGamepad(const Gamepad& gamepad);
    void RemoveAllGamepads() { _gamepads.clear(); }

    /// Runs every motor of this player's gamepads at a level from 0 to 1, for a span of real time.
    void Vibrate(float level, float seconds);
    void StopVibration();

    /// Both are raised at the start of a frame, after all of its states are settled.
    Event<const InputActivity&> OnActivity;
    Event<InputDevice> OnDeviceChanged;

private:
    friend class InputSystem;

    struct Side {
        void Follow(float level);

        ButtonState button;
        /// A stick has to be pushed well past the press point for a tap, or it would double-press by wobbling.
        bool tapCounted = false;
        int framesForSecondTap = 0;
    };

    struct ActionState {
        void Follow(float newValue, InputDevice newSource);

        float value = 0;
        InputDevice source = InputDevice::Keyboard;
        Side positive;
        Side negative;
    };

    const ActionState& StateOf(InputAction action) const;
    void RaiseEvents();

    int _id;
    std::vector<ActionState> _actions;
    std::vector<Ref<Gamepad>> _gamepads;
    InputDevice _lastDevice = InputDevice::Keyboard;
    bool _hasPressed = false;
};

} // namespace engine
