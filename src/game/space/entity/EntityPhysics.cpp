#include "game/space/entity/EntityPhysics.h"

#include "engine/types/Type.h"

namespace TVX {

void EntityPhysics::Describe(Type<EntityPhysics>& type) {
    type.Field("_vel", &EntityPhysics::Velocity)
        .Field("_acc", &EntityPhysics::Acceleration)
        .Field("_gravity", &EntityPhysics::Gravity)
        .Field("_gravityScale", &EntityPhysics::_gravityScale)
        .Field("_terminalVel", &EntityPhysics::TerminalVelocity)
        .Field("_maxSpeedX", &EntityPhysics::MaxSpeedX)
        .Field("_maxSpeedZ", &EntityPhysics::MaxSpeedZ)
        .Field("_drag", &EntityPhysics::Drag)
        .Field("_stepHeight", &EntityPhysics::_stepHeight);
}

// UNBUILT
Vec3 EntityPhysics::UpdatePhysics2(float) {
    return Velocity;
}

} // namespace TVX
