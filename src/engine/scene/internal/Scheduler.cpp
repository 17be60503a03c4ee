/*
 * Runs coroutines and delayed calls at fixed points of the frame. Resume runs a routine until it
 * waits again, when Suspend notes on the executing routine what it waits for and since when; IsDue
 * later weighs that note. Ended routines stay in the list, marked dead, until AtEndOfFrame erases
 * them, so loops by index stay valid while routines start others.
 */
#include "engine/scene/internal/Scheduler.h"

#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// Lets 0.2f, which is a little more than 0.2, end after exactly twelve frames.
bool HasReached(double now, double deadline) {
    constexpr double kRounding = 1e-5;
    // 0.2f is about 0.200000003, so a clock at 0.2 passes, being above 0.199990003.
    return now >= deadline - kRounding;
}

} // namespace

void RunningRoutine::Stop() {
    MarkDead();
    // A coroutine's frame must not be destroyed while it runs; Resume or IsDue calls Stop again
    // once control has returned.
    if (!executing) body = {};
}

RoutineHandle Scheduler::Start(Component& host, Routine body) {
    RunningRoutine& routine = *_routines.emplace_back(std::make_unique<RunningRoutine>());
    routine.host = &host;
    routine.name = std::exchange(_nextName, {});
    // Read before the body is moved away on the next line.
    routine.resumeAt = body._frame;
    routine.body = std::move(body);
    // The body runs at once, up to its first wait, before the caller gets the handle.
    Resume(routine);
    return RoutineHandle(routine);
}

void Scheduler::Stop(const Component& host, std::string_view name) {
    for (size_t i = 0; i < _routines.size(); ++i) {
        RunningRoutine& routine = *_routines[i];
        if (routine.Id().IsAlive() && routine.host == &host && (name.empty() || routine.name == name)) routine.Stop();
    }
}

void Scheduler::Suspend(const Wait& wait, std::coroutine_handle<> resumeAt) {
    // Needs a routine in execution, as _executing is not checked.
    _executing->wait = &wait;
    _executing->resumeAt = resumeAt;
    _executing->waitingSinceFrame = Time::FrameCount();
    _executing->waitingSincePass = _pass;
}

void Scheduler::CallLater(const Object& owner, float gameSeconds, std::function<void()> call) {
    // The frame is noted so that even a delay of 0 waits for a later frame.
    _calls.push_back({owner.Id(), Clock::Get().now + gameSeconds, Time::FrameCount(), std::move(call)});
}

void Scheduler::AfterUpdate() {
    ResumeAll(Wait::Kind::Frame);
    MakeDelayedCalls();
}

void Scheduler::AtEndOfFrame() {
    ResumeAll(Wait::Kind::EndOfFrame);
    std::erase_if(_routines, [](const auto& routine) { return !routine->Id().IsAlive(); });
}

void Scheduler::ResumeAll(Wait::Kind phase) {
    ++_pass;
    for (size_t i = 0; i < _routines.size(); ++i) {
        RunningRoutine& routine = *_routines[i];
        if (routine.Id().IsAlive() && IsDue(routine, phase)) Resume(routine);
    }
}

bool Scheduler::IsDue(RunningRoutine& routine, Wait::Kind phase) const {
    const Wait& wait = *routine.wait;
    // Compares passes, not frames, so a routine can resume in each of several physics steps in one
    // frame, but only once in each.
    if (phase != Wait::Kind::Frame) return wait.kind == phase && routine.waitingSincePass != _pass;
    if (routine.waitingSinceFrame == Time::FrameCount()) return false;
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::GameTime: return HasReached(Clock::Get().now, wait.deadline);
        case Wait::Kind::RealTime: return HasReached(Clock::Get().RealNow(), wait.deadline);
        // Catches routines that were stopped; those that finish wake their waiters directly.
        case Wait::Kind::OtherRoutine: return !wait.other.IsAlive();
        case Wait::Kind::Condition: {
            bool holds = false;
            // The condition lives in the coroutine's frame, so a Stop from inside it must not free
            // that frame yet.
            routine.executing = true;
            const bool sound = routine.host->Guard("a routine's condition", [&] { holds = wait.condition(); });
            routine.executing = false;
            if (sound && routine.Id().IsAlive()) return holds;
            routine.Stop();
            return false;
        }
        default: return false;
    }
}

void Scheduler::Resume(RunningRoutine& routine) {
    // Routines nest when one starts another, so the outer one is put back afterwards.
    RunningRoutine* const outer = std::exchange(_executing, &routine);
    routine.executing = true;
    if (routine.resumeAt) routine.resumeAt.resume();
    routine.executing = false;
    _executing = outer;

    const bool finished = routine.body.await_ready();
    if (finished) routine.host->Guard("a routine", [&] { routine.body.await_resume(); });
    if (finished || !routine.Id().IsAlive()) routine.Stop();
    if (finished) ResumeThoseWaitingFor(routine.Id());
}

void Scheduler::ResumeThoseWaitingFor(ObjectId finished) {
    for (size_t i = 0; i < _routines.size(); ++i) {
        RunningRoutine& routine = *_routines[i];
        // An executing routine has left its wait, or never had one, so its pointer must not be
        // read.
        if (routine.Id().IsAlive() && !routine.executing && routine.wait->other == finished) Resume(routine);
    }
}

void Scheduler::MakeDelayedCalls() {
    for (size_t i = 0; i < _calls.size(); ++i) {
        DelayedCall& delayed = _calls[i];
        const bool due = delayed.frame != Time::FrameCount() && HasReached(Clock::Get().now, delayed.deadline);
        if (!due || !delayed.owner.IsAlive()) continue;
        // Clearing the owner marks the call as made, and the erase below then removes it.
        delayed.owner = {};
        // Moved out first: the call may add others, and so move the list.
        std::exchange(delayed.call, {})();
    }
    std::erase_if(_calls, [](const DelayedCall& delayed) { return !delayed.owner.IsAlive(); });
}

} // namespace engine
