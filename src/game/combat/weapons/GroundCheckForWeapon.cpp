/*
 * Casts short rays down from the centre and corners of an object's underside, and marks it as
 * grounded at the first solid hit.
 */
#include "game/combat/weapons/GroundCheckForWeapon.h"

#include <array>

#include "engine/physics/RigidBody.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/space/entity/ProbeHits.h"

namespace TVX {
namespace {

const Layer kGroundLayer;
// Starting a little above the foot lets the ray meet ground that is level with it.
constexpr float kStartAbove = 0.01f;
constexpr float kShortestReach = 0.1f;
/// Closer than this to the ground it is left where it is.
constexpr float kSnapTolerance = 0.02f;

} // namespace

void GroundCheckForWeapon::Check() {
    // Cleared first, because GroundRayCheck returns at once for an object that is still marked.
    _pickupObject.SetGrounded(false);
    RigidBody& body = *_pickupObject.GetRigidBody();
    // A rising object stays ungrounded, so a throw is not pulled back to the floor it leaves.
    if (body.Velocity().y > 0) return;

    const Bounds bounds = _pickupObject.GetCollider()->WorldBounds();
    const Vec3 centre = bounds.Center();
    const std::array<Vec3, 5> feet{
        Vec3{centre.x, bounds.min.y, centre.z},         Vec3{bounds.min.x, bounds.min.y, bounds.min.z},
        Vec3{bounds.max.x, bounds.min.y, bounds.min.z}, Vec3{bounds.min.x, bounds.min.y, bounds.max.z},
        Vec3{bounds.max.x, bounds.min.y, bounds.max.z},
    };
    for (const Vec3& foot : feet) {
        if (GroundRayCheck(foot)) return;
    }
}

bool GroundCheckForWeapon::GroundRayCheck(Vec3 startPos) {
    if (_pickupObject.IsGrounded()) return true;
    RigidBody& body = *_pickupObject.GetRigidBody();
    // Covers the fall of one step: at speed 10 and a step of 0.02 the ray reaches 0.2, while a
    // slow object still gets 0.1.
    const float reach = std::max(std::abs(body.Velocity().y * Time::FixedDeltaTime()), kShortestReach);
    for (const CastHit& hit :
         Physics::RaycastAll(startPos + kUp * kStartAbove, -kUp, reach, s_probeHits, kGroundLayer)) {
        if (hit.collider == _pickupObject.GetCollider() || hit.collider->IsTrigger()) continue;
        _pickupObject.SetGrounded(true);
        const Vec3 at = body.Position();
        if (std::abs(at.y - hit.point.y) > kSnapTolerance) body.SetPosition({at.x, hit.point.y, at.z});
        return true;
    }
    return false;
}

} // namespace TVX
