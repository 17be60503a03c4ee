#pragma once

#include <memory>
#include <unordered_map>

#include "game/core/fsm/IState.h"

namespace TVX {

/// The state objects of one machine: one for each state class, made on first use.
class StateCache {
public:
    explicit StateCache(Ref<Component> owner) : Owner(owner) {}

    template <class T>
    Ref<IState> GetCachedOrNewState() {
        std::unique_ptr<IState>& state = _typeToState[&typeid(T)];
        if (!state) {
            state = std::make_unique<T>();
            state->SetOwner(Owner);
        }
        return *state;
    }

    const Ref<Component> Owner;

private:
    std::unordered_map<const std::type_info*, std::unique_ptr<IState>> _typeToState;
};

} // namespace TVX
