#include <gmock/gmock.h>

#include "engine/input/VirtualDevices.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/devtools/Player_test.h"
#include "game/devtools/UI_Watermark.h"

namespace TVX {
namespace {

class DeveloperBenchTest : public GameTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(DeveloperBenchTest, TheLogPanelKeepsTheLatestTwentyTwoLinesOldestFirst) {
    LoadScene("Log: {Text: {}, XboxOneLoaderDebug: {_text: .}}");
    for (int i = 0; i < 30; ++i) Log::Info("line {}", i);
    std::string expected;
    for (int i = 8; i < 30; ++i) expected += fmt::format("line {}\n", i);
    EXPECT_EQ(Get<Text>("Log")->GetText(), expected);
}

TEST_F(DeveloperBenchTest, TheTestMoverPrefersRightAndBackWhenOppositeKeysAreHeld) {
    LoadScene("Body: {Player_test: {}}");
    struct Case {
        std::vector<Key> keys;
        Vec3 step;
    };
    for (const auto& [keys, step] : {Case{{Key::D, Key::A}, {0.02f, 0, 0}}, Case{{Key::S, Key::W}, {0, 0, -0.02f}},
                                     Case{{Key::W}, {0, 0, 0.02f}}, Case{{}, {0, 0, 0}}}) {
        for (const Key key : keys) VirtualKeys::Hold(key);
        RunFrames();
        EXPECT_EQ(Player_test::Step(), step);
        for (const Key key : keys) VirtualKeys::Release(key);
        RunFrames();
    }
}

TEST_F(DeveloperBenchTest, TheMemoryCleanUpFollowsGameTimeOnly) {
    LoadScene("Bench: {DEBUG_ForceGarbageCollection: {_gcTime: 5}}");
    const Ref<DEBUG_ForceGarbageCollection> cleanUp = Get<DEBUG_ForceGarbageCollection>("Bench");
    RunSeconds(10.05f);
    EXPECT_EQ(cleanUp->Collections(), 2);
    Time::SetScale(0);
    RunSeconds(10);
    EXPECT_EQ(cleanUp->Collections(), 2);
}

TEST_F(DeveloperBenchTest, ARevisionFileNeedsItsDateAndMayLackItsNumber) {
    const auto both = ParseRevision("2026-12-28 22:45:00\n7654321\n");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->first.tm_mday, 28);
    EXPECT_EQ(both->second, "7654321");
    const auto dateOnly = ParseRevision("12/28/2026 10:45 PM\n");
    ASSERT_TRUE(dateOnly);
    EXPECT_EQ(dateOnly->first.tm_hour, 22);
    EXPECT_EQ(dateOnly->second, "");
    EXPECT_FALSE(ParseRevision("no date here\n1\n"));
}

} // namespace
} // namespace TVX
