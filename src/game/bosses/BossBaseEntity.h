#pragma once

#include "game/bosses/IBoss.h"
#include "game/enemies/EnemyEnitity.h"

namespace TVX {

/// The base of every boss.
class BossBaseEntity : public EnemyEnitity, public IBoss {
public:
    void CheckForHealthChange() {} // UNBUILT

    std::vector<int> m_HealthByValue;
    int m_HealthPhase = 0;

    float _TimeDuringDefeatLoopToPlayExitOutro = 3; // UNBUILT

    // What the scene conversations use.
    enum class CameraFollowingBase { Players, Boss, Both };
    void CameraControl_SetWhoToFollow_base(CameraFollowingBase /*whoToFollow*/) {} // UNBUILT

    // What the boss bar and the announcer use.
    /// Empty shows the class name.
    std::string BossNameOverride;                                                   // UNBUILT
    float BossStaminaPercentage() const override { return _bossStaminaPercentage; } // UNBUILT
    void PlayPhaseChangeAudio(int /*phase*/) {}                                     // UNBUILT
    float _bossStaminaPercentage = 1;                                               // UNBUILT
};

/// The base of the bosses that a fight meets on the way to its main one.
class SubBossBaseEntity : public EnemyEnitity {}; // UNBUILT

} // namespace TVX
