#pragma once

#include "game/enemies/EnemyEnitity.h"

namespace TVX {

/// The base of every boss.
class BossBaseEntity : public EnemyEnitity {
public:
    void CheckForHealthChange() {} // UNBUILT

    std::vector<int> m_HealthByValue;
    int m_HealthPhase = 0;
};

} // namespace TVX
