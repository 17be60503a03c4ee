#pragma once

#include "game/combat/Team.h"
#include "game/core/Game.h"

namespace TVX {

/// Fires a fighter's projectile from a point of its body.
class DurganProjectileController : public Component { // UNBUILT
public:
    Ref<SceneObject> FireProjectile(int /*nFacing*/, TeamType /*team*/) { return {}; } // UNBUILT
};

} // namespace TVX
