#pragma once

#include "game/core/Game.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

class CombatEntity;

/// What one downward cast found.
struct GroundData {
    Ref<engine::Collider> Collider;
    Vec3 Point;
    /// The whole length of the cast when it found nothing.
    float Distance = 0;
};

/// Decides in each physics step whether a fighter stands on something, and keeps its feet on it.
class GroundCheck {
public:
    explicit GroundCheck(CombatEntity& owner) : _combatEntity(owner) {}

    void Check();
    /// Both cast straight down, and fill `groundData` with the nearest walkable surface, or with none.
    bool GroundRayCheck(Vec3 startPos, float length, GroundData& groundData) const;
    bool GroundRayCheck_Box(Vec3 center, Vec3 extends, float length, GroundData& groundData) const;
    /// Whether the owner's state forbids snapping it to the ground.
    bool IsInAirState() const;
    void ResetLeftGround() { LeftGround = false; }

    /// From the step in which the fighter lost the ground to the end of that frame.
    bool LeftGround = false;

private:
    float ProbeLength(bool wasGrounded) const;
    GroundData FindGround(float length) const;
    void SnapTo(float groundHeight);

    CombatEntity& _combatEntity;
};

} // namespace TVX
