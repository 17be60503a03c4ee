/*
 * Moves floats over time through a callback. Tweens owns the states and a Tween holds only a weak
 * pointer, so calls on a handle do nothing once its state is gone. A null target marks a tween as
 * over, whether it finished, was killed, failed or lost its target, and Tweens::Step removes such
 * states at the end of its pass.
 */
#include "engine/animation/Tween.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace engine {

struct Tween::State {
    void Step() {
        elapsed += realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        const bool isDone = elapsed >= seconds;
        // The end value is written exactly, and a tween of 0 seconds gets here without dividing.
        write(isDone ? to : Lerp(from, to, elapsed / seconds));
        // The write may have killed the tween, which then must not complete.
        if (!isDone || !target) return;
        target = nullptr;
        if (onComplete) onComplete();
    }

    /// Empty once the tween is over.
    Ref<Object> target;
    float from;
    float to;
    float seconds;
    std::function<void(float)> write;
    std::function<void()> onComplete{};
    float elapsed = 0;
    bool realTime = false;
};

Tween Tween::Start(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> write) {
    Tween tween;
    tween._state = Tweens::Get()._running.emplace_back(
        std::make_shared<State>(State{target, from, to, seconds, std::move(write)}));
    return tween;
}

Tween Tween::InRealTime() const {
    if (const auto state = _state.lock()) state->realTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (const auto state = _state.lock()) state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->target;
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->target = nullptr;
}

void Tweens::Step() {
    // The count is fixed first, so tweens started by a callback wait for the next step. Indices
    // stay good when the vector grows.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        Tween::State& state = *_running[i];
        try {
            if (state.target) state.Step();
        } catch (const std::exception& error) {
            Log::Error("A tween failed: {}", error.what());
            state.target = nullptr;
        }
    }
    std::erase_if(_running, [](const auto& state) { return !state->target; });
}

} // namespace engine
