#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace engine {

inline constexpr int kFramesPerSecond = 60;

/// The engine's clocks, in seconds. "Real" time ignores the time scale but still counts frames, not the wall clock,
/// so that a run can be repeated.
namespace Time {

/// The game time that this frame covers; inside a physics step, the step.
float DeltaTime();
constexpr float UnscaledDeltaTime() {
    return 1.0f / kFramesPerSecond;
}
float FixedDeltaTime();

/// 0 stops game time and physics. A change takes effect in the next frame but reads back at once.
float Scale();
void SetScale(float scale);

float Now();
float RealNow();
/// Game time since the last single scene load.
float SinceSceneLoad();
int64_t FrameCount();

} // namespace Time

/// The state behind Time.
struct Clock : Service<Clock> {
    explicit Clock(float physicsStep) : step(physicsStep) {}

    void BeginFrame();
    /// Says whether another physics step is owed, and counts it as taken.
    bool TakePhysicsStep();
    double RealNow() const { return static_cast<double>(frame) / kFramesPerSecond; }

    const float step;
    float scale = 1;
    float delta = 0;
    double now = 0;
    double sceneLoadedAt = 0;
    double stepsOwed = 0;
    int64_t frame = 0;
    bool inPhysicsStep = false;
};

} // namespace engine
