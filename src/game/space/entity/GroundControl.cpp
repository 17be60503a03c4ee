/*
 * Turns direction input into a velocity request each step while enabled. A player who cannot walk
 * neither turns nor moves; an enemy requests regardless, facing its target only while watching it.
 */
#include "game/space/entity/GroundControl.h"

#include "game/combat/fighter/BodyStates.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/player/Player.h"
#include "game/space/entity/Steering.h"

namespace TVX {
namespace {

void Steer(Player& player) {
    if (!player.CanWalk()) return;
    Steering::FaceInput(player);
    Steering::Request(player, Steering::InputVelocity(player));
}

void Steer(EnemyEnitity& enemy) {
    if (BodyStates::IsEnemyWatchingTarget(*enemy.Fsm)) enemy.SetFacingFromTarget();
    Steering::Request(enemy, Steering::InputVelocity(enemy));
}

} // namespace

void GroundControl::Update() {
    if (!Enabled) return;
    if (_player) {
        Steer(*_player);
    } else {
        // Each constructor sets one pointer, so no player means an enemy.
        Steer(*_enemy);
    }
}

} // namespace TVX
