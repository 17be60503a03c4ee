/*
 * Each FixedUpdate moves the object by its velocity times the fixed time step; at zero velocity it
 * leaves the position unwritten.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/base/Time.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(RigidBody2D);

void RigidBody2D::Describe(Type<RigidBody2D>& type) {
    type.Order(kEngineOrder).Field("velocity", &RigidBody2D::_velocity);
}

void RigidBody2D::FixedUpdate() {
    if (_velocity != Vec2()) MoveTo(Vec2(Position()) + _velocity * Time::FixedDeltaTime());
}

} // namespace engine
