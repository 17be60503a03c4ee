#pragma once

#include <string>
#include <string_view>

#include "game/core/fsm/IState.h"
#include "game/enemies/EnemyEnitity.h"

namespace TVX {

class EnemyInput;
class RumbleAttachmentData;

/// The base of every body state of an enemy, a townsperson or a boss. Its entry plays the animation named by the
/// fighter's class and the state's suffix; the brain never enters these states, it only presses the pad they read.
class EnemyStates : public IState {
public:
    /// The owner as an enemy, or none.
    Ref<EnemyEnitity> Enemy() const;
    /// The owner's pad as an enemy's, or none.
    Ref<EnemyInput> Input() const;

    /// The whole name of the entry animation; empty for none.
    virtual std::string EnterAnim() const;
    virtual std::string_view EnterAnim_Weapon() const { return {}; }

    void OnEnter() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnExit() override;

protected:
    /// What follows the fighter's class name in the entry animation.
    virtual std::string_view AnimSuffix() const { return {}; }

    /// The owner, which every visit has.
    EnemyEnitity& Self() const;
    template <class T>
    void ChangeState(int priority = TVX::Fsm::kOrdinaryPriority) const {
        Self().ChangeState<T>(priority);
    }

    void SetAnimationForOneHandedWeapon(std::string_view szActionType) const;
    /// The landing decision of the airborne states.
    void JumpFallUpdate(bool IgnoreSuperJump) const;
    /// The decision of an action that ends on the ground.
    void SetOnGroundNextState() const;
    /// What a state does once the hold or the load it stands for is gone: the on-ground decision, or the fall.
    /// Nothing when something else already moves the body on.
    void CarryOn() const;
    bool CanGoToBeggingState() const;
    /// Sends a stunned fighter to beg or to be groggy; false when it is not stunned.
    bool StunAndBeggingPreamble() const;
    void EnterGroggyState() const;
    void RumblePlayerController(Ref<RumbleAttachmentData> rumbleData) const;
    /// Keeps the combo lists and the brain from starting an attack until the state is left.
    void LockPad() const;
    bool IsAnimFinished() const;
    bool IsGrounded() const;
    template <class T>
    bool IsNextState() const {
        return Self().Fsm->IsNextState<T>();
    }
};

} // namespace TVX
