#pragma once

namespace TVX {

/// What kind of thing a fighter can use.
enum class InteractEntityType { Generic, Door, Pickup, Bus, NPC, Shop };

/// Seconds of holding the button for a use that has to be held: a door, a bus stop, a counter, a talk.
inline constexpr float kHoldToUse = 0.6f;

} // namespace TVX
