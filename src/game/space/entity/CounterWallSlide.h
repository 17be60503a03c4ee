#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "game/core/Game.h"

namespace TVX {

class CombatEntity;
class WallCrusher;

/// Probes for walls just ahead of a fighter, remembers them, and stops it from pushing into one head-on.
/// Front is towards the viewer.
class CounterWallSlide {
public:
    explicit CounterWallSlide(CombatEntity& owner) : _combatEntity(owner) {}

    /// Once a physics step, on the velocity that the body is about to get. The queries describe the last call.
    Vec3 AdjustVelocity2(Vec3 velocity);

    bool IsTouchingLeft() const { return _left.isTouching; }
    bool IsTouchingRight() const { return _right.isTouching; }
    bool IsTouchingFront() const { return _touchingFront; }
    bool IsTouchingBack() const { return _touchingBack; }
    /// A wall ahead of the middle of the body.
    bool IsTouchingSide() const { return _left.isTouching || _right.isTouching; }
    /// A wall ahead of any of the body's depth.
    bool IsTouchingSideBigBox() const { return _left.isTouchingBigBox || _right.isTouchingBigBox; }
    bool IsTouchingOneWay() const { return _left.isTouchingOneWay || _right.isTouchingOneWay; }
    /// The crusher that the side wall belongs to, if any.
    Ref<WallCrusher> TouchedWallCrusher() const { return _wallCrusher; }

    /// Whether it has met this wall since ClearStoredTouches.
    bool IsTouchingObject(bool left, const Collider* other) const;
    void ClearStoredTouches();

    /// Casts the owner's box, grown in x and y by `extendAddXY`, and flat in depth if `zeroOutExtendZ`.
    std::optional<CastHit> BoxCheck_NonAlc(Vec3 direction, float length, LayerMask layers, float extendAddXY,
                                           bool zeroOutExtendZ) const;
    void OneWayHorizontalCheck(Vec3 checkPoint, Vec3 direction, float length, float xDir);

private:
    struct Side {
        bool isTouching = false;
        bool isTouchingBigBox = false;
        bool isTouchingOneWay = false;
        std::vector<Ref<Collider>> touches;
    };

    Side& SideTowards(float xDir) { return xDir > 0 ? _right : _left; }
    void ForgetWalls(Vec3 velocity);
    /// These two say whether they found a wall.
    bool ProbeSide(float velocityX, LayerMask layers);
    bool ProbeDepth(float velocityZ, LayerMask layers);

    CombatEntity& _combatEntity;
    Side _left;
    Side _right;
    bool _touchingFront = false;
    bool _touchingBack = false;
    Ref<WallCrusher> _wallCrusher;
};

} // namespace TVX
