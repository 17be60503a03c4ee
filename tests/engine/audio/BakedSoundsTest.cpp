/*
 * Decodes the events of the shipped banks and measures the result for clipping and clicks. The
 * bank files supply the event names, the library finds each event, Decode adds up its stems, and
 * ExpectClean judges the sum. A looping event is checked where its end meets its start, any other
 * at its last frame.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/DataFolder.h"
#include "engine/audio/internal/SoundLibrary.h"
#include "engine/audio/internal/SoundReader.h"
#include "engine/base/Node.h"

namespace engine {
namespace {

// The size of the lowest 16-bit sample, so that decoded samples land between -1 and 1.
constexpr float kFullScale = 32768;

/// An event's stems added up, as the game decodes them.
struct Mix {
    // Interleaved by channel. The sum of several stems may go beyond 1, which is how clipping
    // shows.
    std::vector<float> samples;
    size_t channels = 1;
};

Mix Decode(const SoundEvent& event) {
    Mix mix;
    for (const Stem& stem : event.stems) {
        const auto reader = stem.open(stem.file);
        const auto rate = static_cast<float>(reader->rate);
        mix.channels = reader->channels;
        // There is room for one second more than the event claims, so a recording that runs too
        // long shows up in the count instead of being cut off. For 2 seconds of stereo at 44100
        // the buffer holds 264600 samples and 176400 are expected.
        std::vector<int16_t> samples(static_cast<size_t>((event.seconds + 1) * rate) * mix.channels);
        samples.resize(reader->Read(samples, false));
        EXPECT_NEAR(samples.size(), event.seconds * rate * reader->channels, 2);
        EXPECT_TRUE(mix.samples.empty() || mix.samples.size() == samples.size()) << "stems would drift apart";
        mix.samples.resize(samples.size());
        for (size_t i = 0; i < samples.size(); ++i) mix.samples[i] += static_cast<float>(samples[i]) / kFullScale;
    }
    return mix;
}

// The samples must not be empty, since minmax needs at least one; ExpectClean makes sure of that
// first.
float Peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// A click is a step across the seam that stands out from the steps on either side of it.
void ExpectSeamless(const Mix& mix) {
    constexpr size_t kNearbyFrames = 64;
    constexpr float kInaudibleStep = 0.01f;
    const size_t count = mix.samples.size();
    const auto stepInto = [&](size_t i) {
        // Compares a sample with the same channel one frame earlier, wrapping at the start. With
        // 1000 stereo samples, index 0 is compared with 998, the left of the last frame.
        return std::abs(mix.samples[i] - mix.samples[(i + count - mix.channels) % count]);
    };
    float nearby = 0;
    for (size_t i = 0; i < kNearbyFrames * mix.channels; ++i) {
        // Starting at mix.channels leaves the seam itself out of the comparison. The mix must hold
        // at least 65 frames for these indexes to stay inside it.
        nearby = std::max({nearby, stepInto(mix.channels + i), stepInto(count - 1 - i)});
    }
    for (size_t channel = 0; channel < mix.channels; ++channel) EXPECT_LT(stepInto(channel), nearby + kInaudibleStep);
}

void ExpectClean(const SoundEvent& event) {
    SCOPED_TRACE(event.path);
    const Mix mix = Decode(event);
    // Ends the check of this event alone; the caller goes on with the next one.
    ASSERT_FALSE(mix.samples.empty());
    EXPECT_THAT(Peak(mix.samples), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.8f)));
    if (event.loops) {
        ExpectSeamless(mix);
    } else {
        EXPECT_LT(Peak(std::span(mix.samples).last(mix.channels)), 0.01f) << "it ends with a click";
    }
}

TEST(BakedSounds, NoneClipsOrClicksAtItsEndOrItsSeam) {
    const DataFolder data({EngineOptions::ShippedData()});
    const SoundLibrary library = SoundLibrary::Load(data);
    int loops = 0;
    for (const std::string_view file : data.List("sound/")) {
        if (!file.ends_with(".bank")) continue;
        const Node bank = Node::ParseJson(data.Read(file), file);
        for (const NodeEntry& entry : bank["events"].Entries()) {
            const SoundEvent& event = *library.Find(entry.Name());
            ExpectClean(event);
            loops += event.loops;
        }
    }
    // Without a looping event in the banks the seam check would have passed without being run.
    EXPECT_GT(loops, 0);
}

} // namespace
} // namespace engine
