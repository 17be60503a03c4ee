#pragma once

#include <string>

#include "game/core/fsm/IState.h"

namespace TVX {

class CombatEntity;

/// A fighter state that plays the clip of its name, under the fighter's class name, as it begins.
class CombatEntityStates : public IState {
public:
    /// Empty for a state that plays nothing of its own.
    virtual std::string EnterAnim() const { return {}; }

    void OnEnter() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnExit() override {}

protected:
    CombatEntity& Fighter() const;
};

/// Lifting a carriable object, until the clip ends.
class CombatEntityObjectPickup : public CombatEntityStates {
public:
    std::string EnterAnim() const override;
    void OnUpdate() override;
};

/// Standing with it, until the quick button throws it.
class CombatEntityObjectCarryIdle : public CombatEntityStates {
public:
    std::string EnterAnim() const override;
    void OnUpdate() override;
};

/// Playing the throw, until another state is asked for.
class CombatEntityObjectThrow : public CombatEntityStates {
public:
    std::string EnterAnim() const override;
};

} // namespace TVX
