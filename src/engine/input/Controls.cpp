#include "engine/input/Controls.h"

namespace engine {
namespace {

/// Keeps a burst of presses, such as those made during a long load, from playing out for long after.
constexpr int kMostChangesOwed = 4;

} // namespace

void Control::Set(bool held) {
    if (held == (_latest > 0)) return;
    _latest = held ? 1 : 0;
    // Changes are dropped in pairs, so that the last one still leads to the true state.
    if (++_changesOwed > kMostChangesOwed) _changesOwed -= 2;
}

void Control::Slide(float level) {
    _latest = level;
    _changesOwed = 0;
}

void Control::BeginFrame() {
    _wasHeld = IsHeld();
    if (_changesOwed > 0) --_changesOwed;
    if (_changesOwed == 0) {
        _level = _latest;
    } else {
        _level = _wasHeld ? 0 : 1;
    }
}

} // namespace engine
