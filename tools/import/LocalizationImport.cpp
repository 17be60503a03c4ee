/*
 * Merges the localization tables into one flat list of keys with their texts. LoadLocalizationData
 * reads the main table and the other tables in its folder, checks their group names, and SetKeys
 * then appends the rows group by group, and file by file within a group.
 */
#include "import/LocalizationImport.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "bake/driver/Step.h"
#include "import/Tables.h"

namespace bake {
namespace {

using engine::Node;
using namespace std::string_view_literals;

constexpr std::string_view kLocalizationDataPath = "tables/text/data.json";
constexpr auto kTopicsFolder = "tables/text";

/// In the order in which they are appended.
constexpr std::array kGroups{"Non_Dialog_Keys"sv, "Useables_Keys"sv,    "Equip_Keys"sv,   "Quest_Keys"sv,
                             "Move_Keys"sv,       "Store_Keys"sv,       "Dialog_Keys"sv,  "QuestItem_Keys"sv,
                             "Tutorial_Keys"sv,   "Touchscreen_Keys"sv, "MetaData_Keys"sv};
constexpr std::array kColumns{
    "Key"sv,    "English"sv,           "Japanese"sv,           "French"sv, "German"sv, "Italian"sv, "Spanish"sv,
    "Korean"sv, "ChineseSimplified"sv, "ChineseTraditional"sv, "Russian"sv};

/// One source file: a list of rows for each group that it adds to.
using LocalizationKeyArray = Node;

Json ImportRow(const Node& row) {
    AllowKeys(row, "language", kColumns);
    row.Require("Key");
    Json entry;
    // Each entry gets all the columns; a language that the row lacks becomes empty text.
    for (const std::string_view column : kColumns) entry[std::string(column)] = row[column].Text("");
    return entry;
}

Json SetKeys(const std::vector<LocalizationKeyArray>& topics) {
    Json keyList = Json::array();
    for (const std::string_view group : kGroups) {
        // The main table comes first in topics, so within a group its rows stand before those of
        // the other files.
        for (const LocalizationKeyArray& topic : topics) {
            // Another group or file may give a key again on purpose; twice in one group, the second is never shown.
            std::set<std::string, std::less<>> keys;
            for (const Node& row : topic[group].Items()) {
                keyList.push_back(ImportRow(row));
                const std::string& key = row["Key"].Text();
                // The set starts anew for each pair of group and file, so only a repeat inside
                // that pair fails.
                if (!keys.insert(key).second) row.Fail("'" + key + "' is already in " + std::string(group));
            }
        }
    }
    return keyList;
}

const StepRegistration kRegistration(ImportStep([](auto source) { return source == kLocalizationDataPath; },
                                                LoadLocalizationData));

} // namespace

void LoadLocalizationData(Job& job) {
    std::vector<LocalizationKeyArray> topics{ReadTable(job, job.Source())};
    for (const std::string& file : job.List(kTopicsFolder)) {
        // The main table lies in the listed folder too; reading it again would append its rows
        // twice.
        if (file != job.Source() && file.ends_with(".json")) topics.push_back(ReadTable(job, file));
    }
    // SetKeys looks up only the names in kGroups, so without this check a misspelled group would
    // be dropped without a word.
    for (const LocalizationKeyArray& topic : topics) AllowKeys(topic, "key group", kGroups);
    WriteAssets(job, "text/Keys", {{"abstract", true}, {"_keyList", SetKeys(topics)}});
}

} // namespace bake
