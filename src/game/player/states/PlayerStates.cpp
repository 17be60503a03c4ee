/*
 * Gives player states their common entry and exit, and the decisions about what comes next.
 * Between OnEnter and OnExit a state asks helpers such as StartGroundMove or StartCarryAttack,
 * which request the change on the player's Fsm themselves and return true when they did. CarryOn
 * leads through LandOrFall to SetOnGroundNextState or Fall. No state is kept here: input, physics
 * and the machine are all reached through the owner.
 */
#include "game/player/states/PlayerStates.h"

#include "game/combat/weapons/PickupObject.h"
#include "game/core/input/PlayerInput.h"
#include "game/player/Player.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {

void PlayerStates::OnEnter() {
    Player& player = Fighter();
    // Clears a lock left by the previous state; an override that wants one must call LockButtons
    // after this base entry, not before.
    player.CombatInput->LockStandardButtonPress = false;
    if (const std::string anim = EnterAnim(); !anim.empty()) {
        player.PlayAnimation(anim, 0);
        // Gravity comes back only along with an animation: a state whose EnterAnim is empty keeps
        // the gravity setting it inherited.
        player.EntityPhysics.ApplyGravity = true;
    }
    if (player.IsCarryingPickupObject()) player.SetAnimationForWeapon(EnterAnim_Weapon());
}

void PlayerStates::OnExit() {
    Fighter().CombatInput->LockStandardButtonPress = false;
    Fighter().DisableGroundControl();
}

Player& PlayerStates::Fighter() const {
    return *Owner().As<Player>();
}

PlayerInput& PlayerStates::Input() const {
    return *Fighter().Input();
}

Fsm& PlayerStates::Machine() const {
    return *Fighter().Fsm;
}

std::string PlayerStates::Anim(std::string_view suffix) const {
    return Fighter().ClassName + std::string(suffix);
}

// With class name "Vadi", a heavy load and suffix "Walk", the result is "VadiHeavyWalk"; anything
// not heavy, even empty hands, gives "Light".
std::string PlayerStates::CarryAnim(std::string_view suffix) const {
    return Anim(Fighter().IsCarryingHeavyPickupObject() ? "Heavy" : "Light") + std::string(suffix);
}

bool PlayerStates::AnimFinished() const {
    return Fighter().IsAnimFinished();
}

void PlayerStates::LockButtons() const {
    Fighter().CombatInput->LockStandardButtonPress = true;
}

void PlayerStates::Idle() const {
    Fighter().ChangeStateWeaponCheckWeapon_Idle(0);
}

void PlayerStates::Fall() const {
    Fighter().ChangeToFallState(0);
}

bool PlayerStates::StartClimb() const {
    const Player& player = Fighter();
    if (player.Climb.CanClimb()) {
        ChangeState<PlayerClimb>();
    } else if (player.Climb.CanClimbDown()) {
        ChangeState<PlayerClimbTopDown>();
    } else {
        return false;
    }
    return true;
}

bool PlayerStates::StartGroundMove() const {
    Player& player = Fighter();
    const CombatInput& input = *player.CombatInput;
    if (input.Block) {
        ChangeState<PlayerBlock>();
    } else if (input.Jump) {
        ChangeState<PlayerJump>();
    } else if (player.CanRun()) {
        ChangeState<PlayerRun>();
    } else if (input.Dodge) {
        ChangeState<PlayerDodge>();
    } else {
        return false;
    }
    return true;
}

// The order settles overlaps: with a load and heavy pressed, the throw wins even if CanSwingPickup
// would hold, and inAir matters only to the swing.
bool PlayerStates::StartCarryAttack(bool inAir) const {
    Player& player = Fighter();
    if (player.IsCarryingPickupObject() && player.CombatInput->Heavy) {
        ChangeState<PlayerObjectThrow>();
    } else if (player.CanSwingPickup()) {
        if (inAir) {
            ChangeState<PlayerObjectSwingInAir>();
        } else {
            ChangeState<PlayerObjectSwing>();
        }
    } else if (player.QuickHeavySpecialPerformThrow()) {
        ChangeState<PlayerObjectThrow>();
    } else {
        return false;
    }
    return true;
}

void PlayerStates::JumpFallUpdate() const {
    Player& player = Fighter();
    // In the air this does nothing, so it can run repeatedly until the landing, when block
    // outranks walking and walking outranks idling.
    if (!player.IsGrounded) return;
    player.SpawnLandVFX();
    player.PlaySound(player.LandSfx);
    if (player.CombatInput->Block) {
        ChangeState<PlayerBlock>();
    } else if (player.CanWalk()) {
        if (player.IsCarryingPickupObject()) {
            ChangeState<PlayerObjectCarryWalk>();
        } else {
            ChangeState<PlayerWalk>();
        }
    } else {
        Idle();
    }
}

void PlayerStates::SetOnGroundNextState() const {
    Player& player = Fighter();
    if (!player.IsGrounded) return;
    // A forced stun outranks input, so a held block or run cannot skip PlayerGroggy.
    if (player.Stun.IsForced()) {
        ChangeState<PlayerGroggy>();
    } else if (!StartGroundMove()) {
        if (player.CanWalk()) {
            ChangeState<PlayerWalk>();
        } else {
            Idle();
        }
    }
}

void PlayerStates::LandOrFall() const {
    if (Fighter().IsGrounded) {
        SetOnGroundNextState();
    } else {
        Fall();
    }
}

void PlayerStates::CarryOn() const {
    // A queued state is left alone; without this check, LandOrFall would request another change on
    // top of it.
    if (Machine().GetNextState().empty()) LandOrFall();
}

} // namespace TVX
