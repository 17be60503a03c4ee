/*
 * Bakes tiny storyboards into movies and checks that equal input gives equal bytes and that faults
 * are reported with their line. Bake sets up a content folder with the storyboard, one sheet and
 * one voice line, so the cases can point at things that exist or just miss them.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/driver/Job.h"
#include "bake/movies/Storyboard.h"
#include "engine/base/ContentError.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

Job::Files Bake(const std::string& storyboard) {
    const engine::TemporaryFolder content;
    engine::WriteFileAtomically(content.Path() / "movies/a.yaml", "size: [64, 36]\n" + storyboard);
    engine::WriteFileAtomically(content.Path() / "movies/art.svg",
                                R"(<svg><sprite id="Dot" box="0, 0, 9, 9"><circle r="7" fill="red"/></sprite></svg>)");
    engine::WriteFileAtomically(content.Path() / "sound/a.yaml",
                                "voices: {kid: {speaker: {pitch: 200}, lines: {hi: Hi}}}");
    Job job(content.Path(), "movies/a.yaml");
    BakeStoryboard(job);
    return job.Outputs();
}

TEST(Storyboard, BakesTheSameBytesEveryTimeWithOrWithoutSound) {
    for (const std::string sound : {"", "sound: [{play: event:/VO/kid/hi}]"}) {
        const std::string storyboard = "shots: [{picture: movies/art/Dot, time: 0.5, to: [0, 0, 4]}]\n" + sound;
        // Each side is a bake of its own in a fresh folder, so a path or a clock that got into the
        // file would show. The comparison sits inside EXPECT_TRUE because EXPECT_EQ would print
        // both movies when they differ.
        EXPECT_TRUE(Bake(storyboard).at("Movies/a.mp4") == Bake(storyboard).at("Movies/a.mp4"));
    }
}

TEST(Storyboard, BadSourcesNameTheirLine) {
    const std::string shots = "shots: [{picture: movies/art/Dot, time: 1}]\n";
    const std::pair<std::string, std::string> cases[] = {
        {"\nshots: [{picture: movies/arts/Dot, time: 1}]", "no sheet 'movies/arts.svg'"},
        {"\nshots: [{picture: movies/art/Dots, time: 1}]", "'Dot'"},
        {"\nshots: [{picture: movies/art/Dot, time: 0}]", "at least a frame"},
        {"\nshots: [{picture: movies/art/Dot, time: 1, to: [1, 1]}]", "[x, y, width]"},
        {shots + "sound: [{play: event:/SFX/none}]", "event:/SFX/none"},
        {shots + "sound: [{play: event:/VO/kid/hi, at: 2}]", "within the movie"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Bake(fault.first); }, testing::ThrowsMessage<engine::ContentError>(testing::AllOf(
                                                    testing::HasSubstr("a.yaml:3"), testing::HasSubstr(fault.second))));
    }
}

} // namespace
} // namespace bake
