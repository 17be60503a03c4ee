#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Moves its object in x and y by a velocity, through everything.
class RigidBody2D final : public Component {
public:
    static void Describe(Type<RigidBody2D>& type);

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    /// Keeps the object's z.
    void MoveTo(Vec2 position) { SetPosition({position, Position().z}); }

    void FixedUpdate() override;

private:
    Vec2 _velocity;
};

} // namespace engine
