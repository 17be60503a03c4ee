#pragma once

#include <string>

#include "engine/base/Curve.h"
#include "game/enemies/states/EnemyStates.h"

namespace TVX {

class CombatEntity;
class DeravaDizUdavAngel;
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
class ZAD_DoubleTornado_JumpToLocation : public DeravaDizUdavState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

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
class Zudove_DoubleTornado_Attacking : public DeravaDizUdavState {
public:
    /// The clips during which the hop waits: the wind-up of each spin.
    static constexpr std::string_view kWindUp = "DoubleTornadoAttacking";
    static constexpr std::string_view kFirstWindUp = "DoubleTornadoAttacking_first";

    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

    int HopsLeft() const { return _hopsLeft; }
    Ref<CombatEntity> Target() const { return _target; }
    Vec3 HopEnd() const { return _arc.End(); }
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
class ZAD_DoubleTornado_TwirlEnd : public DeravaDizUdavState {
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

class ZAD_RageWheel_JumpToLocation : public DeravaDizUdavState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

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
class Duza_RageWheel_BallRolling : public DeravaDizUdavState {
public:
    /// Resting on the floor, but never exactly on it.
    static constexpr float kRollingHeight = 0.00268507f;

    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

    int LapsLeft() const { return _lapsLeft; }
    bool Rolling() const { return _rolling; }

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

// The angel

/// The base of the angel's states: Duza's angel plays fixed names, Zudove's its class name and a suffix.
class DeravaDizUdavAngelState : public EnemyStates {
public:
    Ref<DeravaDizUdavAngel> Angel() const;
    std::string EnterAnim() const override;

protected:
    DeravaDizUdavAngel& Spirit() const;
    DeravaDizUdavBossEntity& Director() const;
    virtual std::string_view DuzaAnim() const = 0;
    /// Flies from where the state began to a point over a time, by physics steps; true on arrival.
    bool FlyTowards(Vec3 destination, float duration);
    void BeginFlight();

private:
    Vec3 _flightStart;
    float _flightTime = 0;
};

class ZADAngel_Spawn : public DeravaDizUdavAngelState {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view DuzaAnim() const override { return "DuzaAngelMove"; }
    std::string_view AnimSuffix() const override { return "AngelMove"; }

private:
    Vec3 _start;
    float _time = 0;
    bool _risen = false;
};

class ZADAngel_GoToLocation : public DeravaDizUdavAngelState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view DuzaAnim() const override { return "DuzaAngelIdle"; }
    std::string_view AnimSuffix() const override { return "Idle"; }
};

class ZADAngel_WaitAtLocation : public DeravaDizUdavAngelState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view DuzaAnim() const override { return "DuzaAngelIdle"; }
    std::string_view AnimSuffix() const override { return "Idle"; }

private:
    float _time = 0;
    bool _decided = false;
};

/// A blow once the pool is empty: a short stagger, then home.
class ZADAngel_GetHit : public DeravaDizUdavAngelState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view DuzaAnim() const override { return "DuzaAngelHurt"; }
    std::string_view AnimSuffix() const override { return "Hurt"; }
};

/// The recoil: it skids across the room, bouncing off the walls, until it slows to a halt.
class ZADAngel_GetHit_Fly : public DeravaDizUdavAngelState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
    /// A wall touched while recoiling turns it round.
    void Bounce(std::string_view wallName, Vec3 contactPoint);

protected:
    std::string_view DuzaAnim() const override { return "DuzaAngelHurt"; }
    std::string_view AnimSuffix() const override { return "Hurt"; }

private:
    float _time = 0;
    float _speedX = 0;
    float _speedZ = 0;
};

class ZADAngel_GoBackIntoBody : public DeravaDizUdavAngelState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view DuzaAnim() const override { return "DuzaAngelDead"; }
    std::string_view AnimSuffix() const override { return "Dead"; }

private:
    bool _home = false;
};

class ZADAngel_FireLaserEyes : public DeravaDizUdavAngelState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view DuzaAnim() const override { return "DuzaAngelLaserEyes"; }
    std::string_view AnimSuffix() const override { return "LaserEyes"; }

private:
    bool _done = false;
};

class ZADAngel_FireLaserMouth_GoToLocation : public DeravaDizUdavAngelState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view DuzaAnim() const override { return "DuzaAngelIdle"; }
    std::string_view AnimSuffix() const override { return "Idle"; }
};

class ZADAngel_FireLaserMouth : public ZADAngel_FireLaserEyes {
protected:
    std::string_view DuzaAnim() const override { return "DuzaAngelLaserMouth"; }
    std::string_view AnimSuffix() const override { return "LaserMouth"; }
};

} // namespace TVX
