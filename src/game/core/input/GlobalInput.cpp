/*
 * Turns a button and a choice of controller into a question to the engine's input players, and
 * switches all controllers on or off. The three button queries differ only in the ButtonState
 * member they hand to Ask, which finds the action for the button and reads that member for one
 * player or for both. No state is kept here, so an answer is whatever the input layer reports at
 * the time of the call.
 */
#include "game/core/input/GlobalInput.h"

#include <array>
#include <optional>

#include "engine/input/Input.h"
#include "engine/types/Type.h"

namespace TVX {
namespace {

/// In the order of GlobalInput::Buttons.
constexpr std::array<std::optional<InputAction>, 10> kButtonTranslation{InputAction("Jump"),
                                                                        InputAction("SpecialAttack"),
                                                                        InputAction("QuickAttack"),
                                                                        InputAction("HeavyAttack"),
                                                                        std::nullopt,
                                                                        InputAction("Start"),
                                                                        InputAction("Recruit"),
                                                                        InputAction("Block"),
                                                                        InputAction("FaceAccept"),
                                                                        InputAction("FaceBack")};

bool Ask(GlobalInput::Buttons button, GlobalInput::ControllerId controller, bool ButtonState::*question) {
    // The enum value is the index, so Buttons and the table must keep the same order and length: X
    // has value 2 and finds QuickAttack.
    const std::optional<InputAction>& action = kButtonTranslation[static_cast<size_t>(button)];
    if (!action) return false;
    const auto answerOf = [&](int player) { return Input::Player(player).Button(*action).*question; };
    // Any has value 2 and means both players, so it must be handled before the cast that turns One
    // and Two into players 0 and 1.
    if (controller == GlobalInput::ControllerId::Any) return answerOf(0) || answerOf(1);
    return answerOf(static_cast<int>(controller));
}

} // namespace

REGISTER_TYPE(GlobalInput);

void GlobalInput::Describe(Type<GlobalInput>& type) {
    type.Method("ToggleOn", &GlobalInput::ToggleOn).Method("ToggleOff", &GlobalInput::ToggleOff);
}

bool GlobalInput::ButtonDown(Buttons button, ControllerId controllerId) const {
    return Ask(button, controllerId, &ButtonState::down);
}

bool GlobalInput::ButtonUp(Buttons button, ControllerId controllerId) const {
    return Ask(button, controllerId, &ButtonState::up);
}

bool GlobalInput::ButtonHeld(Buttons button, ControllerId controllerId) const {
    return Ask(button, controllerId, &ButtonState::held);
}

void GlobalInput::ToggleOn() {
    Input::SetControllersEnabled(true);
}

void GlobalInput::ToggleOff() {
    Input::SetControllersEnabled(false);
}

} // namespace TVX
