/*
 * Turns movement requests into the rigid body's velocity and answers the contacts that follow.
 * SetFrameVelocity collects requests, and Move adds root motion, custom movement and the attack
 * track, folds the sum into EntityPhysics and hands the result to the body. Sweep and the tag
 * methods move the fighter directly instead. Collision callbacks keep SideCollision current for
 * the wall logic, and two routines hold a fighter in place while time is stopped.
 */
#include "engine/base/Random.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/world/DoorTriggers.h"
#include "game/world/Pit.h"

namespace TVX {
namespace {

/// Root motion is authored for a ground drag that multiplies each step's request by this much in all.
constexpr float kRootMotionDivisorX = 2.5f;
constexpr float kCeilingNormalY = -0.8f;
constexpr float kWallNormalX = 0.2f;
constexpr float kHeldWallClearance = 0.05f;

constexpr float kPitCheckX = 1;
constexpr float kPitCheckZ = 0.2f;
constexpr float kPitProbeHeight = 0.5f;
constexpr float kPitProbeLength = 9999;
const LayerMask kPitProbeLayers{Layer(), Layer("DetectEntity")};

// Shifts a probe by twice the reach in the direction of travel, whatever the speed: 3 with a reach
// of 1 gives 2, while 0.04 counts as standing still and gives 0.
float PitProbeShift(float direction, float reach) {
    constexpr float kStandingStill = 0.05f;
    return std::abs(direction) > kStandingStill ? 2 * reach * Sign(direction) : 0;
}

/// A negative limit, which is none, is replaced too.
void RaiseLimit(float& limit, float speed) {
    limit = std::max(limit, std::abs(speed));
}

} // namespace

void CombatEntity::SetFrameVelocity(float moveX, float moveY, float moveZ) {
    // Requests add up, but each speed limit is replaced by the latest one on its axis. Requests of
    // 2 and then 3 on x sum to 5 under a limit of 3. A zero component leaves its limit alone.
    FrameVelocity += Vec3(moveX, moveY, moveZ);
    if (std::abs(moveX) > kFloatEpislon) EntityPhysics.MaxSpeedX = std::abs(moveX);
    if (std::abs(moveZ) > kFloatEpislon) EntityPhysics.MaxSpeedZ = std::abs(moveZ);
}

void CombatEntity::Launch(Vec2 velocity) {
    // Replaces the whole velocity, depth included. A purely vertical launch keeps the former x
    // limit.
    EntityPhysics.Velocity = {velocity, 0};
    if (velocity.x != 0) EntityPhysics.MaxSpeedX = std::abs(velocity.x);
}

void CombatEntity::Move() {
    EntityPhysics.ApplyDrag = true;
    ApplyRootMotion();
    CustomFixedMove();
    FrameVelocity.z += ZAttackTrack.GetVelocity();
    // Done after the track has added its share, so that an old, lower limit does not cut it off.
    RaiseLimit(EntityPhysics.MaxSpeedZ, FrameVelocity.z);

    Vec3& velocity = EntityPhysics.Velocity;
    velocity += FrameVelocity;
    if (PauseOnHit.IsPaused()) {
        // The states switch gravity back on, here as after root motion.
        EntityPhysics.ApplyGravity = false;
        // During a hit pause a grounded fighter loses only vertical speed, while an airborne one
        // hangs still except for this step's depth request.
        velocity = IsGrounded ? Vec3(velocity.x, 0, velocity.z) : Vec3(0, 0, FrameVelocity.z);
    }

    GroundCheck.Check();
    _rigidBody->SetVelocity(CounterWallSlide.AdjustVelocity2(EntityPhysics.UpdatePhysics2(Time::FixedDeltaTime())));
    AnimMover.UpdateOldPosition();
}

void CombatEntity::ApplyRootMotion() {
    const float step = Time::FixedDeltaTime();
    if (AnimMover.IsActiveX()) {
        // Converts an offset into a speed. An offset of 0.05 in a 0.02 s step while facing left
        // gives 0.05 * -1 / 0.02 / 2.5 = -1.
        FrameVelocity.x +=
            AnimMover.GetOffset().x * static_cast<float>(Facing.FacingSign()) / step / kRootMotionDivisorX;
        RaiseLimit(EntityPhysics.MaxSpeedX, FrameVelocity.x);
    }
    if (AnimMover.IsActiveY()) {
        EntityPhysics.ApplyGravity = false;
        FrameVelocity.y += AnimMover.GetOffset().y / step;
        // Clears what earlier steps left, so that once Move adds the request the clip alone
        // decides the height.
        EntityPhysics.SetVelocityY(0);
    }
}

void CombatEntity::Sweep(Vec3 vector) {
    if (!_rigidBody) return SetPosition(Position() + vector);
    // Stops at the first obstacle but keeps the direction: (3, 0, 4) with a hit at distance 2
    // becomes (1.2, 0, 1.6).
    if (const auto hit = _rigidBody->Sweep(vector, glm::length(vector))) vector = Normalized(vector) * hit->distance;
    _rigidBody->MoveTo(Position() + vector);
}

void CombatEntity::SetToAnimTagPosition() {
    if (AnimMover.IsActive()) SetToNewPosition();
}

void CombatEntity::SetToAnimTagPositionIgnoreActive() {
    SetToNewPosition();
    AnimMover.UpdateOldPosition();
}

void CombatEntity::SetToNewPosition() {
    Sweep(AnimMover.TagPostion() - Position());
}

void CombatEntity::FallIntoPit(float /*delay*/, int /*damage*/) {
    SetPosition(_FallIntoPit_LastKnownOnGroundLocation);
    StartInvincible();
}

bool CombatEntity::Helper_DetectAroundForPits() const {
    const Vec3 at = Position();
    const Vec3 heading = EntityPhysics.Velocity;
    // A fighter that is not on foot gets true without any probe. Otherwise the spot underfoot is
    // tried first, then the spots ahead on x, on z and on both.
    return !BodyStates::IsPlayerOnFoot(*Fsm) || Helper_PitCheck(at, 0, 0) || Helper_PitCheck(at, heading.x, 0) ||
           Helper_PitCheck(at, 0, heading.z) || Helper_PitCheck(at, heading.x, heading.z);
}

bool CombatEntity::Helper_PitCheck(Vec3 position, float xDirection, float zDirection) {
    position += Vec3(PitProbeShift(xDirection, kPitCheckX), kPitProbeHeight, PitProbeShift(zDirection, kPitCheckZ));
    // Only the first collider below counts, so solid floor above a pit hides it. A normal door
    // trigger counts as a pit too.
    const auto hit = Physics::Raycast(position, -kUp, kPitProbeLength, kPitProbeLayers);
    return hit && (hit->collider->GetComponent<Pit>() || hit->collider->GetComponent<DoorTrigger_Normal>());
}

void CombatEntity::OnCollisionEnter(const Contact& contact) {
    // Takes away upward speed only: 5 becomes 0, while -3 stays -3.
    if (contact.normal.y < kCeilingNormalY) EntityPhysics.SetVelocityY(std::min(EntityPhysics.Velocity.y, 0.0f));
    SideCollision.Normal = contact.normal;
}

void CombatEntity::OnCollisionStay(const Contact& contact) {
    SideCollision.IsColliding = std::abs(contact.normal.x) > kWallNormalX;
    if (!SideCollision.IsColliding) return;

    if (Puppet.IsSlave) {
        const Bounds body = _collider->WorldBounds();
        // A negative normal means the wall is on the right, so the right edge of the body is
        // measured. With the fighter at x 10 and that edge at 10.4, the master is told 0.45.
        const float towardsWall = std::abs(Position().x - (contact.normal.x < 0 ? body.max.x : body.min.x));
        Puppet.Master_MoveAwayFromWall(towardsWall + kHeldWallClearance, contact.normal.x);
    }
    SideCollision.Normal = contact.normal;
    SideCollision.IsWallJump = contact.collider->GetObject().Tag() != "NoWallJump";
}

void CombatEntity::OnCollisionExit(const Contact& /*contact*/) {
    SideCollision.IsColliding = false;
}

Routine CombatEntity::WatchForFrozenTime() {
    // Each fighter has its own period, which spreads the looks over the frames.
    const float period = Random.Range(1.0f, 5.0f);
    for (;;) {
        // Waits in real time, since a scaled wait would not advance while time is stopped.
        co_await RealSeconds(period);
        if (Time::Scale() <= 0 && !_Co_FreezeUntilTimeMove.IsRunning()) {
            _Co_FreezeUntilTimeMove = StartRoutine(HoldWhileTimeIsFrozen());
        }
    }
}

Routine CombatEntity::HoldWhileTimeIsFrozen() {
    const Vec3 place = Position();
    while (Time::Scale() <= 0) {
        SetPosition(place);
        GroundCheck.Check();
        // A zero step keeps the physics state refreshed without advancing it.
        EntityPhysics.UpdatePhysics2(0);
        co_await NextFrame();
    }
}

} // namespace TVX
