/*
 * Boots the game on a small map of two scenes and checks how the map's icons, its marker of the
 * current place and the bus stops answer to flags, visits and unlocks. SetUp writes the map before
 * the boot and enters slot 0. The map tests then raise flags or load scenes and call UpdateMap
 * before they read what the map shows, because the map data does not follow by itself. The bus
 * stop test works on the game's own stops and not on the map written here.
 */
#include <set>

#include "game/persistence/ItemsFixture.h"
#include "game/persistence/map/BusStopData.h"
#include "game/persistence/map/MapDataManager.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;

class MapTest : public ItemsFixture {
protected:
    void SetUp() override {
        // The icons of Pier stand in the order in which IconsAfter returns them: no condition,
        // HideRequiresAll without any flag, two show flags of which one is enough, two that are
        // both needed, and two hide flags of which one is enough.
        Write("boot/MapDataManager.yaml", R"(
            MapDataManager:
              _mapData:
                - SceneName: Park
                - SceneName: Pier
                  Icons:
                    - {}
                    - {HideRequiresAll: true}
                    - {ShowIconRequirements: [flags/story/Act1Complete, flags/story/Act2Complete]}
                    - {ShowIconRequirements: [flags/story/Act1Complete, flags/story/Act2Complete], ShowRequiresAll: true}
                    - {HideIconRequirements: [flags/story/Act1Complete, flags/story/Act2Complete]})");
        Write("scenes/Park.yaml", "objects: {}");
        Write("scenes/Pier.yaml", "objects: {}");
        Write("scenes/TestGameplayUI.yaml", "objects: {}");
        Boot();
        EnterSlot(0);
    }

    static MapDataManager& Map() { return *MapDataManager::Instance(); }

    // Flags stay raised from one call to the next, so each result builds on the earlier ones in
    // the same test.
    static std::vector<bool> IconsAfter(std::string_view flag) {
        EventManager::instance()->CallEvent(EventManager::instance()->FindAsset(flag));
        Map().UpdateMap();
        std::vector<bool> showing;
        for (const MapData::IconData& icon : Map().GetMapData("Pier")->Icons) showing.push_back(icon.ShowingIcon);
        return showing;
    }
};

TEST_F(MapTest, IconsFollowTheirFlags) {
    // No icon names SlotChosen, so this is the starting state. The second icon is hidden from the
    // start and stays so: with HideRequiresAll and no hide flags, the demand for all of them is
    // already met.
    EXPECT_THAT(IconsAfter("SlotChosen"), ElementsAre(true, false, false, false, true));
    EXPECT_THAT(IconsAfter("Act1Complete"), ElementsAre(true, false, true, false, false));
    EXPECT_THAT(IconsAfter("Act2Complete"), ElementsAre(true, false, true, true, false));
}

TEST_F(MapTest, TheMarkerCatchesUpWhenTheMapIsOpened) {
    for (const std::string_view scene : {"Park", "Pier", "TestGameplayUI"}) {
        Scenes::Load(scene);
        RunFrames();
    }
    const MapData& pier = *Map().GetMapData("Pier");
    // No UpdateMap has run since Park was left, so the marker still stands there. TestGameplayUI
    // is not a place on the map and is not recorded as seen.
    EXPECT_TRUE(Map().GetMapData("Park")->CurrentlyHere);
    EXPECT_THAT(*State().SeenScenes(), ElementsAre("park", "pier"));

    // Handing over the seen scenes does not mark them at once; the next UpdateMap does.
    Map().ResetMapData(*State().SeenScenes());
    EXPECT_FALSE(pier.BeenHere);
    Map().UpdateMap();
    EXPECT_TRUE(pier.BeenHere && pier.CurrentlyHere);
    EXPECT_FALSE(Map().GetMapData("Park")->CurrentlyHere);
}

TEST_F(MapTest, EveryBusStopLeadsToEveryOtherAndIsUnlockedOnce) {
    using enum BusStopData::BusStopEntry::NextDir;
    BusStopData& buses = *BusStopData::instance();
    // Any two stops may be the only ones unlocked, so the menu must get from one to the other in a single step.
    for (const BusStopData::BusStopEntry& stop : buses.Entries()) {
        // The stop itself is in the set from the start, so seven means itself and six others.
        std::set<const BusStopData::BusStopEntry*> reached{&stop};
        for (const auto direction : {Up, Down, Left, Right}) {
            for (const std::string& next : stop.NextStops(direction)) reached.insert(buses.GetEntry(next));
        }
        EXPECT_EQ(reached.size(), 7) << stop.m_UniqueName;
        buses.UnlockBusStop(stop.m_UniqueName);
        // The second unlock must change nothing, or the count below would pass seven.
        buses.UnlockBusStop(stop.m_UniqueName);
    }
    EXPECT_EQ(buses.UnlockedStopCount(), 7);
    EXPECT_FALSE(buses.GetEntry("Nowhere"));
}

} // namespace
} // namespace TVX
