#pragma once

#include <string>

#include "game/bosses/BossState.h"

namespace TVX {

class RoveruEntity;

/// The base of Roveru's own body states.
class RoveruState : public BossState<RoveruEntity> {
protected:
    /// Leaving a special move whose clip has played out counts as a finished attack, and may make her hittable again.
    void FinishSpecial(bool hittableAgain) const;
    /// A vanishing cut short would leave her see-through in whatever clip comes next.
    void ShowFully() const;
};

/// A state whose entry clip has a fixed name rather than one built from the class name.
class RoveruNamedState : public RoveruState {
public:
    std::string EnterAnim() const override { return std::string(ClipName()); }

protected:
    virtual std::string_view ClipName() const = 0;
};

// The teleport strike

/// Vanishes, and at the clip's end reappears beside a player.
class RoveruTeleportOut_Normal : public RoveruState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "TeleportOut_Normal"; }
    virtual void Teleport() const;

private:
    bool bFinish = false;
};

class RoveruTeleportOut_To_TK_Attack_Phase2 : public RoveruTeleportOut_Normal {
public:
    void OnEnter() override;

protected:
    std::string_view AnimSuffix() const override { return "TeleportOut_To_TK_Attack_Phase2"; }
    void Teleport() const override;
};

class RoveruTeleportOut_To_TK_Attack_Phase3 : public RoveruTeleportOut_Normal {
public:
    void OnEnter() override;

protected:
    std::string_view AnimSuffix() const override { return "TeleportOut_To_TK_Attack_Phase3"; }
    void Teleport() const override;
};

/// Appears, and at the clip's end strikes with her mind.
class RoveruTeleportIn_Normal : public RoveruState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "TeleportIn_Normal"; }
    void Strike();

private:
    bool bFinish = false;
};

class RoveruTeleportIn_To_TK_Attack_Phase2 : public RoveruTeleportIn_Normal {
public:
    void OnEnter() override;

protected:
    std::string_view AnimSuffix() const override { return "TeleportIn_To_TK_Attack_Phase2"; }
};

/// Appears and vanishes again at once, so that the last phase's strike teleports twice.
class RoveruTeleportIn_To_TK_Attack_Phase3 : public RoveruTeleportIn_Normal {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "TeleportIn_To_TK_Attack_Phase3"; }
};

// The landing attack

/// Hangs high over a player's place for a moment, so that her shadow gives her away.
class RoveruSuperHeroLandingAttack_Start : public RoveruState {
public:
    static constexpr float kHangHeight = 12.5f;

    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "SuperHeroFall"; }

private:
    float fTimePassed = 0;
    float fDelayTime = 2;
};

class RoveruSuperHeroLandingAttack_Falling : public RoveruState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "SuperHeroFall"; }
};

class RoveruSuperHeroLandingAttack_Landed : public RoveruState {
public:
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "LandingAttack"; }
};

// The props' poses

class RoveruForceField : public RoveruState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "ForceField"; }
};

class RoveruForceField_Shoot : public RoveruState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "ForceField_Shoot"; }
};

class RoveruMatterCrusher_Start : public RoveruState {
public:
    std::string EnterAnim() const override;
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

class RoveruWormChi_Start : public RoveruState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "WormChi_Start"; }
};

/// Holds the pose while the trail runs; leaving it sets the chain off from the head.
class RoveruWormChi_Loop : public RoveruState {
public:
    static constexpr float kHoldSeconds = 9;

    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "WormChi_Loop"; }

private:
    float fTimePlaying = 0;
    float fHowLongToHold = 1;
};

/// Ends on whatever clip is playing when the chain has finished.
class RoveruWormChi_End : public RoveruState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

// The phase changes

/// Players are locked and she is out of reach from the first state to the last; the last gives her brain back.
class RoveruPhaseChangeBase : public RoveruNamedState {
protected:
    void EnterLocked() const;
    void ReleasePlayers() const;
    /// What the last state gives back on leaving. A sequence cut short, as by a fall into a drop, gives it back
    /// at once, or her brain would stay off until her next phase change.
    void EndPhaseChange() const;
    virtual bool IsNextInSequence() const { return true; }
};

class RoveruPhaseChange : public RoveruPhaseChangeBase {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view ClipName() const override { return "RoveruPhaseChange"; }
    virtual void Next() const;
    bool IsNextInSequence() const override;
};

class RoveruPhaseChangeWait : public RoveruPhaseChangeBase {
public:
    static constexpr float kWaitSeconds = 1;

    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view ClipName() const override { return "RoveruPhaseChange_Loop"; }
    virtual void Next() const;
    bool IsNextInSequence() const override;

private:
    float fTimeCount = 0;
};

class RoveruPhaseChangeEnd : public RoveruPhaseChangeBase {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view ClipName() const override { return "RoveruPhaseChange_End"; }
};

class RoveruPhaseChangeStorm : public RoveruPhaseChange {
protected:
    std::string_view ClipName() const override { return "RoveruPhaseChangeStorm"; }
    void Next() const override;
    bool IsNextInSequence() const override;
};

class RoveruPhaseChangeStormWait : public RoveruPhaseChangeWait {
protected:
    std::string_view ClipName() const override { return "RoveruPhaseChangeStorm_Loop"; }
    void Next() const override;
    bool IsNextInSequence() const override;
};

class RoveruPhaseChangeStormEnd : public RoveruPhaseChangeEnd {
protected:
    std::string_view ClipName() const override { return "RoveruPhaseChangeStorm_End"; }
};

// Defeat and taunt

/// Gets up once more from the knock-out, then walks to the roof's middle for her defeat.
class RoveruDefeatGetup : public RoveruState {
public:
    void OnFixedUpdate() override;
    void Defeat_StartAnimation() const;

protected:
    std::string_view AnimSuffix() const override { return "Getup"; }
};

class RoveruTauntAfterAttack : public RoveruNamedState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view ClipName() const override { return "RoveruTauntAfterAttack"; }
};

} // namespace TVX
