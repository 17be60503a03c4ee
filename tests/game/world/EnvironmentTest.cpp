/*
 * Plays the canteen's snack machine and serving hatch in the booted room, using them by a held
 * button as a player would. Each test stands the player one unit in front of the thing, lets a
 * little time run, holds the button and reads the outcome from the sprite, an event's fire count,
 * the quest log or the store screen. Both tests enter the canteen a second time, so their last
 * checks rest on what was recorded and not on the objects first met. Objects are looked up by name
 * again after that, because the earlier references belong to the room that was left.
 */
#include "engine/assets/Assets.h"
#include "engine/input/VirtualDevices.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/RoomTest.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/InteractEntity_Environment.h"
#include "game/world/InteractEntity_Store.h"

namespace TVX {
namespace {

/// Ridoze in the canteen, at its snack machine.
class EnvironmentTest : public RoomTest {
protected:
    void SetUp() override {
        BootInto("World_1_Canteen");
        pad.emplace(0);
    }

    // The 0.3 seconds let the machine come within reach before the hold begins, and the three
    // frames after it let the use take effect before a test reads the picture.
    void HoldAtMachine() {
        player->SetPosition(Scenes::FindObject("SnackMachine")->Position() + Vec3(0, 0, -1));
        RunSeconds(0.3f);
        HoldToUse();
        RunFrames(3);
    }

    // The path is resolved on each call, so this also works after the room has been loaded again.
    // Nothing is checked for null: the picture must exist and have a sprite.
    static std::string Picture() {
        return Scenes::FindObject("SnackMachine/Picture")->GetComponent<SpriteComponent>()->sprite->Name();
    }

    static bool Emptied() {
        return EventManager::instance()->GetEventTimesFired(
                   Assets::Load<TVX_Event>("flags/world/CanteenSnackMachine")) > 0;
    }
};

TEST_F(EnvironmentTest, TheMachineKeepsItsSnackUntilSomeoneNeedsItAndThenStandsEmptyForGood) {
    HoldAtMachine();
    EXPECT_EQ(Picture(), "SnackMachine") << "nobody is on the snack run: the snack is refused and stays";
    EXPECT_FALSE(Emptied());

    // The quest goes straight into the log without a giver. It is the only thing that changes
    // between the two holds, so the different outcome must come from it.
    QuestManager::instance()->AddQuestToInventoryDirect(Assets::Load<Data_QuestItem>("items/quests/SnackRun"));
    HoldAtMachine();
    EXPECT_EQ(Picture(), "SnackMachineEmpty");
    EXPECT_TRUE(Emptied());
    const Ref<Data_QuestItem> run =
        QuestManager::instance()->GetQuestActual(Assets::Load<Data_QuestItem>("items/quests/SnackRun"));
    ASSERT_TRUE(run);

    // The pop-up shows the snack that the machine handed over, and closing it hands over none more.
    UI_ItemPickup& popUp = *UI_ItemPickup::Instance();
    ASSERT_TRUE(RunUntil([&] { return popUp.IsShowing(); }, 2));
    // The condition does the tapping as well as the checking. It taps only while a row is up,
    // since CurrentRow is below zero when there is none, and it gives up after 30 seconds.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (popUp.CurrentRow() >= 0) popUp.OnPlayerTapped();
            return !popUp.IsShowing();
        },
        30));
    RunFrames(2);
    EXPECT_FALSE(QuestManager::instance()->CheckQuestDone(Assets::Load<Data_QuestItem>("items/quests/SnackRun")))
        << "one snack of two";

    // Leaving and coming back builds the machine anew, so its empty picture and its refusal have
    // to be restored from the recorded event.
    EnterScene("World_1_Corridor");
    EnterRoom("World_1_Canteen", 0.3f);
    EXPECT_EQ(Picture(), "SnackMachineEmpty");
    EXPECT_FALSE(Scenes::FindObject("SnackMachine")->GetComponent<InteractEntity_Environment>()->CanInteract());
}

TEST_F(EnvironmentTest, TheServingHatchIsShutDuringTheRushAndOpensTheStoreOnceTheCanteenIsWon) {
    const Ref<InteractEntity_Store> hatch = Scenes::FindObject("ServingHatch")->GetComponent<InteractEntity_Store>();
    player->SetPosition(hatch->GetObject().Position() + Vec3(0, 0, -1));
    ASSERT_TRUE(RunUntil([] { return ScreenLock::Instance() != nullptr; }, 3)) << "standing there starts the rush";
    RunFrames(2);
    EXPECT_FALSE(hatch->CanInteract());
    EXPECT_FALSE(hatch->GetComponent<Collider>()->IsEnabled());

    // Won, the canteen comes back open.
    TVX_Moments::RecordMoment(*Scenes::FindObject("LunchRush"));
    EnterRoom("World_1_Canteen", 0.3f);
    const Ref<InteractEntity_Store> open = Scenes::FindObject("ServingHatch")->GetComponent<InteractEntity_Store>();
    player->SetPosition(open->GetObject().Position() + Vec3(0, 0, -1));
    RunSeconds(0.3f);
    HoldToUse();
    RunFrames(2);
    EXPECT_TRUE(UI_StoreScreenV2::Instance()->IsShowing());
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused);
    EXPECT_EQ(Time::Scale(), 0) << "the game stops while the store is open";
}

} // namespace
} // namespace TVX
