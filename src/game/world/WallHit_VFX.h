#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;

/// The burst and shake of a fighter slamming into a wall.
class WallHit_VFX : public Component {
public:
    void Init(CombatEntity& /*fighter*/) {} // UNBUILT
    void PlayVFXAndShake(bool /*heavy*/) {} // UNBUILT
};

} // namespace TVX
