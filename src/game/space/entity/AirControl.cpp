/*
 * Turns a jump into a velocity request for each physics step. An Enable call sets the mode, and
 * Update then steers the player or the enemy, whichever the constructor was given. The first step
 * that is neither airborne nor rising switches it off and resets the facing timer.
 */
#include "game/space/entity/AirControl.h"

#include "game/combat/moves/MoveKinds.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/player/Player.h"
#include "game/space/entity/Steering.h"

namespace TVX {
namespace {

/// Seconds into an unlocked jump before input may turn the fighter.
constexpr float kFacingDelay = 0.4f;

bool IsAirborneOrRising(const CombatEntity& fighter) {
    // Rising counts even while the fighter is still marked as grounded, or the first step of a
    // jump could switch the control off.
    return !fighter.IsGrounded || fighter.EntityPhysics.Velocity.y > 0;
}

} // namespace

void AirControl::EnableLockedVelocity() {
    Enabled = AllowFacingControl = LockedVelocity = true;
}

void AirControl::EnableUnlockedVelocity() {
    // A repeated call in mid-air does not restart the delay.
    if (!Enabled) _facingTimer = kFacingDelay;
    Enabled = true;
    AllowFacingControl = LockedVelocity = false;
}

void AirControl::SetLockedVelocity(Vec3 velocity, bool force) {
    if (force || !Enabled) _velocity = velocity;
}

void AirControl::Update() {
    if (!Enabled) return;
    if (_player && !_player->Climb.IsClimbing && IsAirborneOrRising(*_player)) return SteerPlayer();
    if (_enemy && IsAirborneOrRising(*_enemy)) return SteerEnemy();
    Enabled = false;
    _facingTimer = kFacingDelay;
}

void AirControl::SteerPlayer() {
    if (AllowFacingControl) Steering::FaceInput(*_player);
    if (!LockedVelocity) UpdateUnlockedVelocity();
    Steering::Request(*_player, {_velocity.x, 0, _velocity.z});
}

void AirControl::SteerEnemy() {
    if (!LockedVelocity) UpdateUnlockedVelocity();
    const auto jump = _enemy->CurrentMove().As<JumpMoveDescription>();
    // A jump without ApplyGravityScale moves at the whole stored velocity, height included.
    Steering::Request(*_enemy, jump && !jump->ApplyGravityScale ? _velocity : Steering::InputVelocity(*_enemy));
}

void AirControl::UpdateUnlockedVelocity() {
    if (_player) _velocity = Steering::InputVelocity(*_player) + kUp * _velocity.y;
    _facingTimer -= Time::FixedDeltaTime();
    if (_facingTimer <= 0) AllowFacingControl = true;
}

} // namespace TVX
