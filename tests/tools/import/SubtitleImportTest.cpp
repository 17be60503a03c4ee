/*
 * Gives ImportSubtitleEntries short subtitle texts and checks the entries it returns, with times
 * in seconds. Both tests also cover how a text may end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "import/SubtitleImport.h"

namespace bake {
namespace {

TEST(SubtitleImportTest, BlocksOfFourLinesBecomeTimedKeys) {
    // The first block ends its lines with CRLF and the second with LF alone. 00:01:02 is 62
    // seconds and 01:00:00.25 is 3600.25.
    const Json entries = ImportSubtitleEntries(
        "1\r\n00:00:01.500 --> 00:01:02\r\nKEY_A\r\n\r\n"
        "2\n01:00:00 --> 01:00:00.25\nKEY_B\n",
        "intro.txt");
    ASSERT_EQ(entries.size(), 2u) << "the last block may lack its empty line";
    EXPECT_EQ(entries[0]["id"], "1");
    EXPECT_FLOAT_EQ(entries[0]["startTime"].get<float>(), 1.5f);
    EXPECT_FLOAT_EQ(entries[0]["endTime"].get<float>(), 62);
    EXPECT_EQ(entries[1]["subtitleKey"], "KEY_B");
    EXPECT_FLOAT_EQ(entries[1]["endTime"].get<float>(), 3600.25f);
}

TEST(SubtitleImportTest, AShortLastBlockIsDroppedAndABadTimeReadsAsZero) {
    // "soon" spoils only the start time; the end still reads as 2. The second block has no key
    // line and gives no entry.
    const Json entries = ImportSubtitleEntries("1\nsoon --> 00:00:02\nKEY_A\n\n2\n00:00:03 --> 00:00:04\n", "x.txt");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FLOAT_EQ(entries[0]["startTime"].get<float>(), 0);
    EXPECT_FLOAT_EQ(entries[0]["endTime"].get<float>(), 2);
}

} // namespace
} // namespace bake
