#pragma once

#include <exception>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

/// Runs an action when its scope ends, however it ends: in a routine, also when the routine is cut short. A failure
/// of the action is logged.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ~ScopeExit() {
        try {
            _action();
        } catch (const std::exception& error) {
            Log::Error("While cleaning up: {}", error.what());
        }
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action _action;
};

} // namespace engine
