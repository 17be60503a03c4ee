/*
 * Passes presses and drags on on-screen widgets to player 0's actions. Describe exposes the fields
 * and handlers by name, Check turns down unknown actions, and the handlers then set the touch
 * controls. Each widget remembers what it last reported, so letting go of an idle one sends
 * nothing.
 */
#include "engine/input/TouchWidgets.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/types/Type.h"

namespace engine {
namespace {

void CheckAction(const Component& widget, const std::string& action) {
    try {
        // The value is not used: the lookup behind it throws for an unknown action.
        Input::Player(0).Axis(InputAction(action));
    } catch (const std::invalid_argument& error) {
        widget.GetObject().Source().Fail(error.what());
    }
}

} // namespace

REGISTER_TYPE(TouchButton);
REGISTER_TYPE(TouchStick);

void TouchButton::Describe(Type<TouchButton>& type) {
    type.Field("action", &TouchButton::_action)
        .Method("Press", &TouchButton::Press)
        .Method("Release", &TouchButton::Release);
}

void TouchButton::Check() {
    CheckAction(*this, _action);
}

void TouchButton::Press() {
    if (!IsActiveAndEnabled()) return;
    Input::SetTouchButton(InputAction(_action), true);
    _isHeld = true;
}

void TouchButton::Release() {
    // Only its own press is undone. Being disabled is no obstacle here, as OnDisable relies on
    // this call.
    if (!_isHeld) return;
    Input::SetTouchButton(InputAction(_action), false);
    _isHeld = false;
}

void TouchStick::Describe(Type<TouchStick>& type) {
    type.Field("horizontal", &TouchStick::_horizontal)
        .Field("vertical", &TouchStick::_vertical)
        .Field("radius", &TouchStick::_radius)
        .Method("Drag", &TouchStick::Drag)
        .Method("Release", &TouchStick::Release);
}

void TouchStick::Check() {
    CheckAction(*this, _horizontal);
    CheckAction(*this, _vertical);
    if (_radius <= 0) GetObject().Source().Fail("a TouchStick's radius must be above 0");
}

void TouchStick::Drag(Vec2 offset) {
    // Dividing by the larger of distance and radius limits the length to 1: with a radius of 100,
    // (30, 40) gives (0.3, 0.4) and (300, 400) gives (0.6, 0.8). At the centre, the radius keeps
    // the divisor above 0.
    if (IsActiveAndEnabled()) MoveTo(offset / std::max(glm::length(offset), _radius));
}

void TouchStick::MoveTo(Vec2 position) {
    if (position == _position) return;
    _position = position;
    Input::SetTouchAxis(InputAction(_horizontal), position.x);
    Input::SetTouchAxis(InputAction(_vertical), position.y);
    OnPositionChanged.Invoke(position);
}

} // namespace engine
