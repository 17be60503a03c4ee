/*
 * Turns a fighter's direction input into a velocity over the floor and a facing, and passes
 * velocities on as requests.
 */
#include "game/space/entity/Steering.h"

#include "game/core/input/CombatInput.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/player/Player.h"

namespace TVX::Steering {
namespace {

Vec3 InputVelocity(const CombatEntity& fighter, float speed, float depthShare) {
    const Vec2 direction(fighter.CombatInput->HorizontalDir, fighter.CombatInput->VerticalDir);
    // The axes are scaled separately: speed 4, input (1, -1) and a depth share of 0.5 give (4, 0,
    // -2).
    return {speed * direction.x, 0, speed * direction.y * depthShare};
}

} // namespace

Vec3 InputVelocity(Player& player) {
    return InputVelocity(player, player.WalkRunSpeed(), player.WalkRunZSpeedPercentage());
}

Vec3 InputVelocity(EnemyEnitity& enemy) {
    return InputVelocity(enemy, enemy.WalkRunSpeed(), enemy.SpeedZPercent);
}

void Request(CombatEntity& fighter, Vec3 velocity) {
    fighter.SetFrameVelocity(velocity.x, velocity.y, velocity.z);
}

void FaceInput(CombatEntity& fighter) {
    const int direction = fighter.CombatInput->HorizontalDir;
    // Zero names no side, so input that is purely in depth leaves the facing as it was.
    if (direction != 0) fighter.Facing.SetFacingFromSign(direction);
}

} // namespace TVX::Steering
