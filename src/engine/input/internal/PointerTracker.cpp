/*
 * Turns queued pointer changes into one state per pointer and frame. BeginFrame clears the last
 * frame's marks and then applies the queue in order, keeping back what has to wait.
 */
#include "engine/input/internal/PointerTracker.h"

#include <algorithm>

namespace engine {

void PointerTracker::CancelAll() {
    _waiting.clear();
    // Reported at the pointer's own place, so that cancelling does not move it.
    for (const Pointer& pointer : _pointers) Report({PointerChange::Cancel, pointer.id, pointer.position});
}

void PointerTracker::BeginFrame() {
    std::erase_if(_pointers, [](const Pointer& pointer) { return pointer.released && !pointer.IsMouse(); });
    for (Pointer& pointer : _pointers) {
        pointer.delta = {};
        pointer.pressed = pointer.released = pointer.cancelled = false;
    }

    size_t kept = 0;
    for (const PointerChange& change : _waiting) {
        // Changes that must wait move to the front in their order. A press, release and press of
        // one finger within a frame thus take three frames.
        if (!Apply(change)) _waiting[kept++] = change;
    }
    _waiting.resize(kept);
}

bool PointerTracker::Apply(const PointerChange& change) {
    auto pointer = std::ranges::find(_pointers, change.id, &Pointer::id);
    if (pointer == _pointers.end()) {
        const bool startsHovering = change.kind == PointerChange::Move && change.id == Pointer::kMouse;
        // True means done with, here by dropping it: a move or release of an unknown finger has
        // nothing to act on.
        if (change.kind != PointerChange::Press && !startsHovering) return true;
        pointer = _pointers.insert(pointer, {.id = change.id, .position = change.position, .delta = {}});
    }
    // Later changes wait, even moves, so that none overtakes another.
    if (pointer->pressed || pointer->released) return false;

    if (change.kind == PointerChange::Leave) {
        // A held pointer stays listed, so that its release still finds it.
        if (!pointer->held) _pointers.erase(pointer);
        return true;
    }
    pointer->delta += change.position - pointer->position;
    pointer->position = change.position;
    if (change.kind == PointerChange::Move) return true;

    const bool held = change.kind == PointerChange::Press;
    // Only a real change of `held` is marked, so a repeated press or the cancelling of a hovering
    // mouse shows nothing.
    pointer->pressed = held && !pointer->held;
    pointer->released = !held && pointer->held;
    pointer->cancelled = pointer->released && change.kind == PointerChange::Cancel;
    pointer->held = held;
    return true;
}

} // namespace engine
