/*
 * Moves a component between asleep, awake and running, and ties its routines and delayed calls to
 * the Scheduler. SetEnabled and the owning object's activation both lead to FollowActivation,
 * which compares the wanted state with the recorded one and runs the hooks that are owed. Those
 * hooks run under Guard, so a std::exception from one is logged and the state still advances.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/internal/Scheduler.h"
#include "engine/scene/internal/World.h"
#include "engine/types/Type.h"

namespace engine {
namespace {

// The callable is a coroutine parameter, so it lives in this routine's frame, and a lambda's
// captures last until the inner routine ends.
Routine RunKeepingAlive(std::function<Routine()> makeRoutine) {
    co_await makeRoutine();
}

} // namespace

REGISTER_TYPE(Component);

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::_enabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    _object->MarkRestructured();
    if (_stage != Stage::Asleep) FollowActivation();
}

void Component::DestroyComponent() {
    World::Get().DestroyLater(*this);
}

void Component::FollowActivation() {
    // Awake may toggle the component or its object; such a nested call leaves here, and the state
    // is read afresh below once Awake has returned.
    if (_stage == Stage::Waking) return;
    if (_stage == Stage::Asleep) {
        if (!_object->ActiveInHierarchy() || _destroying) return;
        _stage = Stage::Waking;
        Guard("Awake", [this] { Awake(); });
        _stage = Stage::Awake;
    }
    const bool running = _enabled && !_destroying && _object->ActiveInHierarchy();
    // Recorded before the hook runs: if OnEnable disables its own component, the nested call sees
    // it as running and gives it OnDisable.
    if (std::exchange(_running, running) == running) return;
    if (running) {
        World::Get().Enlist(*this);
        Guard("OnEnable", [this] { OnEnable(); });
    } else {
        Guard("OnDisable", [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroying || _object->_destroying) return {};
    if (!_object->ActiveInHierarchy()) {
        Log::Error("{} on {}: a routine cannot start while the object is inactive", GetType().name, _object->Path());
        return {};
    }
    // Lets StopAllRoutines skip the Scheduler for a component that has started none since the last
    // stop.
    _hasStartedRoutines = true;
    return Scheduler::Get().Start(*this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::function<Routine()> makeRoutine) {
    return StartRoutine(RunKeepingAlive(std::move(makeRoutine)));
}

void Component::StartRoutineByName(std::string_view method, std::span<const ValueView> arguments) {
    std::vector<const ValueType*> types;
    for (const ValueView& argument : arguments) types.push_back(argument.type);
    const Method* found = GetType().FindMethod(method, types);
    if (!found) return Log::Error("{} on {} has no routine '{}'", GetType().name, _object->Path(), method);
    // Set just for this call and cleared after it, so that the name does not pass on to a later
    // routine.
    Scheduler::Get().NameNext(method);
    found->Invoke(*this, arguments);
    Scheduler::Get().NameNext({});
}

void Component::StopRoutinesByName(std::string_view method) {
    if (!method.empty()) Scheduler::Get().Stop(*this, method);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasStartedRoutines, false)) Scheduler::Get().Stop(*this);
}

void Component::CallLater(float seconds, std::function<void()> call) {
    Scheduler::Get().CallLater(*this, seconds, [this, call = std::move(call)] { Guard("a delayed call", call); });
}

void Component::ReportFailure(std::string_view during, const std::exception& error) const {
    Log::Error("{} on {}, in {}: {}", GetType().name, _object->Path(), during, error.what());
}

} // namespace engine
