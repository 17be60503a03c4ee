#pragma once

#include "game/enemies/EnemyEnitity.h"

namespace TVX {

/// The base of every boss.
class BossBaseEntity : public EnemyEnitity {
public:
    void CheckForHealthChange() {} // UNBUILT

    std::vector<int> m_HealthByValue;
    int m_HealthPhase = 0;

    // What the scene conversations use.
    enum class CameraFollowingBase { Players, Boss, Both };
    /// False keeps the boss's AI from changing state.
    bool bEnableAIChangeState = true;                                              // UNBUILT
    void CameraControl_SetWhoToFollow_base(CameraFollowingBase /*whoToFollow*/) {} // UNBUILT
};

} // namespace TVX
