#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;
struct ComboMove;

/// A test that guards a follow-up move.
class ComboCondition : public Asset {
public:
    virtual bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const = 0;
};

} // namespace TVX
