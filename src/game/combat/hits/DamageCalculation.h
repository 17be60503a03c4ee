#pragma once

#include "game/combat/hits/DamageInfo.h"

namespace TVX {

class CombatEntity;

/// What a hit comes to.
struct DamageOutcome {
    /// The hit's own record, or a softened copy.
    SharedDamageInfo info;
    int damage = 0;
    /// The victim is the very body that the attacker swings.
    bool isSelfHit = false;
};

/// Applies multipliers, tier bonuses and accessories in their fixed order, and breaks a weapon on its last use.
DamageOutcome CalculateDamage(CombatEntity& victim, const SharedDamageInfo& info, int baseDamage);

} // namespace TVX
