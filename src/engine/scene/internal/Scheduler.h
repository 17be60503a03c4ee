#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// A started routine. References to it read as empty from the moment it ends.
struct RunningRoutine : Object {
    void Stop();

    Component* host = nullptr;
    /// Set when it was started by name.
    std::string name;
    Routine body;
    std::coroutine_handle<> resumeAt;
    /// Lives in the coroutine's frame.
    const Wait* wait = nullptr;
    int64_t waitingSinceFrame = 0;
    int64_t waitingSincePass = 0;
    bool executing = false;
};

/// Resumes routines and makes delayed calls, each in the order in which they were started.
class Scheduler : public Service<Scheduler> {
public:
    RoutineHandle Start(Component& host, Routine body);
    /// Gives a name to the routine that is started next.
    void NameNext(std::string_view name) { _nextName = name; }
    /// Those with this name, or with no name given, all of them.
    void Stop(const Component& host, std::string_view name = {});
    void Suspend(const Wait& wait, std::coroutine_handle<> resumeAt);

    /// The call is dropped if `owner` is destroyed first.
    void CallLater(const Object& owner, float gameSeconds, std::function<void()> call);

    void AfterPhysicsStep() { ResumeAll(Wait::Kind::PhysicsStep); }
    void AfterUpdate();
    void AtEndOfFrame();

private:
    struct DelayedCall {
        ObjectId owner;
        double deadline;
        int64_t frame;
        std::function<void()> call;
    };

    /// Wait::Kind::Frame stands for all the kinds that are looked at once a frame.
    void ResumeAll(Wait::Kind phase);
    bool IsDue(RunningRoutine& routine, Wait::Kind phase) const;
    void Resume(RunningRoutine& routine);
    void ResumeThoseWaitingFor(ObjectId finished);
    void MakeDelayedCalls();

    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    std::vector<DelayedCall> _calls;
    RunningRoutine* _executing = nullptr;
    std::string _nextName;
    int64_t _pass = 0;
};

} // namespace engine
