#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

/// A set of the world's axes.
enum class Axes { None = 0, X = 1, Y = 2, Z = 4, All = 7 };

constexpr Axes operator|(Axes a, Axes b) {
    return static_cast<Axes>(static_cast<int>(a) | static_cast<int>(b));
}

/// Moves its object by a velocity and stops it at whatever its colliders touch. It has no gravity, mass or bounce
/// of its own, and never turns. SetPosition teleports it.
class RigidBody final : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    Vec3 Velocity() const { return _motion.velocity; }
    void SetVelocity(Vec3 velocity) { _motion.velocity = velocity; }
    /// Acts during the next step only.
    void AddAcceleration(Vec3 acceleration) { _acceleration += acceleration; }

    /// Moves it there at once. The next step retraces the way, to stop it at walls or, if kinematic, to push others.
    void MoveTo(Vec3 position);
    /// The first solid that its solid colliders would meet on that way, not counting those they are already inside.
    std::optional<CastHit> Sweep(Vec3 direction, float length) const;

    /// A kinematic body follows its object, pushes others and is never pushed. Becoming one stops it.
    bool IsKinematic() const { return _motion.isKinematic; }
    void SetKinematic(bool kinematic);

    /// Neither velocity nor pushes move it along a frozen axis.
    Axes FrozenAxes() const;
    void SetFrozenAxes(Axes axes);
    /// These two leave the other axes as they are.
    void Freeze(Axes axes) { SetFreedom(axes, 0); }
    void Unfreeze(Axes axes) { SetFreedom(axes, 1); }

    /// Walls to its left and right count as touched from this far away; 0 by default.
    float WallReach() const { return _motion.wallReach; }
    void SetWallReach(float reach) { _motion.wallReach = reach; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void SetFreedom(Axes axes, float freedom);
    void RegroupColliders();
    void BeginStep(float deltaTime);
    void EndStep(float deltaTime);

    Motion _motion;
    /// The speed that it loses each second while it lies on something.
    float _slideBraking = 0;
    Vec3 _acceleration;
    Vec3 _movedTo;
};

} // namespace engine
