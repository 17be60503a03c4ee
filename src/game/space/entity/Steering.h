#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;
class EnemyEnitity;
class Player;

/// What steering on the ground and in the air share.
namespace Steering {

/// The velocity over the floor that the fighter's direction input asks for.
Vec3 InputVelocity(Player& player);
Vec3 InputVelocity(EnemyEnitity& enemy);
/// Adds to the fighter's request for this step.
void Request(CombatEntity& fighter, Vec3 velocity);
/// Turns the fighter the way that it is steered, if left or right.
void FaceInput(CombatEntity& fighter);

} // namespace Steering
} // namespace TVX
