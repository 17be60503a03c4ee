/*
 * Registers menu items and the buttons built on them, and turns a click on a button into its
 * event.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Selectable, UiComponent);
REGISTER_TYPE(Button, Selectable);

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("left", &Selectable::left)
        .Field("right", &Selectable::right)
        .Field("up", &Selectable::up)
        .Field("down", &Selectable::down)
        .Field("interactable", &Selectable::interactable);
}

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    // This is read at the click, so a button switched off after the press stays silent.
    if (interactable) onClick.Invoke();
}

} // namespace engine
