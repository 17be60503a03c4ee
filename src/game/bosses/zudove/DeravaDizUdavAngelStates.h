#pragma once

#include <string>
#include <string_view>

#include "game/enemies/states/EnemyStates.h"

namespace TVX {

class DeravaDizUdavAngel;
class DeravaDizUdavBossEntity;

/// The base of the angel's states. Duza's angel plays each state's clip by its fixed name, Zudove's by its class name
/// and a suffix.
class DeravaDizUdavAngelState : public EnemyStates {
public:
    struct Clip {
        std::string_view duza;
        std::string_view zudoveSuffix;
    };
    static constexpr Clip kMove{"DuzaAngelMove", "AngelMove"};
    static constexpr Clip kIdle{"DuzaAngelIdle", "Idle"};
    static constexpr Clip kHurt{"DuzaAngelHurt", "Hurt"};
    static constexpr Clip kDead{"DuzaAngelDead", "Dead"};
    static constexpr Clip kLaserEyes{"DuzaAngelLaserEyes", "LaserEyes"};
    static constexpr Clip kLaserMouth{"DuzaAngelLaserMouth", "LaserMouth"};

    /// Whether blows on the fallen body below count while the state lasts.
    enum class Body { Open, Shielded };

    Ref<DeravaDizUdavAngel> Angel() const;
    std::string EnterAnim() const override;
    void OnEnter() override;
    void OnExit() override;

protected:
    explicit DeravaDizUdavAngelState(Clip clip, Body body = Body::Open) : _clip(clip), _body(body) {}

    DeravaDizUdavAngel& Spirit() const;
    DeravaDizUdavBossEntity& Director() const;
    /// Flies from where the state began to a point over a time, by physics steps; true on arrival.
    bool FlyTowards(Vec3 destination, float duration);
    void BeginFlight();

private:
    Clip _clip;
    Body _body;
    Vec3 _flightStart;
    float _flightTime = 0;
};

class ZADAngel_Spawn : public DeravaDizUdavAngelState {
public:
    ZADAngel_Spawn() : DeravaDizUdavAngelState(kMove) {}
    void OnEnter() override;
    void OnUpdate() override;

private:
    Vec3 _start;
    float _time = 0;
    bool _risen = false;
};

class ZADAngel_GoToLocation : public DeravaDizUdavAngelState {
public:
    ZADAngel_GoToLocation() : DeravaDizUdavAngelState(kIdle) {}
    void OnEnter() override;
    void OnFixedUpdate() override;
};

class ZADAngel_WaitAtLocation : public DeravaDizUdavAngelState {
public:
    ZADAngel_WaitAtLocation() : DeravaDizUdavAngelState(kIdle) {}
    void OnEnter() override;
    void OnFixedUpdate() override;

private:
    float _time = 0;
    bool _decided = false;
};

/// A blow once the pool is empty: a short stagger, then home.
class ZADAngel_GetHit : public DeravaDizUdavAngelState {
public:
    ZADAngel_GetHit() : DeravaDizUdavAngelState(kHurt, Body::Shielded) {}
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

/// The recoil: it skids across the room, bouncing off the walls, until it slows to a halt.
class ZADAngel_GetHit_Fly : public DeravaDizUdavAngelState {
public:
    ZADAngel_GetHit_Fly() : DeravaDizUdavAngelState(kHurt, Body::Shielded) {}
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
    /// A wall touched while recoiling turns it round.
    void Bounce(std::string_view wallName, Vec3 contactPoint);

private:
    float _time = 0;
    float _speedX = 0;
    float _speedZ = 0;
};

class ZADAngel_GoBackIntoBody : public DeravaDizUdavAngelState {
public:
    ZADAngel_GoBackIntoBody() : DeravaDizUdavAngelState(kDead) {}
    void OnEnter() override;
    void OnFixedUpdate() override;

private:
    bool _home = false;
};

class ZADAngel_FireLaserEyes : public DeravaDizUdavAngelState {
public:
    ZADAngel_FireLaserEyes() : DeravaDizUdavAngelState(kLaserEyes, Body::Shielded) {}
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    explicit ZADAngel_FireLaserEyes(Clip clip) : DeravaDizUdavAngelState(clip, Body::Shielded) {}

private:
    bool _done = false;
};

class ZADAngel_FireLaserMouth_GoToLocation : public DeravaDizUdavAngelState {
public:
    ZADAngel_FireLaserMouth_GoToLocation() : DeravaDizUdavAngelState(kIdle, Body::Shielded) {}
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

class ZADAngel_FireLaserMouth : public ZADAngel_FireLaserEyes {
public:
    ZADAngel_FireLaserMouth() : ZADAngel_FireLaserEyes(kLaserMouth) {}
};

} // namespace TVX
