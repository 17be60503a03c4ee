#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The seamstress's fight, which counts the orbs sent back into her.
class SeamstressController : public Component { // UNBUILT
public:
    void HitByBulletReflect_Callback() {} // UNBUILT
};

} // namespace TVX
