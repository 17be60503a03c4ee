#pragma once

#include "game/core/splines/SplineComponents.h"
#include "game/enemies/states/EnemyStates.h"

namespace TVX {

class PlayerRecruit;
class QuadraticSpline;

/// A freshly recruited enemy thanks the player, or an assist bows out after its attack; then it jumps away.
class EnemyRecruit : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "Recruit"; }
};

/// What the two jumps of recruits and assists share: an arc from where the enemy stands to a landing point that
/// moves with the camera or the player, drawn on a curve lent by the recruit manager.
class RecruitJumpState : public EnemyStates {
public:
    void OnUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "Jump"; }

    /// Starts the arc at the enemy's position, with the curve and the tuning.
    void BeginJump();
    virtual Vec3 LandingPoint() = 0;
    virtual void Landed() = 0;
    /// Gives the curve back; also when the enemy goes before it lands.
    void ReleaseCurve();

    Vec3 _start;
    Vec3 _landing;
    Ref<PlayerRecruit> _recruit;
    float _speed = 1;
    float _progress = 0;
    float _apexHeight = 0;
    /// The pool's curve, or the jump's own when the pool has none left.
    Ref<QuadraticSpline> _curve;
    QuadraticSplinePoint _arc;

private:
    void SetCurve();
};

/// Leaves the screen on the side nearer the enemy, and is removed there.
class EnemyRecruitJumpOffScreen : public RecruitJumpState {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    Vec3 LandingPoint() override;
    void Landed() override;

private:
    int _side = 1;
};

/// An assist jumps in from off screen beside the player who called it.
class Enemy_Assist_Jumpin : public RecruitJumpState {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    Vec3 LandingPoint() override;
    void Landed() override;

private:
    Vec3 _offset;
    bool _hasEntry = false;
};

} // namespace TVX
