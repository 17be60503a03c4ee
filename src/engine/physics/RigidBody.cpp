/*
 * Gathers a body's scripted moves, velocity and acceleration into one travel for each physics
 * step. MoveTo moves the object at once and remembers the shift; BeginStep adds the velocity's
 * share, and EndStep corrects the position by whatever the final travel differs from that shift.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(RigidBody);

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Order(kEngineOrder)
        .Property("isKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic)
        .Property("velocity", &RigidBody::Velocity, &RigidBody::SetVelocity)
        .Property("frozenAxes", &RigidBody::FrozenAxes, &RigidBody::SetFrozenAxes)
        .Property("wallReach", &RigidBody::WallReach, &RigidBody::SetWallReach)
        .Field("slideBraking", &RigidBody::_slideBraking);
}

void RigidBody::MoveTo(Vec3 position) {
    const Vec3 from = Position();
    // If something else has moved the object since the last MoveTo, the earlier shift no longer
    // leads here and is dropped.
    if (from != _movedTo) _motion.shift = {};
    SetPosition(position);
    // Read back instead of copied from the argument, because later tests compare it exactly with
    // Position().
    _movedTo = Position();
    _motion.shift += _movedTo - from;
}

std::optional<CastHit> RigidBody::Sweep(Vec3 direction, float length) const {
    return PhysicsWorld::Get().Sweep(*this, direction, length);
}

void RigidBody::SetKinematic(bool kinematic) {
    _motion.isKinematic = kinematic;
    if (kinematic) _motion.velocity = {};
}

Axes RigidBody::FrozenAxes() const {
    int frozen = 0;
    // Each frozen axis sets its own bit, so x and z together give 1 + 4 = 5.
    for (int axis = 0; axis < 3; ++axis) frozen |= _motion.freedom[axis] == 0 ? 1 << axis : 0;
    return static_cast<Axes>(frozen);
}

void RigidBody::SetFrozenAxes(Axes axes) {
    // Releasing everything first makes the given axes the whole set, not an addition to the old
    // one.
    Unfreeze(Axes::All);
    Freeze(axes);
}

void RigidBody::SetFreedom(Axes axes, float freedom) {
    for (int axis = 0; axis < 3; ++axis) {
        if ((static_cast<int>(axes) >> axis & 1) != 0) _motion.freedom[axis] = freedom;
    }
}

void RigidBody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    RegroupColliders();
}

void RigidBody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    // Colliders must look for their body again, as the nearest one above them may now be another.
    RegroupColliders();
    _motion.shift = _acceleration = {};
}

void RigidBody::RegroupColliders() {
    // Those on inactive objects too: while a subtree is being switched off, some have yet to leave the world.
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(Inactive::Include)) {
        collider->OnObjectRegrouped();
    }
}

void RigidBody::BeginStep(float deltaTime) {
    // A pending shift with the object no longer where MoveTo left it means a teleport, which must
    // not be swept as travel.
    const bool hasTeleported = _motion.shift != Vec3() && Position() != _movedTo;
    if (hasTeleported) _motion.shift = {};
    const Vec3 acceleration = std::exchange(_acceleration, {});
    // Freedom is applied after the acceleration, so a frozen axis gains no speed: 2 with an
    // acceleration of 10 over 0.02 seconds gives 2.2, or 0 when frozen.
    _motion.velocity = _motion.isKinematic ? Vec3() : (_motion.velocity + acceleration * deltaTime) * _motion.freedom;
    if (!std::isfinite(LengthSquared(_motion.velocity + _motion.shift))) {
        Log::Error("The motion of {} is not a number", GetObject().Path());
        _motion.velocity = _motion.shift = {};
    }
    // The shift is already a distance, so only the velocity is multiplied by time.
    _motion.travel = _motion.shift + _motion.velocity * deltaTime;
}

void RigidBody::EndStep(float deltaTime) {
    // The exchange comes first so that support is forgotten after every step, even without
    // braking.
    if (std::exchange(_motion.isSupported, false) && _slideBraking > 0) {
        // The target keeps the vertical speed, so braking slows only sideways motion.
        _motion.velocity = MoveTowards(_motion.velocity, kUp * _motion.velocity.y, _slideBraking * deltaTime);
    }
    // A shift of 1 and a travel of 1.5 leave 0.5 to go. If the travel was cut to 0.7, the result
    // is -0.3 and the object is pulled back.
    const Vec3 owed = _motion.travel - std::exchange(_motion.shift, {});
    if (owed != Vec3()) SetPosition(Position() + owed);
}

} // namespace engine
