/*
 * Casts the fighter's box along its x and z velocity and zeroes a component that would run nearly
 * square into a wall. Each call first clears the side flags, then probes x before z, because the z
 * test uses the x that the first test may have zeroed. The flags and the crusher describe the
 * latest call, while the lists of touched colliders grow from call to call until
 * ClearStoredTouches.
 */
#include "game/space/entity/CounterWallSlide.h"

#include <cmath>

#include "game/combat/CombatEntity.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/space/entity/ProbeHits.h"
#include "game/world/WallCrusher.h"

namespace TVX {
namespace {

const Layer kOneWayWalls("OneWayCollision");
/// The side probes reach as far as a step at a speed between these two.
constexpr float kLeastProbeSpeed = 3;
constexpr float kMostProbeSpeed = 7;
/// Keeps a probe off the floor and off a wall that the body already touches.
constexpr float kInset = 0.01f;

float ProbeLength(float speed) {
    // One step's travel plus twice the contact offset: at speed 5 and a step of 0.02 seconds, 0.1
    // plus that margin.
    return speed * Time::FixedDeltaTime() + 2 * Physics::kContactOffset;
}

/// Whether it meets the wall less than 30 degrees from square.
bool IsHeadOn(float intoWall, float alongWall) {
    // Moving 4 into the wall, the limit is about 2.31: 2 along it counts as head-on, 3 does not.
    constexpr float kTan30 = 0.57735027f;
    return std::abs(alongWall) < std::abs(intoWall) * kTan30;
}

} // namespace

Vec3 CounterWallSlide::AdjustVelocity2(Vec3 velocity) {
    // Comes before the early return, so a fighter without horizontal velocity reports no walls.
    ForgetWalls(velocity);
    if (velocity.x == 0 && velocity.z == 0) return velocity;

    LayerMask layers = GlobalSettings::instance()->groundLayers();
    if (_combatEntity.IsFlyingDueToKnockDownDockback()) layers = layers | kOneWayWalls;
    // The probe runs before the angle test, so a wall met at a slant is still recorded although
    // the velocity is kept.
    if (velocity.x != 0 && ProbeSide(velocity.x, layers) && IsHeadOn(velocity.x, velocity.z)) velocity.x = 0;
    // In a corner x is already 0 here, so a depth wall then counts as head-on at whatever z speed
    // remains.
    if (velocity.z != 0 && ProbeDepth(velocity.z, layers) && IsHeadOn(velocity.z, velocity.x)) velocity.z = 0;
    return velocity;
}

void CounterWallSlide::ForgetWalls(Vec3 velocity) {
    for (Side* side : {&_left, &_right}) side->isTouching = side->isTouchingBigBox = side->isTouchingOneWay = false;
    _wallCrusher = nullptr;
    // A depth wall is remembered for as long as the fighter heads that way.
    if (velocity.z >= 0) _touchingFront = false;
    if (velocity.z <= 0) _touchingBack = false;
}

bool CounterWallSlide::ProbeSide(float velocityX, LayerMask layers) {
    const float xDir = Sign(velocityX);
    const Vec3 direction = kRight * xDir;
    // Speed 1 probes as far as 3 would, and speed 20 only as far as 7.
    const float length = ProbeLength(Clamp(std::abs(velocityX), kLeastProbeSpeed, kMostProbeSpeed));

    const Bounds body = _combatEntity.GetCollider()->WorldBounds();
    const float leadingX = body.Center().x + xDir * (body.Extents().x - Physics::kContactOffset);
    // Two rays at mid-height, near the front and back edges of the body; a hit by either one sets
    // the one-way flag, whatever is in `layers`.
    for (const float z : {body.max.z - Physics::kContactOffset, body.min.z + Physics::kContactOffset}) {
        OneWayHorizontalCheck({leadingX, body.Center().y, z}, direction, length, xDir);
    }

    Side& side = SideTowards(xDir);
    // The full-depth box only sets its flag. The flat box below decides whether there is a wall to
    // stop at.
    side.isTouchingBigBox = BoxCheck_NonAlc(direction, length, layers, 0, false).has_value();
    const std::optional<CastHit> wall = BoxCheck_NonAlc(direction, length, layers, -kInset, true);
    if (!wall) return false;
    side.isTouching = true;
    // The list outlives the step, so a wall met again must not be added twice.
    if (!Contains(side.touches, wall->collider)) side.touches.push_back(wall->collider);
    _wallCrusher = wall->collider->GetComponentInParent<WallCrusher>();
    return true;
}

bool CounterWallSlide::ProbeDepth(float velocityZ, LayerMask layers) {
    if (!BoxCheck_NonAlc(kForward * Sign(velocityZ), ProbeLength(std::abs(velocityZ)), layers, -kInset, true)) {
        return false;
    }
    (velocityZ > 0 ? _touchingBack : _touchingFront) = true;
    return true;
}

std::optional<CastHit> CounterWallSlide::BoxCheck_NonAlc(Vec3 direction, float length, LayerMask layers,
                                                         float extendAddXY, bool zeroOutExtendZ) const {
    const Bounds body = _combatEntity.GetCollider()->WorldBounds();
    Vec3 extents = body.Extents() + Vec3(extendAddXY, extendAddXY, 0);
    if (zeroOutExtendZ) {
        extents.z = 0;
    } else {
        // The box keeps its full depth here, so it is narrowed in x instead.
        extents.x -= kInset;
    }
    return Physics::BoxCast({body.Center(), extents}, direction, length, layers, Triggers::Ignore);
}

void CounterWallSlide::OneWayHorizontalCheck(Vec3 checkPoint, Vec3 direction, float length, float xDir) {
    if (Physics::Raycast(checkPoint, direction, length, kOneWayWalls, Triggers::Ignore)) {
        SideTowards(xDir).isTouchingOneWay = true;
    }
}

bool CounterWallSlide::IsTouchingObject(bool left, const Collider* other) const {
    return Contains((left ? _left : _right).touches, other);
}

void CounterWallSlide::ClearStoredTouches() {
    _left.touches.clear();
    _right.touches.clear();
}

} // namespace TVX
