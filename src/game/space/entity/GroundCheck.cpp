/*
 * Casts a ray and a box down from step height above the feet, keeps the nearest walkable hit, and
 * writes the result to the owner's IsGrounded, Ground and GroundPoint. Check first picks a cast
 * length that depends on whether the fighter was grounded, and on success probes for a ladder and
 * snaps the feet to the ground unless the body state forbids it. Each cast reuses s_probeHits, so
 * its hits are reduced to one GroundData before the next cast.
 */
#include "game/space/entity/GroundCheck.h"

#include <algorithm>
#include <span>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/space/entity/ProbeHits.h"

namespace TVX {
namespace {

/// The cosine of 45 degrees, less its rounding error.
constexpr float kLeastWalkableNormalY = 0.707106f;
/// The gap between a standing fighter's feet and the ground.
constexpr float kClearance = 2 * Physics::kContactOffset;

bool IsWalkable(const CastHit& hit) {
    // A zero normal has no slope to judge and is accepted.
    return hit.normal.y >= kLeastWalkableNormalY || hit.normal == Vec3();
}

bool TakeNearestGround(std::span<const CastHit> hits, const Collider* own, float length, GroundData& groundData) {
    // Starting from the full length lets one comparison both limit the range and find the nearest
    // hit.
    groundData = {.Collider = nullptr, .Point = {}, .Distance = length};
    for (const CastHit& hit : hits) {
        if (hit.StartedInside() || hit.collider == own || !IsWalkable(hit)) continue;
        if (hit.distance <= groundData.Distance) groundData = {hit.collider, hit.point, hit.distance};
    }
    return groundData.Collider != nullptr;
}

} // namespace

void GroundCheck::Check() {
    CombatEntity& owner = _combatEntity;
    const bool wasGrounded = owner.IsGrounded;
    // A fighter that is rising off the ground stays airborne without a probe. One that still
    // counts as grounded is probed even with upward velocity.
    if (owner.EntityPhysics.Velocity.y > 0 && !wasGrounded) return;

    const GroundData ground = FindGround(ProbeLength(wasGrounded));
    owner.IsGrounded = ground.Collider != nullptr;
    owner.Ground = ground.Collider;
    owner.GroundPoint = ground.Point;
    if (!owner.IsGrounded) {
        if (wasGrounded) LeftGround = true;
        return;
    }
    // Written only while grounded, so it keeps the last ground point during a fall.
    owner._FallIntoPit_LastKnownOnGroundLocation = ground.Point;
    owner.Climb.ClimbDownProbe();
    if (!IsInAirState()) SnapTo(ground.Point.y);
}

float GroundCheck::ProbeLength(bool wasGrounded) const {
    const EntityPhysics& physics = _combatEntity.EntityPhysics;
    // A grounded fighter can follow a drop as deep as its step height; an airborne one reaches
    // only as far as it falls in this time. With step height 0.2, that is 0.4 plus clearance when
    // grounded, or 0.3 plus clearance when falling at 5 for 0.02 seconds.
    const float belowFeet =
        wasGrounded ? physics.StepHeight() : std::max(-physics.Velocity.y, 0.0f) * Time::DeltaTime();
    return physics.StepHeight() + belowFeet + kClearance;
}

/// The ray finds the point below the fighter's middle; the box also finds an edge that only its toes are on.
GroundData GroundCheck::FindGround(float length) const {
    const Bounds body = _combatEntity.GetCollider()->WorldBounds();
    const Vec3 center = body.Center();
    const float step = _combatEntity.EntityPhysics.StepHeight();
    const Vec3 margin{Physics::kContactOffset, 0, Physics::kContactOffset};

    GroundData byRay;
    GroundData byBox;
    GroundRayCheck({center.x, body.min.y + step, center.z}, length, byRay);
    // Lifting the whole box by the step height puts its underside level with the ray's start, so
    // the two distances can be compared.
    GroundRayCheck_Box(center + kUp * step, body.Extents() + margin, length, byBox);
    // On a tie the ray wins, which gives the point under the fighter's middle.
    const GroundData& nearest = byBox.Distance < byRay.Distance ? byBox : byRay;
    // A cast that found nothing reports the full length, so a hit at exactly that distance is also
    // treated as no ground.
    return nearest.Distance < length ? nearest : GroundData{};
}

void GroundCheck::SnapTo(float groundHeight) {
    RigidBody& body = *_combatEntity.GetRigidBody();
    body.SetVelocity({body.Velocity().x, 0, body.Velocity().z});
    _combatEntity.EntityPhysics.SetVelocityY(0);
    const Vec3 position = body.Position();
    const float height = groundHeight + kClearance;
    // Skips the write when the body is already at that height, as it is when standing on level
    // ground.
    if (position.y != height) body.SetPosition({position.x, height, position.z});
}

bool GroundCheck::GroundRayCheck(Vec3 startPos, float length, GroundData& groundData) const {
    const LayerMask layers = GlobalSettings::instance()->groundLayers();
    const auto hits = Physics::RaycastAll(startPos, -kUp, length, s_probeHits, layers, Triggers::Ignore);
    return TakeNearestGround(hits, _combatEntity.GetCollider(), length, groundData);
}

bool GroundCheck::GroundRayCheck_Box(Vec3 center, Vec3 extends, float length, GroundData& groundData) const {
    const LayerMask layers = GlobalSettings::instance()->groundLayers();
    const auto hits = Physics::BoxCastAll({center, extends}, -kUp, length, s_probeHits, layers, Triggers::Ignore);
    return TakeNearestGround(hits, _combatEntity.GetCollider(), length, groundData);
}

bool GroundCheck::IsInAirState() const {
    const Fsm& fsm = *_combatEntity.Fsm;
    if (BodyStates::IsOffTheFloor(fsm)) return true;
    // Check asks only after setting IsGrounded to true, so there a charging enemy is snapped.
    if (BodyStates::IsEnemyCharging(fsm)) return !_combatEntity.IsGrounded;
    const Ref<MoveDescription> move = _combatEntity.CurrentMove();
    return BodyStates::IsPlayerMasterThrow(fsm) && move && move->Name().find("Pogo") != std::string::npos;
}

} // namespace TVX
