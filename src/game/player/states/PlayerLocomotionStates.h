#pragma once

#include "game/core/Game.h"
#include "game/player/states/PlayerStates.h"

namespace TVX {

// Standing, walking, jumping, climbing, dodging and blocking.

class PlayerIdle : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("Idle"); }
    void OnUpdate() override;
};

class PlayerWalk : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("Walk"); }
    void OnEnter() override;
    void OnUpdate() override;
};

/// A walk at run speed. It goes on without the run button, until the direction is let go.
class PlayerRun : public PlayerWalk {
protected:
    std::string EnterAnim() const override { return Anim("Run"); }
    void OnEnter() override;
    void OnUpdate() override;
};

/// Off the ground by a jump or a fall, when an attack in the air is allowed until the state is left.
class PlayerAirborne : public PlayerStates {
protected:
    void OnExit() override;
    /// A rising jump: off a wall in reach, into a fall once the rise is spent, or onto a climbable; and its landing.
    void RiseOrFall() const;
};

class PlayerJump : public PlayerAirborne {
protected:
    std::string EnterAnim() const override;
    std::string EnterAnim_Weapon() const override { return "Jump"; }
    void OnEnter() override;
    void OnUpdate() override;

private:
    bool _jumpRelease = false;
    /// A jump from a run keeps the run's velocity.
    bool _LockAirControl = false;
};

class PlayerFall : public PlayerAirborne {
protected:
    /// Falling with a heavy load drops it.
    std::string EnterAnim() const override;
    std::string EnterAnim_Weapon() const override { return "Fall"; }
    void OnEnter() override;
    void OnUpdate() override;
};

/// Clinging to a wall for a moment before leaping off it.
class PlayerWallJumpIntro : public PlayerStates {
protected:
    std::string EnterAnim() const override;
    std::string EnterAnim_Weapon() const override { return "WallJump"; }
    void OnEnter() override;
    void OnFixedUpdate() override;
};

class PlayerWallJump : public PlayerAirborne {
protected:
    std::string EnterAnim() const override;
    std::string EnterAnim_Weapon() const override { return "Jump"; }
    void OnEnter() override;
    void OnUpdate() override;
};

class PlayerClimb : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("Climb"); }
    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

/// Climbing over the top onto the ledge.
class PlayerClimbTopUp : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("ClimbTop"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    Vec3 _climablePos;
    float _climableHeight = 0;
    bool _lockZPos = false;
};

/// Stepping down from a ledge onto the climbable below it.
class PlayerClimbTopDown : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("ClimbTopDown"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
};

/// A quick side-step in depth.
class PlayerDodge : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("Dodge"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    float _timer = 0;
    int _direction = 0;
};

class PlayerBlock : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("Block"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

/// A block that came just in time.
class PlayerParry : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("Parry"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    void PlayFeedback() const;
};

} // namespace TVX
