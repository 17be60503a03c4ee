/*
 * Turns the state of the pointers in each frame into enter, exit, press, click and drag events for
 * scene objects. Update keeps a track for each pointer id, and Follow updates the hover first,
 * then presses or drags, then releases. Press picks the objects that receive the drag and the
 * release, and they stay the same wherever the pointer goes until Release lets go of them.
 */
#include "engine/ui/internal/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/base/Lists.h"
#include "engine/input/Input.h"
#include "engine/ui/internal/UiSystem.h"

namespace engine {
namespace {

/// In screen pixels. A shorter move is the wobble of a tap.
constexpr float kDragThreshold = 10;

template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
    return handler && handler.template As<Component>()->IsActiveAndEnabled();
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    // An object whose handlers are all disabled is passed over, so the event goes to the nearest
    // ancestor that listens. Null if there is none.
    while (object && std::ranges::none_of(object->GetComponents<Handler>(), IsListening<Handler>))
        object = object->Parent();
    return object;
}

/// What was hidden under the pointer must hear that it has left, or it would come back looking hovered.
bool HearsExit(const Ref<PointerHandler>& handler) {
    return handler && handler.As<Component>()->IsEnabled();
}

template <class Handler, class Parameter>
void Send(Ref<SceneObject> object, void (Handler::*method)(Parameter), PointerEvent& event,
          bool (*hears)(const Ref<Handler>&) = IsListening<Handler>) {
    // Callers may pass null when nothing was hit or nobody listens.
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        if (!hears(handler)) continue;
        handler.template As<Component>()->Guard("a pointer event", [&] { (*handler.*method)(event); });
    }
}

} // namespace

void PointerRouter::Update() {
    const std::span<const Pointer> pointers = Input::Pointers();
    for (auto entry = _tracks.begin(); entry != _tracks.end();) {
        auto& [id, track] = *entry;
        if (std::ranges::find(pointers, id, &Pointer::id) != pointers.end()) {
            ++entry;
            continue;
        }
        // The pointer has vanished without a release. Marked as cancelled, it still ends its press
        // and drag, but makes no click.
        track.event.cancelled = true;
        Release(track);
        Hover(track, nullptr);
        entry = _tracks.erase(entry);
    }
    for (const Pointer& pointer : pointers) Follow(_tracks[pointer.id], pointer);
}

void PointerRouter::Follow(Track& track, const Pointer& pointer) {
    PointerEvent& event = track.event;
    event.id = pointer.id;
    event.position = pointer.position;
    event.delta = pointer.delta;
    event.cancelled = pointer.cancelled;
    // Must come before Press and Release, which both read event.over.
    Hover(track, UiSystem::Get().HitTest(pointer.position));
    if (pointer.pressed) {
        Press(track);
    } else if (event.dragTarget && pointer.delta != Vec2()) {
        Drag(event);
    }
    // Not an alternative to the press above: a tap that begins and ends within one frame gets
    // both.
    if (!pointer.released) return;
    Release(track);
    // A lifted finger is no longer over anything, while a mouse still is.
    if (!pointer.IsMouse()) Hover(track, nullptr);
}

void PointerRouter::Hover(Track& track, Ref<SceneObject> over) {
    track.event.over = over;
    // The list runs from the object under the pointer up through its ancestors, so comparing the
    // first entry is enough.
    if (track.hovered.empty() ? !over : over && track.hovered.front() == over) return;
    const std::vector<Ref<SceneObject>> before = std::exchange(track.hovered, {});
    for (Ref<SceneObject> object = over; object; object = object->Parent()) track.hovered.push_back(object);
    // Exits go out before enters, and ancestors common to both lists hear neither. Moving between
    // two buttons of a panel sends nothing to the panel.
    for (const Ref<SceneObject>& object : before) {
        if (!Contains(track.hovered, object)) Send(object, &PointerHandler::OnPointerExit, track.event, HearsExit);
    }
    for (const Ref<SceneObject>& object : track.hovered) {
        if (!Contains(before, object)) Send(object, &PointerHandler::OnPointerEnter, track.event);
    }
}

void PointerRouter::Press(Track& track) {
    PointerEvent& event = track.event;
    event.pressPosition = event.position;
    event.dragging = false;
    // The two may differ: a press on a button inside a draggable list goes to the button, and a
    // drag to the list.
    event.dragTarget = NearestWith<DragHandler>(event.over);
    track.pressed = NearestWith<PointerHandler>(event.over);
    Send(track.pressed, &PointerHandler::OnPointerDown, event);
    Send(event.dragTarget, &DragHandler::OnPotentialDrag, event);
}

void PointerRouter::Drag(PointerEvent& event) {
    if (!event.dragging) {
        // Measured from where the press began, not from the last frame, so slow moves add up. The
        // frame that reaches 10 pixels sends both OnBeginDrag and OnDrag.
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold) return;
        event.dragging = true;
        Send(event.dragTarget, &DragHandler::OnBeginDrag, event);
    }
    Send(event.dragTarget, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Track& track) {
    PointerEvent& event = track.event;
    const Ref<SceneObject> pressed = std::exchange(track.pressed, nullptr);
    // Decided before the handlers run, since they may change the tree. A click needs the pointer
    // to be still over the pressed object or something in it that has no listener nearer.
    const bool isClick = !event.dragging && !event.cancelled && NearestWith<PointerHandler>(event.over) == pressed;
    Send(pressed, &PointerHandler::OnPointerUp, event);
    if (isClick) Send(pressed, &PointerHandler::OnPointerClick, event);
    if (event.dragging) Send(event.dragTarget, &DragHandler::OnEndDrag, event);
    // Reset last, so that handlers of OnPointerUp and OnEndDrag can still see that it was a drag.
    event.dragging = false;
    event.dragTarget = nullptr;
}

} // namespace engine
