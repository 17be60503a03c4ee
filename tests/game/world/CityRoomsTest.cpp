/*
 * Walks players by gamepad through the rooms of the first three districts and checks what joins
 * them up: doors, bus stops, arenas, tunes, lost cats and enemies. The tests share a fixture whose
 * Walk takes a list of hops and, for each, goes through a door, waits for the next room, then
 * checks where the player stands, what was saved and which tune plays. EnterWithPads comes first
 * in each test, since the helpers rely on its pads and players. Story progress is set by firing
 * flags, and by recording moments before the room is entered again.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/scene/Scenes.h"
#include "engine/ui/WorldText.h"
#include "game/GameTest.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/spawning/AILocation.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/map/BusStopData.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/PlayerAttributes.h"
#include "game/space/audio/MusicManager.h"
#include "game/world/DoorWalking.h"
#include "game/world/ScaredyCatEntity.h"

namespace TVX {
namespace {

// These rooms have their tune checked and are looped over by several tests below. The canteen, the
// corridor, the corner shop and the dojo are walked through too but are not listed, so
// ExpectDistrictTune passes over them.
constexpr std::array kCityRooms{"World_1_FrontGate",    "World_2_ClapperStreet", "World_2_Park",
                                "World_2_MallEntrance", "World_2_Freezer",       "World_3_TransitCenter",
                                "World_3_BackStreets",  "World_3_BuildingSite",  "World_3_Scrapyard"};

/// The rooms of the first three districts, walked by pad from door to door.
class CityRoomsTest : public DoorWalking {
protected:
    /// Waits out the door's cooldown, then each player holds the button at it.
    void GoThrough(std::string_view name) {
        RunSeconds(2.2f);
        const Ref<Door> door = DoorNamed(name);
        // A failed assertion returns from this helper alone, not from the test. Walk then stops at
        // its own check for arrival.
        ASSERT_TRUE(door) << name << " in " << Scenes::ActiveName();
        for (int id = 0; id < 2; ++id) {
            if (pads[id]) HoldAt(id, *door, 0.8f);
        }
    }

    // Compares x alone, and for player one alone, with the door's first spawn point. The save must
    // name both the room and the door arrived at. Call it once ArrivedIn has succeeded, because
    // the door is looked up in whichever room is active now.
    void ExpectStandingAt(std::string_view arrival) {
        const Ref<Door> door = DoorNamed(arrival);
        ASSERT_TRUE(door) << arrival << " in " << Scenes::ActiveName();
        EXPECT_NEAR(PlayerAt(0)->Position().x, door->GetDoorData().SpawnPoint1->Position().x, 0.05f) << arrival;
        EXPECT_EQ(SaveScene::Get(), Scenes::ActiveName());
        EXPECT_EQ(SaveScene::GetDoor(), arrival);
    }

    /// Each district's rooms share a tune, which goes on playing from room to room.
    static void ExpectDistrictTune() {
        // Indexed by district number, so district 2 gives midtown01. Districts count from 1, which
        // leaves entry 0 as a filler.
        const std::string_view tunes[] = {"", "school01", "midtown01", "downtown01"};
        const int world = SceneLoader::GetCurrentWorld();
        // This return has to stay ahead of the lookup below. The table ends at 3 while districts
        // run up to 6, and a room outside the list need not play its district's tune.
        if (std::ranges::find(kCityRooms, Scenes::ActiveName()) == kCityRooms.end()) return;
        EXPECT_EQ(MusicManager::instance()->SongName(), tunes[world]) << Scenes::ActiveName();
    }

    // One step of a walk: the door to go through, the room it should lead to, and the door in that
    // new room where the player should come out. {"ToPark", "World_2_Park", "ToClapperStreet"}
    // leaves by ToPark and ends beside the park's ToClapperStreet.
    struct Hop {
        const char* door;
        const char* scene;
        const char* arrival;
    };

    // Hops run in order and each starts in the room where the last one ended, so a route has to be
    // connected. A room that is not reached ends the walk at once, as the later doors would be
    // looked for in the wrong room. The failure is recorded, but the calling test carries on after
    // Walk returns.
    void Walk(std::initializer_list<Hop> route) {
        for (const Hop& hop : route) {
            GoThrough(hop.door);
            ASSERT_TRUE(ArrivedIn(hop.scene)) << "through " << hop.door << ", still in " << Scenes::ActiveName();
            ExpectStandingAt(hop.arrival);
            ExpectDistrictTune();
            if (pads[1]) EXPECT_TRUE(PlayerAt(1)) << "the partner came along to " << hop.scene;
        }
    }

    // Puts the item straight into the character's first equipment slot, replacing whatever was
    // there, without going through a shop or menu.
    static void Wear(PlayerCharacters who, std::string_view item) {
        PlayerAttributes::Instance()->Of(who).Equips[0] =
            InventoryDatabase::instance()->GetItem(item).As<Data_EquipItem>();
    }
};

TEST_F(CityRoomsTest, TheDoorsLeadFromTheCanteenThroughTheShopsToTheScrapyardAndAllTheWayBack) {
    EnterWithPads("World_1_Canteen", false);
    CompleteActs(2);
    // Twenty-two hops, out and back. Door names are unique only within a room: ToMall leads into
    // the freezer from the mall entrance and out again from the freezer. The shop and the dojo are
    // side trips, entered and left by one door, so the street or the transit centre comes up again
    // straight after them.
    Walk({{"ToFrontGate", "World_1_FrontGate", "ToSchool"},
          {"ToClapperStreet", "World_2_ClapperStreet", "ToFrontGate"},
          {"ToCornerShop", "World_2_CornerShop", "ToClapperStreet"},
          {"ToClapperStreet", "World_2_ClapperStreet", "ToCornerShop"},
          {"ToPark", "World_2_Park", "ToClapperStreet"},
          {"ToMallEntrance", "World_2_MallEntrance", "ToPark"},
          {"ToMall", "World_2_Freezer", "ToMall"},
          {"ToMall", "World_2_MallEntrance", "ToMall"},
          {"ToDowntown", "World_3_TransitCenter", "ToMidtown"},
          {"ToDojo", "World_3_Dojo", "ToTransitCenter"},
          {"ToTransitCenter", "World_3_TransitCenter", "ToDojo"},
          {"ToBackStreets", "World_3_BackStreets", "ToTransitCenter"},
          {"ToBuildingSite", "World_3_BuildingSite", "ToBackStreets"},
          {"ToScrapyard", "World_3_Scrapyard", "ToBuildingSite"},
          {"ToBuildingSite", "World_3_BuildingSite", "ToScrapyard"},
          {"ToBackStreets", "World_3_BackStreets", "ToBuildingSite"},
          {"ToTransitCenter", "World_3_TransitCenter", "ToBackStreets"},
          {"ToMidtown", "World_2_MallEntrance", "ToDowntown"},
          {"ToPark", "World_2_Park", "ToMallEntrance"},
          {"ToClapperStreet", "World_2_ClapperStreet", "ToPark"},
          {"ToFrontGate", "World_1_FrontGate", "ToClapperStreet"},
          {"ToSchool", "World_1_Canteen", "ToFrontGate"}});
}

TEST_F(CityRoomsTest, TheShopDoorsBellRingsAsAPlayerWalksPastIt) {
    EnterWithPads("World_2_CornerShop", false);
    const Ref<SceneObject> bell = Scenes::FindObject("DoorBell");
    ASSERT_TRUE(bell);
    const Ref<SceneObject> ring = bell->FindChild("Ring");
    // Away from the door, and back out past the bell.
    pads[0]->Move({-1, 0});
    RunSeconds(1);
    // The ring is switched off by hand so that the check further down can only pass on a new ring.
    // The half second after it shows that nothing sets it off while the player stays clear of the
    // door.
    ring->SetActive(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(ring->ActiveSelf()) << PlayerAt(0)->Position().x;
    pads[0]->Move({1, 0});
    EXPECT_TRUE(RunUntil([&] { return ring->ActiveSelf(); }, 3)) << PlayerAt(0)->Position().x;
    pads[0]->Move({});
}

TEST_F(CityRoomsTest, TheGatesArenaMarksWhereFightersStrikeAndWaitOnEachSideAndTheMarksStayPutThroughTheFight) {
    using enum AILocation::AILocationType;
    EnterWithPads("World_1_FrontGate", false);
    const Ref<ScreenLock> arena = Get<ScreenLock>("GateCrashers");
    // The sign in outwards lets one set of checks serve both sides. With the arena at x 0, a left
    // strike mark at -3 and its wait mark at -5, multiplying by -1 gives 3 and 5, so a larger
    // number means further out on either side.
    const struct {
        std::string attack;
        AILocation::AILocationType attackType, waitType;
        float outwards;
    } sides[] = {{"GateCrashers/AttackLeft", AttackArea_Left, WaitArea_Left, -1},
                 {"GateCrashers/AttackRight", AttackArea_Right, WaitArea_Right, 1}};
    std::vector<Ref<AILocation>> marks;
    for (const auto& side : sides) {
        const Ref<AILocation> attack = Get<AILocation>(side.attack);
        EXPECT_EQ(attack->GetAILocationType(), side.attackType) << side.attack;
        const Ref<AILocation> wait = attack->GetWaitArea();
        ASSERT_TRUE(wait) << side.attack;
        EXPECT_EQ(wait->GetAILocationType(), side.waitType) << side.attack;
        // The link runs one way and one step deep: a strike mark knows its wait mark, and the wait
        // mark points to none.
        EXPECT_FALSE(wait->GetWaitArea());
        const float strikeOut = side.outwards * (attack->Position().x - arena->Position().x);
        EXPECT_GT(strikeOut, 0) << side.attack;
        EXPECT_GT(side.outwards * (wait->Position().x - arena->Position().x), strikeOut) << "waiting further out";
        EXPECT_FALSE(attack->GetCombatEntity()) << "nobody stands on the floor's marks";
        // Kept in the order left strike, left wait, right strike, right wait, so marks[0] below is
        // the left strike mark.
        marks.insert(marks.end(), {attack, wait});
    }
    // Taken before the player moves, since the fight is what could shift the marks. The comparison
    // afterwards is exact, with no tolerance.
    std::vector<Vec3> before;
    for (const Ref<AILocation>& mark : marks) before.push_back(mark->Position());

    // Into the fight, which locks the screen around the marks.
    pads[0]->Move({1, 0});
    ASSERT_TRUE(RunUntil([&] { return arena->GetState() == ScreenLock::State::Running; }, 8));
    pads[0]->Move({});
    RunSeconds(2);
    for (size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i]->Position(), before[i]) << marks[i]->GetObject().Path();
    const Ref<AILocation> mark = marks[0];
    // The spot may differ from draw to draw, so one sample would prove little. In twenty draws x
    // must stay within 1.5 of the mark, while y and z must match it exactly.
    for (int draw = 0; draw < 20; ++draw) {
        const Vec3 at = mark->GetPosition(1.5f, 1);
        EXPECT_LE(std::abs(at.x - mark->Position().x), 1.5f);
        EXPECT_EQ(at.y, mark->Position().y);
        EXPECT_EQ(at.z, mark->Position().z) << "the spread is along the floor only";
    }
}

TEST_F(CityRoomsTest, TheCorridorsMiddleDoorLeadsDownToTheGymAndBack) {
    EnterWithPads("World_1_Corridor", true);
    Walk({{"ToGym", "World_1_Practice", "ToCorridor"}});
    // The gym's sparring partners would hold the players up; these players have beaten them.
    for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>()) enemy->GetObject().DestroyNow();
    Walk({{"ToCorridor", "World_1_Corridor", "ToGym"}});
}

TEST_F(CityRoomsTest, TwoPlayersGoThroughTogether) {
    EnterWithPads("World_2_Park", true);
    Walk({{"ToMallEntrance", "World_2_MallEntrance", "ToPark"}, {"ToMall", "World_2_Freezer", "ToMall"}});
}

TEST_F(CityRoomsTest, TheSiteGateOpensOnceTheSiteIsBlownTheSashGetsIntoTheCorridorAndTheHallHoldsDezoda) {
    EnterWithPads("World_3_BuildingSite", false);
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/errands/BuildingSiteBlown"));
    // With the site blown, the same ToScrapyard door comes out at SiteGate instead of
    // ToBuildingSite, where the long walk above arrives. SiteGate then leads back to the site.
    Walk({{"ToScrapyard", "World_3_Scrapyard", "SiteGate"}, {"SiteGate", "World_3_BuildingSite", "ToScrapyard"}});

    EnterScene("World_1_FrontGate");
    // Without the sash, ToSchool leads to the canteen. After the sash goes on, the same door leads
    // to the corridor, so this first pass is what shows that the sash makes the difference.
    Walk({{"ToSchool", "World_1_Canteen", "ToFrontGate"}, {"ToFrontGate", "World_1_FrontGate", "ToSchool"}});
    Wear(PlayerAt(0)->ClassNameToPlayerCharacter(), "HallMonitorSash");
    Walk({{"ToSchool", "World_1_Corridor", "ToCanteen"}});

    // Once the fight at the gate is won, the sports hall is open.
    EnterScene("World_1_FrontGate");
    TVX_Moments::RecordMoment(*Scenes::FindObject("GateCrashers"));
    // The room is entered a second time so that it is set up with the fight already recorded as
    // won.
    EnterScene("World_1_FrontGate");
    Walk({{"ToSportsHall", "World_1_BossDezoda", "ToFrontGate"}});
}

// Boss rooms and shops that are not in the scene table yet must not be reachable: their doors refuse.
TEST_F(CityRoomsTest, NoDoorLeadsIntoARoomThatIsNotThere) {
    EnterWithPads("World_1_FrontGate", false);
    for (const char* room : kCityRooms) {
        EnterScene(room);
        // Without this wait a door could refuse merely because its cooldown is still running, and
        // the test would pass for the wrong reason.
        RunSeconds(2.2f);
        for (const Ref<Door>& door : Scenes::FindAll<Door>()) {
            // Doors whose target is in the scene table are left out, as holding the button there
            // would really change the room.
            if (SceneLoader::instance()->FindTVXScene(door->GetDoorData().ToScene)) continue;
            HoldAt(0, *door, 0.8f);
            // A change of room could have begun while the old scene is still the active one, so
            // the name alone would not show it. Both are checked.
            EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom()) << door->GetObject().Name() << " in " << room;
            EXPECT_EQ(Scenes::ActiveName(), room);
        }
    }
}

TEST_F(CityRoomsTest, EveryBusStopOfTheseDistrictsHasItsArrivalDoorOnTheFloor) {
    EnterWithPads("World_1_FrontGate", false);
    const std::set<std::string> rooms(kCityRooms.begin(), kCityRooms.end());
    int stops = 0;
    for (const BusStopData::BusStopEntry& stop : BusStopData::instance()->Entries()) {
        if (!rooms.contains(stop.m_SceneName)) continue;
        ++stops;
        EnterScene(stop.m_SceneName);
        const Ref<Door> door = DoorNamed(stop.m_SpawnAtDoorName);
        ASSERT_TRUE(door) << stop.m_UniqueName;
        for (const Ref<SceneObject>& point : {door->GetDoorData().SpawnPoint1, door->GetDoorData().SpawnPoint2}) {
            const Vec3 at = point->Position();
            // The limits describe the walkable floor: x between -14.5 and 14.5, z between -4.5 and
            // -0.5. Both riders' spawn points must lie within them.
            EXPECT_TRUE(at.x > -14.5f && at.x < 14.5f && at.z > -4.5f && at.z < -0.5f) << stop.m_UniqueName;
        }
    }
    // Entries outside these rooms are skipped, so without this count a list with no matching stops
    // would pass unnoticed. Adding a stop to one of these rooms means changing the number.
    EXPECT_EQ(stops, 4);
}

TEST_F(CityRoomsTest, EachDistrictsArenaShutsItsDoorsAndSendsInItsWavesWhenSomeoneWalksIn) {
    EnterWithPads("World_1_FrontGate", false);
    struct Arena {
        const char* room;
        Vec3 start;
        std::array<const char*, 2> ways;
    };
    // Each start point lies where that room's arena takes hold of the player, and the two ways are
    // the exits it must shut.
    const Arena arenas[] = {{"World_1_FrontGate", {4, 0, -2.5f}, {"ToSportsHall", "ToClapperStreet"}},
                            {"World_2_Park", {-3, 0, -2.5f}, {"ToClapperStreet", "ToMallEntrance"}},
                            {"World_3_BuildingSite", {2, 0, -2.5f}, {"ToBackStreets", "ToScrapyard"}}};
    for (const Arena& arena : arenas) {
        EnterScene(arena.room);
        RunSeconds(2.2f);
        PlayerAt(0)->SetPosition(arena.start);
        ASSERT_TRUE(RunUntil([] {
            // Instance() is null while no arena is active, so it is tested before its state is
            // read.
            return ScreenLock::Instance() && ScreenLock::Instance()->GetState() == ScreenLock::State::Running;
        })) << arena.room;
        EXPECT_TRUE(RunUntil([] { return !Scenes::FindAll<EnemyEnitity>().empty(); })) << arena.room;
        for (const char* way : arena.ways) EXPECT_FALSE(DoorNamed(way)->CanEnter()) << way << " in " << arena.room;
    }
}

// Whatever stands, moves or gapes in a room keeps to the back or to the front, so that one lane across the floor,
// behind the pits or in front of the machinery, leads from end to end.
TEST_F(CityRoomsTest, ALaneLeadsAcrossEveryRoomFromEndToEnd) {
    EnterWithPads("World_1_FrontGate", false);
    // With his keys gone, the mall's guard sleeps through the squeaks; the errands' card has been read.
    for (const char* flag : {"flags/errands/MallKeysTaken", "flags/errands/TutorialErrands"}) {
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(flag));
    }
    // Puts the player at the left end at the given depth and pushes right, from x -12.5 to beyond
    // 12, within twelve seconds. The stick is let go whether or not he got through, so that the
    // next try starts from rest.
    const auto walkAcross = [&](float z) {
        PlayerAt(0)->SetPosition({-12.5f, 0, z});
        RunFrames(2);
        pads[0]->Move({1, 0});
        const bool through = RunUntil([] { return PlayerAt(0)->Position().x > 12; }, 12);
        pads[0]->Move({});
        return through;
    };
    for (const char* room : kCityRooms) {
        // Arenas shut the screen until they are won.
        EnterScene(room);
        const std::vector<Ref<ScreenLock>> arenas = Scenes::FindAll<ScreenLock>();
        for (const Ref<ScreenLock>& arena : arenas) TVX_Moments::RecordMoment(arena->GetObject());
        // The moments take effect on a fresh entry, so a room with an arena is loaded twice. The
        // switching off below must follow this second load, or it would act on objects that are
        // gone.
        if (!arenas.empty()) EnterScene(room);
        // Divuz's greeting would stop the walk to talk, and a fight would stop it to brawl.
        if (const Ref<SceneObject> bin = Scenes::FindObject("Dumpster")) bin->SetActive(false);
        if (const Ref<SceneObject> spawner = Scenes::FindObject("Spawner")) spawner->SetActive(false);
        for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>()) enemy->GetObject().SetActive(false);
        // The lane at -3.5 is tried only if the one at -2.5 is blocked, and one open lane is
        // enough. The position in the message belongs to the last try.
        EXPECT_TRUE(walkAcross(-2.5f) || walkAcross(-3.5f)) << room << ", stopped at " << PlayerAt(0)->Position().x;
    }
}

TEST_F(CityRoomsTest, TheBusRunsFromTheSchoolsStopDowntownAndBackToEachStopsArrivalDoor) {
    EnterWithPads("World_1_FrontGate", false);
    for (const BusStopData::BusStopEntry& stop : BusStopData::instance()->Entries()) {
        if (std::ranges::find(kCityRooms, stop.m_SceneName) != kCityRooms.end()) {
            BusStopData::instance()->UnlockBusStop(stop.m_UniqueName);
        }
    }
    // Set once before the first ride and not topped up between the four.
    PlayerGlobalInventory::instance()->Of(PlayerAt(0)->ClassNameToPlayerCharacter()).Money = 50;
    // The stops from the school's run left to right: the mall, the transit centre, the back streets.
    const auto ride = [&](float stick, int stops, std::string_view scene) {
        RunSeconds(2.2f);
        const Ref<SceneObject> sign = Scenes::FindObject("BusStopSign");
        ASSERT_TRUE(sign) << Scenes::ActiveName();
        PlayerAt(0)->SetPosition(sign->Position() + Vec3(0, 0, -1.5f));
        RunFrames(3);
        pads[0]->Hold("QuickAttack");
        RunSeconds(0.8f);
        pads[0]->Release("QuickAttack");
        ASSERT_TRUE(RunUntil([] { return UI_BusStopMenuManager::instance()->Open; }, 2)) << Scenes::ActiveName();
        RunSeconds(0.6f);
        // The stick returns to the middle after each push so that every push counts as one step.
        // Holding it down could move the choice further or not far enough.
        for (int step = 0; step < stops; ++step) {
            pads[0]->Move({stick, 0});
            RunSeconds(0.2f);
            pads[0]->Move({});
            RunSeconds(0.2f);
        }
        pads[0]->Press("Jump");
        ASSERT_TRUE(ArrivedIn(scene)) << "still in " << Scenes::ActiveName();
        // The arrival door stands down once it has placed the riders, beside the stop.
        EXPECT_NEAR(PlayerAt(0)->Position().x, Scenes::FindObject("BusStopSign")->Position().x, 2.5f) << scene;
        EXPECT_EQ(SaveScene::GetDoor(), "DoorBusStop");
        ExpectDistrictTune();
        // And the riders walk off on their own feet.
        RunSeconds(2.2f);
        // Arriving is not enough: half a second of stick must move the rider more than 0.5,
        // whichever way he goes, hence the absolute value.
        const float before = PlayerAt(0)->Position().x;
        pads[0]->Move({stick, 0});
        RunSeconds(0.5f);
        pads[0]->Move({});
        EXPECT_GT(std::abs(PlayerAt(0)->Position().x - before), 0.5f) << "the controls came back in " << scene;
    };
    ride(1, 1, "World_2_MallEntrance");
    ride(1, 1, "World_3_TransitCenter");
    ride(1, 1, "World_3_BackStreets");
    // Three steps left from the back streets pass the transit centre and the mall and end at the
    // school's stop. The rides depend on each other, as each sets out from where the last one
    // arrived.
    ride(-1, 3, "World_1_FrontGate");
}

// The sixth cat found pays for the hunt, so there must be six, one in each district.
TEST_F(CityRoomsTest, EachDistrictHidesOneLostCat) {
    EnterWithPads("World_1_FrontGate", false);
    std::map<int, int> cats;
    for (const SceneLoader::Row& row : SceneLoader::instance()->Scenes()) {
        if (!row->SceneName.starts_with("World_")) continue;
        EnterScene(row->SceneName);
        // Inactive cats are counted too, so one that is hidden at first is not missed. The += also
        // creates an entry of 0 for a district without cats, so a seventh district would fail the
        // comparison below even if it had none.
        cats[SceneLoader::GetCurrentWorld()] += Count(Scenes::FindAll<ScaredyCatEntity>(Inactive::Include));
    }
    EXPECT_EQ(cats, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
}

TEST_F(CityRoomsTest, AFoundCatShowsHowManyAreHomeForAMoment) {
    EnterWithPads("World_1_FrontGate", false);
    const Ref<SceneObject> cat = Scenes::FindObject("ScaredyCatGate");
    PlayerAt(0)->SetPosition(cat->Position());
    // The tally need not exist before the cat is found, so its presence is tested before its
    // state.
    ASSERT_TRUE(RunUntil([&] { return cat->FindChild("Tally") && cat->FindChild("Tally")->ActiveSelf(); }, 2));
    EXPECT_EQ(cat->FindChild("Tally")->GetComponent<WorldText>()->GetText(), "1/6");
    RunSeconds(3);
    // FindChild has to come back empty here, so the tally must be removed, not just switched off.
    EXPECT_FALSE(cat->FindChild("Tally")) << "the tally clears away";

    // Found, it is gone from the room for good.
    EnterScene("World_1_Canteen");
    EnterScene("World_1_FrontGate");
    RunSeconds(0.5f);
    EXPECT_TRUE(Scenes::FindAll<ScaredyCatEntity>(Inactive::Include).empty());
}

TEST_F(CityRoomsTest, TheStreetsBringInTheirDistrictsEnemiesFromTheRoomDatabases) {
    EnterWithPads("World_2_ClapperStreet", false);
    for (const char* room : {"World_2_ClapperStreet", "World_2_MallEntrance", "World_2_Freezer",
                             "World_3_TransitCenter", "World_3_BackStreets", "World_3_Scrapyard"}) {
        EnterScene(room);
        // No stick is pushed here: the enemies must turn up within twenty seconds by themselves.
        EXPECT_TRUE(RunUntil([] { return !Scenes::FindAll<EnemyEnitity>().empty(); }, 20)) << room;
    }
}

} // namespace
} // namespace TVX
