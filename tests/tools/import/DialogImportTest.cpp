/*
 * Feeds small JSON tables to the three dialog loaders and checks the assets they make. Import
 * writes the table to a temporary folder, runs the given loader as a job on it and returns the
 * assets of one output; Barks does the same with the paths for tickers filled in. Fault cases go
 * the same way, with FailsWith matching a part of the message of whatever exception gets out.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "engine/base/Files.h"
#include "import/DialogImport.h"

namespace bake {
namespace {

using nlohmann::json;

// The loader comes in as a plain function pointer, so one helper serves all three. A wrong output
// path throws at the lookup instead of giving back an empty result.
json Import(void (*import)(Job&), const std::string& source, const std::string& table, const std::string& output) {
    const engine::TemporaryFolder content;
    engine::WriteFileAtomically(content.Path() / source, table);
    Job job(content.Path(), source);
    import(job);
    return json::parse(job.Outputs().at(output))["assets"];
}

json Barks(const std::string& table) {
    return Import(LoadCharacterTickers, "tables/dialog/TVX_Barks.json", table, "dialog/Tickers.assets");
}

// Takes std::exception, the base class, so a fault matches by its text whichever type derived from
// it is thrown.
auto FailsWith(const std::string& fault) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(fault));
}

TEST(DialogImportTest, ConversationsSplitByLeadAndKeepTheirOrder) {
    const json scripts = Import(LoadDialogScripts, "tables/dialog/TVX_DialogData.json", R"({"AllDialogs": [
        {"QuestLine": "Gate_Zodir", "Character": "Zodir", "Dialog": "A", "CharacterSpriteBody": "Zodir/BustHappy"},
        {"QuestLine": "Gate_Ridoze", "Character": "Ridoze", "Dialog": "B"},
        {"QuestLine": "Gate_Zodir", "Character": "Dezoda", "Dialog": "C", "VOLine": "event:/VO/x"}]})",
                                "dialog/Conversations.assets");
    // The table puts Ridoze's line between two of Gate_Zodir, so lines are gathered by QuestLine
    // and not by who speaks: Dezoda's line C belongs to Zodir's conversation. The tag is split
    // into the script name Gate and the lead Zodir.
    const json& zodir = scripts["Gate_Zodir"];
    EXPECT_EQ(zodir["ScriptName"], "Gate");
    EXPECT_EQ(zodir["CharacterLead"], "Zodir");
    ASSERT_EQ(zodir["DialogLines"].size(), 2);
    EXPECT_EQ(zodir["DialogLines"][0]["Sprite_CharacterBody"], "art/portraits/Zodir/BustHappy");
    EXPECT_EQ(zodir["DialogLines"][1]["VOLine"], "event:/VO/x");
    EXPECT_FALSE(zodir["DialogLines"][1].contains("PortraitSong")) << "a missing key keeps the game's default";
    EXPECT_EQ(scripts["Gate_Ridoze"]["DialogLines"].size(), 1);
    // The list keeps the order in which the conversations first appear. The object's own keys
    // cannot show this, as nlohmann::json sorts them and would put Gate_Ridoze first.
    EXPECT_EQ(scripts["Database"]["DialogList"], json::array({"Gate_Zodir", "Gate_Ridoze"}));
}

TEST(DialogImportTest, PassiveLinesGoWithEveryTagThatHoldsTheirName) {
    const json scripts = Import(LoadPassiveDialogScripts, "tables/dialog/TVX_PassiveDialogData.json", R"({"Dialogs": [
        {"QuestLine": "Hall", "Character": "Vadi", "Dialog": "A", "VOLine": "Vadi/Hall1"},
        {"QuestLine": "Hallway", "Character": "Tobiru", "Dialog": "B"}]})",
                                "dialog/PassiveLines.assets");
    // Hall is found within Hallway, so the Hall script takes both lines, while Hallway takes just
    // its own.
    EXPECT_EQ(scripts["Hall"]["PassiveDialogLines"].size(), 2);
    EXPECT_EQ(scripts["Hallway"]["PassiveDialogLines"].size(), 1);
    EXPECT_EQ(scripts["Hall"]["PassiveDialogLines"][0]["VOLine"], "Vadi/Hall1");
}

TEST(DialogImportTest, BarksDropPlaceholdersAndTheFirstRecordOfANameWins) {
    const json tickers = Barks(R"({"Dialogs": [
        {"Character": "Thug", "CharacterType": "Thug", "Overwritters": ["Passive"], "CharacterNameColorString": "#62d048",
         "SeePlayer": ["A", "null", "B"], "Dies": ["null"]},
        {"Character": "Thug", "CharacterType": "Boss", "SeePlayer": ["C"]}]})");
    const json& thug = tickers["Thug"];
    // The second Thug record is dropped as a whole and not merged: neither its type Boss nor its
    // line C shows up.
    EXPECT_EQ(thug["CharacterType"], "Thug");
    EXPECT_EQ(thug["Overwritters"], json::array({"Passive"}));
    EXPECT_EQ(thug["CharacterNameColor"], "#62d048");
    EXPECT_EQ(thug["Dialogs"]["SeePlayer"], json::array({"A", "B"}));
    // The text "null" is a placeholder and is left out; a list that held nothing else stays as an
    // empty array and keeps its key.
    EXPECT_EQ(thug["Dialogs"]["Dies"], json::array());
    EXPECT_EQ(tickers["Database"]["AllTickers"], json::array({"Thug"}));
}

TEST(DialogImportTest, NamesWhatIsWrongAndWhere) {
    for (const auto& [table, fault] : {
             // Spelling out std::pair in the first row gives the whole list its type, so a row
             // moved to the front must name it too. Type names are matched by case, as "thug" is
             // refused.
             std::pair{R"({"Dialogs": [{"Character": "A", "CharacterType": "thug"}]})", "did you mean 'Thug'"},
             {R"({"Dialogs": [{"Character": "A", "CharacterType": "Thug", "Overwritters": ["Boss", "Villain"]}]})",
              "unknown character type 'Villain'"},
             {R"({"Dialogs": [{"Character": "A", "CharacterType": "Thug", "CharacterNameColorString": "#12"}]})",
              "is not an HTML colour"},
             {R"({"Dialogs": [{"Character": "A", "CharacterType": "Thug", "Mis": []}]})", "did you mean 'Misc'"},
         }) {
        EXPECT_THAT([&] { Barks(table); }, FailsWith(fault));
    }
    // Stands apart from the loop because it needs another loader and table. After Gate the tag
    // holds both Ridoze and Zodir, so the lead would be in doubt.
    EXPECT_THAT(
        [&] {
            Import(LoadDialogScripts, "tables/dialog/TVX_DialogData.json",
                   R"({"AllDialogs": [{"QuestLine": "Gate_Ridoze_Zodir"}]})", "dialog/Conversations.assets");
        },
        FailsWith("names two leads"));
}

} // namespace
} // namespace bake
