#pragma once

#include <string>

#include "engine/base/Color.h"
#include "game/bosses/BossState.h"

namespace TVX {

class DezodaEntity;
class Player;

/// The base of Dezoda's own body states.
class DezodaState : public BossState<DezodaEntity> {};

/// A state whose entry clip has a fixed name rather than one built from the class name.
class DezodaNamedState : public DezodaState {
public:
    std::string EnterAnim() const override { return std::string(ClipName()); }

protected:
    virtual std::string_view ClipName() const = 0;
};

/// Sets up a hit taken on the floor or during a charge, and puts back what it changed on the way out.
class DezodaHitState : public DezodaState {
protected:
    void SetUpHit(bool resetAntiInfinite);
    void TearDownHit();
    /// Makes her unhittable while she lies, once she has lost too much; lifted on leaving.
    void GuardAfterTooMuch();
    void LiftGuard();

private:
    float _savedDrag = 0;
    bool _setCannotGetHit = false;
};

// The shoulder tackle

class Dezoda_ShoulderTackle_TauntAtStart : public DezodaState {
public:
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "Taunt"; }
};

class Dezoda_ShoulderTackle_Start : public DezodaNamedState {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view ClipName() const override { return "DezodaTackleStart"; }
};

/// The charge itself: runs at the nearest visible player and steers in depth towards them.
class Dezoda_ShoulderTackle_Running : public DezodaNamedState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view ClipName() const override { return "DezodaTackleLoop"; }

private:
    int nDirection = 0;
    float fOldSpeed = 1;
    float fTargetBehindCountdown = 1;
    float fTargetBehindTime = 1;
    Ref<Player> _PreviouseChasingPlayer;
    Ref<Player> _CurrentChasingPlayer;
    float _Timer_DoNotMoveZCountDown = 1;
    float _Timer_DoNotMoveZInital = 1;
    float fOffsetZChase = 0.25f;
};

class Dezoda_ShoulderTackle_Turning : public DezodaNamedState {
public:
    void OnUpdate() override;

protected:
    std::string_view ClipName() const override { return "DezodaTackleTurn"; }
};

/// Bounces off the pillar that she has just broken.
class Dezoda_ShoulderTackle_CollideWithPillar : public DezodaState {
public:
    std::string EnterAnim() const override { return {}; }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    float _savedGravityScale = 1;
};

class Dezoda_ShoulderTackle_CollideWithPillarBounce : public DezodaState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "BlownbackBounce"; }
};

/// Lies dizzy for the charge's long lie.
class Dezoda_ShoulderTackle_CollideWithPillarLie : public DezodaHitState {
public:
    std::string EnterAnim() const override { return "DezodaTackleLieDizzy"; }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

class Dezoda_ShoulderTackle_Getup : public DezodaState {
public:
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "Getup"; }
};

/// Any hit during the charge.
class Dezoda_ShoulderTackle_GetHit : public DezodaHitState {
public:
    std::string EnterAnim() const override { return {}; }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

// The meteor

class Dezoda_Meteor_JumpUpStart : public DezodaNamedState {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view ClipName() const override { return "DezodaMeteorJumpUpStart"; }
};

/// Rises to just under the ceiling.
class Dezoda_Meteor_JumpUpLoop : public DezodaNamedState {
public:
    static constexpr float kJumpHeight = 10.64f;

    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view ClipName() const override { return "DezodaMeteorJumpUpLoop"; }

private:
    Vec3 _start;
    Vec3 _end;
    float _progress = 0;
    float _rate = 0.1f;
};

/// Glides overhead to where a player is about to be.
class Dezoda_Meteor_ChaseInAir : public DezodaNamedState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view ClipName() const override { return "DezodaMeteorJumpUpLoop"; }

private:
    float fJumpTime = 10;
    float fTimeInAir = 0;
    float fMovementSpeed = 0.1f;
    Vec3 vec3_Position_Start;
    Vec3 vec3_Position_End;
};

class Dezoda_Meteor_Falling : public DezodaNamedState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view ClipName() const override { return "DezodaMeteorFallingLoop"; }

private:
    float _fallSpeed = -1;
};

class Dezoda_Meteor_Landing : public DezodaNamedState {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view ClipName() const override { return "DezodaMeteorLanding"; }
};

class Dezoda_Meteor_Landing_Hit : public DezodaNamedState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view ClipName() const override { return "DezodaMeteorLandingHit"; }
};

class Dezoda_Meteor_Landing_Missed : public DezodaNamedState {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view ClipName() const override { return "DezodaMeteorLandingMiss"; }
};

/// Sits dazed, rubbing where she landed: the window in which she can be floored.
class Dezoda_Meteor_Landing_Missed_Loop : public DezodaNamedState {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view ClipName() const override { return "DezodaMeteorLandingMissLoop"; }
};

class Dezoda_Meteor_Landing_Missed_End : public DezodaNamedState {
public:
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view ClipName() const override { return "DezodaMeteorLandingMissEnd"; }
};

// The roar, the taunt and her own lying

/// Keeps the tint that the roar's clip gives her after the clip ends.
class DezodaRoarState : public DezodaState {
public:
    std::string EnterAnim() const override;
    void OnEnter() override;
    void OnExit() override;

protected:
    virtual std::string_view PlainClip() const = 0;
    virtual std::string_view RedClip() const = 0;
    /// True once the clip has finished, when the remembered colour has been written back.
    bool KeepColour();

private:
    Color _remembered{1, 1, 1, 1};
};

class Dezoda_Roar_TurnRed : public DezodaRoarState {
public:
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view PlainClip() const override { return "DezodaRoar"; }
    std::string_view RedClip() const override { return "DezodaRoarTurnRed"; }
};

class Dezoda_Roar_TurnRed_End : public DezodaRoarState {
public:
    void OnUpdate() override;

protected:
    std::string_view PlainClip() const override { return "DezodaRoar_End"; }
    std::string_view RedClip() const override { return "DezodaRoarTurnRed_End"; }
};

class Dezoda_Taunt : public DezodaState {
public:
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "Taunt"; }
};

/// Gets up from a phase change, unhittable until the roar.
class Dezoda_GetupRoar : public DezodaState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "GetupRoar"; }
};

/// Every lie of hers ends here: it counts down her own lie time and, while she has stamina, gets her up.
class Dezoda_SpecialLieDown : public DezodaHitState {
public:
    std::string EnterAnim() const override { return "DezodaTackleLieDizzy"; }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

/// A hit while she lies.
class Dezoda_SpecialGroundHit : public DezodaHitState {
public:
    std::string EnterAnim() const override { return {}; }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

} // namespace TVX
