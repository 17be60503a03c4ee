#pragma once

namespace TVX {

/// What kind of thing a fighter can use.
enum class InteractEntityType { Generic, Door, Pickup, Bus, NPC, Shop };

} // namespace TVX
