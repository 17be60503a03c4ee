/*
 * Makes the waits that routines `co_await` and passes those that must suspend to the Scheduler.
 * Deadlines are absolute and fixed when the Wait is made, not when it is awaited: Seconds(2) at
 * time 10 gives 12.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Time.h"
#include "engine/scene/internal/Scheduler.h"

namespace engine {

bool Wait::await_ready() const {
    // A true condition, or a routine that has already ended, does not suspend at all; the other
    // kinds suspend even if their deadline has passed.
    return (kind == Kind::Condition && condition()) || (kind == Kind::OtherRoutine && !other.IsAlive());
}

void Wait::await_suspend(std::coroutine_handle<> resumeAt) {
    Scheduler::Get().Suspend(*this, resumeAt);
}

Wait NextFrame() {
    return {.kind = Wait::Kind::Frame};
}

Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait NextPhysicsStep() {
    return {.kind = Wait::Kind::PhysicsStep};
}

Wait Seconds(float gameSeconds) {
    return {.kind = Wait::Kind::GameTime, .deadline = Clock::Get().now + gameSeconds};
}

Wait RealSeconds(float seconds) {
    return {.kind = Wait::Kind::RealTime, .deadline = Clock::Get().RealNow() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

} // namespace engine
