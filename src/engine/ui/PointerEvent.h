#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class SceneObject;

/// What a finger or the mouse is doing. Positions are in screen pixels from the lower left corner.
struct PointerEvent {
    int64_t id = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    /// The topmost object under it now.
    Ref<SceneObject> over;
    /// Gets the rest of the drag. A drag handler may put another object here.
    Ref<SceneObject> dragTarget;
    bool dragging = false;
    /// On release: the window lost the focus, so nobody meant this.
    bool cancelled = false;
};

/// For components that are pressed or hovered. A press goes to the nearest object with one, at or above that hit.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    /// Also comes after its object was deactivated under the pointer.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Goes to whatever got the press, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After a release over what was pressed, unless it ended a drag.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// For components that are dragged. They are found in the same way.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// At the press. The drag begins once the pointer has moved a little, or at once if this sets `dragging`.
    virtual void OnPotentialDrag(PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

} // namespace engine
