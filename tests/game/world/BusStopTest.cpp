#include "engine/input/VirtualDevices.h"
#include "engine/scene/Scenes.h"
#include "game/RoomTest.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/map/BusStopData.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/BusStop.h"

namespace TVX {
namespace {

constexpr const char* kSchool = "Bus Stop Midtown School Front Gate";
constexpr const char* kMall = "Bus Stop Midtown Mall Entrance";

/// Ridoze at the school's front gate after its fight, whose bus stop nobody has found yet.
class BusStopTest : public RoomTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
        // The forecourt's fight has been won, or it would hold the screen while anyone stands at the stop.
        EnterScene("World_1_FrontGate");
        TVX_Moments::RecordMoment(*Scenes::FindObject("GateCrashers"));
        EnterRoom("World_1_FrontGate");
        pad.emplace(0);
        stop = Scenes::FindObject("BusStopSign")->GetComponent<BusStop>();
    }

    bool MenuOpen() const { return UI_BusStopMenuManager::instance()->Open; }

    Ref<BusStop> stop;
};

TEST_F(BusStopTest, WalkingPastMakesTheStopKnownButItTakesTwoStopsToTravel) {
    EXPECT_FALSE(BusStopData::instance()->IsStopUnlocked(kSchool));
    player->SetPosition(stop->GetObject().Position() + Vec3(0, 0, -1));
    RunSeconds(0.3f);
    EXPECT_TRUE(BusStopData::instance()->IsStopUnlocked(kSchool));
    EXPECT_EQ(BusStopData::instance()->UnlockedStopCount(), 1);

    HoldToUse();
    RunFrames(2);
    EXPECT_FALSE(MenuOpen()) << "with one stop known there is nowhere to go";
    EXPECT_FALSE(stop->CanInteract());
    EXPECT_FALSE(stop->interactSymbol()->GetObject().ActiveSelf());

    BusStopData::instance()->UnlockBusStop(kMall);
    pad->Hold("QuickAttack");
    RunSeconds(0.3f);
    EXPECT_FALSE(MenuOpen()) << "the button must be held";
    RunSeconds(0.5f);
    EXPECT_TRUE(MenuOpen());
}

} // namespace
} // namespace TVX
