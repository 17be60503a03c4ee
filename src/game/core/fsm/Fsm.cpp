/*
 * Runs one state at a time and switches to a requested one at the end of Update. Init must come
 * before any request, since it creates the cache that ChangeState takes states from.
 */
#include "game/core/fsm/Fsm.h"

#include "engine/base/TypeName.h"
#include "engine/types/Type.h"

namespace TVX {
namespace {

std::string ClassNameOf(const IState* state) {
    return state ? QualifiedName(typeid(*state)) : "";
}

} // namespace

REGISTER_TYPE(Fsm);

void Fsm::Describe(Type<Fsm>& type) {
    type.Field("IsManualFixedUpdate", &Fsm::IsManualFixedUpdate);
}

Ref<Fsm> Fsm::Init(Component& owner) {
    // An enemy's brain is a subclass on the same object.
    const Ref<Fsm> machine = owner.GetObject().GetExactComponent<Fsm>();
    machine->SetOwner(owner);
    return machine;
}

void Fsm::SetOwner(Component& owner) {
    Owner = owner;
    _stateCache.emplace(owner);
}

void Fsm::AwakeInit() {
    // When an owner has called this early, the later Awake does nothing and so keeps states
    // requested in between.
    if (std::exchange(_AwakeInit, true)) return;
    _previousState = _nextState = _currentState = nullptr;
}

void Fsm::Update() {
    if (_currentState) {
        // Advanced first, so a new state's first OnUpdate sees one frame's time, not zero.
        StateTime += Time::DeltaTime();
        _currentState->OnUpdate();
    }
    // Reset before the switch, so requests made in OnExit or OnEnter do not compete with the
    // priority that has just won.
    _stateChangePriority = kOrdinaryPriority;
    if (_nextState) SwitchToPendingState();
}

void Fsm::SwitchToPendingState() {
    // Both hooks may request another state, so the pending one is read afresh after each.
    if (_currentState) _currentState->OnExit();
    // The old state is still the current one here, so IsCurrentState answers for it during
    // OnEnter.
    _nextState->OnEnter();
    _previousState = _currentState;
    _currentState = std::exchange(_nextState, nullptr);
    if (_action_stateChange) _action_stateChange();
    StateTime = 0;
}

void Fsm::FixedUpdate() {
    if (!IsManualFixedUpdate) FixedUpdateExec();
}

void Fsm::FixedUpdateExec() {
    if (_currentState) _currentState->OnFixedUpdate();
}

std::string Fsm::GetCurrentState() const {
    return ClassNameOf(_currentState);
}

std::string Fsm::GetNextState() const {
    return ClassNameOf(_nextState);
}

void Fsm::CheckInitialized() const {
    if (!Owner.Id().IsReachable() || !_stateCache)
        Log::Error("FSM has not been initialized properly. Call Init(): {}", Name());
}

} // namespace TVX
