/*
 * Walks players through the uptown, shore and tower rooms with virtual pads, and checks doors,
 * lifts, the bus, stores, arenas and spawners. A test enters a room, waits until its doors open,
 * and then chains helpers: WalkToDoor steers by stick, HoldButton uses the door, and ExpectArrival
 * waits for the new room and checks where the player stands. GoThrough joins these three and
 * leaves the player ready for the next door. Story flags, equipment and won arenas are set
 * directly, and a room is often entered again so that it takes them in. The last fixture repeats
 * the door walk at the speed of rocket skates.
 */
#include <optional>

#include "engine/input/VirtualDevices.h"
#include "engine/scene/Scenes.h"
#include "game/BeatEnemies.h"
#include "game/GameTest.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/NPCEntity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/spawning/EnemySpawnController.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/phone/UI_StoreScreen.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

/// A little longer than a door stays shut after its room has loaded.
constexpr float kDoorsOpen = 2.2f;

/// Uptown, the shore and the tower, walked with a pad from door to door. The rooms' own enemies are held back: what
/// is tested is that every door leads where its room shows it does.
class LateDistrictsTest : public GameTest {
protected:
    // Slot and number of players are settled before the scene is entered, because the room sets up
    // its players as it loads. Enemies are held back last, since the spawner belongs to the loaded
    // room; a test that enters another room by itself has to call HoldBackEnemies again.
    void Enter(std::string_view scene, bool coop = false) {
        Boot();
        ChooseSlot(0);
        GlobalSettings::instance()->SetSinglePlayer(!coop);
        EnterScene(scene);
        pads[0].emplace(0);
        if (coop) pads[1].emplace(1);
        HoldBackEnemies();
    }

    // The pads are unplugged before the base class takes the game down, so that no device outlives
    // the game that reads it.
    void TearDown() override {
        for (auto& pad : pads) pad.reset();
        GameTest::TearDown();
    }

    static Ref<Player> PlayerAt(int id) { return PlayerManager::Instance()->Players()[id]; }
    static Ref<Door> DoorNamed(std::string_view name) { return PlayerManager::FindDoorFromName(name); }

    // Stops the room's spawner from sending more, but leaves enemies that are already there. A
    // room without a spawner is fine.
    static void HoldBackEnemies() {
        if (const Ref<EnemySpawnController> spawner = Scenes::Find<EnemySpawnController>()) spawner->SetEnabled(false);
    }

    // The id picks both the player and the pad. Height is left out, because the walk is over the
    // floor.
    struct Mark {
        int id;
        float x;
        float z;
    };
    /// Steers each player with its stick until it stands at its mark. In co-op the camera keeps both players on
    /// screen, so they walk side by side.
    [[nodiscard]] bool WalkTo(std::initializer_list<Mark> marks) {
        const std::vector<Mark> all(marks);
        // What is left of the way, with the z distance in the second part, as the stick's up and
        // down move along z.
        const auto at = [&](const Mark& mark) {
            const Vec3 position = PlayerAt(mark.id)->Position();
            return Vec2{mark.x - position.x, mark.z - position.z};
        };
        const bool arrived = RunUntil(
            [&] {
                bool everyone = true;
                for (const Mark& mark : all) {
                    const Vec2 way = at(mark);
                    const bool there = std::abs(way.x) < 0.2f && std::abs(way.y) < 0.2f;
                    // A player already there gets a resting stick, which also keeps a zero vector
                    // out of normalize. From (1, -2) to a mark at (4, 2) the way is (3, 4), and
                    // the stick is pushed to (0.6, 0.8).
                    pads[mark.id]->Move(there ? Vec2{0, 0} : glm::normalize(way));
                    // Judged anew every frame: the walk is over only when each player is within
                    // 0.2 of its mark in the same frame, and one that has been pushed off is
                    // steered back.
                    everyone = everyone && there;
                }
                return everyone;
            },
            20);
        // The sticks are let go after a timeout too, or the players would walk on into the next
        // step.
        for (const Mark& mark : all) pads[mark.id]->Move({0, 0});
        RunFrames(2);
        return arrived;
    }
    [[nodiscard]] bool WalkTo(int id, float x, float z) { return WalkTo({{id, x, z}}); }

    /// Out to a lane that runs in front of every prop and behind every hole in the floor, along it, and up to the
    /// door. A second player keeps a step behind.
    [[nodiscard]] bool WalkToDoor(std::string_view name, bool both = false) {
        const Vec3 door = DoorNamed(name)->GetObject().Position();
        // Both stand on the side of the door that faces the middle of the room. For a door at x =
        // -10 player one stops at -9.4 and player two at -8.65; for one at 10 they stop at 9.4 and
        // 8.65.
        const float beside = door.x + (door.x < 0 ? 0.6f : -0.6f);
        const float behind = door.x < 0 ? 0.75f : -0.75f;
        constexpr float kLane = -2.25f;
        const float from = PlayerAt(0)->Position().x;
        // The starting x is read once, so the first leg goes straight out to the lane. A leg that
        // fails ends the walk there, and the caller gets false.
        if (!both) return WalkTo(0, from, kLane) && WalkTo(0, beside, kLane) && WalkTo(0, beside, door.z);
        return WalkTo({{0, from, kLane}, {1, from + behind, kLane}}) &&
               WalkTo({{0, beside, kLane}, {1, beside + behind, kLane}}) &&
               WalkTo({{0, beside, door.z}, {1, beside + behind, door.z}});
    }

    /// Enters the room with its arena already won in this slot, so that it can be crossed.
    void EnterWon(std::string_view scene, std::string_view arena) {
        EnterScene(scene);
        // The arena's object has to be in a loaded room before its moment can be recorded, hence
        // the first entry. The second one builds the room with the arena already won.
        TVX_Moments::RecordMoment(*Scenes::FindObject(arena));
        EnterScene(scene);
        HoldBackEnemies();
    }

    // Returns only after the hold has run its full time, so the change of room may already be
    // under way by then.
    void HoldButton(int id, float seconds = 0.9f) {
        pads[id]->Hold("QuickAttack");
        RunSeconds(seconds);
        pads[id]->Release("QuickAttack");
    }

    /// Walks player one to the door and through it, and checks that it comes out of the door that the other room names,
    /// which is also where a restart resumes.
    void GoThrough(std::string_view door, std::string_view scene, std::string_view arrival) {
        SCOPED_TRACE(door);
        // A failed assertion leaves only this helper, so the test goes on with its next door; the
        // trace tells which one went wrong.
        ASSERT_TRUE(WalkToDoor(door));
        HoldButton(0);
        ExpectArrival(scene, arrival);
    }

    void ExpectArrival(std::string_view scene, std::string_view arrival) {
        // The name of the scene alone is not enough: the switch of rooms and the loading must both
        // be over before doors and players are looked up.
        ASSERT_TRUE(RunUntil([&] {
            return Scenes::ActiveName() == scene && !RoomSwitch::instance()->IsChangingRoom() &&
                   !SceneLoader::instance()->_isSceneLoading;
        })) << "still in "
            << Scenes::ActiveName();
        HoldBackEnemies();
        // Waits until the doors of the new room open, so that the next walk can start at once.
        RunSeconds(kDoorsOpen);
        // Compares x with the spawn point of the door, not with the door itself, and allows 0.3
        // for settling.
        const Vec3 standing = DoorNamed(arrival)->GetDoorData().SpawnPoint1->Position();
        EXPECT_NEAR(PlayerAt(0)->Position().x, standing.x, 0.3f) << "not at " << arrival;
        // A restart comes back to the door last come through.
        EXPECT_EQ(SaveScene::Get(), scene);
        EXPECT_EQ(SaveScene::GetDoor(), arrival);
    }

    // Indexed by player id. The second one stays empty when playing alone, so helpers may be given
    // id 1 only in co-op.
    std::array<std::optional<VirtualPad>, 2> pads;
};

TEST_F(LateDistrictsTest, UptownJoinsUpBothWaysAndTheLoyaltyCardOpensTheMembersWay) {
    Enter("World_4_Boutiques");
    RunSeconds(kDoorsOpen);
    GoThrough("ToStatueSquare", "World_4_StatueSquare", "ToBoutiques");
    GoThrough("ToFashionHouse", "World_4_FashionHouse", "ToStatueSquare");
    GoThrough("ToStatueSquare", "World_4_StatueSquare", "ToFashionHouse");
    GoThrough("ToBoutiques", "World_4_Boutiques", "ToStatueSquare");

    GoThrough("MembersDoor", "World_4_StatueSquare", "ToBoutiques");
    GoThrough("ToBoutiques", "World_4_Boutiques", "ToStatueSquare");
    // Puts the card straight into the first equipment slot. The same door led to the square a
    // moment ago, and with the card it leads into the fashion house.
    PlayerAttributes::Instance()->Of(PlayerCharacters::Ridoze).Equips[0] =
        Assets::Load<Data_EquipItem>("items/equips/LoyaltyCard");
    GoThrough("MembersDoor", "World_4_FashionHouse", "MembersEntrance");
    GoThrough("MembersEntrance", "World_4_Boutiques", "MembersDoor");
}

TEST_F(LateDistrictsTest, TheShoreIsWalkedInCoopToThePierAndBackDownTheBoardwalkSteps) {
    Enter("World_5_BeachHomes", true);
    RunSeconds(kDoorsOpen);
    const auto bothThrough = [&](std::string_view door, std::string_view scene, std::string_view arrival) {
        SCOPED_TRACE(door);
        ASSERT_TRUE(WalkToDoor(door, true));
        // The second player's hold has to begin first, because HoldButton lets time run and comes
        // back only when player one has let go. This way both buttons are down together.
        pads[1]->Hold("QuickAttack");
        HoldButton(0);
        pads[1]->Release("QuickAttack");
        ExpectArrival(scene, arrival);
        const Vec3 second = DoorNamed(arrival)->GetDoorData().SpawnPoint2->Position();
        EXPECT_NEAR(PlayerAt(1)->Position().x, second.x, 0.3f);
    };
    bothThrough("ToBoardwalk", "World_5_Boardwalk", "ToBeachHomes");
    bothThrough("ToPier", "World_5_Pier", "ToBoardwalk");
    bothThrough("ToBoardwalk", "World_5_Boardwalk", "ToPier");

    // The steps down are walked into: no button. The way there keeps clear of the snack shack's counter.
    const float from = PlayerAt(0)->Position().x;
    // The two are lined up one behind the other in depth, at z -2.5 and -3, before they go left.
    // They can then share the same x at the steps and walk in together.
    ASSERT_TRUE(WalkTo({{0, from, -2.5f}, {1, from - 0.75f, -3}}));
    ASSERT_TRUE(WalkTo({{0, -12, -2.5f}, {1, -12, -3}}));
    pads[0]->Move({-1, 0});
    pads[1]->Move({-1, 0});
    ASSERT_TRUE(RunUntil([] { return RoomSwitch::instance()->IsChangingRoom(); }));
    pads[0]->Move({0, 0});
    pads[1]->Move({0, 0});
    ExpectArrival("World_5_BeachHomes", "ToBoardwalk");
}

TEST_F(LateDistrictsTest, TheTowerIsWalkedToTheVaultAndItsLiftRunsExpressOnceTheOfficesAreCleared) {
    Enter("World_6_TowerEntrance");
    RunSeconds(kDoorsOpen);
    GoThrough("DoorLobby", "World_6_Lobby", "ToEntrance");
    GoThrough("LiftUp", "World_6_Offices", "LiftDown");
    GoThrough("LiftDown", "World_6_Lobby", "LiftUp");

    // This flag alone changes where the lobby's lift goes: to the offices before, straight to the
    // vault after. The walk back through the offices shows that the ordinary way remains open.
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/OfficesCleared"));
    GoThrough("LiftUp", "World_6_LaserVault", "ServiceLift");
    GoThrough("ToOffices", "World_6_Offices", "ToVault");
    GoThrough("ToVault", "World_6_LaserVault", "ToOffices");
    GoThrough("ServiceLift", "World_6_Lobby", "LiftUp");

    // The revolving door takes whoever pushes into it straight out.
    const Vec3 revolving = DoorNamed("ToEntrance")->GetObject().Position();
    // Stops in front of the door first, so that the push is straight up the z axis. The stick is
    // released once the change begins, so the player does not walk on in the next room.
    ASSERT_TRUE(WalkTo(0, revolving.x, -1.5f));
    pads[0]->Move({0, 1});
    ASSERT_TRUE(RunUntil([] { return RoomSwitch::instance()->IsChangingRoom(); }));
    pads[0]->Move({0, 0});
    ExpectArrival("World_6_TowerEntrance", "DoorLobby");
}

TEST_F(LateDistrictsTest, EachDistrictLeadsOnToTheNextByItsOuterDoors) {
    Enter("World_4_StatueSquare");
    CompleteActs(5);
    // The flashback outside the tower, which the shore's end brings, is another test's.
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/TowerFlashbackSeen"));
    // Entered again, so that the room is built with the acts and the flashback already on record.
    EnterScene("World_4_StatueSquare");
    RunSeconds(kDoorsOpen);
    GoThrough("ToShore", "World_5_BeachHomes", "ToUptown");
    GoThrough("ToUptown", "World_4_StatueSquare", "ToShore");

    EnterScene("World_5_Boardwalk");
    HoldBackEnemies();
    RunSeconds(kDoorsOpen);
    GoThrough("ToTower", "World_6_TowerEntrance", "ToShore");
    GoThrough("ToShore", "World_5_Boardwalk", "ToTower");

    EnterScene("World_4_Boutiques");
    HoldBackEnemies();
    RunSeconds(kDoorsOpen);
    GoThrough("ToDowntown", "World_3_Scrapyard", "ToUptown");
    GoThrough("ToUptown", "World_4_Boutiques", "ToDowntown");
}

TEST_F(LateDistrictsTest, TheBusSetsPlayersDownAtEachStopAndItsStopIsTheOneThatAHoldThereUses) {
    Enter("World_4_StatueSquare");
    for (const std::string_view scene : {"World_4_Boutiques", "World_5_BeachHomes", "World_6_TowerEntrance"}) {
        SCOPED_TRACE(scene);
        // Door data made by hand takes the place of a ride, so every stop can be reached without
        // the menu that this test is about.
        DoorData bus;
        bus.ToScene = scene;
        bus.ToDoor = "DoorBusStop";
        RoomSwitch::instance()->ChangeRoom(bus, -1, false);
        ExpectArrival(scene, "DoorBusStop");
        // Arriving has made the stop known; from the second on, a hold at it opens the travel menu.
        const Vec3 stop = Scenes::FindObject("BusStop")->Position();
        ASSERT_TRUE(WalkTo(0, stop.x, stop.z - 0.75f));
        HoldButton(0, 1.5f);
        EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom());
        // At the first stop no other is known yet, so there is nowhere to travel and the menu
        // stays shut. The next two have at least one earlier stop to offer.
        EXPECT_EQ(UI_BusStopMenuManager::instance()->Open, scene != "World_4_Boutiques");
        if (UI_BusStopMenuManager::instance()->Open) {
            // The menu must be closed and the game running again before the next change of room is
            // asked for.
            pads[0]->Press("SpecialAttack");
            ASSERT_TRUE(RunUntil([] { return GameState::CurrentState == GameStates::Playing; }));
        }
    }
}

TEST_F(LateDistrictsTest, TheBoardwalksSnackShackServesWhoeverHoldsTheButtonAtItsCounter) {
    Enter("World_5_Boardwalk");
    RunSeconds(kDoorsOpen);
    const Ref<UI_StoreScreen> stall = Get<UI_StoreScreen>("SnackShack/Screen");
    // Goes along the lane first and then up to the counter, so the last steps lead straight at it.
    ASSERT_TRUE(WalkTo(0, -9.25f, -2.25f));
    ASSERT_TRUE(WalkTo(0, -9.25f, -1.25f));
    EXPECT_FALSE(stall->IsShowing()) << "walking up is not enough";
    pads[0]->Hold("QuickAttack");
    EXPECT_TRUE(RunUntil([&] { return stall->IsShowing(); }, 3));
    pads[0]->Release("QuickAttack");
}

TEST_F(LateDistrictsTest, EachDistrictsArenaShutsItsDoorsUntilItsWavesAreBeatenAndStaysWon) {
    // The name is that of the arena's object in the room, the flag is given without its path, and
    // the ways are the doors that the battle has to shut.
    struct Arena {
        const char* room;
        const char* name;
        const char* flag;
        Vec3 start;
        std::vector<const char*> ways;
    };
    Enter("World_4_StatueSquare");
    for (const Arena& arena :
         {Arena{"World_4_FashionHouse",
                "Showroom",
                "FashionHouseCleared",
                {-2, 0, -2.5f},
                {"ToStatueSquare", "MembersEntrance"}},
          Arena{"World_5_Pier", "Soundcheck", "PierCleared", {2.5f, 0, -2.5f}, {"ToBoardwalk"}},
          Arena{"World_6_Offices", "Overtime", "OfficesCleared", {-2, 0, -2.5f}, {"LiftDown", "ToVault"}}}) {
        SCOPED_TRACE(arena.room);
        EnterScene(arena.room);
        RunSeconds(kDoorsOpen);
        PlayerAt(0)->SetPosition(arena.start);
        ASSERT_TRUE(RunUntil(
            [] { return ScreenLock::Instance() && ScreenLock::Instance()->GetState() == ScreenLock::State::Running; }));
        for (const char* way : arena.ways) EXPECT_FALSE(DoorNamed(way)->CanEnter()) << way;
        EXPECT_EQ(ScreenLock::Instance()->RequiredKills(), 9) << "the two who wait, and three waves of 2, 3 and 2";

        // Some may end up in the pier's gap instead.
        for (int round = 0; round < 20 && ScreenLock::Instance(); ++round) {
            RunSeconds(1.5f);
            BeatEveryEnemy();
        }
        ASSERT_TRUE(RunUntil([] { return !ScreenLock::Instance(); }, 3));
        for (const char* way : arena.ways) EXPECT_TRUE(DoorNamed(way)->CanEnter()) << way;
        const Ref<TVX_Event> flag = Assets::Load<TVX_Event>(std::string("flags/story/") + arena.flag);
        EXPECT_EQ(EventManager::instance()->GetEventTimesFired(flag), 1);

        // The arena's object must be absent on a new visit, which shows that the win was recorded
        // and not just that the doors opened.
        EnterScene(arena.room);
        EXPECT_FALSE(Scenes::FindObject(arena.name)) << "won for good in this slot";
    }
}

TEST_F(LateDistrictsTest, TheStreetsBringInTheirDistrictsEnemiesFromTheRoomDatabases) {
    Enter("World_4_Boutiques");
    for (const char* room : {"World_4_Boutiques", "World_4_StatueSquare", "World_5_BeachHomes", "World_5_Boardwalk",
                             "World_6_TowerEntrance", "World_6_Lobby", "World_6_LaserVault"}) {
        // Enter held the enemies back in its own room only. Entering again, even for the first of
        // the list, gives a room whose spawner is at work.
        EnterScene(room);
        // Townsfolk only watch.
        const auto fighting = [] {
            // Townsfolk are found as enemies too, so they are sorted out by a cast to NPCEntity; a
            // street with nobody else in it would fail.
            return std::ranges::any_of(Scenes::FindAll<EnemyEnitity>(),
                                       [](const Ref<EnemyEnitity>& enemy) { return !enemy.As<NPCEntity>(); });
        };
        EXPECT_TRUE(RunUntil(fighting, 20)) << room;
    }
}

TEST_F(LateDistrictsTest, TheBoardwalkSendsItsNextEnemySoonerToTwoPlayersThanToOne) {
    // Both arrive from the street before.
    Enter("World_5_BeachHomes", true);
    EnterScene("World_5_Boardwalk");
    ASSERT_TRUE(PlayerManager::Instance()->GetPlayer(1));
    EXPECT_EQ(Scenes::Find<EnemySpawnController>()->HowLongForEachSpawn, 3);
    // The setting is changed first and the street before is then entered again, so the boardwalk
    // is once more reached from there, this time by one player. The spawn time goes from 3 to 4.
    GlobalSettings::instance()->SetSinglePlayer(true);
    EnterScene("World_5_BeachHomes");
    EnterScene("World_5_Boardwalk");
    EXPECT_EQ(Scenes::Find<EnemySpawnController>()->HowLongForEachSpawn, 4);
}

TEST_F(LateDistrictsTest, TheVaultsRoundDoorLeadsUpToTheHeadOfSecurity) {
    Enter("World_6_LaserVault");
    EnterWon("World_6_LaserVault", "NightWatch");
    RunSeconds(kDoorsOpen);
    ASSERT_TRUE(WalkToDoor("ToSecurity"));
    HoldButton(0);
    ASSERT_TRUE(RunUntil([] {
        return Scenes::ActiveName() == "World_6_BossVeduzo" && !SceneLoader::instance()->_isSceneLoading;
    })) << "still in "
        << Scenes::ActiveName();
    EXPECT_EQ(SaveScene::GetDoor(), "ToVault");
}

TEST_F(LateDistrictsTest, TheRoundDoorLeadsToTheRoofFromTheLastActsEndUntilTheChiefExecutiveIsBeaten) {
    Enter("World_6_Lobby");
    EnterWon("World_6_LaserVault", "NightWatch");
    CompleteActs(5);
    const auto fire = [](std::string_view flag) { EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(flag)); };
    // Unlike GoThrough, this enters the starting room anew each time, so its doors take in the
    // flags fired since the last walk. It checks only the name of the room reached, and each test
    // step may begin in any room.
    const auto through = [&](std::string_view room, std::string_view door, std::string_view to) {
        EnterScene(room);
        HoldBackEnemies();
        RunSeconds(kDoorsOpen);
        ASSERT_TRUE(WalkToDoor(door)) << door << " in " << room;
        HoldButton(0);
        ASSERT_TRUE(RunUntil([&] { return Scenes::ActiveName() == to && !SceneLoader::instance()->_isSceneLoading; }))
            << door << " of " << room << " led to " << Scenes::ActiveName();
    };
    // Walked before the act's end is on record, so this shows the ordinary way. Which of the two
    // doors exists depends on the flags: ToBonus is missing now, is there after the two flags
    // below, and is gone again after the defeat.
    through("World_6_LaserVault", "ToSecurity", "World_6_BossVeduzo");
    EXPECT_FALSE(Scenes::FindObject("ToBonus"));
    fire("flags/story/Act6Complete");
    // Once the back stairs' cutscene has been seen, the round door comes straight out on the roof.
    fire("flags/story/RoofStairsClimbed");
    through("World_6_LaserVault", "ToBonus", "World_6_BossRoveru");
    // Her defeat gives the bonus boss's flag; the way back down comes out of the round door, which leads to the
    // theatre again, and its stage door to the credits.
    fire("flags/story/RoveruDefeated");
    through("World_6_BossRoveru", "ToVault", "World_6_LaserVault");
    EXPECT_EQ(SaveScene::GetDoor(), "ToSecurity");
    EXPECT_FALSE(Scenes::FindObject("ToBonus"));
    RunSeconds(kDoorsOpen);
    ASSERT_TRUE(WalkToDoor("ToSecurity"));
    HoldButton(0);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "World_6_BossVeduzo"; })) << "the round door stays shut";
}

TEST_F(LateDistrictsTest, ThePiersFarEndLeadsOntoDODEDsStage) {
    Enter("World_5_Boardwalk");
    EnterWon("World_5_Pier", "Soundcheck");
    HoldBackEnemies();
    RunSeconds(kDoorsOpen);
    ASSERT_TRUE(WalkToDoor("ToStage"));
    // Held longer than usual, and the wait that follows looks only for the name of the stage's
    // scene, not for where the player stands in it.
    HoldButton(0, 1.5f);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "World_5_BossDODED"; }, 5));
}

TEST_F(LateDistrictsTest, TheGapsBuoyRidesTheSwellTheBeachedOneOnlyRocksAndTheCrookedPostsLifebuoyHangsStraight) {
    Enter("World_5_Pier");
    const Ref<SceneObject> post = Scenes::FindObject("GapPost");
    ASSERT_TRUE(post);
    EXPECT_GT(std::abs(post->Up().x), 0.1f) << "the post leans";
    // The lifebuoy is a child of the leaning post, so an upright axis means that it makes up for
    // the post's tilt.
    EXPECT_NEAR(post->FindChild("Lifebuoy")->Up().x, 0, 1e-4f) << "its lifebuoy hangs plumb";
    EXPECT_NEAR(post->FindChild("Lifebuoy")->Up().y, 1, 1e-4f);

    const struct {
        std::string scene, buoy;
        bool bobs;
    } buoys[] = {{"World_5_Pier", "GapBuoy", true}, {"World_5_BeachHomes", "WashedUpBuoy", false}};
    for (const auto& buoy : buoys) {
        EnterScene(buoy.scene);
        const Ref<SceneObject> root = Scenes::FindObject(buoy.buoy);
        ASSERT_TRUE(root) << buoy.buoy;
        const Ref<SceneObject> float_ = root->FindChild("Float");
        // Lowest starts above highest, and leftmost above rightmost, so the first frame replaces
        // all four as long as its values lie between these starts. What remains is the range that
        // the float covers.
        float lowest = 1, highest = -1, leftmost = 90, rightmost = -90;
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames();
            lowest = std::min(lowest, float_->LocalPosition().y);
            highest = std::max(highest, float_->LocalPosition().y);
            leftmost = std::min(leftmost, float_->LocalRotation().z);
            rightmost = std::max(rightmost, float_->LocalRotation().z);
            // The beached one may not move at all, so its position is checked for exact equality
            // in each frame, not just by its range at the end.
            if (!buoy.bobs) ASSERT_EQ(float_->LocalPosition(), Vec3{}) << "frame " << frame;
        }
        // Compares two truths, so it demands a rise and fall of more than 0.1 from the floating
        // buoy and at most that from the beached one. The rocking below is asked of both.
        EXPECT_EQ(highest - lowest > 0.1f, buoy.bobs) << buoy.buoy;
        EXPECT_GT(rightmost - leftmost, 5) << buoy.buoy << " rocks";
    }
}

TEST_F(LateDistrictsTest, TheAtelierDoorLeadsToTheSeamstressAndBackToTheShowroom) {
    Enter("World_4_StatueSquare");
    EnterWon("World_4_FashionHouse", "Showroom");
    HoldBackEnemies();
    RunSeconds(kDoorsOpen);
    ASSERT_TRUE(WalkToDoor("ToAtelier"));
    HoldButton(0, 1.5f);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "World_4_BossSeamstress"; }, 10));
    // The way back is read from the door's data and not walked, so this checks where it points
    // without playing the boss's room.
    const Ref<Door> back = Get<Door>("ToFashionHouse");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetDoorData().ToScene, "World_4_FashionHouse");
    EXPECT_EQ(back->GetDoorData().ToDoor, "ToAtelier");
}

/// The slot as new game plus leaves it once both endings are won again: Tobiru, and his partner Vadi, on the rocket
/// skates that the roof pays for, which carry a walker three and a half times as far in a frame. Each player is
/// steered at the door like a person would: stick towards it until its sign comes up, then let go and hold the button.
class SkatingThroughTheShowroomTest : public LateDistrictsTest {
protected:
    void EnterShowroomWonAgain(bool coop) {
        Boot();
        ChooseSlot(0);
        PickCharacters(PlayerCharacters::Tobiru, PlayerCharacters::Vadi);
        GlobalSettings::instance()->SetSinglePlayer(!coop);
        // Flags, characters and skates are set before the showroom is entered, which is why this
        // does not go through Enter. The room then loads with everything in place.
        for (const char* flag : {"BeatenGame", "NewGamePlus"})
            EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(std::string("flags/story/") + flag));
        const Ref<Data_EquipItem> skates = Assets::Load<Data_EquipItem>("items/equips/RocketSkates");
        for (const PlayerCharacters who : {PlayerCharacters::Tobiru, PlayerCharacters::Vadi})
            PlayerAttributes::Instance()->Of(who).Equips[0] = skates;
        pads[0].emplace(0);
        if (coop) pads[1].emplace(1);
        EnterWon("World_4_FashionHouse", "Showroom");
        // Fired by hand, because the arena was recorded as won without the battle being played.
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/FashionHouseCleared"));
        // Without the skates at work the tests below would pass at walking speed and prove nothing
        // about skating.
        ASSERT_TRUE(PlayerEquipEffectManager::Instance()->IsInEffect(PlayerCharacters::Tobiru, EquipEffect::Speed6x));
        RunSeconds(kDoorsOpen);
    }

    // Being in range is not enough: something other than a door could be what the button would
    // use.
    static bool InDoorsReach(int id) {
        const Ref<PlayerInput> input = PlayerAt(id)->Input();
        return input->InInteractRange && input->InteractType == InteractEntityType::Door;
    }

    /// By the lane in front of the catwalk, then straight at the door, until the door is in reach.
    [[nodiscard]] bool SkateIntoReach(std::initializer_list<int> ids, const Door& door) {
        const Vec3 at = door.GetObject().Position();
        const bool reached = RunUntil(
            [&] {
                bool everyone = true;
                for (const int id : ids) {
                    const Vec3 here = PlayerAt(id)->Position();
                    // Further than 1.5 from the door in x, the player heads for the lane; nearer,
                    // for the door's own depth. With the door at x = 10 and a player at (4, 0),
                    // the way is (6, -2.25), which pushes right and down together. From x = 8.5 on
                    // it turns up towards the door.
                    const bool far = std::abs(at.x - here.x) > 1.5f;
                    const Vec2 way{at.x - here.x, (far ? -2.25f : at.z) - here.z};
                    // The street door's reach takes in where a room entered by no door puts the players.
                    const bool there = InDoorsReach(id) && std::abs(at.x - here.x) < 1.5f;
                    // The stick reads as one of eight ways, so each axis is pushed full or not at all.
                    const auto push = [](float apart) {
                        // Distances under 0.1 count as none, so the stick does not flick from side
                        // to side once an axis is lined up.
                        return std::abs(apart) < 0.1f ? 0.0f : std::copysign(1.0f, apart);
                    };
                    pads[id]->Move(there ? Vec2{} : Vec2{push(way.x), push(way.y)});
                    everyone = everyone && there;
                }
                return everyone;
            },
            20);
        // Letting go here comes before the hold, as the button is to be used standing, and it also
        // happens when the time runs out.
        for (const int id : ids) pads[id]->Move({});
        return reached;
    }

    void ThroughEachEastDoor(std::initializer_list<int> ids) {
        for (const auto& [door, scene] :
             {std::pair{"ToAtelier", "World_4_BossSeamstress"}, std::pair{"MembersEntrance", "World_4_Boutiques"}}) {
            SCOPED_TRACE(door);
            // The room is entered again for the second door, so this makes sure that the lead is
            // still the one the test is about.
            ASSERT_EQ(PlayerAt(0)->PlayerCharacter(), PlayerCharacters::Tobiru);
            ASSERT_TRUE(SkateIntoReach(ids, *DoorNamed(door))) << "the sign never came up";
            // The buttons go down in the same frame, before any time runs, and stay down until the
            // scene has changed or three seconds are over. They are released in either case, so no
            // hold carries over to the next door.
            for (const int id : ids) pads[id]->Hold("QuickAttack");
            EXPECT_TRUE(RunUntil([&] { return Scenes::ActiveName() == scene; }, 3))
                << "still in " << Scenes::ActiveName();
            for (const int id : ids) pads[id]->Release("QuickAttack");
            // Goes back directly and not through a door, so both doors are tried from the same
            // start.
            EnterScene("World_4_FashionHouse");
            HoldBackEnemies();
            RunSeconds(kDoorsOpen);
        }
    }
};

TEST_F(SkatingThroughTheShowroomTest, AloneTobiruSkatesThroughBothEastDoors) {
    EnterShowroomWonAgain(false);
    ThroughEachEastDoor({0});
}

TEST_F(SkatingThroughTheShowroomTest, TogetherBothSkateThroughBothEastDoors) {
    EnterShowroomWonAgain(true);
    // The wait inside needs both players in reach at once, so neither may skate past while the
    // other is still on the way.
    ThroughEachEastDoor({0, 1});
}

} // namespace
} // namespace TVX
