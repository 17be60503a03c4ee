#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Service.h"

namespace engine {

/// A handle to a float that moves evenly over time. It ends, without completing, when its target is destroyed.
class Tween {
public:
    static Tween Start(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> write);

    Tween InRealTime() const;
    Tween OnComplete(std::function<void()> action) const;
    bool IsPlaying() const;
    /// Stops it where it is, without completing.
    void Kill() const;

private:
    friend class Tweens;
    struct State;

    std::weak_ptr<State> _state;
};

/// The running tweens.
class Tweens : public Service<Tweens> {
public:
    void Step();

private:
    friend class Tween;

    std::vector<std::shared_ptr<Tween::State>> _running;
};

} // namespace engine
