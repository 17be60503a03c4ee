#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Walls that close in.
class WallCrusher : public Component {
public:
    void WallHitPause() {} // UNBUILT
};

} // namespace TVX
