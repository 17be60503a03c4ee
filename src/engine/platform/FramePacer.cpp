#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
/// A frame may be this early, or this much more than a frame late, before anything is done about it. A display at
/// nearly the game's rate then gets exactly one frame for each refresh, however its timing wavers.
constexpr auto kSlack = kFrame / 4;
/// A machine that falls further behind slows the game down instead.
constexpr int kMostFramesAtOnce = 4;

} // namespace

FramePacer::Turn FramePacer::Next(Instant now) {
    const auto late = now - _due;
    const auto owed = std::max<int64_t>(1, 1 + (late - kSlack) / kFrame);
    const Turn turn{late < -kSlack ? _due : now, static_cast<int>(std::min<int64_t>(owed, kMostFramesAtOnce))};
    _due = owed > kMostFramesAtOnce ? now + kFrame : _due + turn.frames * kFrame;
    return turn;
}

} // namespace engine
