/*
 * Plays whole sessions of the game against its save slots and checks what is written, what a later
 * run resumes and which notices appear. A typical test boots, chooses a slot, passes through the
 * LoadFromSave scene into a room, changes the saved data or the clock, and reads the singletons
 * back. Where a save must outlive its run, the first half plays inside PlayEarlierRun and the
 * second half boots afresh. The notice tests look at the saving sign and the corrupt-save notice
 * on the screen instead, while the test itself moves the clock.
 */
#include <string>

#include "engine/base/Files.h"
#include "engine/input/VirtualDevices.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTest.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/persistence/session/SaveNotices.h"
#include "game/persistence/session/SessionManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

class SessionTest : public GameTest {
protected:
    // Name and loading flag are polled together, so a room that is active by name but still
    // loading does not count. The ASSERT ends this helper alone: the calling test goes on after a
    // failure here.
    void ReturnTo(std::string_view scene) {
        ASSERT_TRUE(
            RunUntil([&] { return Scenes::ActiveName() == scene && !SceneLoader::instance()->_isSceneLoading; }));
    }

    // LoadFromSave is a stop on the way: the game goes on from it to the room of the save, so the
    // helper waits for that room.
    void EnterSlot(std::string_view expectedRoom = "World_1_Detention") {
        SkipOpeningConversation();
        EnterScene("LoadFromSave");
        ReturnTo(expectedRoom);
    }

    static PersistentData& Saved() { return *PersistentData::Instance(); }
    static bool HasFired(std::string_view flag) { return EventManager::instance()->GetEventCalled(flag) != nullptr; }
};

TEST_F(SessionTest, SaveAndExitWritesThePlayTimeOfRoomsAloneAndTheNextRunResumes) {
    PlayEarlierRun([&] {
        ChooseSlot(1);
        RunSeconds(3);
        EnterSlot();
        EXPECT_TRUE(HasFired("SlotChosen"));
        EXPECT_FALSE(HasFired("NewGamePlus"));
        RunSeconds(5.7f);
        // Of 3 s before the room, 5.7 s in it and 3 s at scale 0, the save must hold 5: the middle
        // stretch alone, cut to whole seconds. Rounding would give 6, and counting the pause 8.
        Time::SetScale(0);
        RunSeconds(3);
        SaveScene::Set("World_1_Detention", "DoorHall");
        SessionManager::instance()->SaveAndExit();
        // A second request while the first exit is under way must change nothing: the menu still
        // comes up, the exit flag clears and the time scale is 1 again.
        SessionManager::instance()->SaveAndExit();
        ReturnTo("MainMenu");
        EXPECT_FALSE(HasFired("SlotChosen"));
        EXPECT_FALSE(SessionManager::instance()->IsExiting());
        EXPECT_EQ(Time::Scale(), 1);
    });
    Boot();
    ChooseSlot(1);
    EXPECT_EQ(Saved().PlayedTimeInSeconds, 5u);
    EnterSlot();
    EXPECT_EQ(SaveScene::GetDoor(), "DoorHall");
    EXPECT_NEAR(SessionManager::instance()->TimePlayedThisRun(), 5, 0.3f);
}

/// Writes a slot whose resume point and belongings name what this version of the game does not have, and goes on
/// with it: the players must come into some room and move.
class UnknownSaveTest : public SessionTest,
                        public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(UnknownSaveTest, ASaveThatNamesARoomDoorOrThingsThatDoNotExistStillPlays) {
    const auto [room, door] = GetParam();
    PlayEarlierRun([&] {
        ChooseSlot(0);
        SkipOpeningConversation();
        SaveScene::Set(room, door);
        Saved().EquippedItems.Get(0)->push_back("NoSuchEarring");
        Saved().PlayerInventory.Get(0)->push_back({"NoSuchSnack", InventoryItemTypes::Useable, MakeList({1})});
        Saved().QuestInventory()->push_back({"NoSuchQuest", InventoryItemTypes::Quest, MakeList({1, 0})});
        Saved().SaveAll(false);
        RunSeconds(0.2f);
    });
    Boot();
    ChooseSlot(0);
    EnterScene("LoadFromSave");
    // Any room will do, so the wait is for leaving LoadFromSave and not for a name.
    ASSERT_TRUE(RunUntil(
        [] { return !SceneLoader::instance()->_isSceneLoading && Scenes::ActiveName() != "LoadFromSave"; }, 20));
    ASSERT_TRUE(RunUntil([] { return PlayerManager::Instance()->PlayerOne(); }, 5))
        << "nobody to play in " << Scenes::ActiveName();
    VirtualPad pad(0);
    const Vec3 start = PlayerManager::Instance()->PlayerOne()->Position();
    pad.Move({1, 0});
    RunSeconds(1);
    EXPECT_GT(PlayerManager::Instance()->PlayerOne()->Position().x, start.x + 0.5f) << "the player cannot move";
}

// The first pair has neither room nor door in the game; the second has a real room and a door it
// lacks.
INSTANTIATE_TEST_SUITE_P(Saves, UnknownSaveTest,
                         ::testing::Values(std::pair{"World_9_Nowhere", "DoorToNowhere"},
                                           std::pair{"World_1_Corridor", "DoorToNowhere"}));

TEST_F(SessionTest, ASlotEnteredAfterTheCreditsKeepsItsOwnTimesAndNewGamePlusRestartsTheRun) {
    Boot();
    ChooseSlot(0);
    EnterSlot();
    RunSeconds(8);
    const auto firstRoom = SceneLoader::instance()->FindTVXScene("World_1_Detention");
    // Slot 0 leaves marks on objects that outlive it, here and in the session values below, to
    // show that entering slot 1 clears them.
    firstRoom->CinematicWatched = true;
    Saved().SessionValueDataStructure().StartingStamina_Debug = 999;
    EnterScene("Credits");

    ChooseSlot(1);
    SkipOpeningConversation();
    Saved().IsNewGamePlus = true;
    Saved().PlayedTimeInSeconds = 100;
    Saved().TimePlayedThisRun = 40;
    EnterScene("LoadFromSave");
    // Checked before the room is reached: the reset has to be done by the time LoadFromSave is
    // entered.
    EXPECT_FALSE(firstRoom->CinematicWatched);
    EXPECT_EQ(Saved().SessionValueDataStructure().StartingStamina_Debug, 0);
    ReturnTo("World_1_Detention");
    Saved().SaveAll(false);
    // The total stays at exactly 100, so none of the 8 seconds played in slot 0 leaked in, while
    // the time of the run drops from 40 to 0.
    EXPECT_EQ(Saved().PlayedTimeInSeconds, 100u);
    EXPECT_EQ(Saved().TimePlayedThisRun, 0u);
    EXPECT_TRUE(HasFired("NewGamePlus"));
}

TEST_F(SessionTest, TheSavingSignStaysForASecondOrUntilTheWriteAndAlsoGoesWhenNothingIsWritten) {
    Boot();
    SceneObject& sign = UI_Saving::instance()->GetObject();
    const auto alpha = [&] { return sign.GetComponentInChildren<CanvasGroup>(Inactive::Include)->Alpha(); };
    EXPECT_FALSE(sign.ActiveSelf());

    Saved().SaveAll(false);
    RunSeconds(0.8f);
    Saved().SaveAll(false);
    // The second save starts the sign over from transparent. Its time counts from here: full at
    // 0.95 s, gone by 1.4 s.
    EXPECT_EQ(alpha(), 0);
    RunSeconds(0.95f);
    EXPECT_EQ(alpha(), 1);
    RunSeconds(0.45f);
    EXPECT_FALSE(sign.ActiveSelf());

    ChooseSlot(0);
    // With a slot chosen and time stopped, the sign stays up for 3 s, well past its usual second,
    // and goes within 0.6 s of time running again.
    Time::SetScale(0);
    Saved().SaveAll(false);
    RunSeconds(3);
    EXPECT_EQ(alpha(), 1);
    Time::SetScale(1);
    RunSeconds(0.6f);
    EXPECT_FALSE(sign.ActiveSelf());
}

/// Where a picture lies on the screen, in pixels.
Rect OnScreen(RectTransform& picture) {
    // Two opposite corners are converted, which describes an upright picture; a rotated one would
    // not be covered.
    const Rect& area = picture.Area();
    return Rect::FromCorners(picture.LocalToScreen(area.Min()), picture.LocalToScreen(area.Max()));
}

TEST_F(SessionTest, TheSavingSignKeepsClearOfAConversationsBox) {
    BootInPlay();
    SceneObject& sign = UI_Saving::instance()->GetObject();
    Saved().SaveAll(false);
    RunFrames(2);
    RectTransform& plate = *sign.GetComponentInChildren<Image>()->GetComponent<RectTransform>();
    const Rect inPlay = OnScreen(plate);
    EXPECT_LT(inPlay.Center().y, Screen::Size().y / 2.0f) << "a bottom corner while the players' panels are up";
    RunSeconds(2);

    const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
    portraits->CurrentScript = UI_DialogSystem::instance()->GetScript("Detention_Opening_Zodir");
    portraits->PlayPortraits(true);
    RunSeconds(0.1f);
    Saved().SaveAll(false);
    RunSeconds(0.5f);
    const Ref<SceneObject> box = Scenes::FindObject("GameplayCanvas/Dialog/Box/Panel");
    ASSERT_TRUE(box);
    EXPECT_FALSE(OnScreen(plate).Overlaps(OnScreen(*box->GetComponent<RectTransform>())));
    EXPECT_EQ(OnScreen(plate).Min().x, inPlay.Min().x) << "the same corner's side";
    // Screen y grows upward, so the gap above the plate is the height less its upper edge. It must
    // equal the gap that was below the plate in play.
    EXPECT_NEAR(Screen::Size().y - OnScreen(plate).Max().y, inPlay.Min().y, 0.5f)
        << "as far from the top as the bottom";
}

class CorruptSaveNoticeTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(CorruptSaveNoticeTest, StopsTimeUntilItIsConfirmedAfterItsFirstSecond) {
    // The broken file has to be in place before Boot, which is when the save is read.
    WriteFileAtomically(options.userFolder / "_savedata/savefile.sav", "not a save");
    Boot();
    VirtualPad pad(0);
    const auto confirm = [&] {
        if (GetParam() == "Pad") pad.Press("FaceAccept");
        if (GetParam() == "Keyboard") VirtualKeys::Hold(Key::Enter);
        if (GetParam() == "Touch") VirtualFinger().Tap(Vec2(Screen::Size()) * Vec2(0.5f, 0.3f));
        RunFrames();
        // Enter is held until released, so it is let go after one frame; otherwise the next
        // confirm would be no new press.
        VirtualKeys::Release(Key::Enter);
        RunSeconds(0.5f);
    };
    const SceneObject& notice = UI_CorruptSave::instance()->GetObject();

    confirm();
    // The first confirm comes at about 0 s and is refused. Its own half second and this one put
    // the second confirm at about 1.5 s, past the guarded first second.
    RunSeconds(1);
    EXPECT_TRUE(notice.ActiveSelf());
    EXPECT_EQ(Time::Scale(), 0);
    confirm();
    EXPECT_FALSE(notice.ActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(, CorruptSaveNoticeTest, testing::Values("Pad", "Keyboard", "Touch"),
                         [](const auto& device) { return device.param; });

} // namespace
} // namespace TVX
