#pragma once

#include <algorithm>

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;

/// A fighter's own velocity, with the gravity, speed caps and drag that act on it in each physics step.
class EntityPhysics {
public:
    static void Describe(Type<EntityPhysics>& type);

    void SetCombatEntity(CombatEntity& owner) { _combatEntity = &owner; }

    /// Returns the velocity from before this step's acceleration and drag, which therefore show in the next step.
    Vec3 UpdatePhysics2(float timeDt);

    void SetVelocityX(float x) { Velocity.x = x; }
    void SetVelocityY(float y) { Velocity.y = y; }
    void SetVelocityZ(float z) { Velocity.z = z; }
    void AddAcceleration(Vec3 acceleration) { Acceleration += acceleration; }

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = std::max(scale, 0.0f); }
    float HorizontalDrag() const { return Drag.x; }
    void SetHorizontalDrag(float drag) { Drag.x = drag; }
    /// How far above the feet the ground probes start.
    float StepHeight() const { return std::max(_stepHeight, 0.0f); }

    Vec3 Velocity;
    /// What the last step returned.
    Vec3 PredragVelocity;
    /// Gathered for the next step, which clears it.
    Vec3 Acceleration;
    Vec3 Gravity{0, -9.8f, 0};
    /// The share of the speed that is lost each second, by axis.
    Vec3 Drag;
    /// The greatest falling speed; no limit unless above 0.
    float TerminalVelocity = 0;
    /// No limit when negative.
    float MaxSpeedX = 0;
    float MaxSpeedZ = 0;
    bool ApplyGravity = false;
    bool ApplyDrag = false;

private:
    void LimitSpeed();

    CombatEntity* _combatEntity = nullptr;
    float _gravityScale = 1;
    float _stepHeight = 0.2f;
};

} // namespace TVX
