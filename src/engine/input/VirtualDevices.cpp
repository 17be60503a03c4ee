/*
 * Feeds made-up input into the same gamepads, key controls and pointer queue that InputSystem
 * reads each frame. The calls only report changes; states follow when the next frame takes them
 * in.
 */
#include "engine/input/VirtualDevices.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/input/internal/InputSystem.h"

namespace engine {

VirtualPad::VirtualPad() : _gamepad(InputSystem::Get().Connect("Virtual pad", true)) {}

// Connecting may already have given the pad to another player, so it is reassigned. If this
// throws, the destructor still unplugs the pad, because the delegated constructor has finished.
VirtualPad::VirtualPad(int player) : VirtualPad() {
    Input::Player(player).AssignGamepad(*_gamepad);
}

VirtualPad::~VirtualPad() {
    if (_gamepad) InputSystem::Get().Disconnect(*_gamepad);
}

void VirtualPad::Press(InputAction action) {
    Hold(action);
    Release(action);
}

void VirtualPad::Hold(InputAction action, bool held) {
    const BoundAction& bound = InputSystem::Get().bindings.Find(action);
    // Release comes through here too, so it throws for the same actions.
    if (bound.isAxis || bound.positive.pad.empty()) {
        throw std::invalid_argument(fmt::format("'{}' is not on a gamepad button", action.Name()));
    }
    _gamepad->ReportButton(bound.positive.pad.front(), held);
}

void VirtualPad::ReleaseAll() {
    for (size_t i = 0; i < kPadControlCount; ++i) _gamepad->ReportButton(static_cast<PadControl>(i), false);
    Move({});
}

void VirtualKeys::Press(Key key) {
    Hold(key);
    Release(key);
}

void VirtualKeys::Hold(Key key, bool held) {
    InputSystem::Get().ControlOf(key).Set(held);
}

void VirtualKeys::Release(Key key) {
    Hold(key, false);
}

void VirtualFinger::Tap(Vec2 position) {
    // Both changes are reported at once. PointerTracker applies one press or release per pointer
    // and frame, so the lift waits for the frame after.
    Touch(position);
    Lift();
}

void VirtualFinger::Touch(Vec2 position) {
    _position = position;
    InputSystem::Get().pointers.Report({PointerChange::Press, _id, position});
}

void VirtualFinger::MoveTo(Vec2 position) {
    _position = position;
    InputSystem::Get().pointers.Report({PointerChange::Move, _id, position});
}

void VirtualFinger::Lift() {
    // Lifting at the last known place adds no movement to the pointer's delta.
    InputSystem::Get().pointers.Report({PointerChange::Release, _id, _position});
}

} // namespace engine
