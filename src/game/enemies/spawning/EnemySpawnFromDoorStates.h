#pragma once

#include "game/enemies/states/EnemyStates.h"

namespace TVX {

/// An enemy just out of a door location stands in the doorway for its set wait. It cannot be hit, and its brain
/// cannot change its mind, until the walk that follows has ended.
class EnemySpawnFromDoor_Wait : public EnemyStates {
public:
    std::string EnterAnim() const override;
    std::string_view EnterAnim_Weapon() const override { return "Idle"; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    float fWaitTime = 0;
};

/// The short walk out of the doorway, down, up or to a side, after which the enemy goes for its target.
class EnemySpawnFromDoor_Walk : public EnemyStates {
public:
    std::string EnterAnim() const override;
    std::string_view EnterAnim_Weapon() const override { return "Walk"; }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    Vec3 vec3_start{};
    Vec3 vec3_end{};
    /// The distance walked.
    float fHowAway = 1;
    float fDuration = 1.5f;
    /// Progress a second.
    float fSpeed = 1;
    float fCurrentTime = 0;
};

} // namespace TVX
