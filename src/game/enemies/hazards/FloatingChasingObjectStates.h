#pragma once

#include <string_view>

#include "game/enemies/hazards/FloatingChasingEntity.h"

namespace TVX {

/// A state of a chasing hazard. Entering one plays its animation and takes gravity away.
class FloatingChasingObjectState : public IState {
public:
    FloatingChasingEntity& Hazard() const;
    RigidBody& EntityBody() const;
    /// The suffix of the animation it plays on entry, after the hazard's class name; none plays nothing.
    virtual std::string_view EnterAnim() const { return {}; }

    void OnEnter() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnExit() override {}

    template <class T>
    void ChangeState(int priority = Fsm::kOrdinaryPriority) const {
        Hazard().ChangeState<T>(priority);
    }
};

class FCO_Idle : public FloatingChasingObjectState {
public:
    std::string_view EnterAnim() const override { return "Move"; }
};

/// Flies straight at the target, and turns once it has passed it.
class FCO_MoveToTarget : public FloatingChasingObjectState {
public:
    std::string_view EnterAnim() const override { return "Move"; }
    void OnEnter() override;
    void OnFixedUpdate() override;
};

/// Keeps flying at the target until the turn has played.
class FCO_TurnAround : public FloatingChasingObjectState {
public:
    std::string_view EnterAnim() const override { return "Turn"; }
    void OnUpdate() override;
};

/// Stands and blows up; the hazard is gone when the animation ends.
class FCO_Explode : public FloatingChasingObjectState {
public:
    std::string_view EnterAnim() const override { return "Explode"; }
    void OnEnter() override;
    void OnUpdate() override;
};

} // namespace TVX
