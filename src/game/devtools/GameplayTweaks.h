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

    bool DefaultToBegging = false; // UNBUILT

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); } // UNBUILT
};

} // namespace TVX
