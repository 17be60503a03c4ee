/*
 * Time answers queries from the one Clock, which BeginFrame advances once a frame. TakePhysicsStep
 * then hands out the owed steps one by one until it returns false, which also switches DeltaTime
 * back to the frame's delta.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

float Time::DeltaTime() {
    const Clock& clock = Clock::Get();
    return clock.inPhysicsStep ? clock.step : clock.delta;
}

float Time::FixedDeltaTime() {
    return Clock::Get().step;
}

float Time::Scale() {
    return Clock::Get().scale;
}

void Time::SetScale(float scale) {
    constexpr float kFastest = 100;
    // NaN fails the comparison too and becomes 0.
    Clock::Get().scale = scale > 0 ? std::min(scale, kFastest) : 0;
}

float Time::Now() {
    return static_cast<float>(Clock::Get().now);
}

float Time::RealNow() {
    return static_cast<float>(Clock::Get().RealNow());
}

float Time::SinceSceneLoad() {
    return static_cast<float>(Clock::Get().now - Clock::Get().sceneLoadedAt);
}

int64_t Time::FrameCount() {
    return Clock::Get().frame;
}

void Clock::BeginFrame() {
    ++frame;
    delta = Time::UnscaledDeltaTime() * scale;
    now += static_cast<double>(scale) / kFramesPerSecond;
    // Counted in steps, so that at scale 1 each frame adds exactly one.
    stepsOwed += static_cast<double>(delta) / step;
}

bool Clock::TakePhysicsStep() {
    constexpr double kRounding = 1e-5;
    // Sums may fall just short of a whole step, so 0.999999 counts as 1; the tiny debt carries
    // over.
    inPhysicsStep = stepsOwed >= 1 - kRounding;
    if (inPhysicsStep) stepsOwed -= 1;
    return inPhysicsStep;
}

} // namespace engine
