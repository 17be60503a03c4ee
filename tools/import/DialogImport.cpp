/*
 * Bakes the dialog tables into script and ticker assets, with a database asset in each output that
 * lists their names. Each loader checks its table's keys against a fixed list, gathers its assets
 * in one JSON object and writes them with a single WriteAssets call. The two script loaders work
 * in two passes: DistinctTags collects the QuestLine tags, then all records are scanned again for
 * each tag to find its lines. The ticker loader makes one asset from one record instead, but
 * merges several files. The registrations tie each loader to the source path that starts it.
 */
#include "import/DialogImport.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "engine/base/Color.h"
#include "engine/base/Strings.h"
#include "import/Tables.h"

namespace bake {
namespace {

using engine::Node;
using namespace std::string_view_literals;

constexpr std::string_view kDialogDataPath = "tables/dialog/TVX_DialogData.json";
constexpr std::string_view kPassiveDialogDataPath = "tables/dialog/TVX_PassiveDialogData.json";
constexpr std::string_view kBarksDataPath = "tables/dialog/TVX_Barks.json";
// Tables in this folder match none of the registrations below; LoadCharacterTickers lists the
// folder itself while it bakes the main bark table.
constexpr auto kMoreBarksFolder = "tables/dialog/barks";
// The trailing slash is needed, because ConversationLine joins folder and picture with nothing
// between them.
constexpr std::string_view kDefaultSpritePath = "art/portraits/";

// LeadOf searches a tag for these names, case included. Its failure message spells them out again,
// so a new lead has to be added in both places.
constexpr std::array kLeads{"Ridoze"sv, "Zodir"sv, "Tobiru"sv, "Vadi"sv};
constexpr std::array kCharacterTypes{"Quest"sv, "System"sv, "Player"sv, "Boss"sv, "Thug"sv, "Passive"sv, "Count"sv};
// Each of these becomes a list under a ticker's "Dialogs". The same eight names stand in kBarkKeys
// for the key check, so a new list belongs in both: in kBarkKeys alone it would be accepted but
// not copied.
constexpr std::array kBarkLists{"SeePlayer"sv, "KillPlayer"sv, "Dies"sv,  "IfInterrupted"sv,
                                "JustHit"sv,   "Weakened"sv,   "Gloat"sv, "Misc"sv};

// Only "AllDialogs" is read. The four lists by lead are named here so that the key check accepts a
// table that carries them.
constexpr std::array kConversationKeys{"DialogsZodirLead"sv, "DialogsRidozeLead"sv, "DialogsTobiruLead"sv,
                                       "DialogsVadiLead"sv, "AllDialogs"sv};
// LineFields uses this one list both to check a record and to choose what it copies, so a key
// added here reaches the asset with no other change.
constexpr std::array kLineKeys{"QuestLine"sv,
                               "GUID"sv,
                               "Character"sv,
                               "SpritePath"sv,
                               "CharacterSpriteBody"sv,
                               "CharacterSpriteHead"sv,
                               "Dialog"sv,
                               "PortraitSongPath"sv,
                               "PortraitSong"sv,
                               "VOPath"sv,
                               "VOLine"sv};
constexpr std::array kPassiveLineKeys{"QuestLine"sv, "GUID"sv,   "Character"sv, "Dialog"sv,
                                      "Mood"sv,      "VOPath"sv, "VOLine"sv,    "SpritePath"sv};
constexpr std::array kBarkKeys{"Character"sv, "CharacterType"sv, "Overwritters"sv, "CharacterNameColorString"sv,
                               "SeePlayer"sv, "KillPlayer"sv,    "Dies"sv,         "IfInterrupted"sv,
                               "JustHit"sv,   "Weakened"sv,      "Gloat"sv,        "Misc"sv};

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The field values of a line record, all text, with a missing key left at the game's default.
Json LineFields(const Node& record, std::span<const std::string_view> keys) {
    AllowKeys(record, "line key", keys);
    Json line = Json::object();
    // A key that the record lacks is left out of the result rather than written as empty text;
    // that is what leaves the default in force.
    for (const std::string_view key : keys) {
        if (record.Has(key)) line[std::string(key)] = record[key].Text();
    }
    return line;
}

/// A conversation line shows the portraits that its sprite names point to.
Json ConversationLine(const Node& record) {
    Json line = LineFields(record, kLineKeys);
    // The fallback folder serves only to build the portrait paths. The line gets no "SpritePath"
    // of its own when the record has none.
    const std::string folder = record["SpritePath"].Text(std::string(kDefaultSpritePath));
    for (const auto& [name, sprite] : {std::pair{"CharacterSpriteBody", "Sprite_CharacterBody"},
                                       std::pair{"CharacterSpriteHead", "Sprite_CharacterHead"}}) {
        // A body or head without a name adds no sprite field. With no SpritePath and a head named
        // Vadi_Smile, Sprite_CharacterHead becomes art/portraits/Vadi_Smile; a SpritePath in the
        // record must end in its own slash.
        if (const std::string picture = record[name].Text(""); !picture.empty()) line[sprite] = folder + picture;
    }
    return line;
}

/// The one lead whose name the tag holds; a conversation is written for one of them.
std::string_view LeadOf(const Node& questLine) {
    std::optional<std::string_view> lead;
    // The search goes on after a first match, so that a tag with two leads fails instead of going
    // to whichever stands first in kLeads.
    for (const std::string_view name : kLeads) {
        if (!Holds(questLine.Text(), name)) continue;
        if (lead)
            questLine.Fail("'" + questLine.Text() + "' names two leads, " + std::string(*lead) + " and " +
                           std::string(name));
        lead = name;
    }
    if (!lead) questLine.Fail("'" + questLine.Text() + "' names no lead: Ridoze, Zodir, Tobiru or Vadi");
    return *lead;
}

/// The conversation's name is its tag without the lead: Detention_Opening_Zodir is Detention_Opening.
std::string ScriptNameOf(const std::string& questLine, std::string_view lead) {
    // Everything from the lead onwards is cut, not just the lead: Detention_Zodir_Late gives
    // Detention_, and the loop below then strips the underscore.
    std::string name = questLine.substr(0, questLine.find(lead));
    while (!name.empty() && name.back() == '_') name.pop_back();
    // A tag that starts with its lead leaves nothing in front of it and keeps its full text. An
    // empty name would not do, since Holds finds an empty part in every text and the script would
    // take all lines of that lead.
    return name.empty() ? questLine : name;
}

/// The tags in the order in which they first appear.
std::vector<Node> DistinctTags(const Node& records) {
    // The tags are kept as nodes, not as strings, so that LeadOf can report a bad tag through the
    // node's own Fail.
    std::vector<Node> tags;
    for (const Node& record : records.Items()) {
        const Node& tag = record.Require("QuestLine");
        if (std::ranges::none_of(tags, [&](const Node& known) { return known.Text() == tag.Text(); })) {
            tags.push_back(tag);
        }
    }
    return tags;
}

void CheckBarkType(const Node& name) {
    if (!std::ranges::count(kCharacterTypes, name.Text())) {
        name.Fail(engine::UnknownName("character type", name.Text(), kCharacterTypes));
    }
}

Json ImportTicker(const Node& record, const std::string& file) {
    AllowKeys(record, "bark key", kBarkKeys);
    const Node& type = record.Require("CharacterType");
    CheckBarkType(type);
    Json overwritters = Json::array();
    // The types listed here go through the same check as the speaker's own type, so one unknown
    // name fails the import.
    for (const Node& name : record["Overwritters"].Items()) {
        CheckBarkType(name);
        overwritters.push_back(name.Text());
    }
    Json ticker{{"type", "Data_CharacterTickers"},
                {"CharacterName", record.Require("Character").Text()},
                {"CharacterType", type.Text()},
                {"Overwritters", overwritters},
                {"dialogDataPath", file}};
    // The colour is parsed only to check it; the asset gets the text as written. Without a colour
    // the field is left out.
    if (const Node& color = record["CharacterNameColorString"]) {
        if (!engine::Color::Parse(color.Text())) color.Fail("'" + color.Text() + "' is not an HTML colour");
        ticker["CharacterNameColor"] = color.Text();
    }
    Json dialogs = Json::object();
    // Every list name gets an array, even when no key is left for it. An entry whose text is
    // "null" is dropped, so a, null, b becomes a, b.
    for (const std::string_view list : kBarkLists) {
        Json keys = Json::array();
        for (const Node& key : record[list].Items()) {
            if (key.Text() != "null") keys.push_back(key.Text());
        }
        dialogs[std::string(list)] = keys;
    }
    ticker["Dialogs"] = dialogs;
    return ticker;
}

const StepRegistration kConversations(ImportStep([](auto source) { return source == kDialogDataPath; },
                                                 LoadDialogScripts));
const StepRegistration kPassives(ImportStep([](auto source) { return source == kPassiveDialogDataPath; },
                                            LoadPassiveDialogScripts));
const StepRegistration kTickers(ImportStep([](auto source) { return source == kBarksDataPath; }, LoadCharacterTickers));

} // namespace

void LoadDialogScripts(Job& job) {
    const Node file = ReadTable(job, job.Source());
    AllowKeys(file, "conversation list", kConversationKeys);
    const Node& records = file.Require("AllDialogs");
    Json assets = Json::object();
    Json list = Json::array();
    // Each distinct tag makes one asset under its full text, so the scripts for different leads
    // stay apart even where their ScriptName is the same.
    for (const Node& tag : DistinctTags(records)) {
        const std::string_view lead = LeadOf(tag);
        const std::string scriptName = ScriptNameOf(tag.Text(), lead);
        Json lines = Json::array();
        for (const Node& record : records.Items()) {
            const std::string& questLine = record["QuestLine"].Text();
            // Lines join by containment, not by an equal tag. For Detention_Opening_Zodir the
            // record's tag must hold both Detention_Opening and Zodir, so a record tagged
            // Detention_Opening_Late_Zodir is added to this script as well as to its own. Lines
            // keep the order of the table.
            if (Holds(questLine, scriptName) && Holds(questLine, lead)) lines.push_back(ConversationLine(record));
        }
        assets[tag.Text()] = {{"type", "Data_DialogScript"},
                              {"ScriptName", scriptName},
                              {"CharacterLead", std::string(lead)},
                              {"dialogPath", job.Source()},
                              {"DialogLines", lines}};
        list.push_back(tag.Text());
    }
    assets["Database"] = {{"type", "Data_DialogScriptDatabase"}, {"DialogList", list}};
    WriteAssets(job, "dialog/Conversations", {{"assets", assets}});
}

void LoadPassiveDialogScripts(Job& job) {
    const Node file = ReadTable(job, job.Source());
    AllowKeys(file, "passive list", std::array{"Dialogs"sv});
    const Node& records = file.Require("Dialogs");
    Json assets = Json::object();
    Json list = Json::array();
    for (const Node& tag : DistinctTags(records)) {
        Json lines = Json::array();
        for (const Node& record : records.Items()) {
            // There is no lead here, and the whole tag is the script's name. Matching is again by
            // containment: the script Hall also takes the lines tagged Hall_Night.
            if (Holds(record["QuestLine"].Text(), tag.Text())) lines.push_back(LineFields(record, kPassiveLineKeys));
        }
        assets[tag.Text()] = {{"type", "Data_PassiveDialogScript"},
                              {"ScriptName", tag.Text()},
                              {"passiveDialogPath", job.Source()},
                              {"PassiveDialogLines", lines}};
        list.push_back(tag.Text());
    }
    assets["Database"] = {{"type", "Data_PassiveDialogScriptDatabase"}, {"PassiveDialogList", list}};
    WriteAssets(job, "dialog/PassiveLines", {{"assets", assets}});
}

void LoadCharacterTickers(Job& job) {
    // The main table goes first, so its record of a speaker wins over one in the folder. Between
    // two files of the folder, the order that job.List returns decides.
    std::vector<std::string> files{job.Source()};
    for (const std::string& file : job.List(kMoreBarksFolder)) {
        if (file.ends_with(".json")) files.push_back(file);
    }
    Json assets = Json::object();
    Json list = Json::array();
    for (const std::string& path : files) {
        const Node file = ReadTable(job, path);
        AllowKeys(file, "bark list", std::array{"Dialogs"sv});
        for (const Node& record : file.Require("Dialogs").Items()) {
            // The name is looked up before ImportTicker runs, so a later record of a known speaker
            // is neither converted nor checked, and the speaker is listed once.
            const std::string& name = record.Require("Character").Text();
            // The first record of a name is the one that the game finds.
            if (assets.contains(name)) continue;
            assets[name] = ImportTicker(record, path);
            list.push_back(name);
        }
    }
    assets["Database"] = {{"type", "Data_CharacterTickerDatabase"}, {"AllTickers", list}};
    WriteAssets(job, "dialog/Tickers", {{"assets", assets}});
}

} // namespace bake
