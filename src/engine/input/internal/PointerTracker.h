#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/Pointer.h"

namespace engine {

/// Something that a finger or the mouse did.
struct PointerChange {
    /// Leave is the mouse going off the window.
    enum Kind { Press, Move, Release, Cancel, Leave };

    Kind kind;
    int64_t id;
    Vec2 position;
};

/// Deals pointer changes out to frames, so that each press and each release gets a frame of its own, at its own place.
class PointerTracker {
public:
    void Report(const PointerChange& change) { _waiting.push_back(change); }
    void CancelAll();
    void BeginFrame();

    std::span<const Pointer> Current() const { return _pointers; }

private:
    /// False if the change has to wait for another frame.
    bool Apply(const PointerChange& change);

    std::vector<Pointer> _pointers;
    std::vector<PointerChange> _waiting;
};

} // namespace engine
