/*
 * Covers the times when a player is out of play for a while: waiting inside a door, coming back
 * out, and falling into a pit. PlayerEnterDoor fades the body out and holds it with input locked
 * until the button for leaving is pressed; PlayerLeaveDoor then fades it in and returns to idle.
 * PlayerFallIntoPit hides the body and either reports a death or, after a delay, puts the player
 * back on the last known ground, where PlayerFallIntoPit_IdleStand waits before normal play. Each
 * state that locks input has an unlock in its exit.
 */
#include "game/player/states/PlayerDoorStates.h"

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/input/PlayerInput.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/Door.h"
#include "game/world/InteractableEntityCollider.h"

namespace TVX {
namespace {

constexpr float kDoorFadeTime = 1;
constexpr int kLeaveDoorPriority = 10000;

// The shadow is optional, but the character sprite has to exist.
void ShowBody(Player& player, bool shown) {
    player.CharacterSprite->GetObject().SetActive(shown);
    if (player.ShadowObject) player.ShadowObject->SetActive(shown);
}

} // namespace

std::string PlayerEnterDoor::EnterAnim() const {
    return Fighter().GetPlayerIdleAnimationName();
}

void PlayerEnterDoor::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    player.Fade(0, kDoorFadeTime);
    player.Invincible = true;
    Input().SetLockInput(true);
    // With the speed cleared and gravity off, the unseen body stays at the door.
    player.EntityPhysics.Velocity = {};
    player.EntityPhysics.ApplyGravity = false;
}

void PlayerEnterDoor::OnUpdate() {
    // The gameplay flags are locked, so the way back out is read from the device's own action.
    if (Input().InputMapperPlayer().Button("SpecialAttack").down) ChangeState<PlayerLeaveDoor>(kLeaveDoorPriority);
}

void PlayerEnterDoor::OnExit() {
    PlayerStates::OnExit();
    Player& player = Fighter();
    player.EntityPhysics.ApplyGravity = true;
    // When PlayerLeaveDoor follows, its enter sets invincibility and the input lock again, so both
    // last through the fade in.
    player.Invincible = false;
    Input().SetLockInput(false);
}

std::string PlayerLeaveDoor::EnterAnim() const {
    return Fighter().GetPlayerIdleAnimationName();
}

void PlayerLeaveDoor::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    // Cleared before the fade starts: a true left from an earlier use would end the state on its
    // first frame, and clearing it later could wipe out the callback's result.
    _fadeComplete = false;
    player.Fade(1, kDoorFadeTime, [this] { _fadeComplete = true; });
    if (player.DoorEntered) player.DoorEntered->PlayerDoorStatusExit(player.PlayerID());
    player.Invincible = true;
    Input().SetLockInput(true);
}

void PlayerLeaveDoor::OnUpdate() {
    if (!_fadeComplete) return;
    Idle();
    Fighter().Invincible = false;
    Input().SetLockInput(false);
}

void PlayerLeaveDoor::OnExit() {
    PlayerStates::OnExit();
    Player& player = Fighter();
    // Repeats what OnUpdate does after the fade, for the case that another state cuts in before
    // the fade is complete.
    player.Invincible = false;
    Input().SetLockInput(false);
    // Switched off and on, it finds the interaction volumes that it stands in anew.
    if (const auto collider = player._InteractableEntityCollider) {
        collider->GetObject().SetActive(false);
        collider->GetObject().SetActive(true);
    }
}

void PlayerFallIntoPit::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    player.mCannotGetHit = true;
    ShowBody(player, false);
    // Stamina already at 0 makes the pit a death. Otherwise the player only waits out the delay
    // and comes back.
    if (player.Stamina() <= 0) {
        player.ClearRecruit();
        // A carried body is put on the last known ground, so it does not go down with the player.
        player.DropCarriedBodyAt(player._FallIntoPit_LastKnownOnGroundLocation);
        PlayerDeathManager::instance()->Die(player);
        // Flung in by its final blow, the body would otherwise climb out into the death states once it landed.
        player.PlayerDeath._pendingDeath = false;
        bPlayerDead = true;
    } else {
        bPlayerDead = false;
        fWaitToRespawn = player._FallIntoPit_Delay;
    }
    Input().SetLockInput(true);
    player.ResetAirControlLockedVelocity();
    // A kinematic body is not moved by forces or gravity, so the hidden player stays put until
    // OnExit hands it back to physics.
    player.GetRigidBody()->SetKinematic(true);
}

void PlayerFallIntoPit::OnUpdate() {
    // A dead player never respawns from here; this state has no way out for it.
    if (bPlayerDead) return;
    fWaitToRespawn -= Time::DeltaTime();
    if (fWaitToRespawn > 0) return;
    Player& player = Fighter();
    const Vec3 ground = player._FallIntoPit_LastKnownOnGroundLocation;
    // The facing has to be set before the move, while Position() is still in the pit. With ground
    // at x 5 and the pit at x 8 the sign is -1; after SetPosition the two would be equal and the
    // result would be -1 on either side.
    player.Facing.SetFacingFromSign(ground.x > player.Position().x ? 1 : -1);
    player.SetPosition(ground);
    player.StartInvincible();
    ChangeState<PlayerFallIntoPit_IdleStand>();
}

void PlayerFallIntoPit::OnExit() {
    PlayerStates::OnExit();
    Player& player = Fighter();
    ShowBody(player, true);
    // After a listed boss defeat the lock stays on, so coming out of a pit does not give control
    // back.
    if (!Player::IsBeatenBossListed()) Input().SetLockInput(false);
    player.GetRigidBody()->SetKinematic(false);
}

std::string PlayerFallIntoPit_IdleStand::EnterAnim() const {
    return Fighter().GetPlayerIdleAnimationName();
}

void PlayerFallIntoPit_IdleStand::OnEnter() {
    PlayerStates::OnEnter();
    Fighter().SetIsLying(false);
}

void PlayerFallIntoPit_IdleStand::OnUpdate() {
    // PlayerFallIntoPit set this flag on enter. The player stands idle until it is cleared
    // elsewhere, then gets a fresh invincible time together with control.
    if (Fighter().mCannotGetHit) return;
    Fighter().StartInvincible();
    Idle();
}

} // namespace TVX
