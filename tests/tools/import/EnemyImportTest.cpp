/*
 * Runs the content baker with its registered steps on enemy tables in a temporary folder and
 * checks the assets for kinds and rooms, the cleaning up after a second import and the faults
 * reported. The fixture writes Imports.yaml, which says which tables to load and where the rooms
 * go, and the tests supply the tables before they call Run. Data and cache last from one Run to
 * the next within a test, so a later import meets what the earlier one made. Faults come back in
 * the report's errors rather than as exceptions.
 */
#include <filesystem>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/driver/Baker.h"
#include "bake/driver/Job.h"
#include "bake/driver/Step.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// The paths here are the ones the tests write to and read from: rooms land in enemies/rooms, with
// _Spawns added to the room's name.
constexpr std::string_view kImports = R"(
assets:
  Kinds: {type: EnemyData_Stats, _enemyStatsDataPath: tables/enemies/Kinds.json}
  Rooms:
    type: EnemyData_RoomSpawns
    _enemySpawnDataPath: tables/enemies/Rooms.json
    _enemySpawnSavePath: enemies/rooms
    _objectSuffix: _Spawns
)";

/// The content baker with all its steps, on a content folder that the test writes.
class EnemyImportTest : public testing::Test {
protected:
    EnemyImportTest() { Put("tables/enemies/Imports.yaml", kImports); }

    void Put(const std::string& path, std::string_view text) const {
        engine::WriteFileAtomically(_root.Path() / "content" / path, std::string(text));
    }

    Report Run() const {
        // The code folder is the real tools/bake beside the content sources, since the registered
        // steps belong to it; content, data and cache are the test's own.
        const fs::path code = fs::path(CONTENT_SOURCES).parent_path() / "tools/bake";
        return Bake({_root.Path() / "content", Data(), _root.Path() / "cache", code}, RegisteredSteps());
    }

    fs::path Data() const { return _root.Path() / "data"; }
    json Baked(const std::string& path) const { return json::parse(engine::ReadFile(Data() / path)); }

private:
    engine::TemporaryFolder _root;
};

TEST_F(EnemyImportTest, AnotherImportReplacesWhatTheLastOneMade) {
    // Male Thug and MALETHUG are one kind, as case and spaces do not count when names are
    // compared, so the third row becomes its act 2.
    Put("tables/enemies/Kinds.json", R"({"Stats": [
        {"EnemyName": "Male Thug", "Act": 1, "Stamina": 70},
        {"EnemyName": "Nuvela", "Act": 1, "Stamina": 60},
        {"EnemyName": "MALETHUG", "Act": 2, "Stamina": 80, "XP": 9}]})");
    // The yard is spelled in two ways and is still one room with two acts. Its second act fills
    // the Enemy2 columns and leaves Enemy1 out, which must not put an empty spawn in the list.
    Put("tables/enemies/Rooms.json", R"({
        "Act1": [{"Room": "World_9_Yard", "Enemy1": "Nuvela", "Enemy1Amount": 2}, {"Room": "World_9_Shed"}],
        "Act2": [{"Room": "world_9_yard", "Enemy2": "Male Thug", "Enemy2Amount": 1, "Enemy2ToughChance": 7}]})");
    ASSERT_THAT(Run().errors, ElementsAre());
    const json thug = Baked("enemies/MaleThug.assets");
    EXPECT_EQ(thug["EnemyName"], "Male Thug") << "the first spelling of a kind names it";
    // Index 1 is act 2. The row gives just Stamina and XP, and the six attack columns it lacks are
    // written out as 0.
    EXPECT_EQ(thug["_actStats"][1], json({{"StatName", "Act2"},
                                          {"Act", 2},
                                          {"Stamina", 80},
                                          {"Attack1Damage", 0},
                                          {"Attack2Damage", 0},
                                          {"Attack3Damage", 0},
                                          {"Attack4Damage", 0},
                                          {"Attack5Damage", 0},
                                          {"Attack6Damage", 0},
                                          {"XP", 9}}));
    const json yard = Baked("enemies/rooms/World_9_Yard_Spawns.assets");
    // Chances are whole percentages in the table and fractions in the asset: 7 becomes 0.07, and a
    // missing one becomes 0.0.
    EXPECT_EQ(yard["_actSpawns"][1]["EnemySpawns"],
              json::parse(R"([{"EnemyName": "Male Thug", "SpawnAmount": 1, "ToughChance": 0.07,
                               "NightmareChance": 0.0}])"));
    // The shed has a row in Act1 alone, but its list has an entry for Act2 as well, so both rooms
    // can be indexed by act in the same way.
    EXPECT_EQ(Baked("enemies/rooms/World_9_Shed_Spawns.assets")["_actSpawns"].size(), 2) << "an entry for each act";

    // The next import drops a kind, a room and an act; all that came of them goes.
    Put("tables/enemies/Kinds.json", R"({"Stats": [{"EnemyName": "Male Thug", "Act": 1, "Stamina": 75}]})");
    Put("tables/enemies/Rooms.json", R"({"Act1": [{"Room": "World_9_Yard", "Enemy1": "Nuvela"}]})");
    const Report again = Run();
    EXPECT_THAT(again.errors, ElementsAre());
    // One job, the one for Imports.yaml, makes all these files, so changing both tables still
    // counts as a single bake.
    EXPECT_EQ(again.baked, 1);
    EXPECT_FALSE(fs::exists(Data() / "enemies/Nuvela.assets"));
    EXPECT_FALSE(fs::exists(Data() / "enemies/rooms/World_9_Shed_Spawns.assets"));
    EXPECT_EQ(Baked("enemies/MaleThug.assets")["_actStats"].size(), 1);
    EXPECT_EQ(Baked("enemies/rooms/World_9_Yard_Spawns.assets")["_actSpawns"].size(), 1);
    const json imports = Baked("tables/enemies/Imports.assets")["assets"];
    EXPECT_EQ(imports["Kinds"]["_displayedLoad"]["Stats"].size(), 1);
    // Rooms are listed by their path below the data folder, without the .assets ending.
    EXPECT_EQ(imports["Rooms"]["_loadedRoomSpawns"], json({"enemies/rooms/World_9_Yard_Spawns"}));
    const json& acts = imports["Rooms"]["DEBUG_actSpawns"];
    EXPECT_EQ(acts["Act1"].size(), 1);
    // Act2 is gone from the table but keeps its key here, with an empty array.
    EXPECT_EQ(acts["Act2"], json::array());
}

TEST_F(EnemyImportTest, ABadRowIsNamedByItsFileAndLine) {
    struct Case {
        std::string_view table;
        std::string_view row;
        std::string_view fault;
    };
    // Each row has one fault. The last kind of clash needs the good row above it: "male thug"
    // repeats its act, and WORLD_9_YARD repeats its room in another case.
    for (const Case& bad : {
             Case{"Kinds", R"({"EnemyName": "Thug", "Act": 1, "Stamina": 7.5})", "Kinds.json:3: "},
             {"Kinds", R"({"EnemyName": "Rozim", "Act": 1, "Atack1Damage": 2})", "did you mean 'Attack1Damage'"},
             {"Kinds", R"({"EnemyName": "male thug", "Act": 1})", "Kinds.json:3: male thug has a row for act 1"},
             {"Kinds", R"({"Act": 1})", "Kinds.json:3: "},
             {"Kinds", R"({"EnemyName": "Thug/Boss", "Act": 1})", "'Thug/Boss' cannot name an asset"},
             {"Rooms", R"({"Room": "World_9_Shed", "Enemy1": "Rozim", "Enemy1ToughChance": 150})",
              "Rooms.json:3: a chance is a whole percentage"},
             {"Rooms", R"({"Room": "WORLD_9_YARD", "Enemy1": "Rozim"})",
              "Rooms.json:3: WORLD_9_YARD is in Act1 already"},
             {"Rooms", R"({"Room": "World_9_Shed", "Enemy7": "Rozim"})", "unknown column 'Enemy7'"},
         }) {
        // Both tables are written anew in each round, or the bad row of the round before would
        // still be there and add a second error.
        Put("tables/enemies/Kinds.json", R"({"Stats": [{"EnemyName": "Male Thug", "Act": 1}]})");
        Put("tables/enemies/Rooms.json", R"({"Act1": [{"Room": "World_9_Yard"}]})");
        const std::string good =
            bad.table == "Kinds" ? R"({"EnemyName": "Male Thug", "Act": 1})" : R"({"Room": "World_9_Yard"})";
        const std::string list = bad.table == "Kinds" ? "Stats" : "Act1";
        Put(fmt::format("tables/enemies/{}.json", bad.table),
            fmt::format("{{\"{}\": [\n{},\n{}]}}", list, good, bad.row));
        // ElementsAre with one matcher also demands that there is no other error.
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(bad.fault))) << bad.row;
    }
}

TEST_F(EnemyImportTest, AnImportNamesATableThatIsThere) {
    Put("tables/enemies/Imports.yaml", "type: EnemyData_Stats\n_enemyStatsDataPath: tables/enemies/Kind.json\n");
    EXPECT_THAT(
        Run().errors,
        ElementsAre("tables/enemies/Imports.yaml:2: tables/enemies/Kind.json not found below the content folder"));
    Put("tables/enemies/Imports.yaml", "type: EnemyData_Stat\n");
    EXPECT_THAT(Run().errors, ElementsAre(HasSubstr("did you mean 'EnemyData_Stats'")));
}

} // namespace
} // namespace bake
