#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Decides whether an enemy comes in armed.
class EnemyWeaponController : public Component {}; // UNBUILT

} // namespace TVX
