#pragma once

#include "game/core/Game.h"

namespace TVX {

/// One state of an Fsm. Each machine makes it once and reuses it, so its fields last from one visit to the next.
class IState : public Object {
public:
    Ref<Component> Owner() const { return _owner; }
    virtual void SetOwner(Ref<Component> owner) { _owner = owner; }

    /// The state being left is still the current one during this call.
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnExit() = 0;

private:
    Ref<Component> _owner;
};

class EmptyState : public IState {
public:
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnExit() override {}
};

} // namespace TVX
