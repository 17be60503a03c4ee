#pragma once

#include <string>

#include "game/core/Game.h"

namespace engine {
class Animator;
} // namespace engine

namespace TVX {

/// Fires an animation trigger at random intervals, so that idle scenery fidgets unevenly.
class RandomAnimationTimer : public Component {
public:
    static void Describe(Type<RandomAnimationTimer>& type);

private:
    void Start() override;
    void Update() override;
    void DrawTime();

    Ref<Animator> _animator;
    std::string _triggerName;
    /// Least and most seconds.
    Vec2 _idleTimeRange;
    float _randomTime = 0;
    float _idleTimer = 0;
};

} // namespace TVX
