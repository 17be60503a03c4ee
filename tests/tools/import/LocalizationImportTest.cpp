/*
 * Feeds small text tables to LoadLocalizationData from a temporary content folder and checks the
 * key list it writes or the fault it throws. The fixture owns the folder, and Write puts sources
 * into it. Import runs a fresh job over whatever the folder holds at that moment, so a test can
 * overwrite a source and import again.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "engine/base/Files.h"
#include "import/LocalizationImport.h"

namespace bake {
namespace {

class LocalizationImportTest : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        engine::WriteFileAtomically(_content.Path() / "tables/text" / name, text);
    }

    nlohmann::json Import() {
        Job job(_content.Path(), "tables/text/data.json");
        LoadLocalizationData(job);
        return nlohmann::json::parse(job.Outputs().at("text/Keys.assets"))["_keyList"];
    }

private:
    engine::TemporaryFolder _content;
};

TEST_F(LocalizationImportTest, JoinsTopicsGroupByGroupAndKeepsRepeatedKeys) {
    Write("data.json", R"({"Quest_Keys": [{"Key": "A", "English": "quest"}],
                           "Non_Dialog_Keys": [{"Key": "B", "English": "a \"menu\"\n\u00e9", "Korean": "메뉴"}]})");
    Write("clothes.json", R"({"Equip_Keys": [{"Key": "A", "English": "equip"}],
                              "Non_Dialog_Keys": [{"Key": "C", "English": "null"}]})");
    const nlohmann::json keys = Import();

    std::vector<std::string> english;
    for (const auto& key : keys) english.push_back(key["English"]);
    // The order follows the groups, not the files: both files' Non_Dialog_Keys come first, then
    // Equip_Keys, then Quest_Keys. Key A stands in two groups and keeps both entries, and the text
    // "null" stays a text.
    EXPECT_THAT(english, testing::ElementsAre("a \"menu\"\né", "null", "equip", "quest"));
    EXPECT_EQ(keys[0]["Korean"], "메뉴");
    EXPECT_EQ(keys[0]["French"], "");
}

TEST_F(LocalizationImportTest, NamesWhatIsWrongAndWhere) {
    const auto expectFault = [&](const std::string& fault) {
        EXPECT_THAT([&] { Import(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(fault)));
    };
    // Nothing has been written yet, so this case has to stay ahead of the loop, which creates
    // data.json.
    expectFault("tables/text/data.json not found! Please double check the file path");
    for (const auto& [source, fault] : {
             // Only the first entry spells out std::pair; the list takes its element type from it,
             // as bare braces offer none.
             std::pair{R"({"Quest_Key": []})", "did you mean 'Quest_Keys'"},
             {"{\"Quest_Keys\": [\n{\"Key\": \"A\", \"Frensh\": \"\"}]}", "data.json:2: unknown language 'Frensh'"},
             {R"({"Quest_Keys": [{"English": "no key"}]})", "'Key'"},
             {R"({"Quest_Keys": [],})", "parse error"},
             {"{\"Quest_Keys\": [{\"Key\": \"A\"},\n{\"Key\": \"A\"}]}", "data.json:2: 'A' is already in Quest_Keys"},
         }) {
        Write("data.json", source);
        expectFault(fault);
    }
}

} // namespace
} // namespace bake
