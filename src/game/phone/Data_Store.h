#pragma once

#include "engine/assets/Asset.h"
#include "game/core/Game.h"

namespace TVX {

/// A store's keeper, stock and voice lines.
class Data_Store : public Asset {}; // UNBUILT

} // namespace TVX
