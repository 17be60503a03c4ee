/*
 * Tests the save format from both sides: what a table keeps across a trip through bytes, and how
 * the reader refuses damaged input. FullTable supplies one table with every kind of value, and
 * most tests send it through ToBytes and FromBytes. The hostile streams are either put together
 * byte by byte with Int and Stream or made by Tampered, which alters the parsed form of a good
 * save. Every refusal must be a SaveError.
 */
#include <filesystem>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/serialization/SampleSave.h"
#include "engine/serialization/SaveTable.h"

namespace engine::sample {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Names = SharedList<std::string>;

// In UTF-8 this is 200 + 3 × 3 = 209 bytes, too long for a one-byte length prefix, which ends at
// 127. The last three characters also tell bytes from characters.
const std::string kLongText = std::string(200, 'x') + "放課後";

Table FullTable() {
    Table table;
    table.Set("bool", true);
    table.Set("int", -7);
    table.Set("uint", 4'000'000'000u);
    table.Set("float", 0.1f);
    table.Set("enum", Shelf::None);
    table.Set("text", kLongText);
    table.Set("emptyText", "");
    table.Set("null", Names());
    table.Set("emptyList", MakeList<std::string>());
    table.Set("names", MakeList({"bus"s, ""s}));
    // Stores the same list under a second key, not a copy, so that sharing can be tested after
    // loading.
    table.Set("sameNames", table.Get<Names>("names"));
    table.Set("levels", std::make_shared<ArrayElements<int32_t>>(ArrayElements<int32_t>{1, 2, 3, 30}));
    table.Set("money", MakeArray<float>(4));
    table.Set("held", MakeArray<Item>(2));

    // This flag is both the first element and the Next of the third, so one record is reached by
    // two routes. Its quest is empty text, while the third element's quest is absent.
    const auto flag = std::make_shared<Flag>(Flag{"", 0.5f, nullptr});
    table.Set("flags", MakeList<std::shared_ptr<Flag>>({flag, nullptr, std::make_shared<Flag>(Flag{{}, 1, flag})}));

    // Only two of the three places are filled; the last stays null, in contrast to the empty list
    // before it.
    const auto bags = MakeArray<SharedList<Item>>(3);
    bags->at(0) = MakeList<Item>({{"bun", Shelf::Food, nullptr}, {"keys", Shelf::Quest, MakeList({2, 0})}});
    bags->at(1) = MakeList<Item>();
    table.Set("bags", bags);
    return table;
}

// Compares with a stored file byte for byte, so any change to FullTable, even in the order of its
// entries, breaks this test unless the file changes as well. The path starts from this source file
// and does not depend on the working directory.
TEST(SaveTable, ReadsAndWritesTheBytesThatEarlierBuildsWrote) {
    const std::string kept = ReadFile(std::filesystem::path(__FILE__).parent_path() / "../../fuzz/seeds/sample.sav");
    EXPECT_EQ(FullTable().ToBytes(), kept);
    EXPECT_EQ(Table::FromBytes(kept).ToBytes(), kept);
}

TEST(SaveTable, KeepsEveryKindOfValue) {
    const Table table = Table::FromBytes(FullTable().ToBytes());
    EXPECT_TRUE(table.Get<bool>("bool"));
    EXPECT_EQ(table.Get<int32_t>("int"), -7);
    EXPECT_EQ(table.Get<uint32_t>("uint"), 4'000'000'000u);
    EXPECT_EQ(table.Get<float>("float"), 0.1f);
    EXPECT_EQ(table.Get<Shelf>("enum"), Shelf::None);
    EXPECT_EQ(table.Get<std::string>("text"), kLongText);
    EXPECT_THAT(*table.Get<Names>("names"), ElementsAre("bus", ""));
    EXPECT_THAT(*table.Get<SharedArray<int32_t>>("levels"), ElementsAre(1, 2, 3, 30));

    const Item keys = table.Get<SharedArray<SharedList<Item>>>("bags")->at(0)->at(1);
    EXPECT_EQ(keys.name, "keys");
    EXPECT_EQ(keys.shelf, Shelf::Quest);
    EXPECT_THAT(*keys.amounts, ElementsAre(2, 0));
}

TEST(SaveTable, TellsNullFromEmptyAndFromAbsent) {
    const Table table = Table::FromBytes(FullTable().ToBytes());
    // The fallback stands in for an absent key only. A stored null is an answer in itself and
    // comes back as null.
    EXPECT_EQ(table.Get("null", MakeList({"fallback"s})), nullptr);
    EXPECT_THAT(*table.Get("absent", MakeList({"fallback"s})), ElementsAre("fallback"));
    EXPECT_TRUE(table.Get<Names>("emptyList")->empty());
    // The null was stored as a list of names but can be read as optional text, so a null does not
    // hold on to its type.
    EXPECT_EQ(table.Get<std::optional<std::string>>("null"), std::nullopt);
    EXPECT_EQ(table.Get<std::optional<std::string>>("emptyText"), "");
    EXPECT_EQ(table.Get<Flags>("flags")->at(0)->quest, "");
    EXPECT_EQ(table.Get<Flags>("flags")->at(2)->quest, std::nullopt);
    EXPECT_EQ(table.Get<SharedArray<SharedList<Item>>>("bags")->at(2), nullptr);
}

TEST(SaveTable, SharesListsAndRecordsAcrossSaves) {
    const Table table = Table::FromBytes(FullTable().ToBytes());
    // The table is const, but the list behind the pointer is shared, so the new name shows up
    // under both keys.
    table.Get<Names>("names")->push_back("mall");

    const Table reloaded = Table::FromBytes(table.ToBytes());
    EXPECT_THAT(*reloaded.Get<Names>("sameNames"), ElementsAre("bus", "", "mall"));
    // This compares pointers, not contents: after loading, both keys must lead to one and the same
    // list.
    EXPECT_EQ(reloaded.Get<Names>("names"), reloaded.Get<Names>("sameNames"));
    EXPECT_EQ(reloaded.Get<Flags>("flags")->at(2)->next, reloaded.Get<Flags>("flags")->at(0));
}

TEST(SaveTable, IsStrictAboutTypesExceptBetweenEnumerations) {
    const Table table = FullTable();
    // An enumeration may be read from a signed integer, even one that matches no enumerator, such
    // as -7. The reverse is refused, and so is an unsigned source.
    EXPECT_EQ(table.Get<Shelf>("int"), static_cast<Shelf>(-7));
    EXPECT_THROW(table.Get<int32_t>("enum"), SaveError);
    EXPECT_THROW(table.Get<Shelf>("uint"), SaveError);
    EXPECT_THROW(table.Get<float>("int"), SaveError);
    EXPECT_THROW(table.Get<bool>("null"), SaveError);
    EXPECT_THROW(table.Get<Flags>("names"), SaveError);
    // A table type that lists only Names cannot take in the other types of the full save.
    EXPECT_THROW(SaveTable<Names>::FromBytes(table.ToBytes()), SaveError);
}

TEST(SaveTable, RefusesEveryTruncation) {
    const std::string bytes = FullTable().ToBytes();
    // Tries every length from 0 to one byte short of the whole, so even a save that lacks nothing
    // but its last byte must be refused.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(Table::FromBytes(bytes.substr(0, size)), SaveError) << size;
    }
}

// Copies the bytes as they lie in memory, which matches the stream's little-endian order on
// little-endian machines.
std::string Int(int32_t number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// Frames the given records with a header that names object 1 as the root, so the records under
// test must define id 1. The s suffix is needed: as a plain C string, the leading zero byte would
// count as the end and vanish.
std::string Stream(const std::string& records) {
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}

// Each array announces one value, and the next array is that value. A depth of 3 gives array 1
// holding 2 holding 3, with a null in the innermost.
std::string NestedArrays(int depth) {
    std::string records;
    for (int id = 1; id <= depth; ++id) records += "\x10" + Int(id) + Int(1);
    return records + "\x0a";
}

/// The full table's stream, after a change to its first object of one type.
std::string Tampered(std::string_view type, const std::function<void(ObjectGraph&, size_t)>& change) {
    // Changing the parsed graph instead of raw bytes spares the tests from patching lengths and
    // counts by hand.
    ObjectGraph graph = ObjectGraph::FromBytes(FullTable().ToBytes());
    size_t index = 0;
    while (graph.LayoutOf(graph.objects.at(index)).name != type) ++index;
    change(graph, index);
    return graph.ToBytes();
}

TEST(SaveTable, CanStillBeSavedAfterDamageGaveTwoTypesOneName) {
    // The enumeration's layout now has the same name as the table's own. Reading accepts that, so
    // the real check is the second trip, in which the two types must not be mixed up.
    const auto rename = [](ObjectGraph& graph, size_t i) { graph.layouts[graph.objects[i].layout].name = "Table"; };
    const Table table = Table::FromBytes(Tampered("Shelf", rename));
    EXPECT_EQ(Table::FromBytes(table.ToBytes()).Get<Shelf>("enum"), Shelf::None);
}

TEST(SaveTable, SaysWhatIsWrongWithAHostileStream) {
    const auto repeatKey = [](ObjectGraph& graph, size_t i) {
        graph.objects[i].values[1] = graph.objects[i].values[0];
    };
    const auto dropKey = [](ObjectGraph& graph, size_t i) { graph.objects[i].values.pop_back(); };
    // The third member of Flag is Next, which now points back at its own record. Following it
    // would never end, so the depth limit has to stop it.
    const auto loop = [](ObjectGraph& graph, size_t i) { graph.objects[i].values[2] = ObjectGraph::Link{i}; };
    const auto rename = [](ObjectGraph& graph, size_t i) {
        graph.layouts[graph.objects[i].layout].members[0].name = "X";
    };
    // Items are values, so each of the 10,000 entries would get its own copy of a 50,000-byte
    // name: 500 million bytes out of a stream that holds the text once.
    const auto multiply = [](ObjectGraph& graph, size_t i) {
        const ObjectGraph::Value item = graph.objects[i].values[0];
        const ObjectGraph::Value name = graph.objects[std::get<ObjectGraph::Link>(item).object].values[0];
        graph.objects[std::get<ObjectGraph::Link>(name).object].text.resize(50'000);
        graph.objects[i].values.assign(10'000, item);
    };
    // Each stream is paired with part of the message it must cause. Several claim more than they
    // hold: the length bytes ff ff ff ff 07 spell 2147483647 with two bytes or fewer to follow,
    // and an array of 2 meets a run of 3 nulls. Such claims must be checked before memory is set
    // aside for them.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"json\": true}", "not an MS-NRBF stream"},
        {Stream(""), "object 1 is missing"},
        {Stream("\x06" + Int(1) + "\x02hi"), "found String in place of Table"},
        {Stream("\x06" + Int(1) + "\xff\xff\xff\xff\x07"), "end early"},
        {Stream("\x10" + Int(1) + Int(-1)), "negative count"},
        {Stream("\x10" + Int(1) + Int(INT32_MAX) + "\x0e" + Int(INT32_MAX)), "more values than"},
        {Stream("\x10" + Int(1) + Int(2) + "\x0d\x03"), "run of nulls"},
        {Stream("\x10" + Int(1) + Int(1) + "\x09" + Int(9)), "object 9 is missing"},
        {Stream("\x10" + Int(1) + Int(0) + "\x10" + Int(1) + Int(0)), "id used twice"},
        {Stream("\x01" + Int(1) + Int(1)), "record of no class"},
        {Stream(NestedArrays(100'000)), "nested too deeply"},
        {FullTable().ToBytes() + "x", "after the end"},
        {Tampered("String[]", repeatKey), "repeated"},
        {Tampered("String[]", dropKey), "do not pair up"},
        {Tampered("Flag", loop), "nested too deeply"},
        {Tampered("Item", rename), "Item lacks its member Name"},
        {Tampered("Item[]", multiply), "far more than its size"},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { Table::FromBytes(hostile.first); }, ThrowsMessage<SaveError>(HasSubstr(hostile.second)));
    }
}

} // namespace
} // namespace engine::sample
