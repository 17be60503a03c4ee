#pragma once

#include <string>
#include <string_view>

#include "game/core/fsm/Fsm.h"
#include "game/core/fsm/IState.h"

namespace TVX {

class Player;
class PlayerInput;

/// The base of a player's body states. On entry it plays the state's animation, named by the player's class and a
/// suffix, and shows the carried weapon doing the matching action. It also holds the decisions that the states share:
/// the climbs, ground moves and carried attacks that several of them start, where a landing goes, and where a grounded
/// state goes when it is over.
class PlayerStates : public IState {
public:
    void OnEnter() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnExit() override;

protected:
    /// Empty plays nothing.
    virtual std::string EnterAnim() const { return {}; }
    virtual std::string EnterAnim_Weapon() const { return {}; }

    Player& Fighter() const;
    PlayerInput& Input() const;

    Fsm& Machine() const;
    template <class T>
    void ChangeState(int priority = Fsm::kOrdinaryPriority) const {
        Machine().ChangeState<T>(priority);
    }

    /// The player's class name followed by the suffix.
    std::string Anim(std::string_view suffix) const;
    /// The same, with "Heavy" or "Light" for what it carries.
    std::string CarryAnim(std::string_view suffix) const;
    bool AnimFinished() const;
    /// The combo system starts no attack while the standard buttons are locked.
    void LockButtons() const;
    void Idle() const;
    void Fall() const;

    // Each of these three says whether it changed the state.
    /// Up or down a climbable, where the player stands at one.
    bool StartClimb() const;
    /// A block, a jump, a run or a dodge, in that order.
    bool StartGroundMove() const;
    /// With a load: a heavy press or a quick special throws it, a swing press swings it, on the ground or in the air.
    bool StartCarryAttack(bool inAir = false) const;

    void JumpFallUpdate() const;
    void SetOnGroundNextState() const;
    /// The on-ground decision on the ground, and the fall in the air.
    void LandOrFall() const;
    /// What a state does once the hold it stands for is over: LandOrFall, unless something else already moves the
    /// body on.
    void CarryOn() const;
};

/// Does nothing at all: where a player ends who is gone for good.
class PlayerEmptyState : public EmptyState {};

} // namespace TVX
