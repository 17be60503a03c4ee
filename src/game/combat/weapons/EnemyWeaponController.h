#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

enum class enumWeapon;

/// Decides, once, whether an enemy comes in armed, and with what.
class EnemyWeaponController : public Component {
public:
    static void Describe(Type<EnemyWeaponController>& type);

    /// Whether a weapon was asked for.
    bool InitWithWeapon();
    static enumWeapon RandomlySelectWeapons(const std::vector<enumWeapon>& whichWeaponToUse);
    bool SpawnSingleWeapon(enumWeapon /*whichWeaponToUse*/) { return false; }
    /// The kinds that this enemy may pick up.
    bool CanUseWeapon(enumWeapon kind) const { return Contains(CanUseWeapons, kind); }

private:
    void Start() override;

    std::vector<enumWeapon> CanUseWeapons;
    /// From 0 to 1.
    float _PercentToSpawnWithWeapon = 0;
    bool _ForceSpawnWithWeapon = false;
    bool _armed = false;
};

} // namespace TVX
