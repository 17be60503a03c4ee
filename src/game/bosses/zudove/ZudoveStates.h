#pragma once

#include <string>

#include "engine/base/Curve.h"
#include "game/enemies/states/EnemyStates.h"

namespace TVX {

class CombatEntity;
class DeravaDizUdavBossEntity;
class QuadraticSpline;
class SubBossBaseEntity;

/// The base of the twins' own body states. Entry plays the class name and suffix and puts gravity back on.
class DeravaDizUdavState : public EnemyStates {
public:
    /// The owner as a twin body, or none.
    Ref<SubBossBaseEntity> Twin() const;
    void OnEnter() override;

protected:
    SubBossBaseEntity& Body() const;
    /// The controller, which every twin finds at creation.
    DeravaDizUdavBossEntity& Director() const;
};

/// A move that the state carries the body through by itself: no gravity and no speed of the body's own while it
/// lasts, and gravity back on the way out.
class TwinScriptedMove : public DeravaDizUdavState {
public:
    void OnEnter() override;
    void OnExit() override;
};

/// A leap along an arc: straight across from start to end while its height follows a curve up and down again.
class TwinArc {
public:
    void Begin(Vec3 start, Vec3 end, float duration, float peak);
    /// Advances by one physics step; the place to be in, and whether the leap is over.
    Vec3 Step(float dt, const Curve& curve);
    bool Done() const { return _t >= 1; }
    float Progress() const { return _t; }
    Vec3 End() const { return _end; }

private:
    Vec3 _start;
    Vec3 _end;
    float _duration = 1;
    float _peak = 0;
    float _t = 0;
};

// The shock of the survivor when its twin falls

class ZAD_OtherDefeatState : public DeravaDizUdavState {
public:
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "OtherDefeated"; }
};

class ZAD_OtherDefeatState_Loop : public DeravaDizUdavState {
public:
    static constexpr float kSecondsUntilBarChange = 3;

    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "OtherDefeated_Loop"; }
};

class ZAD_GetupAfterOtherDefeat : public DeravaDizUdavState {
public:
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "GetupAfterOtherDefeat"; }
};

// The double tornado

/// Both twins leap to their meeting marks; the first to land starts the joint spin.
class ZAD_DoubleTornado_JumpToLocation : public TwinScriptedMove {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "Twirl"; }

private:
    TwinArc _arc;
    bool _arrived = false;
};

/// Zudove alone, with Duza folded into the spin.
class Zudove_DoubleTornado_Join : public DeravaDizUdavState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "DoubleTornadoJoin"; }
};

/// Zudove whirling across the arena: hops at the players in turn, the last back to the middle.
class Zudove_DoubleTornado_Attacking : public TwinScriptedMove {
public:
    /// The clips during which the hop waits: the wind-up of each spin.
    static constexpr std::string_view kWindUp = "DoubleTornadoAttacking";
    static constexpr std::string_view kFirstWindUp = "DoubleTornadoAttacking_first";

    void OnEnter() override;
    void OnFixedUpdate() override;

    Ref<CombatEntity> Target() const { return _target; }
    /// Where a hop may end: inside the floor's trapezoid.
    static Vec3 ClampToArena(Vec3 point);

protected:
    std::string_view AnimSuffix() const override { return kWindUp; }

private:
    void PickTargetAndHop();
    bool WindingUp() const;

    TwinArc _arc;
    int _hopsLeft = 0;
    bool _firstTarget = true;
    Ref<CombatEntity> _target;
};

/// The two come apart again, each three units to its own side.
class ZAD_DoubleTornado_TwirlEnd : public TwinScriptedMove {
public:
    static constexpr float kSeparation = 3;

    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "Twirl"; }

private:
    TwinArc _arc;
};

/// Lands facing the other twin, dazed.
class ZAD_DoubleTornado_TwirlLanding : public DeravaDizUdavState {
public:
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "DoubleTornadoTwirlEnd"; }
};

// The rage wheel

class ZAD_RageWheel_JumpToLocation : public TwinScriptedMove {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "Twirl"; }

private:
    Vec3 _start;
    Vec3 _end;
    float _t = 0;
    bool _arrived = false;
};

/// Duza alone in the air, curling up into the ball with Zudove inside.
class Duza_RageWheel_Join_Air : public DeravaDizUdavState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "_RageWheel_Join_Air"; }
};

/// The ball rolls round the room's closed path, faster each second, for its laps.
class Duza_RageWheel_BallRolling : public TwinScriptedMove {
public:
    /// Resting on the floor, but never exactly on it.
    static constexpr float kRollingHeight = 0.00268507f;

    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "_RageWheel_BallRolling"; }

private:
    Ref<QuadraticSpline> _spline;
    int _lapsLeft = 0;
    float _time = 0;
    float _speed = 0;
    float _topSpeed = 0;
    float _acceleration = 0;
    bool _rolling = false;
};

} // namespace TVX
