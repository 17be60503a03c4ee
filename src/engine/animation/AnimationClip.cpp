/*
 * Reads a clip from its document and answers which frame shows after a given time. Sprite lists
 * are turned into an ordinary track, so playback knows tracks and events only. The reading order
 * matters: sprites and tracks determine the natural length, `length` may replace it, and events
 * are checked against the result.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(AnimationClip);

namespace {

constexpr int kUsualHold = 6;
/// Bounds the passes of a loop whose events one step can owe.
constexpr float kLongestStep = 600;
/// The last two belong to the state that a clip may be written as.
constexpr std::array<std::string_view, 9> kKeys{"sprites", "frames", "holds", "into",       "length",
                                                "loop",    "events", "next",  "transitions"};

// Explicit `frames` give the indices. Otherwise they count up from 0, as far as the list of holds
// goes or, without a list, until an asset is missing: with run_0 to run_3 present, "run" gives
// four paths. Index 0 is taken without a test.
std::vector<std::string> SpritePaths(const Node& node) {
    const auto pathOf = [&](size_t index) { return fmt::format("{}_{}", node["sprites"].Text(), index); };
    std::vector<std::string> paths;
    for (const Node& index : node["frames"].Items()) paths.push_back(pathOf(index.AsInt()));
    if (!paths.empty()) return paths;
    const Node& holds = node["holds"];
    do {
        paths.push_back(pathOf(paths.size()));
    } while (holds.IsList() ? paths.size() < holds.Items().size() : Assets::Exists(pathOf(paths.size())));
    return paths;
}

} // namespace

float AnimationClip::FramesToAdvance(float speed, bool realTime) {
    // At speed 2 and half time scale this gives one frame. A negative speed stops the clip instead
    // of reversing it.
    const float frames = speed * (realTime ? 1 : Time::DeltaTime() / Time::UnscaledDeltaTime());
    return frames > 0 ? std::min(frames, kLongestStep) : 0;
}

float AnimationClip::FrameAt(float played) const {
    // With 24 frames, 50 played show frame 2 in a loop and frame 24 otherwise.
    return _loops ? std::fmod(played, _frames) : std::min(played, _frames);
}

void AnimationClip::Read(const Node& node, const ReadContext& /*context*/) {
    if (node["sprites"]) ReadSprites(node);
    for (const NodeEntry& entry : node.Entries()) {
        if (Contains(entry.Name(), ".")) {
            _frames = std::max(_frames, _tracks.emplace_back(entry.key, entry.value).LastFrame());
        } else if (std::ranges::find(kKeys, entry.Name()) == kKeys.end()) {
            entry.key.Fail(UnknownName("key", entry.Name(), kKeys));
        }
    }
    _frames = node["length"].AsFloat(_frames);
    // Written as a negation so that NaN fails too. Frames() is a divisor for loops and normalized
    // times, so it must not be 0.
    if (!(_frames >= 1)) node.Fail("a clip lasts at least one frame");
    _loops = node["loop"].AsBool(false);
    ReadEvents(node["events"]);
}

void AnimationClip::ReadSprites(const Node& node) {
    const Node& sprites = node["sprites"];
    const Node& holds = node["holds"];
    const std::vector<std::string> paths = SpritePaths(node);
    if (holds.IsList() && holds.Items().size() != paths.size()) holds.Fail("expected one hold for each sprite");
    std::vector<NodeEntry> keys;
    _frames = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        // A key sits where the holds before it end: holds of 4, 4 and 8 put keys at 0, 4 and 8,
        // and the clip lasts 16 frames.
        keys.push_back({sprites.WithText(fmt::format("{}", _frames)), sprites.WithText(paths[i])});
        const float hold = (holds.IsList() ? holds.Items()[i] : holds).AsFloat(kUsualHold);
        if (!(hold > 0)) holds.Fail("a hold is longer than 0");
        _frames += hold;
    }
    _tracks.emplace_back(node["into"], sprites.WithEntries(std::move(keys)));
}

void AnimationClip::ReadEvents(const Node& events) {
    for (const NodeEntry& entry : events.Entries()) {
        const float frame = entry.key.AsFloat();
        if (frame < 0 || frame > _frames) entry.key.Fail(fmt::format("the clip lasts {} frames", _frames));
        for (const Node& line : entry.value.IsList() ? entry.value.Items() : std::span(&entry.value, 1)) {
            _events.emplace_back(frame, line);
        }
    }
    // Stable, so that events on one frame fire in the order in which they were written.
    std::ranges::stable_sort(_events, {}, &ClipEvent::Frame);
}

} // namespace engine
