#pragma once

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// The developers' switches.
class GameplayTweaks : public Singleton<GameplayTweaks>, public IAssetable { // UNBUILT
public:
    bool CombatScreenShake = true;
    bool DamageText = false;
    bool DamageText_B = false;
    bool UnlockAllMoves = false;
    bool X10PlayerDamage = false;
    bool WeaponBreakOnOneHit = false;
    bool ShowAllDebug = false;

    // Every spawn of a room at that tier.
    bool ForceToughEnemies = false;     // UNBUILT
    bool ForceNightmareEnemies = false; // UNBUILT

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); } // UNBUILT
};

} // namespace TVX
