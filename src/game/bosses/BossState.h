#pragma once

#include "game/enemies/states/EnemyStates.h"

namespace TVX {

/// The base of a boss's own body states, which know their owner as that boss.
template <class BossType>
class BossState : public EnemyStates {
public:
    /// The owner as the boss, or none.
    Ref<BossType> AsBoss() const { return Owner().template As<BossType>(); }

protected:
    /// The owner, which every visit has.
    BossType& Boss() const { return *AsBoss(); }
};

} // namespace TVX
