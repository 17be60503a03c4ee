/*
 * Works out how fast a player may walk or run, starts jumps and air control, and chooses the fall
 * and idle states. Each fixed step, CustomFixedMove takes the frame velocity, stores it as the
 * locked air velocity, then lays the dodge and one-off pushes over it and stops what would leave
 * the camera view. A jump with locked velocity therefore goes on at the last walking speed, which
 * CheckForHitWallWhileInAirLock_JumpFall cuts down at walls.
 */
#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/core/input/PlayerInput.h"
#include "game/persistence/inventory/PlayerUseableEffectManager.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// A locked jump into a wall keeps at most this much of its speed along the wall's normal.
constexpr float kWallSlideSpeed = 1;
/// Rising faster than this, a locked jump is still allowed to press on.
constexpr float kWallSlideRise = 0.5f;

struct SpeedFactor {
    bool active;
    float factor;
};

/// Boosts and slows cancel each other; of several of one kind the strongest counts.
float ConsumableAndAccessoryFactor(PlayerCharacters who) {
    // Either manager may be absent; its effects then count as off.
    const auto useables = PlayerUseableEffectManager::Instance();
    const auto accessories = PlayerEquipEffectManager::Instance();
    const auto useable = [&](UseableSpecialEffect effect) {
        return useables && useables->IsInEffectSpecial(who, effect);
    };
    const auto worn = [&](EquipEffect effect) { return accessories && accessories->IsInEffect(who, effect); };

    const SpeedFactor boosts[] = {{useable(UseableSpecialEffect::MaxAG20Seconds), 2},
                                  {worn(EquipEffect::Speed6x), 3.5f}};
    const SpeedFactor slows[] = {{useable(UseableSpecialEffect::SlowBy10Levels30Seconds), 0.5f},
                                 {worn(EquipEffect::Damage10x_15PercSpeed), 0.35f}};
    // Zero stands for "none active", so a factor in the tables above must never be 0.
    float boost = 0;
    float slow = 0;
    for (const SpeedFactor& each : boosts) {
        if (each.active) boost = std::max(boost, each.factor);
    }
    for (const SpeedFactor& each : slows) {
        // The first active slow is taken as it is, since a minimum against the starting 0 would
        // stay 0. With 0.5 and 0.35 both active the result is 0.35.
        if (each.active) slow = slow == 0 ? each.factor : std::min(slow, each.factor);
    }
    // One kind alone gives its strongest factor; both kinds together give exactly 1, whatever
    // their sizes. A boost of 3.5 with a slow of 0.5 yields 1, not 1.75.
    if (boost > 0 && slow == 0) return boost;
    if (slow > 0 && boost == 0) return slow;
    return 1;
}

/// Keeps the speed along one axis of a wall-bound locked jump down to a slide.
float ClampToSlide(float speed) {
    // A speed of 6 becomes 1 and -6 becomes -1, while 0.4 passes unchanged, so the direction is
    // kept and a slow drift is not sped up.
    if (std::abs(speed) <= kWallSlideSpeed) return speed;
    if (speed > 0) {
        Log::Info("CheckForHitWallWhileInAirLock_JumpFall  (currentVelocity.x > 0)");
    } else {
        Log::Info("CheckForHitWallWhileInAirLock_JumpFall  else");
    }
    return speed > 0 ? kWallSlideSpeed : -kWallSlideSpeed;
}

} // namespace

// All factors multiply, so a missing accessory manager has to count as 1 and not as 0.
float Player::WalkRunSpeed() const {
    const float base = IsInRunState() ? RunSpeed : WalkSpeed;
    const auto accessories = PlayerEquipEffectManager::Instance();
    const float carry = accessories ? accessories->AthleticTopEffect(*this) : 1;
    return carry * base * MovementSpeedModifier * StatSpeedMultiplier * ConsumableAndAccessoryFactor(_playerCharacter);
}

float Player::WalkRunZSpeedPercentage() const {
    return IsInRunState() ? RunSpeedZPercent : SpeedZPercent;
}

// With ZNavLock on, input along the depth axis alone does not count as walking; there must be a
// horizontal part.
bool Player::CanWalk() const {
    return CombatInput->HasDirectionalInput() && (!ZNavLock.Enabled() || CombatInput->HorizontalDir != 0);
}

// Asks whether a run may start, so it is false for a player who is already running.
bool Player::CanRun() const {
    return CombatInput->Run && !IsInRunState() && !IsCarryingHeavyPickupObject() && CanWalk();
}

// Without horizontal input the player keeps the facing of the last turn.
void Player::SetFacingFromInput() {
    if (CombatInput->HorizontalDir != 0) Facing.SetFacingFromSign(CombatInput->HorizontalDir);
}

// Replaces the vertical speed instead of adding to it, so a jump out of a fall reaches the same
// height as one from rest.
void Player::Jump(float impulse) {
    EntityPhysics.SetVelocityY(impulse);
    IsGrounded = false;
}

// While air control is already on, the mode chosen first stays, unless force is set. A later call
// can so ask for the other mode without changing a jump under way.
void Player::EnableAirControl(bool lockedVelocity, bool force) {
    if (!_airControl.Enabled || force) {
        if (lockedVelocity) {
            _airControl.EnableLockedVelocity();
        } else {
            _airControl.EnableUnlockedVelocity();
        }
    }
    _airControl.Enabled = true;
}

// Locks the velocity even when air control is already on, which EnableAirControl does only when
// forced, and forbids turning as well.
void Player::AirAttack() {
    _airControl.EnableLockedVelocity();
    _airControl.Enabled = true;
    _airControl.AllowFacingControl = false;
}

void Player::CheckForHitWallWhileInAirLock_JumpFall() {
    if (!IsAirControlLocked()) return;
    const float rising = EntityPhysics.Velocity.y;
    Vec3 locked = _airControl.GetVelocity();
    const bool atSide = CounterWallSlide.IsTouchingSide() || CounterWallSlide.IsTouchingSideBigBox() ||
                        CounterWallSlide.IsTouchingOneWay();
    // A fast rise along an ordinary side wall keeps its speed, but a one-way wall limits it at any
    // rise. With a locked x of 4 and a rise of 2, x stays 4 at a side wall and becomes 1 at a
    // one-way.
    if (atSide && (rising <= kWallSlideRise || CounterWallSlide.IsTouchingOneWay())) {
        locked.x = ClampToSlide(locked.x);
        _airControl.SetLockedVelocity(locked, true);
    }
    // Works on the same copy as the side test, so in a corner the x limit is still in it when z is
    // written.
    if ((CounterWallSlide.IsTouchingFront() || CounterWallSlide.IsTouchingBack()) && rising <= kWallSlideRise) {
        locked.z = ClampToSlide(locked.z);
        _airControl.SetLockedVelocity(locked, true);
    }
}

void Player::CustomFixedMove() {
    CombatEntity::CustomFixedMove();
    // On the ground the locked air velocity follows the walk, so that a run-off or a jump keeps it.
    if (!Climb.IsClimbing) _airControl.SetLockedVelocity(FrameVelocity, false);
    // The dodge replaces the walk, and comes after the velocity was stored for the air so that a
    // dodge is not carried into a jump.
    if (DodgeVelocity != 0) SetFrameVelocity(0, 0, DodgeVelocity);
    // The exchange empties the extra velocity, so a push lasts one step unless it is given again.
    // Added after the dodge, it also moves a dodging player.
    FrameVelocity += std::exchange(ExtraFrameVelocity, Vec3());
    KeepInsideCameraView();
}

// Runs last in the step, when the frame velocity is complete. Viewport x goes from 0 at the left
// edge to 1 at the right, and only outward movement is stopped: at 1.02 a player cannot go further
// right but can walk back left.
void Player::KeepInsideCameraView() {
    const auto rig = GameplayCamera::FindInstance();
    if (!rig || !rig->Camera || !CharacterSprite) return;
    const float x = rig->Camera->WorldToViewportPoint(CharacterSprite->GetObject().Position()).x;
    const bool pushesRight = EntityPhysics.Velocity.x > 0 || FrameVelocity.x > 0;
    const bool pushesLeft = EntityPhysics.Velocity.x < 0 || FrameVelocity.x < 0;
    if ((x >= 1 && pushesRight) || (x <= 0 && pushesLeft)) {
        EntityPhysics.SetVelocityX(0);
        FrameVelocity.x = 0;
    }
}

void Player::CheckFall() {
    if (GroundCheck.LeftGround) ChangeToFallState(10);
}

void Player::ChangeToFallState(int nPriority) {
    // A player who is entering a door, or about to, must not be pulled out of it by a missing
    // floor.
    if (Fsm->IsCurrentOrNextState<PlayerEnterDoor>()) return;
    ChangeState<PlayerFall>(nPriority);
}

void Player::ChangeStateWeaponCheckWeapon_Idle(int priority) {
    if (IsCarryingPickupObject()) {
        ChangeState<PlayerObjectCarryIdle>(priority);
    } else {
        ChangeState<PlayerIdle>(priority);
    }
}

// The names are put together from ClassName, so the animations must follow the pattern: for a
// ClassName of "Abc" these are "AbcIdle", "AbcLightObjectCarryIdle" and "AbcHeavyObjectCarryIdle".
std::string Player::GetPlayerIdleAnimationName() const {
    if (!IsCarryingPickupObject()) return ClassName + "Idle";
    return ClassName + (IsCarryingHeavyPickupObject() ? "Heavy" : "Light") + "ObjectCarryIdle";
}

} // namespace TVX
