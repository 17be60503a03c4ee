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

/// Raises wired calls for what pointers do to its object.
class PointerTrigger : public UiComponent, public PointerHandler {
public:
    static void Describe(Type<PointerTrigger>& type);

    void OnPointerEnter(const PointerEvent& event) override { onEnter.Invoke(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Invoke(event); }
    void OnPointerDown(const PointerEvent& event) override { onDown.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Invoke(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Invoke(event); }

    SceneEventOf<const PointerEvent&> onEnter;
    SceneEventOf<const PointerEvent&> onExit;
    SceneEventOf<const PointerEvent&> onDown;
    SceneEventOf<const PointerEvent&> onUp;
    SceneEventOf<const PointerEvent&> onClick;
};

} // namespace engine
