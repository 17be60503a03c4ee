#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Something dropped that a character picks up: money, food or an item.
class InteractEntity_DropV2 : public Component { // UNBUILT
public:
    void InitMonies(float /*amount*/) {} // UNBUILT
};

/// A drop that heals whoever picks it up.
class InteractEntity_DropHealth : public Component {}; // UNBUILT

} // namespace TVX
