#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A fighter's reach for things that it can use.
class InteractableEntityCollider : public Component {}; // UNBUILT

} // namespace TVX
