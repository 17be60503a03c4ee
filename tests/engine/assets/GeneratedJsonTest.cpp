/*
 * Holds ParseGeneratedJson to the results of the general reader, Node::ParseJson: the same tree
 * for sound text, and a ContentError where the text is damaged. ExpectSame walks both trees side
 * by side, and the small builders make texts that are too deep or too wide to write out. The last
 * test covers what the general comparison cannot see, that equal keys and scalars share one node.
 */
#include <gtest/gtest.h>

#include "engine/assets/internal/GeneratedJson.h"
#include "engine/base/ContentError.h"

namespace engine {
namespace {

/// Equal down to the order of entries and where each node counts as written.
void ExpectSame(const Node& expected, const Node& actual, const std::string& at = "the root") {
    SCOPED_TRACE(at);
    // A failed ASSERT leaves only this call, before Items or Entries is asked of a node of another
    // kind; the callers go on with the next branch.
    ASSERT_EQ(expected.GetKind(), actual.GetKind());
    EXPECT_EQ(expected.File(), actual.File());
    EXPECT_EQ(expected.Line(), actual.Line());
    if (expected.IsScalar()) EXPECT_EQ(expected.Text(), actual.Text());
    if (expected.IsList()) {
        // Without this stop, a shorter actual list would be read past its end.
        ASSERT_EQ(expected.Items().size(), actual.Items().size());
        for (size_t i = 0; i < expected.Items().size(); ++i) {
            ExpectSame(expected.Items()[i], actual.Items()[i], at + "[" + std::to_string(i) + "]");
        }
    }
    if (expected.IsMap()) {
        ASSERT_EQ(expected.Entries().size(), actual.Entries().size());
        for (size_t i = 0; i < expected.Entries().size(); ++i) {
            // Entries are matched by position and not by name, so a changed order shows up as a
            // different key.
            const NodeEntry& entry = expected.Entries()[i];
            ExpectSame(entry.key, actual.Entries()[i].key, at + " key " + entry.Name());
            ExpectSame(entry.value, actual.Entries()[i].value, at + "." + entry.Name());
        }
    }
}

/// As the build writes a sprite sheet, keys and all.
constexpr std::string_view kSheet =
    R"({"assets":{"Walk_0":{"anchors":{"hand":[54.0,59.0,0.0],"head":[34.0,56.0,60.0]},"pivot":[64.0,-8.0],)"
    R"("rect":[1814,1090,110,111]},"Walk_1":{"anchors":{"hand":[54.0,59.0,1.5]},"rect":[0,0,1,1]}},)"
    R"("defaults":{"pixelsPerUnit":32.0,"texture":"Page0","type":"Sprite"}})";

// Nested(2) gives [[1]]. The tests use 99 levels, which must be read, and 101, which must be
// refused.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + "1" + std::string(static_cast<size_t>(depth), ']');
}

// The loop leaves a comma after k39, so one more entry has to follow. With repeatOne it is a
// second k7, far from the first, to show that repeats are also found in a large map.
std::string ManyKeys(bool repeatOne) {
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    return text + (repeatOne ? "\"k7\":0}" : "\"last\":0}");
}

TEST(GeneratedJsonTest, ReadsAsTheGeneralReaderDoes) {
    // The two long numbers are the largest that fits 64 unsigned bits and the one after it. Like
    // -0 and 1e-5, they must keep the text that the general reader gives them.
    for (const std::string& text : std::vector<std::string>{
             std::string(kSheet),
             " [ -0, 0, -0.0, 1e-5, -12.5E+3, 18446744073709551615, 18446744073709551616, 7 ] ",
             R"(["tab\tquote\" slash\/ back\\ \u00e9\u4e2d\ud83d\ude00", "Grüße 中文 😀", "", "\u0000"])",
             R"({"yes":true,"no":false,"none":null,"empty":{},"nothing":[]})",
             "\"a bare string\"",
             "12",
             "null",
             Nested(99),
             ManyKeys(false),
         }) {
        SCOPED_TRACE(text);
        ExpectSame(Node::ParseJson(text, "made.assets"), ParseGeneratedJson(text, "made.assets"));
    }
}

TEST(GeneratedJsonTest, ADamagedFileIsAContentErrorThatNamesIt) {
    // Cut off texts, wrong brackets, malformed numbers, bad escapes and broken UTF-8, then
    // repeated keys and too many levels.
    for (const std::string& text : std::vector<std::string>{
             "",
             "   ",
             R"({"assets":{"Walk_0":{"rect":[1814,1090)",
             R"({"a":1])",
             R"({"a":1}{)",
             R"({"a" 1})",
             R"({a:1})",
             R"([1,])",
             R"([01])",
             R"([1.])",
             R"([-])",
             R"([.5])",
             R"([1e])",
             R"(["open)",
             "[\"a\tb\"]",
             R"(["\x"])",
             R"(["\u12g4"])",
             R"(["\ud83d"])",
             R"(["\ude00"])",
             "[\"\xC3\x28\"]",
             "[\"\xE0\x80\xAF\"]",
             "[\"\xED\xA0\x80\"]",
             "[\"\xF4\x90\x80\x80\"]",
             "[\"\xE4\xB8\"]",
             R"([tru])",
             R"([nul, 1])",
             R"({"a":1,"a":2})",
             ManyKeys(true),
             Nested(101),
         }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Node::ParseJson(text, "made.assets"), ContentError);
        // Written out because EXPECT_THROW does not show the message, which has to begin with the
        // file's name.
        try {
            ParseGeneratedJson(text, "made.assets");
            ADD_FAILURE() << "read without a fault";
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("made.assets: ")) << error.what();
        }
    }
}

// The 0 comes first in one list and second in the other, yet it is one node. The lists themselves
// stay separate, so Identity can tell two lists apart but not two equal scalars.
TEST(GeneratedJsonTest, RepeatedKeysAndScalarsAreOneNode) {
    const Node sheet = ParseGeneratedJson(R"({"A":{"rect":[0,4,4,8]},"B":{"rect":[4,0,4,8]}})", "made.assets");
    const Node& a = sheet["A"]["rect"];
    const Node& b = sheet["B"]["rect"];
    EXPECT_EQ(sheet["A"].Entries()[0].key.Identity(), sheet["B"].Entries()[0].key.Identity());
    EXPECT_EQ(a.Items()[0].Identity(), b.Items()[1].Identity());
    EXPECT_EQ(a.Items()[2].Identity(), b.Items()[2].Identity());
    EXPECT_NE(a.Identity(), b.Identity());
}

} // namespace
} // namespace engine
