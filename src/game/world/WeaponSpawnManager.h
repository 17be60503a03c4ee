#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;
class EnemyEnitity;
class Weapon;
enum class enumWeapon;

/// The weapons in play, and the templates that arm enemies.
class WeaponSpawnManager : public Component { // UNBUILT
public:
    static Ref<WeaponSpawnManager> Instance() { return nullptr; } // UNBUILT

    void AddReference_Weapon(Weapon& /*weapon*/) {}                                                   // UNBUILT
    void RemoveReference_Weapon(Weapon& /*weapon*/) {}                                                // UNBUILT
    void SpawnWeaponAndAttachToEnemy(enumWeapon /*whatWeapon*/, CombatEntity& /*whichToAttachTo*/) {} // UNBUILT

    // What an enemy's brain asks.
    /// A free weapon near enough for the enemy to fetch, or none.
    Ref<Weapon> GetClosestWeaponForEnemy(EnemyEnitity& /*enemy*/) { return nullptr; } // UNBUILT
};

} // namespace TVX
