/*
 * The static face of the input system: each call looks up the shared InputSystem and reads or
 * feeds its state there. Touch controls are fed from outside through the setters, while keys,
 * pointers and axes are read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/input/internal/InputSystem.h"

namespace engine {

InputPlayer& Input::Player(int id) {
    // An id out of range throws.
    return InputSystem::Get().players.at(id);
}

std::vector<Ref<Gamepad>> Input::Gamepads() {
    std::vector<Ref<Gamepad>> gamepads;
    for (const auto& gamepad : InputSystem::Get().Gamepads()) gamepads.emplace_back(*gamepad);
    return gamepads;
}

void Input::SetControllersEnabled(bool enabled) {
    InputSystem::Get().SetControllersEnabled(enabled);
}

std::span<const Pointer> Input::Pointers() {
    return InputSystem::Get().pointers.Current();
}

int Input::TouchCount() {
    return static_cast<int>(std::ranges::count_if(Pointers(), [](const Pointer& each) { return !each.IsMouse(); }));
}

bool Input::IsMouseHeld() {
    return std::ranges::any_of(Pointers(), [](const Pointer& each) { return each.IsMouse() && each.held; });
}

void Input::SetTouchButton(InputAction action, bool held) {
    // Goes through Set, so a tap that begins and ends between two frames still registers.
    InputSystem::Get().TouchControlOf(action).positive.Set(held);
}

void Input::SetTouchAxis(InputAction action, float value) {
    // An axis is kept as two half axes of 0 to 1. A value of -0.4 sets the positive side to 0 and
    // the negative to 0.4.
    auto& [positive, negative] = InputSystem::Get().TouchControlOf(action);
    positive.Slide(Clamp01(value));
    negative.Slide(Clamp01(-value));
}

bool Input::IsKeyHeld(Key key) {
    return InputSystem::Get().ControlOf(key).IsHeld();
}

bool Input::IsKeyDown(Key key) {
    return InputSystem::Get().ControlOf(key).WentDown();
}

float Input::RawAxis(std::string_view name) {
    const StringMap<std::string>& axes = InputSystem::Get().bindings.rawAxes;
    const auto found = axes.find(name);
    // A name that the bindings lack is an error, not an axis at rest.
    if (found == axes.end()) throw std::invalid_argument(UnknownName("raw axis", name, KeysOf(axes)));

    float furthest = 0;
    for (const InputPlayer& player : InputSystem::Get().players) {
        const float value = player.Axis(InputAction(found->second));
        // Compares by size but keeps the sign: of 0.3 and -0.8, the result is -0.8. On a tie the
        // earlier player's value stands.
        if (std::abs(value) > std::abs(furthest)) furthest = value;
    }
    return furthest;
}

} // namespace engine
