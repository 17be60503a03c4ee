#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;

/// The arena battle in control.
class ScreenLock : public Component { // UNBUILT
public:
    /// The arena in control, or none.
    static Ref<ScreenLock> Instance() { return nullptr; } // UNBUILT
    void ReportEnemyDeath(Ref<CombatEntity> /*enemy*/) {} // UNBUILT
    void ReleaseAsSingleton() {}                          // UNBUILT
};

} // namespace TVX
