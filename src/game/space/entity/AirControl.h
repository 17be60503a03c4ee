#pragma once

#include "game/core/Game.h"

namespace TVX {

class EnemyEnitity;
class Player;

/// Steers a fighter in the air, by input or at the velocity that it took off with. It switches itself off on landing.
class AirControl {
public:
    explicit AirControl(Player& player) : _player(&player) {}
    explicit AirControl(EnemyEnitity& enemy) : _enemy(&enemy) {}

    void EnableLockedVelocity();
    /// Input steers at once, but turns the fighter only after a moment.
    void EnableUnlockedVelocity();
    /// Ignored while enabled, unless forced.
    void SetLockedVelocity(Vec3 velocity, bool force);
    Vec3 GetVelocity() const { return _velocity; }

    /// Once a physics step, after GroundControl.
    void Update();
    void UpdateUnlockedVelocity();

    bool Enabled = false;
    bool AllowFacingControl = false;
    bool LockedVelocity = false;

private:
    void SteerPlayer();
    void SteerEnemy();

    Player* _player = nullptr;
    EnemyEnitity* _enemy = nullptr;
    Vec3 _velocity;
    float _facingTimer = 0;
};

} // namespace TVX
