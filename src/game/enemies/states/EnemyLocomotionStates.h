/*
 * Declares the states of an enemy that moves by itself: standing, walking, running, jumping,
 * falling and climbing. Each state overrides the EnemyStates hooks it needs, per frame in OnUpdate
 * or per fixed step in OnFixedUpdate, and supplies the suffix of its own animation. Values that
 * must last from one hook to the next sit in the state's private fields.
 */
#pragma once

#include "game/enemies/states/EnemyStates.h"

namespace TVX {

class EnemyIdle : public EnemyStates {
public:
    std::string EnterAnim() const override;
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "Idle"; }
};

class EnemyWalk : public EnemyStates {
public:
    std::string EnterAnim() const override;
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "Walk"; }

private:
    /// Time spent without directional input.
    float _CanWallOffForTime = 0;
};

class EnemyRun : public EnemyWalk {
public:
    // EnemyRun derives from EnemyWalk but asks EnemyStates directly, because EnemyWalk overrides
    // EnterAnim too; without this line a run would choose its entry animation by the walk's rule.
    // The walk's input timer is private, so code here cannot reach it.
    std::string EnterAnim() const override { return EnemyStates::EnterAnim(); }
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "Run"; }
};

class EnemyJump : public EnemyStates {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "Jump"; }

private:
    bool _jumpRelease = false;
};

class EnemySuperJumpStart : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "SuperJumpStart"; }
};

class EnemySuperJumpEnd : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "SuperJumpEnd"; }
};

class EnemyFall : public EnemyStates {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "Fall"; }

private:
    bool bLastStateWasRun = false;
};

class EnemyClimb : public EnemyStates {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "Climb"; }
};

class EnemyClimbTopUp : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    // The one suffix here that is not simply the class name without Enemy; the animation goes by
    // ClimbTop.
    std::string_view AnimSuffix() const override { return "ClimbTop"; }

private:
    void PlaceOnTop() const;

    Vec3 _climablePos;
    float _climableHeight = 0;
    bool _lockZPos = false;
};

class EnemyClimbTopDown : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "ClimbTopDown"; }
};

} // namespace TVX
