/*
 * Passes five kinds of pointer callback on an object straight to five matching events, with no
 * filtering and no state between them.
 */
#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// Raises wired calls for what pointers do to its object.
class PointerTrigger : public UiComponent, public PointerHandler {
public:
    static void Describe(Type<PointerTrigger>& type);

    // Listeners get the very event that the handler was given, by const reference, so they can
    // read it but not alter it for others.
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
