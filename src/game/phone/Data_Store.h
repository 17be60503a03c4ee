#pragma once

#include "game/core/Game.h"

namespace TVX {

/// One shop of the world: its kind, its stock and its counter's looks.
class Data_Store : public Asset {}; // UNBUILT

} // namespace TVX
