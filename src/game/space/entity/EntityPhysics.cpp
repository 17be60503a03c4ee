/*
 * Advances a fighter's velocity by one step from the gathered acceleration, then clamps it,
 * applies drag and clears the acceleration for the next step.
 */
#include "game/space/entity/EntityPhysics.h"

#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"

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

Vec3 EntityPhysics::UpdatePhysics2(float timeDt) {
    if (ApplyGravity && !(_combatEntity && _combatEntity->IsGrounded)) Acceleration += Gravity * _gravityScale;
    // Velocity can be set directly between steps, so it is clamped before it is returned as well
    // as after accelerating.
    LimitSpeed();
    PredragVelocity = Velocity;

    Velocity += Acceleration * timeDt;
    LimitSpeed();
    // Drag 3 over 0.02 seconds keeps 0.94 of the speed; the clamp stops a large drag from
    // reversing it.
    if (ApplyDrag) Velocity *= glm::clamp(1.0f - Drag * timeDt, 0.0f, 1.0f);
    Acceleration = {};
    return PredragVelocity;
}

void EntityPhysics::LimitSpeed() {
    if (TerminalVelocity > 0) Velocity.y = std::max(Velocity.y, -TerminalVelocity);
    if (MaxSpeedX >= 0) Velocity.x = Clamp(Velocity.x, -MaxSpeedX, MaxSpeedX);
    if (MaxSpeedZ >= 0) Velocity.z = Clamp(Velocity.z, -MaxSpeedZ, MaxSpeedZ);
}

} // namespace TVX
