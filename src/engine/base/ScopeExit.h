#pragma once

#include <utility>

namespace engine {

/// Runs an action when its scope ends, however it ends: in a routine, also when the routine is cut short.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ~ScopeExit() { _action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action _action;
};

} // namespace engine
