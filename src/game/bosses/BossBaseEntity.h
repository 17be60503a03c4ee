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

    // What the scene conversations use.
    enum class CameraFollowingBase { Players, Boss, Both };
    void CameraControl_SetWhoToFollow_base(CameraFollowingBase /*whoToFollow*/) {} // UNBUILT
};

/// The base of the bosses that a fight meets on the way to its main one.
class SubBossBaseEntity : public EnemyEnitity {}; // UNBUILT

} // namespace TVX
