/*
 * Counts the frames in a row with time stopped or a scene loading, and fails the run at the limit.
 */
#include "playtest/StallWatch.h"

#include "engine/base/Time.h"
#include "game/core/scenes/SceneLoader.h"
#include "playtest/Situation.h"

namespace playtest {

bool StallWatch::Step(Playtest& game) {
    const Ref<TVX::SceneLoader> loader = TVX::SceneLoader::FindInstance();
    const bool still = Time::Scale() == 0 || (loader && loader->_isSceneLoading);
    _stillFrames = still ? _stillFrames + 1 : 0;
    // Tested for equality, so one stall is reported once while the count climbs on for StillFor.
    if (_stillFrames != RoundToInt(kStallSeconds * kFramesPerSecond)) return false;
    game.Fail(
        fmt::format("stalled: {} s with time stopped or a load under way ({})", kStallSeconds, DescribeStandstill()));
    return true;
}

} // namespace playtest
