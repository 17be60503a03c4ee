#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

struct RunningRoutine;

/// A coroutine that does something over time. Start it with Component::StartRoutine, or `co_await` it from another
/// routine to run it as a part of that one. Take parameters by value: they have to outlive the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return !_frame || _frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Something that a routine can `co_await`; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, GameTime, RealTime, Condition, OtherRoutine };

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> resumeAt);
    void await_resume() const {}

    Kind kind = Kind::Frame;
    double deadline = 0;
    std::function<bool()> condition{};
    ObjectId other{};
};

/// Resumes in the next frame, after every Update.
Wait NextFrame();
/// Resumes after this frame is drawn.
Wait EndOfFrame();
/// Resumes after the trigger and contact hooks of the coming physics step.
Wait NextPhysicsStep();
/// Resume in the first frame at or after the deadline, and never in this one. Game time stands still at scale 0.
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
/// Goes straight on if the condition holds; otherwise tests it once a frame.
Wait Until(std::function<bool()> condition);

/// A started routine. An empty handle, or one whose routine has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    bool IsRunning() const { return _routine != nullptr; }
    /// A routine that stops itself still runs to its next wait. Those that it started go on.
    void Stop() const;
    /// Waits for the routine to end; if it finishes by itself, the waiting one goes on in the same frame.
    Wait operator co_await() const { return {.kind = Wait::Kind::OtherRoutine, .other = _routine.Id()}; }

private:
    Ref<RunningRoutine> _routine;
};

} // namespace engine
