/*
 * Checks that the enemy stats and room spawn lists built from imported tables agree with the raw
 * rows. The fixture boots the game with an extra data folder and loads the room database, through
 * which both tests look up kinds by name. One test rebuilds the expected stats from the loaded
 * rows; the other flattens the rooms' spawns into tuples and compares them with a written-out
 * list. Expected kinds are loaded by asset path, so a name lookup that lands on the wrong kind
 * shows up as a different reference.
 */
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/GameTest.h"
#include "game/enemies/spawning/EnemyDataActStats.h"
#include "game/enemies/spawning/EnemyDataRoomSpawns.h"
#include "game/enemies/spawning/EnemyData_RoomSpawns.h"
#include "game/enemies/spawning/EnemyData_Stats.h"

namespace TVX {
namespace {

/// The small tables among the test fixtures, as the build imports them.
class ImportedEnemyDataTest : public GameTest {
protected:
    void SetUp() override {
        // The folder has to be in the options before Boot, as the tables loaded below come from
        // it.
        options.dataFolders.push_back(BakedFixtures().parent_path() / "game-fixture-data");
        Boot();
        rooms = Assets::Load<EnemyData_RoomSpawns>("tables/enemies/Imports/Rooms");
    }

    static Ref<EnemyDataActStats> Kind(std::string_view name) {
        return Assets::Load<EnemyDataActStats>(fmt::format("enemies/imported/{}_Stats", name));
    }

    Ref<EnemyData_RoomSpawns> rooms;
};

TEST_F(ImportedEnemyDataTest, EachKindIsTheLoadedRowsOfItsNameAsTheGameComparesNames) {
    const Ref<EnemyData_Stats> stats = Assets::Load<EnemyData_Stats>("tables/enemies/Imports/Kinds");
    ASSERT_EQ(stats->_displayedLoad.Stats.size(), 3);
    for (const LoadedActStat& row : stats->_displayedLoad.Stats) {
        const Ref<EnemyDataActStats> kind = rooms->GetSingleEnemyDataByName(row.EnemyName);
        ASSERT_TRUE(kind) << row.EnemyName;
        EnemyDataActStats::ActStat copied{.StatName = fmt::format("Act{}", row.Act)};
        copied.CopyLoadedData(row);
        EXPECT_EQ(*kind->GetActStat(row.Act), copied) << row.EnemyName;
    }
    EXPECT_EQ(Kind("MaleThug")->EnemyName, "Male Thug");
    EXPECT_EQ(Kind("MaleThug")->ActStats().size(), 2);
    EXPECT_EQ(Kind("MaleThug")->GetActStat(1)->Attack6Damage, 9);
    EXPECT_EQ(Kind("MaleThug")->GetActStat(2)->Stamina, 90);
}

TEST_F(ImportedEnemyDataTest, EachRoomHasAnEntryForEveryActWithItsKindsAndChancesOutOfOne) {
    EXPECT_EQ(rooms->_loadedRoomSpawns,
              (std::vector{Assets::Load<EnemyDataRoomSpawns>("enemies/imported/World_9_Yard_Spawns"),
                           Assets::Load<EnemyDataRoomSpawns>("enemies/imported/World_9_YardBack_Spawns")}));
    using Spawn = std::tuple<int, std::string, int, float, float, Ref<EnemyDataActStats>>;
    // The first number is an index, so 2 means act 3. Names stay as the table spells them, while
    // the last field is the kind they must resolve to: "YakuzaF" and "Yakuza Female" share one,
    // and "malethug" finds "Male Thug".
    const struct {
        std::string room;
        std::vector<Spawn> spawns;
    } expected[] = {
        {"World_9_Yard",
         {{0, "Male Thug", 2, 0.25f, 0.05f, Kind("MaleThug")},
          {0, "YakuzaF", 1, 0, 1, Kind("yakuzafemale")},
          {2, "Yakuza Female", 4, 0.5f, 0, Kind("yakuzafemale")}}},
        {"World_9_YardBack", {{0, "malethug", 1, 0, 0, Kind("MaleThug")}}},
    };
    for (const auto& [name, spawns] : expected) {
        // One room's name is the beginning of the other's, so a lookup by prefix could return the
        // wrong room.
        const Ref<EnemyDataRoomSpawns> room = rooms->GetSingleRoomSpawnByName(name);
        ASSERT_EQ(room->RoomName, name);
        // Acts without spawns still need their entry, and the loop below indexes all three.
        ASSERT_EQ(room->ActSpawns().size(), 3) << name;
        std::vector<Spawn> found;
        for (int act = 0; act < 3; ++act) {
            EXPECT_EQ(room->ActSpawns()[act].Act, act + 1);
            for (const EnemyDataRoomSpawns::EnemySpawnData& spawn : room->ActSpawns()[act].EnemySpawns) {
                EXPECT_FALSE(spawn.EnemyData) << "found by its name as the room is filled";
                found.emplace_back(act, spawn.EnemyName, spawn.SpawnAmount, spawn.ToughChance, spawn.NightmareChance,
                                   rooms->GetSingleEnemyDataByName(spawn.EnemyName));
            }
        }
        EXPECT_EQ(found, spawns) << name;
    }

    // The rows as read, and nothing of those that the last import left.
    const EnemyData_RoomSpawns::LoadedActRoomSpawns& loaded = rooms->DEBUG_actSpawns;
    EXPECT_EQ(loaded.Act1.size(), 2);
    // The raw table holds percent: this 25 is the 0.25 expected above.
    EXPECT_EQ(loaded.Act1[0].Enemy1ToughChance, 25);
    // A kind in the sixth column, with no others before it, still becomes its room's first and
    // only spawn.
    EXPECT_EQ(loaded.Act1[1].Enemy6, "malethug");
    EXPECT_TRUE(loaded.Act2.empty());
    EXPECT_EQ(loaded.Act3.size(), 1);
    EXPECT_TRUE(loaded.Act6.empty());
}

} // namespace
} // namespace TVX
