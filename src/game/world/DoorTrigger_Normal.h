#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A doorway that players walk through.
class DoorTrigger_Normal : public Component {}; // UNBUILT

} // namespace TVX
