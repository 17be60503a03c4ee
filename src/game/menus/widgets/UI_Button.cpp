/*
 * Passes pointer events on to scene events through one gate, the button's active flag. The
 * scrollable button adds a second gate on the release, closed by a drag and opened again by the
 * next press. The active switch sits beside a button and works its flag from a shared variable,
 * listening from Awake to OnDestroy.
 */
#include "game/menus/widgets/UI_Button.h"

#include "engine/types/Type.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/core/variables/BoolVariable.h"

namespace TVX {

REGISTER_TYPE(UI_Button);

void UI_Button::Describe(Type<UI_Button>& type) {
    type.Field("m_isActive", &UI_Button::m_isActive)
        .Field("m_onPointerDown", &UI_Button::m_onPointerDown)
        .Field("m_onPointerUp", &UI_Button::m_onPointerUp)
        .Field("m_onPointerEnter", &UI_Button::m_onPointerEnter)
        .Field("m_onPointerExit", &UI_Button::m_onPointerExit)
        .Method("SetIsActive", &UI_Button::SetIsActive);
}

void UI_Button::OnPointerDown(const PointerEvent& event) {
    // The flag is read at each event, so a button switched off in mid-press raises no release.
    if (m_isActive) m_onPointerDown.Invoke(event);
}

void UI_Button::OnPointerUp(const PointerEvent& event) {
    if (m_isActive) m_onPointerUp.Invoke(event);
}

void UI_Button::OnPointerEnter(const PointerEvent& event) {
    if (m_isActive) m_onPointerEnter.Invoke(event);
}

void UI_Button::OnPointerExit(const PointerEvent& event) {
    if (m_isActive) m_onPointerExit.Invoke(event);
}

REGISTER_TYPE(UI_ButtonScrollable, UI_Button);

void UI_ButtonScrollable::Describe(Type<UI_ButtonScrollable>& /*type*/) {}

void UI_ButtonScrollable::OnPointerDown(const PointerEvent& event) {
    // Cleared at the press and not at the release, which still has to see that a drag took place.
    b_isDragging = false;
    UI_Button::OnPointerDown(event);
}

void UI_ButtonScrollable::OnPointerUp(const PointerEvent& event) {
    if (!b_isDragging) UI_Button::OnPointerUp(event);
}

void UI_ButtonScrollable::OnBeginDrag(PointerEvent& event) {
    b_isDragging = true;
    // The list under the button scrolls with the drag.
    if (const Ref<ScrollView> list = GetComponentInParent<ScrollView>()) list->TakeOverDrag(event);
}

REGISTER_TYPE(UI_ButtonActiveSwitch);

void UI_ButtonActiveSwitch::Describe(Type<UI_ButtonActiveSwitch>& type) {
    type.Field("m_activeVariable", &UI_ButtonActiveSwitch::m_activeVariable)
        .Field("m_inverseActive", &UI_ButtonActiveSwitch::m_inverseActive);
}

bool UI_ButtonActiveSwitch::IsActive() const {
    // With the variable true, the result is true normally and false when inverted. Without a
    // variable it is false either way.
    return m_activeVariable && m_activeVariable->Value() != m_inverseActive;
}

void UI_ButtonActiveSwitch::Awake() {
    m_button = GetComponent<UI_Button>();
    if (m_activeVariable) m_activeVariable->OnValueChanged.Add(this, &UI_ButtonActiveSwitch::OnFlagChanged);
    // The argument is ignored: the handler reads the variable again through IsActive, so this only
    // brings the button into step at the start.
    OnFlagChanged(false);
}

void UI_ButtonActiveSwitch::OnDestroy() {
    if (m_activeVariable) m_activeVariable->OnValueChanged.Remove(this, &UI_ButtonActiveSwitch::OnFlagChanged);
}

void UI_ButtonActiveSwitch::OnFlagChanged(bool /*value*/) {
    if (m_button) m_button->SetIsActive(IsActive());
}

} // namespace TVX
