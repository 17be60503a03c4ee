#pragma once

namespace TVX {

/// Controller vibration.
struct Rumble {
    static inline bool Enabled = true; // UNBUILT
};

} // namespace TVX
