#pragma once

#include "game/core/Game.h"

namespace TVX {

class EnemyEnitity;
class Weapon;

/// The weapons in play.
class WeaponSpawnManager : public Component { // UNBUILT
public:
    static Ref<WeaponSpawnManager> Instance() { return nullptr; } // UNBUILT
    /// A free weapon near enough for the enemy to fetch, or none.
    Ref<Weapon> GetClosestWeaponForEnemy(EnemyEnitity& /*enemy*/) { return nullptr; } // UNBUILT
};

} // namespace TVX
