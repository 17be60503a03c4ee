#pragma once

#include <optional>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class TouchButton;
class TouchStick;

/// Lets a finger hold the TouchButton of its object.
class TouchButtonArea : public UiComponent, public PointerHandler {
public:
    static void Describe(Type<TouchButtonArea>& type);

private:
    void OnDisable() override { LetGo(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void LetGo();

    Ref<TouchButton> _button;
    /// Shown while it is held.
    Ref<SceneObject> _highlight;
    /// The latest to press it.
    std::optional<int64_t> _finger;
};

/// Lets a finger drag the TouchStick of its object, whose centre is the pivot.
class TouchStickArea : public UiComponent, public PointerHandler, public DragHandler {
public:
    static void Describe(Type<TouchStickArea>& type);

private:
    void Awake() override;
    void OnDisable() override { _finger.reset(); }
    void OnPotentialDrag(PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<TouchStick> _stick;
    Ref<RectTransform> _knob;
    /// How far the knob moves from the centre.
    float _travel = 0;
    /// The first to take hold; others are ignored until it lifts.
    std::optional<int64_t> _finger;
};

} // namespace engine
