#pragma once

#include "game/combat/moves/ComboCondition.h"

namespace TVX {

/// Lets a move or a combo link depend on the boss's health phase.
class BossPhaseCondition : public ComboCondition {
public:
    static void Describe(Type<BossPhaseCondition>& type);

    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;

    int nAtPhaseIndex = 0;
    /// Any later phase counts too.
    bool CheckThisIsBossPhaseIsGreaterThan = false;
};

} // namespace TVX
