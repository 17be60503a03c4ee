#pragma once

#include <string>

#include "engine/base/Curve.h"
#include "game/bosses/BossState.h"
#include "game/enemies/ai/EnemyAIState.h"

namespace TVX {

class DurganEntity;
class InteractableEntityCollider;

/// The base of the foreman's own body states. Each plays its own clip on entry.
class DurganState : public BossState<DurganEntity> {};

// The ground slam

class Durgan_WorldBreaker : public DurganState {
public:
    std::string EnterAnim() const override;
    void OnUpdate() override;
    void OnExit() override;
};

// The inhale

class Durgan_BigBreathStart : public DurganState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "BigBreathStart"; }
};

/// Drags both players in for a few seconds while rubble rains, with a grab box open for whoever arrives.
class Durgan_BigBreathLoop : public DurganState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

    float fTimerCountdown = 0;
    bool bExitByBigBreathEnd = false;

protected:
    std::string_view AnimSuffix() const override { return "BigBreathLoop"; }
};

class Durgan_BigBreathEnd : public DurganState {
public:
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "BigBreathEnd"; }
};

// Taunting and the phase change

class Durgan_TauntAfterAttack : public DurganState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "TauntAfterAttack"; }
};

/// The show of a new phase: everyone frozen while he shouts, then a moment of breath, then the special of the phase.
class Durgan_PhaseChange : public DurganState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "PhaseChange"; }
};

class Durgan_PhaseChangeWait : public DurganState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

    float fTimeCount = 0;

protected:
    std::string_view AnimSuffix() const override { return "PhaseChange_Loop"; }
};

class Durgan_PhaseChangeEnd : public DurganState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "PhaseChange_End"; }
};

// His own lift, hold and throw

class Durgan_PickupRock : public DurganState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "RockPickup"; }
};

class Durgan_RockIdle : public DurganState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

    float mWaitUntilThrow = 1;

protected:
    std::string_view AnimSuffix() const override { return "RockIdle"; }
};

class Durgan_RockThrow : public DurganState {
public:
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "RockThrow"; }
};

/// A leap in a high arc onto the nearest grab spot.
class Durgan_SuperJumpToRock : public DurganState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

    void SetFacing() const;
    /// Where the leap is at that share of its time: x and z in a straight line, the height from the curve.
    Vec3 GetPosition(const Curve& curve, float fPercentage) const;

    float _CurrentTime = 0;
    float _Speed = 0.5f;
    float _Duration = 2;
    float _MaxY = 8;
    Curve _AnimationCurve;
    Vec3 _vec3StartPos;
    Vec3 _vec3EndPos;
    Ref<SceneObject> _TransformLocationEnd;
    bool bFirstUpdate = false;
    bool bDoUpdate = true;

protected:
    std::string_view AnimSuffix() const override { return "SuperJumpToRock"; }
};

// The brain's rock cycle

/// The base of the foreman's own brain states; they play no clip.
class DurganAIState : public EnemyAIState {
public:
    Ref<DurganEntity> Durgan() const;
    void DebugLog(std::string_view szDebug) const;
};

/// Stands still until a big rock lies on the floor.
class AI_Durgan_WaitUntilRocks : public DurganAIState {
public:
    void OnUpdate() override;
};

/// Walks or leaps to the nearest grab spot and lifts the rock there; ends the cycle when no rock is left.
class AI_Durgan_GoToRock : public DurganAIState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float fTimeSinceLastPressdown = 0;
    Ref<InteractableEntityCollider> mInteractableEntityCollider;
    int nDirectionToFace = 0;
    float m_fWaitUntilCounterAttack = 1;

private:
    bool ShouldLeap(const SceneObject& spot) const;
    void PressLift(const SceneObject& spot);
    void PushTowardsMiddle() const;
};

/// Holds the rock up, facing its target, and throws it.
class AI_Durgan_HoldingRockReadyToThrow : public DurganAIState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float fTimeSinceLastPressdown = 0;
};

} // namespace TVX
