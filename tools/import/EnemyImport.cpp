#include "import/EnemyImport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "engine/base/Strings.h"
#include "import/Tables.h"

namespace bake {
namespace {

using engine::Node;
using engine::NodeEntry;

constexpr std::string_view kImportFolder = "tables/";
constexpr std::string_view kImportExtension = ".yaml";
/// Where the game's enemy data lives, for an import that names no folder.
constexpr std::string_view kEnemyDataFolder = "enemies";
constexpr int kActs = 6;
constexpr int kKindsPerRoom = 6;
constexpr int kWholeChance = 100;

constexpr std::array<std::string_view, 9> kStatNumbers{"Act",           "Stamina",       "Attack1Damage",
                                                       "Attack2Damage", "Attack3Damage", "Attack4Damage",
                                                       "Attack5Damage", "Attack6Damage", "XP"};

/// Lower case with every space removed, as the game compares the names of kinds.
std::string NameKey(std::string_view name) {
    return engine::ReplaceAll(engine::ToLowerAscii(name), " ", "");
}

/// What the import makes is named by a name from the table, without its spaces, and the suffix.
std::string AssetPath(const std::string& folder, const Node& name, std::string_view suffix) {
    const std::string file = engine::ReplaceAll(name.Text(), " ", "") + std::string(suffix);
    const auto isPlain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
    if (file.empty() || !std::ranges::all_of(file, isPlain)) name.Fail("'" + file + "' cannot name an asset");
    return folder.empty() ? file : folder + "/" + file;
}

int Whole(const Node& value) {
    return value ? value.AsInt() : 0;
}

Node ReadSource(Job& job, const Node& path) {
    if (!job.Exists(path.Text())) path.Fail(path.Text() + " not found below the content folder");
    return ReadTable(job, path.Text());
}

std::string ActKey(int act) {
    return fmt::format("Act{}", act);
}

/// An act's row of EnemyDataActStats, which takes every number of the loaded row and is labelled by the act.
Json ActStat(const Json& loaded) {
    Json row{{"StatName", ActKey(loaded["Act"].get<int>())}};
    for (const std::string_view number : kStatNumbers) row[std::string(number)] = loaded[std::string(number)];
    return row;
}

/// One kind's rows, in the order written. The first spelling of its name is the one kept.
struct StatsOfKind {
    Node name;
    Json actStats = Json::array();
    std::set<int> acts;
};

void ImportStats(Job& job, const Node& asset, Json& imported) {
    const std::string folder = asset["_enemyStatsSavePath"].Text(kEnemyDataFolder);
    const std::string suffix = asset["_objectSuffix"].Text("");
    const Node table = ReadSource(job, asset.Require("_enemyStatsDataPath"));
    table.AllowKeys({"Stats"});

    std::vector<std::string_view> columns{"EnemyName"};
    columns.insert(columns.end(), kStatNumbers.begin(), kStatNumbers.end());
    Json loaded = Json::array();
    std::vector<StatsOfKind> kinds;
    for (const Node& row : table.Require("Stats").Items()) {
        AllowKeys(row, "column", columns);
        const Node& name = row.Require("EnemyName");
        const int act = row.Require("Act").AsInt();
        Json loadedRow{{"EnemyName", name.Text()}};
        for (const std::string_view number : kStatNumbers) loadedRow[std::string(number)] = Whole(row[number]);

        const std::string key = NameKey(name.Text());
        auto kind = std::ranges::find(kinds, key, [](const StatsOfKind& known) { return NameKey(known.name.Text()); });
        if (kind == kinds.end()) kind = kinds.insert(kinds.end(), StatsOfKind{.name = name});
        if (!kind->acts.insert(act).second) row.Fail(fmt::format("{} has a row for act {} already", name.Text(), act));
        kind->actStats.push_back(ActStat(loadedRow));
        loaded.push_back(std::move(loadedRow));
    }
    for (const StatsOfKind& kind : kinds) {
        WriteAssets(job, AssetPath(folder, kind.name, suffix),
                    {{"type", "EnemyDataActStats"}, {"EnemyName", kind.name.Text()}, {"_actStats", kind.actStats}});
    }
    imported["_displayedLoad"] = {{"Stats", std::move(loaded)}};
}

std::string KindColumn(int kind, std::string_view what = "") {
    return fmt::format("Enemy{}{}", kind, what);
}

/// The keys of a room table, and the columns of its rows: the room, then each kind's name, amount and chances.
struct RoomTableNames {
    RoomTableNames() {
        for (int act = 1; act <= kActs; ++act) acts.push_back(ActKey(act));
        columns.emplace_back("Room");
        for (int kind = 1; kind <= kKindsPerRoom; ++kind) {
            for (const std::string_view what : {"", "Amount", "ToughChance", "NightmareChance"})
                columns.push_back(KindColumn(kind, what));
        }
    }

    std::vector<std::string> acts;
    std::vector<std::string> columns;
};

const RoomTableNames kRoomTable;

std::vector<std::string_view> Views(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

/// Every act empty again.
void ClearActs(Json& acts) {
    for (const std::string& act : kRoomTable.acts) acts[act] = Json::array();
}

double Chance(const Node& percent) {
    const int whole = Whole(percent);
    if (whole < 0 || whole > kWholeChance) percent.Fail("a chance is a whole percentage from 0 to 100");
    return whole / static_cast<double>(kWholeChance);
}

/// The kinds of a row as the room's EnemySpawns, those left empty skipped, and the row itself as it was read.
Json ReadRoomRow(const Node& row, Json& loaded) {
    AllowKeys(row, "column", Views(kRoomTable.columns));
    loaded = {{"Room", row.Require("Room").Text()}};
    Json spawns = Json::array();
    for (int kind = 1; kind <= kKindsPerRoom; ++kind) {
        const std::string enemy = row[KindColumn(kind)].Text("");
        const Node& amount = row[KindColumn(kind, "Amount")];
        if (Whole(amount) < 0) amount.Fail("an amount cannot be below 0");
        const double tough = Chance(row[KindColumn(kind, "ToughChance")]);
        const double nightmare = Chance(row[KindColumn(kind, "NightmareChance")]);
        loaded[KindColumn(kind)] = enemy;
        for (const std::string_view what : {"Amount", "ToughChance", "NightmareChance"})
            loaded[KindColumn(kind, what)] = Whole(row[KindColumn(kind, what)]);
        if (enemy.empty()) continue;
        spawns.push_back({{"EnemyName", enemy},
                          {"SpawnAmount", Whole(amount)},
                          {"ToughChance", tough},
                          {"NightmareChance", nightmare}});
    }
    return spawns;
}

/// One room's kinds in each act of the table; an act that leaves the room out brings no one.
struct SpawnsOfRoom {
    Node name;
    std::array<Json, kActs> acts{};

    Json ActSpawns(int actsListed) const {
        // The spawner takes an entry by its place, so every room has one for each act up to the table's last.
        Json actSpawns = Json::array();
        for (int act = 1; act <= actsListed; ++act) {
            const Json& spawns = acts.at(act - 1);
            actSpawns.push_back(
                {{"ActName", ActKey(act)}, {"Act", act}, {"EnemySpawns", spawns.is_null() ? Json::array() : spawns}});
        }
        return actSpawns;
    }
};

void ImportRooms(Job& job, const Node& asset, Json& imported) {
    const std::string folder = asset["_enemySpawnSavePath"].Text(kEnemyDataFolder);
    const std::string suffix = asset["_objectSuffix"].Text("");
    const Node table = ReadSource(job, asset.Require("_enemySpawnDataPath"));
    AllowKeys(table, "act", Views(kRoomTable.acts));

    Json loaded = imported["DEBUG_actSpawns"].is_object() ? imported["DEBUG_actSpawns"] : Json::object();
    ClearActs(loaded);
    std::vector<SpawnsOfRoom> rooms;
    int actsListed = 0;
    for (int act = 1; act <= kActs; ++act) {
        const std::string& key = kRoomTable.acts.at(act - 1);
        for (const Node& row : table[key].Items()) {
            Json loadedRow;
            Json spawns = ReadRoomRow(row, loadedRow);
            // The game finds a room by its name in lower case.
            const Node& name = row["Room"];
            const auto lowerName = [](const SpawnsOfRoom& known) { return engine::ToLowerAscii(known.name.Text()); };
            auto room = std::ranges::find(rooms, engine::ToLowerAscii(name.Text()), lowerName);
            if (room == rooms.end()) room = rooms.insert(rooms.end(), SpawnsOfRoom{.name = name});
            Json& entry = room->acts.at(act - 1);
            if (!entry.is_null()) name.Fail(fmt::format("{} is in {} already", name.Text(), key));
            entry = std::move(spawns);
            loaded[key].push_back(std::move(loadedRow));
            actsListed = act;
        }
    }

    Json roomPaths = Json::array();
    for (const SpawnsOfRoom& room : rooms) {
        const std::string path = AssetPath(folder, room.name, suffix);
        WriteAssets(job, path,
                    {{"type", "EnemyDataRoomSpawns"},
                     {"RoomName", room.name.Text()},
                     {"_actSpawns", room.ActSpawns(actsListed)}});
        roomPaths.push_back(path);
    }
    imported["_loadedRoomSpawns"] = std::move(roomPaths);
    imported["DEBUG_actSpawns"] = std::move(loaded);
}

/// The asset with what its file's defaults give it and it does not set itself.
Node WithDefaults(const Node& asset, const Node& defaults) {
    std::vector<NodeEntry> entries(asset.Entries().begin(), asset.Entries().end());
    for (const NodeEntry& entry : defaults.Entries()) {
        if (!asset.Has(entry.Name())) entries.push_back(entry);
    }
    return asset.WithEntries(std::move(entries));
}

Json Import(Job& job, const Node& asset) {
    Json imported = ToJson(asset);
    const Node& type = asset.Require("type");
    if (type.Text() == "EnemyData_Stats") {
        ImportStats(job, asset, imported);
    } else if (type.Text() == "EnemyData_RoomSpawns") {
        if (!asset["_enemySpawnDataPath"].Text("").empty()) ImportRooms(job, asset, imported);
    } else {
        constexpr std::array<std::string_view, 2> kImports{"EnemyData_RoomSpawns", "EnemyData_Stats"};
        type.Fail(engine::UnknownName("import", type.Text(), kImports));
    }
    return imported;
}

bool IsImportAsset(std::string_view source) {
    return source.starts_with(kImportFolder) && source.ends_with(kImportExtension);
}

const StepRegistration kRegistration(ImportStep(IsImportAsset, LoadEnemyData));

} // namespace

void LoadEnemyData(Job& job) {
    const Node file = job.ReadYaml(job.Source());
    if (!file.Has("assets")) return WriteAssets(job, job.Stem(), Import(job, file));
    file.AllowKeys({"assets", "defaults"});
    Json assets = Json::object();
    for (const NodeEntry& entry : file["assets"].Entries())
        assets[entry.Name()] = Import(job, WithDefaults(entry.value, file["defaults"]));
    WriteAssets(job, job.Stem(), {{"assets", assets}});
}

} // namespace bake
