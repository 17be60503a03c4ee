#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;
class EnemyEnitity;

/// The arena battle in control.
class ScreenLock : public Component { // UNBUILT
public:
    static Ref<ScreenLock> Instance() { return {}; }          // UNBUILT
    void ReportEnemyDeath(EnemyEnitity& /*enemy*/) {}         // UNBUILT
    void ReportCharacterWallHit(CombatEntity& /*fighter*/) {} // UNBUILT
};

} // namespace TVX
