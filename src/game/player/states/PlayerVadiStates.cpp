/*
 * Two of Vadi's states add a visual effect to the shared entry, and the hit ending goes to
 * PlayerIdle once its animation finishes.
 */
#include "game/player/states/PlayerVadiStates.h"

#include "game/player/Player.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {

void PlayerVadi_ProjectileStarts::OnEnter() {
    PlayerStates::OnEnter();
    Fighter().VadiPlayProjectileStartVFX();
}

void PlayerVadi_ProjectileEnd_Hit::OnEnter() {
    PlayerStates::OnEnter();
    Fighter().VadiPlayProjectileEndHitVFX();
}

void PlayerVadi_ProjectileEnd_Hit::OnFixedUpdate() {
    if (AnimFinished()) ChangeState<PlayerIdle>();
}

} // namespace TVX
