/*
 * Runs the item and bus stop imports on small JSON tables and checks that names are resolved into
 * asset paths and that bad rows are refused. Import writes the table to a temporary folder, runs
 * the given loader on it and returns its outputs by path; for a faulty table the exception passes
 * through it to FailsWith.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "engine/base/Files.h"
#include "import/BusStopImport.h"
#include "import/ItemImport.h"

namespace bake {
namespace {

Job::Files Import(void (*import)(Job&), const std::string& table) {
    const engine::TemporaryFolder content;
    engine::WriteFileAtomically(content.Path() / "table.json", table);
    Job job(content.Path(), "table.json");
    import(job);
    return job.Outputs();
}

auto FailsWith(const std::string& fault) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(fault));
}

// The quest comes first and names an egg and a mop that are defined further down, so names cannot
// be resolved while the rows are being read one after another.
TEST(ItemImportTest, RowsNameEachOtherAcrossKindsInAnyOrder) {
    const Job::Files files = Import(LoadItemData, R"({
        "Quests": [{"Asset": "Hunt", "Item": "Hunt", "Name": "HUNT", "Description": "FIND", "CollectItem": ["Egg"], "CollectAmount": 3, "QuestItemReward": "Mop"}],
        "QuestItems": [{"Asset": "Egg", "Item": "Egg", "Name": "EGG"}],
        "Weapons": [{"Asset": "Mop", "Item": "Mop", "Name": "MOP"}]})");
    const auto hunt = nlohmann::json::parse(files.at("items/quests.assets"))["assets"]["Hunt"];
    // The row says just Mop; the folder in the path comes from the kind of table in which Mop was
    // found.
    EXPECT_EQ(hunt["_rewardItem"], "items/weapons/Mop");
    EXPECT_EQ(hunt["_questRequirements"][0]["WhatToCollect"], "items/questItems/Egg");
    EXPECT_EQ(hunt["_questRequirements"][0]["AmountToCollect"], 3);
    EXPECT_EQ(hunt["_description"], "FIND");
    // One Description column fills both fields.
    EXPECT_EQ(hunt["_itemDescription"], "FIND");
}

TEST(ItemImportTest, NamesWhatIsWrongWithARow) {
    for (const auto& fault : {
             // Asset and Name must be unique across kinds: this quest item clashes with a useable.
             std::pair{R"({"Asset": "Egg", "Item": "B", "Name": "B"})", "table.json:2: 'Egg' names another item"},
             {R"({"Asset": "B", "Item": "B", "Name": "EGG"})", "'EGG' names another item"},
             {R"({"Asset": "B", "Item": "B"})", "'Name'"},
             {R"({"Asset": "B", "Item": "B", "Name": "B", "ItemPrize": 1})", "did you mean 'ItemPrice'"},
             {R"({"Asset": "B", "Item": "B", "Name": "B", "AssociatedUseable": "Eg"})", "did you mean 'Egg'"},
         }) {
        const auto table = std::string(R"({"Useables": [{"Asset": "Egg", "Item": "An egg", "Name": "EGG"}],)") +
                           "\n\"QuestItems\": [" + fault.first + "]}";
        EXPECT_THAT([&] { Import(LoadItemData, table); }, FailsWith(fault.second));
    }
}

TEST(BusStopImportTest, RefusesTwinStopsAndLinksToNowhere) {
    for (const auto& fault : {
             // The first table repeats a stop's name. The second links to Peer while Pier is the
             // one stop there is, so a link has to match a name in the table exactly.
             std::pair{R"({"entries": [{"m_UniqueName": "Pier"}, {"m_UniqueName": "Pier"}]})", "names another stop"},
             {R"({"entries": [{"m_UniqueName": "Pier", "m_NextLeft": ["Peer"]}]})", "unknown bus stop 'Peer'"},
         }) {
        EXPECT_THAT([&] { Import(LoadBusStopData, fault.first); }, FailsWith(fault.second));
    }
}

} // namespace
} // namespace bake
