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

    // How far one revive hit pushes a downed player's angel back down.
    float RevivalAmount = 0.2f; // UNBUILT
    // Whether an enemy whose first weapon is a baseball always comes in armed.
    bool weapon_Schoolgirl = false; // UNBUILT
    bool DefaultToBegging = false;  // UNBUILT
    // Every spawn of a room at that tier.
    bool ForceToughEnemies = false;     // UNBUILT
    bool ForceNightmareEnemies = false; // UNBUILT

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); } // UNBUILT
};

} // namespace TVX
