#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A prop that breaks after a number of hits.
class WorldBreakable : public Component { // UNBUILT
public:
    Event<> OnDeathEvent; // UNBUILT
    int HitsToDie = 1;    // UNBUILT
};

} // namespace TVX
