#pragma once

#include "game/enemies/ai/AISetting.h"
#include "game/enemies/ai/EnemyAIState.h"
#include "game/enemies/ai/EnemyInput.h"

namespace engine {
class Camera;
} // namespace engine

namespace TVX {

class Weapon;

/// Where a state keeps its band: a pair of x offsets from the target.
struct AIBand {
    float fRangeX_Min = 0;
    float fRangeX_Max = 0;
};

/// A state that keeps to a band beside its target: what it follows, its own placement, its pad and its side.
/// Setting the band leaves the rest alone.
class AIBandFollower : public EnemyAIState, public AIBand {
public:
    Ref<SceneObject> m_TransformOfTarget;
    Ref<SceneObject> m_MyTransfrom;
    Ref<TVX::EnemyInput> EnemyInput;
    bool bOnLeftOfTarget = true;

protected:
    /// Takes the target, its own placement and its pad, and keeps to the band on the side of the target that the
    /// enemy is on.
    void Follow(const Ref<CombatEntity>& target, AIBand band);
};

// Approach and positioning

/// Stands still until the registry gives it a role.
class AI_Idle : public EnemyAIState {
public:
    void OnEnter() override;
    void OnUpdate() override;

    /// Re-tests that the running brain leaves to the registry.
    void CheckAndChangeStateToMoveToRange();
    void CheckAndChangeStateToMoveToRangeOrMoveToRandomLocation();

    float m_fWaitToRetest = 0;
    bool mOnFirstUpdate = false;
};

class AI_PathFinding : public EnemyAIState {};

/// Walks into the melee band on its own side of the target.
class AI_MoveToRange : public AIBandFollower {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    /// Takes the side that the role gave it, or else the side it stands on.
    void Begin(bool bChooseSide);
};

/// Walks into the melee band on the side that its role gave it, opposite its partner.
class AI_MoveToRange_OtherSide : public AI_MoveToRange {
public:
    void OnEnter() override;
};

/// Walks to the hovering band on the side that the target faces.
class AI_MoveToOutsideRange : public AIBandFollower {
public:
    void OnEnter() override;
    void OnUpdate() override;

    Ref<CombatEntity> m_TargetEntity;

protected:
    /// Sets the band for the side that the target's facing gives; false without a target.
    virtual bool FollowTargetFacing();
};

/// Walks to the hovering band behind the target.
class AI_MoveToOutsideRange_Otherside : public AI_MoveToOutsideRange {
protected:
    bool FollowTargetFacing() override;
};

/// Hovers out of reach and drifts while others fight, and fetches a free weapon that lies near.
class AI_WaitOutsideRange : public AIBandFollower {
public:
    void OnEnter() override;
    void OnUpdate() override;

    Vec3 vec3Position_MoveTo;
    float fOffsetWaitRange_X = 0.5f;
    float fOffsetWaitRange_Z = 0.5f;
    float fTimeWaitBeforeMoveToNewLocation = 0;
    bool bFacingBackOfPlayer = false;
};

class AI_GoToWeapon : public EnemyAIState {
public:
    void OnEnter() override;
    void OnUpdate() override;

    Ref<Weapon> _WeaponToGoto;
};

/// Wanders to a spot near where it stands.
class AI_MoveToRandomRange : public EnemyAIState {
public:
    void OnEnter() override;
    void OnUpdate() override;

    Ref<SceneObject> m_MyTransfrom;
    Ref<TVX::EnemyInput> EnemyInput;
    Vec2 vec2_WhereToTravel{2, 2};
    Vec3 vec3_TargetLocation;
    float fTimeOut = 0;
};

/// Holds the melee band, stepping about now and then, and counts down to its next attack.
class AI_ReadyToAttack : public AIBandFollower {
public:
    void OnEnter() override;
    void OnUpdate() override;

    float fAgressiveness = 1;
    bool bStayInRange = true;
    Vec3 vec3Position_MoveTo;
    float fTimeWaitBeforeMoveToNewLocation = 0;

private:
    void CountDownToAttack(const CombatEntity& target);
};

/// Waits until it is up again, then takes its role.
class AI_KnockDown : public EnemyAIState {
public:
    void OnUpdate() override;
};

/// Leaps high across the screen, deaf to ordinary brain changes until it lands.
class AI_SuperJump : public EnemyAIState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    int nDirection = 0;
    int nFrames = 0;
};

/// An enemy body used as a weapon that has leapt from its carrier's hands keeps going until it lands.
class AI_ForwardUntilLanded : public EnemyAIState {
public:
    void OnUpdate() override;
    void OnExit() override;
};

class AI_GrabbedPlayer : public EnemyAIState {};

/// A test dummy that keeps jumping.
class AI_DebugDummy : public EnemyAIState {
public:
    void OnUpdate() override;
    void OnExit() override;
};

// Attacks

/// Chooses an attack by the weights of the tuning, closes to its band and starts it.
class AI_MoveToAttackRange : public AIBandFollower {
public:
    using AttackType = EnemyAttackType;

    void OnEnter() override;
    void OnUpdate() override;

    void GetRandomAttack();
    /// False for a kind that a boss's phase has ruled out.
    bool CanUseAttack(int inAttackType) const;
    /// -1 when the target is on the left, +1 otherwise, 0 without one.
    int GetDirXOfTarget() const;
    void PerformWeaponAttack();

    /// By kind; the entry at None's index is never chosen.
    std::vector<AISetting::AttackDetails*> lstAttackDetails;
    AttackType mAttackType = AttackType::None;
    bool updateStart = false;
    bool bAttacking = false;
    int nChangeXCountDown = 5;
    bool bPlayingAnimation = false;
    int nCurrentDirOfTarget = 0;

private:
    void BuildAttackList(AISetting& setting);
    void StartChosenAttack();
    /// A pit ahead allows an attack only at a target that is near and not falling in.
    bool IsSafeToAttack();
};

/// Presses quick, and again while its swings land; a chasing attack first runs the target down.
class AI_DoAttack_QuickCombo : public EnemyAIState {
public:
    void OnEnter() override;
    void OnUpdate() override;

    void DoAttack();

    int nFrameSinceLastAttack = 0;
    bool bDoingChasingAttack = false;
    float fRangeToDoChasingAttackX = 0;

private:
    void Chase(Ref<CombatEntity> target);
};

/// Presses one button, stepping forward for the forward kinds, and takes its role again once the attack has played.
template <EnemyInput::typeOfInput kButton, bool kStepsForward>
class AI_DoAttack_Press : public EnemyAIState {
public:
    void OnEnter() override {
        EnemyAIState::OnEnter();
        TVX::EnemyInput& pad = *EnemyAIState::EnemyInput();
        pad.Move(kStepsForward ? Enemy()->Facing.FacingSign() : 0, 0);
        DoAttack();
    }
    /// A climber is sent back to its role from here rather than from the entry, which cannot ask for another state.
    void OnUpdate() override {
        if (IsClimbing() || Enemy()->IsAnimFinished()) ReadRoleAgain();
    }
    void DoAttack() { EnemyAIState::EnemyInput()->DoInput(kButton, 0); }
};

class AI_DoAttack_Heavy : public AI_DoAttack_Press<EnemyInput::typeOfInput::Heavy, false> {};
/// The foreman, once it has played, goes back to fetching a rock when one lies about.
class AI_DoAttack_ForwardHeavy : public AI_DoAttack_Press<EnemyInput::typeOfInput::Heavy, true> {
public:
    void OnUpdate() override;
};
class AI_DoAttack_Special : public AI_DoAttack_Press<EnemyInput::typeOfInput::Special, false> {};
class AI_DoAttack_ForwardSpecial : public AI_DoAttack_Press<EnemyInput::typeOfInput::Special, true> {};

/// Takes off towards the target on its third physics step and strikes in the air; the two kinds differ in when.
class AI_DoAttack_JumpBase : public EnemyAIState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

    void DoBeginningAction();
    void StopAction();
    void DoEachFrame();

    int mDirectionToJumpTo = 1;
    int mFrame = 0;
    bool bAlreadyAttack = false;

protected:
    /// Presses the button when the moment has come; true once pressed.
    virtual bool StrikeInTheAir(const CombatEntity& target) = 0;
};

class AI_DoAttack_JumpQuick : public AI_DoAttack_JumpBase {
protected:
    bool StrikeInTheAir(const CombatEntity& target) override;
};

class AI_DoAttack_JumpHeavy : public AI_DoAttack_JumpBase {
protected:
    bool StrikeInTheAir(const CombatEntity& target) override;
};

/// Runs at where the target is heading and strikes as it gets there, giving up at a wall, a ledge, after passing
/// the target or after a while.
class AI_DoAttack_Running_Base : public EnemyAIState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    virtual void DoAttack() { bAttacking = true; }

    int m_DirectionToRun = 1;
    const AISetting::RunAttackDetails* mRunAttackDetails = nullptr;
    bool bAttacking = false;
    bool mbLastPostionSet = false;
    Vec3 mLastPosition;
    float fRunTimeBeforeAttacking = 5;

private:
    bool IsWayAheadBlocked() const;
    void StopRunning();
};

class AI_DoAttack_Running_Quick : public AI_DoAttack_Running_Base {
public:
    void DoAttack() override;
};

class AI_DoAttack_Running_Heavy : public AI_DoAttack_Running_Base {
public:
    void DoAttack() override;
};

class AI_DoAttack_Running_Special : public AI_DoAttack_Running_Base {
public:
    void DoAttack() override;
};

// Entrances

/// Runs in from beside the screen until it is close enough to the camera, then joins the fight.
class AI_RunInFromOffscreen : public EnemyAIState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    Ref<Camera> m_CurrCamera;
    int nDirectionToRun = 1;
    float fRunInTimer = 5;
};

/// Runs in, leaps over whatever stands at the screen's edge, and lands ready.
class AI_RunInFromOffscreen_Jump : public EnemyAIState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    Ref<Camera> m_CurrCamera;
    int nDirectionToRun = 1;
    int bJumping = -1;
    float fStartX = 0;
    float fHowFarToRunBeforeJump = 2;
};

} // namespace TVX
