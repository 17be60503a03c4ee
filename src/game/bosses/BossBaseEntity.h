#pragma once

#include "game/enemies/EnemyEnitity.h"

namespace TVX {

/// The base of every boss.
class BossBaseEntity : public EnemyEnitity {
public:
    void CheckForHealthChange() {} // UNBUILT

    std::vector<int> m_HealthByValue;
    int m_HealthPhase = 0;

    float _TimeDuringDefeatLoopToPlayExitOutro = 3; // UNBUILT
};

/// The base of the bosses that a fight meets on the way to its main one.
class SubBossBaseEntity : public EnemyEnitity {}; // UNBUILT

/// Calls the fight's banners and its closing portraits.
class UI_BossFightAnnouncer : public Component { // UNBUILT
public:
    static void ForcePortraits() {} // UNBUILT
};

} // namespace TVX
