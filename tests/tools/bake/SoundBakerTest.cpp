/*
 * Renders a one-bar tune to check that its loop has the exact length and wraps its tail round,
 * then feeds faulty sound sources to the baker and checks the place and the cause in each message.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/sound/SoundBaker.h"
#include "bake/sound/Tune.h"
#include "engine/base/ContentError.h"
#include "engine/base/Node.h"

namespace bake {
namespace {

using engine::Node;

std::string TuneOf(const std::string& notes) {
    return "{tempo: 120, tracks: {organ: {program: 20}}, order: [a], sections: {a: {bars: 1, organ: '" + notes + "'}}}";
}

TEST(SoundBaker, ALoopIsExactlyItsBarsLongAndRingsOnIntoItsStart) {
    // One bar of four beats at tempo 120 lasts 2 seconds. The rest of 8 fills the first half of
    // it, so the note sounds in the second half and rings past the end.
    Recording loop = RenderTune(Node::ParseYaml(TuneOf(".:8 c4"), "tune.yaml"), "");
    EXPECT_EQ(loop.Frames(), FramesIn(2));
    const float peak = loop.Peak();
    // Keeps the first 0.05 seconds, which fall in the rest, so whatever is heard there must be the
    // note's tail from the end of the loop.
    loop.samples.resize(FramesIn(0.05));
    EXPECT_GT(loop.Peak(), peak / 10);
}

TEST(SoundBaker, BadSourcesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"effects: {a: [{time: 1}]}", "needs one of"},
        {"effects: {a: []}", "makes no sound"},
        {"effects: {a: {loop: 0, layers: [{sine: 99, time: 1}]}}", "a loop lasts"},
        {"tunes: {a: {tracks: {bass: {stem: wild}}}}", "'wild' is not one of"},
        {"tunes: {a: " + TuneOf("c4:15") + "}", "bar 1"},
        {"tunes: {a: " + TuneOf("h4:16") + "}", "not a note"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { BakeSounds(Node::ParseYaml("\n" + fault.first, "a.yaml"), "a"); },
                    testing::ThrowsMessage<engine::ContentError>(
                        testing::AllOf(testing::HasSubstr("a.yaml:2"), testing::HasSubstr(fault.second))));
    }
}

} // namespace
} // namespace bake
