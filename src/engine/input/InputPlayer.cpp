/*
 * Turns one level per action and frame into held, down, up and double-press states for a player,
 * and answers from them. InputSystem feeds each action through Follow, and calls RaiseEvents once
 * both players are settled. A state has the same index as its action in the bindings, so a query
 * is a lookup there and a read here, without touching a device.
 */
#include "engine/input/InputPlayer.h"

#include "engine/base/Enum.h"
#include "engine/base/Lists.h"
#include "engine/input/internal/InputSystem.h"
#include "engine/input/internal/SdlDevices.h"

namespace engine {
namespace {

const InputBindings& Bindings() {
    return InputSystem::Get().bindings;
}

} // namespace

const ButtonState& InputPlayer::Button(InputAction action, AxisSide side) const {
    const ActionState& state = StateOf(action);
    return side == AxisSide::Positive ? state.positive.button : state.negative.button;
}

ButtonState InputPlayer::EitherSide(InputAction action) const {
    const ButtonState& a = Button(action, AxisSide::Positive);
    const ButtonState& b = Button(action, AxisSide::Negative);
    return {a.held || b.held, a.down || b.down, a.up || b.up, a.doublePressDown || b.doublePressDown,
            a.doublePressHeld || b.doublePressHeld};
}

float InputPlayer::Axis(InputAction action) const {
    return StateOf(action).value;
}

// Keys are bound per player, pad controls for both alike. Touch has no label, so it gives an empty
// string.
std::string InputPlayer::BindingName(InputAction action, InputDevice device, AxisSide side) const {
    const BoundControls& bound = Bindings().Find(action).On(side);
    if (device == InputDevice::Keyboard && !bound.keys[_id].empty()) return KeyLabel(bound.keys[_id].front());
    if (device == InputDevice::Gamepad && !bound.pad.empty()) return EnumName(bound.pad.front());
    return {};
}

void InputPlayer::AssignGamepad(Gamepad& gamepad) {
    for (InputPlayer& player : InputSystem::Get().players) player.RemoveGamepad(gamepad);
    _gamepads.emplace_back(gamepad);
}

void InputPlayer::RemoveGamepad(const Gamepad& gamepad) {
    RemoveFirst(_gamepads, &gamepad);
}

void InputPlayer::Vibrate(float level, float seconds) {
    for (Gamepad* gamepad : _gamepads) {
        for (int motor = 0; motor < gamepad->MotorCount(); ++motor) gamepad->SetVibration(motor, level, seconds);
    }
}

void InputPlayer::StopVibration() {
    for (Gamepad* gamepad : _gamepads) gamepad->StopVibration();
}

const InputPlayer::ActionState& InputPlayer::StateOf(InputAction action) const {
    return _actions[Bindings().IndexOf(action)];
}

void InputPlayer::RaiseEvents() {
    const InputDevice before = _lastDevice;
    // Until the first press, the device depends on whether a gamepad is assigned. Later, the
    // keyboard takes over only if a gamepad was used last and none is left.
    if (!_hasPressed || (_lastDevice == InputDevice::Gamepad && _gamepads.empty())) {
        _lastDevice = _gamepads.empty() ? InputDevice::Keyboard : InputDevice::Gamepad;
    }
    for (const ActionState& state : _actions) {
        if (!state.positive.button.down && !state.negative.button.down) continue;
        // If several actions go down in one frame, the last in the order of the bindings decides.
        _lastDevice = state.source;
        _hasPressed = true;
    }
    if (_lastDevice != before) OnDeviceChanged.Invoke(_lastDevice);

    for (size_t i = 0; i < _actions.size(); ++i) {
        const BoundAction& action = Bindings().actions[i];
        // An axis reports in every frame it is off centre, a button only in the frame it goes
        // down.
        const bool isActive = action.isAxis ? _actions[i].value != 0 : _actions[i].positive.button.down;
        if (isActive) OnActivity.Invoke({action.name, _actions[i].source});
    }
}

void InputPlayer::ActionState::Follow(float newValue, InputDevice newSource) {
    value = newValue;
    source = newSource;
    positive.Follow(value);
    negative.Follow(-value);
    // Right, left, right is a change of mind, not a double press.
    if (positive.tapCounted) negative.framesForSecondTap = 0;
    if (negative.tapCounted) positive.framesForSecondTap = 0;
}

void InputPlayer::Side::Follow(float level) {
    const InputBindings& bindings = Bindings();
    const bool held = level > bindings.pressPoint;
    const bool tapped = !tapCounted && level > bindings.tapPoint;
    const bool isSecondTap = tapped && framesForSecondTap > 0;

    // The new state is complete before it is assigned, so `button.held` on the right is still last
    // frame's.
    button = {.held = held,
              .down = held && !button.held,
              .up = !held && button.held,
              .doublePressDown = isSecondTap,
              .doublePressHeld = held && (isSecondTap || button.doublePressHeld)};
    // One push counts once, until the level is back at the press point or below. With a press
    // point of 0.5 and a tap point of 0.8, the levels 0.9, 0.6, 0.9 are one tap, and 0.9, 0.4, 0.9
    // are two.
    tapCounted = held && (tapCounted || tapped);
    if (tapped) {
        // With doublePressFrames at 3, a tap up to 3 frames after the first is the second. It
        // leaves 0 behind, so a third quick tap begins a new pair.
        framesForSecondTap = isSecondTap ? 0 : bindings.doublePressFrames;
    } else if (framesForSecondTap > 0) {
        --framesForSecondTap;
    }
}

} // namespace engine
