#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include "game/core/fsm/StateCache.h"

namespace TVX {

/// The state machine of every fighter and AI brain. A change is only requested; it happens at the end of the
/// machine's next Update, and the request with the highest priority, or the last of equals, wins.
class Fsm : public Component {
public:
    static constexpr int kOrdinaryPriority = -1;

    static void Describe(Type<Fsm>& type);

    /// Readies the machine on the owner's object, with fresh states. Owners call it from Awake.
    static Ref<Fsm> Init(Component& owner);
    /// Drops any state and request. Runs once: at Awake, or earlier for an owner that needs the machine before then.
    void AwakeInit();

    /// Returns the pending state, which is another one if this request lost.
    template <class T>
    Ref<IState> ChangeState(int priority = kOrdinaryPriority) {
        CheckInitialized();
        if (_stateCache && priority >= _stateChangePriority) {
            _nextState = _stateCache->GetCachedOrNewState<T>();
            _stateChangePriority = priority;
        }
        return _nextState;
    }

    /// The tests match the exact class, never a subclass.
    template <class T>
    bool IsCurrentState() const {
        return IsStateType<T>(_currentState);
    }
    template <class T>
    bool IsNextState() const {
        return IsStateType<T>(_nextState);
    }
    template <class T>
    bool IsPreviousState() const {
        return IsStateType<T>(_previousState);
    }
    /// In that state, or about to change to it.
    template <class T>
    bool IsCurrentOrNextState() const {
        return IsCurrentState<T>() || IsNextState<T>();
    }
    template <class T>
    bool IsStateType(const IState* state) const {
        return IsAnyStateType<T>(state);
    }
    /// Whether the state is of any of these exact classes, reading its class once.
    template <class... T>
    bool IsAnyStateType(const IState* state) const {
        CheckInitialized();
        if (!state) return false;
        // Type descriptions are unique within one program, and comparing their addresses spares a text comparison.
        const std::type_info* type = &typeid(*state);
        return ((type == &typeid(T)) || ...);
    }
    template <class... T>
    bool IsCurrentStateAny() const {
        return IsAnyStateType<T...>(_currentState);
    }
    template <class... T>
    bool IsNextStateAny() const {
        return IsAnyStateType<T...>(_nextState);
    }

    Ref<IState> CurrentState() const { return _currentState; }
    /// The qualified class name, or nothing; for diagnostics.
    std::string GetCurrentState() const;
    std::string GetNextState() const;

    /// For an owner that has set IsManualFixedUpdate.
    void ManualFixedUpdate() { FixedUpdateExec(); }
    void FixedUpdateExec();
    void CheckInitialized() const;

    Ref<Component> Owner;
    /// Game time since the last switch.
    float StateTime = 0;
    bool IsManualFixedUpdate = false;
    /// Called after each switch, before StateTime is reset.
    std::function<void()> _action_stateChange;

protected:
    void SetOwner(Component& owner);

    void Awake() override { AwakeInit(); }
    void Update() override;
    void FixedUpdate() override;

private:
    void SwitchToPendingState();

    Ref<IState> _previousState;
    Ref<IState> _nextState;
    Ref<IState> _currentState;
    int _stateChangePriority = kOrdinaryPriority;
    std::optional<StateCache> _stateCache;
    bool _AwakeInit = false;
};

} // namespace TVX
