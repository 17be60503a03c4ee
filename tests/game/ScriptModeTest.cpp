/*
 * Runs short scripts against a scene that holds nothing but a tally of the input it sees, then
 * compares the tally with what the script asked for. The helper writes the scene and the script to
 * a temporary folder, plays them and checks the report; the counts stay behind in a static map,
 * which the tests read once the game is gone. Faulty scripts come back as exceptions instead.
 */
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/types/Type.h"
#include "playtest/ScriptMode.h"

namespace playtest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

/// Counts the frames in which each input was seen.
struct InputTally : Component {
    // Static, so that it outlives the scene. Nothing here empties it: the exact counts need a
    // process in which no other script has run.
    static inline std::map<std::string, int> frames;

    void Update() override {
        if (Input::Player(0).Button("Jump").held) ++frames["jump"];
        if (Input::Player(1).Button("Block").held) ++frames["block"];
        if (Input::Player(0).Axis("MoveHorizontal") == -1) ++frames["left"];
        for (const Pointer& pointer : Input::Pointers()) {
            if (pointer.released) ++frames[fmt::format("tap {} {}", pointer.position.x, pointer.position.y)];
        }
    }
};
REGISTER_TYPE(InputTally);

void RunInBareScene(std::string_view script) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "scenes/Tally.yaml", "objects: {Tally: {InputTally: {}}}");
    WriteFileAtomically(folder.Path() / "run.txt", script);
    Playtest game({.userFolder = {}, .content = {folder.Path()}, .bareScene = "Tally"});
    RunScript(game, folder.Path() / "run.txt");
    EXPECT_EQ(game.Finish()["ok"], true);
}

TEST(ScriptModeTest, EachCommandReachesTheGameForAsLongAsItSays) {
    // At 60 frames a second, 0.5 seconds of Block make 30 frames and 0.25 of the stick make 15,
    // while each press is seen held for a single frame. The map sorts its keys, hence the
    // alphabetical order below.
    RunInBareScene(
        "press 0 Jump\n"
        "press 0 Jump  # once more\n"
        "hold 1 Block 0.5\n"
        "move 0 -1 0 0.25\n"
        "tap 0.25 0.25\n"
        "wait 0.1\n");
    EXPECT_THAT(InputTally::frames,
                ElementsAre(Pair("block", 30), Pair("jump", 2), Pair("left", 15), Pair("tap 320 540", 1)));
}

// Jump is let go after the first wait, at 15 frames; the stick stays over through both, for 30.
// The finger slides before it lifts, so its one release is counted at the second place.
TEST(ScriptModeTest, AControlPutDownStaysDownAcrossLinesUntilItIsLetGo) {
    RunInBareScene(
        "down 0 Jump\n"
        "stick 0 -1 0\n"
        "finger 2 0.5 0.5\n"
        "wait 0.25\n"
        "up 0 Jump\n"
        "finger 2 0.25 0.25  # slides\n"
        "wait 0.25\n"
        "stick 0 0 0\n"
        "lift 2\n"
        "wait 0.1\n");
    EXPECT_THAT(InputTally::frames, ElementsAre(Pair("jump", 15), Pair("left", 30), Pair("tap 320 540", 1)));
}

TEST(ScriptModeTest, AFaultyLineIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\npres 0 Jump", "run.txt:2: unknown command 'pres'; did you mean 'press'?"},
        {"press 0 Jmup", "run.txt:1: unknown input action 'Jmup'"},
        {"press 2 Jump", "run.txt:1: expected player 0 or 1"},
        {"hold 0 Jump", "run.txt:1: expected 'hold PLAYER ACTION SECONDS'"},
        {"finger 5 0.5 0.5", "run.txt:1: expected a finger from 0 to 4"},
        {"until Nobody EnemyGroggy 1", "run.txt:1: unknown fighter 'Nobody'"},
        {"film shot 0 1", "run.txt:1: expected at least one shot"},
    };
    // The exception leaves RunScript before the report is checked. Only part of the message is
    // compared, because the folder's path may stand before the file's name.
    for (const auto& test : cases) {
        EXPECT_THAT([&] { RunInBareScene(test.first); },
                    ::testing::ThrowsMessage<std::exception>(HasSubstr(test.second)));
    }
}

} // namespace
} // namespace playtest
