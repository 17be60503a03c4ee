#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// A menu item that names its four neighbours. Moving a cursor among them is the game's business.
class Selectable : public UiComponent {
public:
    static void Describe(Type<Selectable>& type);

    Ref<Selectable> left;
    Ref<Selectable> right;
    Ref<Selectable> up;
    Ref<Selectable> down;
    /// Without this, pointers do not work it.
    bool interactable = true;
};

/// Raises its event when it is tapped or clicked.
class Button : public Selectable, public PointerHandler {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;

    SceneEvent onClick;
};

} // namespace engine
