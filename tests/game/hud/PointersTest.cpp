/*
 * Drives the gameplay interface in a running game and checks the markers for players out of view,
 * the map notice, the message bubbles, the hiding of pieces in the main menu and the side an alert
 * icon takes. SetUp brings up the corridor with two players and keeps the marker component. The
 * tests then move a player, spawn messages, send an event or change scene, and let frames or
 * seconds pass before they look at the result. Tests that stop the clock set its scale back to 1
 * before they end.
 */
#include <gmock/gmock.h>

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/hud/UI_GameplayCanvas.h"
#include "game/hud/UI_IncomingAlert.h"
#include "game/hud/UI_MapIndicator.h"
#include "game/hud/UI_PlayerOffscreenIndicator.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/UI_TextMessageManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

/// The corridor in co-op, with the interface's pieces made.
class PointersTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
        SkipOpeningConversation();
        // Co-op is set before the corridor is entered, because the tests need a player in both
        // slots of that scene.
        GlobalSettings::instance()->SetSinglePlayer(false);
        EnterScene("World_1_Corridor");
        // A failed assertion leaves SetUp here and the test body is not run, so the next line does
        // not reach through an object that was never found.
        ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("Markers") != nullptr; }, 3));
        markers = Scenes::FindObject("Markers")->GetComponent<UI_PlayerOffscreenIndicator>();
    }

    static Ref<Player> PlayerAt(int slot) { return PlayerManager::Instance()->Players()[static_cast<size_t>(slot)]; }
    // Looked up afresh at each call. The tests take an empty result to mean that this slot has no
    // marker at the moment.
    static Ref<SceneObject> IconOf(int slot) { return Scenes::FindObject(slot == 0 ? "Markers/One" : "Markers/Two"); }

    // Kept from the corridor and read again in the detention, so it has to outlive a change of
    // scene.
    Ref<UI_PlayerOffscreenIndicator> markers;
};

TEST_F(PointersTest, APlayerPastAnEdgeOfTheViewGetsAMarkerAtThatEdgePointingOut) {
    struct Case {
        Vec2i screen;
        int slot;
        Vec3 offset;
        // The expected rotation, written as an angle less 180: left is 90 - 180 = -90, right is
        // -90 - 180 = -270 and below is 0. The check is a plain difference with no wrapping, so a
        // reported 90 would fail where -270 is expected.
        float arrow;
    };
    // The interface is scaled from its 1920 x 1080 layout on these screens, while the camera gives pixels; at 4:3
    // the room is letterboxed, and the view is only the part of the screen that shows it.
    constexpr Case kCases[] = {{{1280, 720}, 0, {-40, 0, 0}, 90 - 180},
                               {{1280, 720}, 1, {40, 0, 0}, -90 - 180},
                               {{1024, 768}, 0, {-40, 0, 0}, 90 - 180},
                               {{1024, 768}, 1, {0, -20, 0}, 180 - 180}};
    ASSERT_TRUE(PlayerAt(0) && PlayerAt(1));
    RunFrames(2);
    EXPECT_FALSE(IconOf(0) || IconOf(1)) << "nobody is out of view at the start";
    // The first player's position serves both slots: the second player is also placed relative to
    // it and put back on it.
    const Vec3 start = PlayerAt(0)->GetObject().Position();
    for (const auto& [screen, slot, offset, arrow] : kCases) {
        const std::string where = fmt::format("{}x{}, slot {}", screen.x, screen.y, slot);
        Screen::SetResolution(screen.x, screen.y, false);
        PlayerAt(slot)->GetObject().SetPosition(start + offset);
        RunFrames(2);
        EXPECT_TRUE(markers->IsOffscreen(slot)) << where;
        const Ref<SceneObject> icon = IconOf(slot);
        ASSERT_TRUE(icon) << where;
        const Rect view = Camera::Main()->PixelRect();
        const Vec2 at = icon->GetComponent<RectTransform>()->LocalToScreen({});
        EXPECT_TRUE(view.Contains(at)) << where << ": in the view";
        // Measures from the edge the player went past: left, right, or the one at view.y when the
        // offset has no x part. In a view 720 pixels high, the marker must be less than 108 pixels
        // from a side, or less than 252 from the lower edge.
        const float fromEdge = offset.x < 0 ? at.x - view.x : offset.x > 0 ? view.Max().x - at.x : at.y - view.y;
        // Above and below, the margin keeps a marker clear of the players' panels.
        EXPECT_LT(fromEdge, (offset.x != 0 ? 0.15f : 0.35f) * view.height)
            << where << ": held at the edge by its margin";
        RunFrames(2);
        EXPECT_NEAR(icon->GetComponent<UI_PlayerOffscreenIcon>()->ArrowRotation(), arrow, 20)
            << where << ": the pointer turns outward";
        PlayerAt(slot)->GetObject().SetPosition(start);
        // Time to settle, so that the next case starts with the player back at the start and not
        // from this case's view.
        RunSeconds(1);
    }
}

TEST_F(PointersTest, NoMarkerInARoomThatAFixedCameraFramesWhole) {
    EnterScene("World_1_Detention");
    // The test proves nothing in a room with a following camera, so it stops if one is found.
    ASSERT_FALSE(GameplayCamera::FindInstance()) << "pick a room without the following camera";
    // Left of the room's middle and near the front, where world units read as pixels would be off the screen.
    PlayerAt(0)->GetObject().SetPosition({-6, 0, -3.5f});
    RunFrames(3);
    EXPECT_FALSE(markers->IsOffscreen(0));
    EXPECT_FALSE(IconOf(0)) << "the player stands in view";
}

TEST_F(PointersTest, TheMapNoticeClosesByItselfAndOnTheNextSceneLoad) {
    const Ref<UI_MapIndicator> notice = UI_MapIndicator::Instance();
    ASSERT_TRUE(notice);
    notice->ShowIndicator({"World_1_Canteen"});
    EXPECT_TRUE(notice->NotificationIsPlaying());
    EXPECT_THAT(notice->MapScenesToIndicate, testing::ElementsAre("World_1_Canteen"));
    const Ref<Text> prompt = Scenes::FindObject("MapNotice/Badge/Prompt")->GetComponent<Text>();
    EXPECT_TRUE(prompt->IsEnabled());
    EXPECT_THAT(prompt->GetText(), testing::HasSubstr("map"));
    // Eight seconds with the clock stopped is longer than the seven allowed below for closing, so
    // a notice that ran on real time would be gone by the check.
    Time::SetScale(0);
    RunSeconds(8);
    EXPECT_TRUE(notice->NotificationIsPlaying()) << "its time runs with the game's";
    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([&] { return !notice->NotificationIsPlaying(); }, 7));
    EXPECT_TRUE(notice->MapScenesToIndicate.empty());

    // Shown a second time without waiting for its timer, so that the scene load is what has to
    // close it.
    notice->ShowIndicator({});
    EnterScene("World_1_Canteen");
    EXPECT_FALSE(notice->NotificationIsPlaying());
}

TEST_F(PointersTest, BubblesWaitOutAConversationThenArriveInOrder) {
    UI_TextMessageManager& chat = *UI_TextMessageManager::FindInstance();
    chat.SpawnTheGoi();
    EXPECT_EQ(chat.Shown(), 1u);
    // The events are invoked directly and no script is played: the chat has only these signals to
    // tell it that a conversation began and ended.
    UI_PortraitDialogSystem::instance()->OnPortraitsStarted.Invoke();
    for (const char* name : {"Ann", "Bo", "Cy"}) chat.SpawnTextMessage({name, "hi", true});
    EXPECT_EQ(chat.Queued(), 3u);
    RunSeconds(1);
    EXPECT_EQ(chat.GetObject().ChildCount(), 0) << "the shown ones clear for the conversation";
    UI_PortraitDialogSystem::instance()->OnPortraitsEnded.Invoke();
    RunFrames(2);
    // Stops the test if bubbles are missing, since front() and back() on an empty column would be
    // undefined.
    ASSERT_EQ(chat.Shown(), 3u);
    const std::vector<Ref<SceneObject>> column = chat.GetObject().Children();
    EXPECT_EQ(column.front()->FindChild("Name")->GetComponent<Text>()->GetText(), "Cy") << "newest at the bottom";
    EXPECT_EQ(column.back()->FindChild("Name")->GetComponent<Text>()->GetText(), "Ann");
}

TEST_F(PointersTest, BubblesOfMixedSizesStackWithoutOverlappingOrDrifting) {
    UI_TextMessageManager& chat = *UI_TextMessageManager::FindInstance();
    // The sizes come out of order, so that each bubble stands next to one of another size.
    for (const int size : {2, 0, 1}) {
        chat.SpawnTextMessage(UI_TextMessageManager::TextMessage(size));
        RunSeconds(0.5f);
    }
    ASSERT_EQ(chat.Shown(), 3u);
    // Newest first; each stands on the one below it, by its anchored bottom.
    const std::vector<Ref<SceneObject>> column = chat.GetObject().Children();
    for (size_t i = 0; i + 1 < column.size(); ++i) {
        RectTransform& below = RectTransform::Of(*column[i]);
        RectTransform& above = RectTransform::Of(*column[i + 1]);
        // The lower bubble's top is its anchored bottom plus its height. With a bottom at 10 and a
        // height of 60 the top is 70, so a bubble anchored at 80 leaves a gap of 10, inside the
        // accepted 0 to 30.
        const float gap = above.AnchoredPosition().y - (below.AnchoredPosition().y + below.Area().Size().y);
        EXPECT_GE(gap, 0) << "bubble " << i + 1 << " overlaps the one below it";
        EXPECT_LE(gap, 30) << "bubble " << i + 1 << " floats away from the one below it";
    }
}

TEST_F(PointersTest, BubblesStandStillWithTimeButAForcedClearStillWorks) {
    UI_TextMessageManager& chat = *UI_TextMessageManager::FindInstance();
    Time::SetScale(0);
    chat.SpawnTheBigGoi();
    RunSeconds(10);
    EXPECT_EQ(chat.Shown(), 1u) << "a bubble's time is game time";
    chat.ClearAllMessages();
    RunSeconds(1);
    EXPECT_EQ(chat.Shown(), 0u);
    // The checks above do not leave the test when they fail, so the clock is set running again in
    // either case.
    Time::SetScale(1);
}

TEST_F(PointersTest, TheListedPiecesHideInTheMainMenuAndComeBackInPlay) {
    EnterScene("MainMenu");
    // The lookup gives null once the piece is hidden, which is how both waits here tell hidden
    // from shown.
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("TextMessages") == nullptr; }, 3));
    EnterScene("World_1_Corridor");
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("TextMessages") != nullptr; }, 3));
    EXPECT_EQ(Scenes::FindObject("GameplayCanvas")->FindChild("Markers")->SiblingIndex(), 5)
        << "the pieces are drawn in the authored order";
}

TEST_F(PointersTest, AnAlertIconTakesTheSideItsObjectIsNear) {
    using Side = AlertIconSingleTemplateObject::Side;
    struct Case {
        float x;
        Side side;
    };
    // With a width of 1920 and a margin of 100, 50 lies within the left margin, 1850 lies beyond
    // 1920 - 100 = 1820, and 960 is near neither edge.
    for (const auto [x, side] : {Case{50, Side::Left}, Case{960, Side::None}, Case{1850, Side::Right}})
        EXPECT_EQ(AlertIconSingleTemplateObject::SideOf(x, 1920, 100), side) << x;
}

} // namespace
} // namespace TVX
