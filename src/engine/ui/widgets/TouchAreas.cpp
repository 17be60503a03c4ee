/*
 * Lets areas of the screen work a touch button and a touch stick. Each area remembers the pointer
 * that holds it, so that another finger lifting does not release it.
 */
#include "engine/ui/widgets/TouchAreas.h"

#include "engine/input/TouchWidgets.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(TouchButtonArea, UiComponent);

void TouchButtonArea::Describe(Type<TouchButtonArea>& type) {
    type.Field("button", &TouchButtonArea::_button).Field("highlight", &TouchButtonArea::_highlight);
}

void TouchButtonArea::OnPointerDown(const PointerEvent& event) {
    // The latest finger to land holds the button, so lifting an earlier one leaves it pressed.
    _finger = event.id;
    _button->Press();
    if (_highlight) _highlight->SetActive(_button->IsHeld());
}

void TouchButtonArea::OnPointerUp(const PointerEvent& event) {
    if (event.id == _finger) LetGo();
}

void TouchButtonArea::LetGo() {
    _finger.reset();
    if (_button) _button->Release();
    if (_highlight) _highlight->SetActive(false);
}

REGISTER_TYPE(TouchStickArea, UiComponent);

void TouchStickArea::Describe(Type<TouchStickArea>& type) {
    type.Field("stick", &TouchStickArea::_stick)
        .Field("knob", &TouchStickArea::_knob)
        .Field("travel", &TouchStickArea::_travel);
}

void TouchStickArea::Awake() {
    UiComponent::Awake();
    _stick->OnPositionChanged.Add(this, [this](Vec2 position) {
        // The knob follows the stick's reported position, not the finger: 0.5 to the right with a
        // travel of 80 puts it at 40.
        if (_knob) _knob->SetAnchoredPosition(position * _travel);
    });
}

void TouchStickArea::OnPotentialDrag(PointerEvent& event) {
    event.dragging = true;
    OnDrag(event);
}

void TouchStickArea::OnDrag(const PointerEvent& event) {
    // A thumb that stayed down while the stick was hidden takes hold again.
    if (!_finger) _finger = event.id;
    // Unlike the button, the stick stays with its first finger until that one lifts, and drags by
    // others are ignored.
    if (event.id == _finger) _stick->Drag(GetRect().ScreenToLocal(event.position));
}

void TouchStickArea::OnPointerUp(const PointerEvent& event) {
    if (event.id != _finger) return;
    _finger.reset();
    _stick->Release();
}

} // namespace engine
