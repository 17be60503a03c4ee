#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;
class Weapon;

/// Flashes a held weapon that is about to break.
class SpriteFlashOnWeaponOnLastHit : public Component {
public:
    void SetWeapon(Ref<Weapon> /*weapon*/, CombatEntity& /*holder*/) {} // UNBUILT
};

} // namespace TVX
