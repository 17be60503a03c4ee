#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The volume whose entry by the players starts an arena lock.
class ScreenLockDefaultStarter : public Component {}; // UNBUILT

} // namespace TVX
