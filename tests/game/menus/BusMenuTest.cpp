/*
 * Checks the travel menus, one phone for each player: choosing a stop, paying the fare, riding to
 * its room, and handing the stopped game back on closing. SetUp writes small rooms, boots, unlocks
 * three stops and stands the players at the school's stop. The tests then open a menu through the
 * manager and drive it by pad, by finger or by direct calls. A menu ignores input for its first
 * half second, so they wait that out before they expect an answer. Closing has two stages: the
 * clock runs at once, but the state stays Paused until the phone has gone.
 */
#include "engine/input/VirtualDevices.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextField.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/devtools/UI_DebugMenu_Manager.h"
#include "game/menus/busstop/UI_BusStopMenu.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/ItemsFixture.h"
#include "game/persistence/save/PersistentData.h"
#include "game/persistence/session/SaveNotices.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

using PlayerNum = UI_BusStopMenuManager::PlayerNum;

constexpr const char* kFrontGate = "Bus Stop Midtown School Front Gate";
constexpr const char* kMall = "Bus Stop Midtown Mall Entrance";
// Left out of the stops that SetUp unlocks, so it serves as the stop not yet found until a test
// unlocks it.
constexpr const char* kTransit = "Bus Stop Downtown Transit Center";
constexpr const char* kUptown = "Bus Stop Uptown Shopping Area";

/// The travel menus of the gameplay interface, at the school's stop, with two more rooms on the line.
class BusMenuTest : public ItemsFixture {
protected:
    void SetUp() override {
        // The rooms and settings are written before Boot, so that they are there when the game
        // starts up.
        WriteStopRooms();
        if (onlySecondSlot) {
            Write("boot/GlobalSettings.yaml", "GlobalSettings: {_singlePlayer: true, _activePlayer: PlayerTwoOnly}");
        }
        Boot();
        EnterSlot(0);
        SkipOpeningConversation();
        // Done before the room is entered and before a menu opens, so that the map shows these
        // stops as found from the start.
        for (const char* stop : {kFrontGate, kMall, kUptown}) BusStopData::instance()->UnlockBusStop(stop);
        EnterScene("World_1_FrontGate");
        manager = UI_BusStopMenuManager::instance();
    }

    /// Bare stand-ins laid over the stops' real rooms, each with only a floor and its arrival door.
    void WriteStopRooms() {
        // The rooms written below are on this list, along with the front-end scenes and the
        // detention, which their doors lead to.
        WriteSceneList({"{SceneName: MainMenu, IsFrontEnd: true}", "{SceneName: Boot, IsFrontEnd: true}",
                        "{SceneName: LoadFromSave, IsFrontEnd: true}", "{SceneName: Credits, IsFrontEnd: true}",
                        "{SceneName: World_1_Detention}", "{SceneName: World_1_FrontGate}",
                        "{SceneName: World_2_MallEntrance}", "{SceneName: World_3_TransitCenter}"});
        for (const char* room : {"World_1_FrontGate", "World_2_MallEntrance", "World_3_TransitCenter"}) {
            // The seventh character of the name is the world's digit: World_2_MallEntrance gives
            // 2, and so the path scenes/world2/World_2_MallEntrance.yaml. A room name of another
            // shape would land in the wrong folder.
            Write(fmt::format("scenes/world{}/{}.yaml", room[6], room), R"(
                objects:
                  Registry: {CombatEnitityMainManager: {}}
                  Floor: {position: [0, -0.5, -2], BoxCollider: {size: [40, 1, 6]}}
                  DoorBusStop:
                    Door: {DoorData: {ToScene: World_1_Detention, SpawnPoint1: One, SpawnPoint2: Two}}
                    children:
                      One: {position: [3, 0, -2], BoxCollider: {size: [1, 0.1, 1]}}
                      Two: {position: [4, 0, -3], BoxCollider: {size: [1, 0.1, 1]}}
            )");
        }
    }

    UI_BusStopMenu& MenuOf(PlayerNum player) const { return *manager->Menu(player); }
    // Gives an empty string when no node is selected, so a comparison fails with a readable
    // message instead of reaching through null.
    static std::string Selected(const UI_BusStopMenu& menu) {
        return menu.CurrentlySelectedNode() ? menu.CurrentlySelectedNode()->StopName() : "";
    }
    static std::string SpriteOf(std::string_view path) {
        const Ref<Sprite> sprite = Get<Image>(path)->GetSprite();
        return sprite ? sprite->Name() : "";
    }
    // Gives null for a stop that is not on the map. The callers pass the result straight to
    // OnTapBusNode, so the name must match a node's exactly.
    static Ref<UI_BusStopNode> NodeOf(const UI_BusStopMenu& menu, std::string_view stop) {
        for (const Ref<UI_BusStopNode>& node : menu.Nodes()) {
            if (node->StopName() == stop) return node;
        }
        return nullptr;
    }
    /// Taps the middle of a part of the first player's phone.
    void Tap(std::string_view path) {
        RectTransform& rect = RectTransform::Of(*MenuOf(PlayerNum::One).GetObject().FindChild(path));
        // Goes through the screen position of the part's centre, so the tap takes the same way as
        // a real finger and can miss a part that is covered or out of place.
        VirtualFinger().Tap(rect.LocalToScreen(rect.Area().Center()));
        RunFrames(3);
    }
    // Sets the sum and does not add to it, so a test knows the exact amount before the fare.
    static void GiveMoney(PlayerCharacters character, float money) { Inventory().Of(character).Money = money; }
    static Rect OnScreen(RectTransform& rect) {
        // Two opposite corners are taken to the screen and then sorted by min and max, because a
        // flipped axis would swap them. Corners at (10, 90) and (50, 20) give a rectangle from
        // (10, 20) to (50, 90).
        const Vec2 a = rect.LocalToScreen(rect.Area().Min());
        const Vec2 b = rect.LocalToScreen(rect.Area().Max());
        return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    }

    /// Until the menu has gone and the game runs again.
    [[nodiscard]] bool ReachClosed(const UI_BusStopMenu& menu) {
        return RunUntil(
            [&] { return !menu.GetObject().ActiveSelf() && GameState::CurrentState == GameStates::Playing; });
    }

    // Read by SetUp, so it has to be set before that, in the constructor of a derived fixture.
    bool onlySecondSlot = false;
    Ref<UI_BusStopMenuManager> manager;
};

TEST_F(BusMenuTest, OpensOnTheResidentStopAndRidesToAnotherForItsFare) {
    // Exactly the fare to the mall, to try the limit where the money just suffices.
    GiveMoney(Ridoze, 1.5f);
    manager->OpenMenu(PlayerNum::One);
    UI_BusStopMenu& menu = MenuOf(PlayerNum::One);
    RunFrames(2);
    EXPECT_TRUE(manager->Open);
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(MenuOf(PlayerNum::Two).GetObject().ActiveSelf());
    EXPECT_EQ(Selected(menu), kFrontGate);
    EXPECT_EQ(menu.ResidentNode(), menu.CurrentlySelectedNode());
    EXPECT_EQ(Get<Text>("PhoneOne/Screen/Itinerary/From/Stop")->GetText(), "School Front Gate");
    EXPECT_EQ(SpriteOf("PhoneOne/Screen/Itinerary/Billboard"), "BillboardFrontGate");
    EXPECT_EQ(SpriteOf("PhoneOne/Screen/Map/Nodes/FrontGate"), "NodeActive");
    EXPECT_EQ(SpriteOf("PhoneOne/Screen/Map/Nodes/Mall"), "NodeDiscovered");
    EXPECT_EQ(SpriteOf("PhoneOne/Screen/Map/Nodes/Transit"), "NodeUndiscovered");
    EXPECT_TRUE(menu.GetObject().FindChild("Screen/Map/Links/FrontGateToMall")->ActiveInHierarchy());
    EXPECT_FALSE(menu.GetObject().FindChild("Screen/Map/Links/MallToTransit")->ActiveSelf())
        << "a line to a stop not yet found stays hidden";

    VirtualPad pad(0);
    pad.Move({1, 0});
    // Still inside the half second in which input is ignored. The direction stays held, and the
    // further 0.5 seconds below bring the total past 0.8, when it must have moved the choice once.
    RunSeconds(0.3f);
    EXPECT_EQ(Selected(menu), kFrontGate) << "input is ignored for half a second of real time";
    RunSeconds(0.5f);
    EXPECT_EQ(Selected(menu), kMall) << "a held direction moves one stop only";
    EXPECT_EQ(SpriteOf("PhoneOne/Screen/Itinerary/Headline"), "HeadlineMall");
    EXPECT_EQ(Get<Text>("PhoneOne/Screen/Itinerary/Headline/Stop")->GetText(), "Mall Entrance");
    EXPECT_EQ(SpriteOf("PhoneOne/Screen/Map/Nodes/FrontGate"), "NodeDiscovered");
    // The stick goes back to the middle first, because a direction that stays held does not count
    // as a new push.
    pad.Move({0, 0});
    RunFrames(2);
    pad.Move({1, 0});
    RunFrames(2);
    EXPECT_EQ(Selected(menu), kMall) << "nothing found lies to the right of the mall";
    pad.Move({0, 0});
    RunFrames(2);

    pad.Press("Jump");
    RunFrames(2);
    EXPECT_TRUE(RoomSwitch::instance()->IsChangingRoom());
    // 1.5 less the fare of 1.5 leaves 0, and the fare is already taken while the room is still
    // changing.
    EXPECT_FLOAT_EQ(Inventory().Of(Ridoze).Money, 0) << "a fare equal to the money is affordable";
    EXPECT_EQ(RoomSwitch::instance()->CurrentDoorData().ToDoor, "DoorBusStop");
    EXPECT_TRUE(RoomSwitch::instance()->CurrentDoorData().DisableDoorAfterPositioning);
    // The manager lets go of the clock as soon as the ride is chosen. The phone itself is waited
    // for below.
    EXPECT_FALSE(manager->Open);
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(ReachClosed(menu));
    ASSERT_TRUE(RunUntil([] { return !RoomSwitch::instance()->IsChangingRoom(); }));
    EXPECT_EQ(Scenes::ActiveName(), "World_2_MallEntrance");
    // The choice must be cleared after the ride, or the next opening would begin with a selection
    // already made.
    EXPECT_FALSE(menu.SelectionMade());
    EXPECT_EQ(Time::Scale(), 1);
}

/// A stop is found just before its menu opens, so the saving sign is still up while the phone comes up: it keeps out
/// of the way of either player's phone, on every shape of screen.
TEST_F(BusMenuTest, TheSavingSignOfAStopFoundAsTheMenuOpensKeepsClearOfThePhone) {
    const auto onScreen = OnScreen;
    // The sign's object, its plate and its canvas group are found once, and their place and alpha
    // are read anew on each frame.
    SceneObject& sign = UI_Saving::instance()->GetObject();
    RectTransform& plate = RectTransform::Of(*sign.FindChild("Plate"));
    const CanvasGroup& shown = *sign.GetComponent<CanvasGroup>();
    for (const Vec2i& shape : {Vec2i{1920, 1080}, Vec2i{1440, 1080}, Vec2i{2340, 1080}}) {
        Screen::SetResolution(shape.x, shape.y, false);
        for (const PlayerNum player : {PlayerNum::One, PlayerNum::Two}) {
            const std::string where =
                fmt::format("player {} at {}x{}", player == PlayerNum::One ? 1 : 2, shape.x, shape.y);
            // Saving brings the sign up, and the menu opens right after it, so that both are on
            // the screen together.
            PersistentData::Instance()->SaveAll(false);
            manager->OpenMenu(player);
            RectTransform& phone = RectTransform::Of(MenuOf(player).GetObject());
            int framesTogether = 0;
            for (int frame = 0; frame < 60; ++frame) {
                RunFrames(1);
                // Frames on which the sign cannot be seen say nothing about overlap, so they are
                // neither checked nor counted.
                if (shown.Alpha() <= 0) continue;
                ++framesTogether;
                ASSERT_FALSE(onScreen(plate).Overlaps(onScreen(phone))) << where << " on frame " << frame;
                ASSERT_TRUE(Rect::FromCorners({}, Vec2(shape)).Contains(onScreen(plate).Center())) << where;
            }
            // More than 30 of the 60 frames must have shown the sign. Otherwise the overlap check
            // could pass because it hardly ever ran.
            EXPECT_GT(framesTogether, 30) << where;
            manager->CloseMenu(player);
            ASSERT_TRUE(ReachClosed(MenuOf(player)));
            // Leaves time for the sign to go, so that the next case starts with a fresh one.
            RunSeconds(2);
        }
    }
}

/// The fare is paid from the money on the player's panel, so either player's phone, once it is up, leaves both
/// panels' meters, money and level in sight, on every shape of screen.
TEST_F(BusMenuTest, EitherPhoneLeavesBothPlayersPanelsInSight) {
    constexpr const char* kShown[] = {"Stamina", "Special", "Coin", "Money", "Level", "LevelNumber", "Recruit/Hearts"};
    SceneObject& hud = *Scenes::FindObject("GameplayCanvas")->FindChild("HUD");
    for (const Vec2i& shape : {Vec2i{1920, 1080}, Vec2i{1440, 1080}, Vec2i{2340, 1080}}) {
        Screen::SetResolution(shape.x, shape.y, false);
        for (const PlayerNum player : {PlayerNum::One, PlayerNum::Two}) {
            manager->OpenMenu(player);
            // The phone has come to rest by now. Its way up is not checked here, since only the
            // resting place must leave the panels in sight.
            RunSeconds(1);
            const Rect phone = OnScreen(RectTransform::Of(MenuOf(player).GetObject()));
            // A phone partly off the screen would miss the panels too easily, so it must first lie
            // wholly within the screen.
            ASSERT_TRUE(phone.x >= 0 && phone.y >= 0 && phone.Max().x <= static_cast<float>(shape.x) &&
                        phone.Max().y <= static_cast<float>(shape.y))
                << shape.x << "x" << shape.y;
            for (const char* panel : {"PanelOne", "PanelTwo"}) {
                for (const char* part : kShown) {
                    const std::string path = fmt::format("{}/Live/{}", panel, part);
                    EXPECT_FALSE(phone.Overlaps(OnScreen(RectTransform::Of(*hud.FindChild(path)))))
                        << "player " << (player == PlayerNum::One ? 1 : 2) << "'s phone over " << path << " at "
                        << shape.x << "x" << shape.y;
                }
            }
            manager->CloseMenu(player);
            ASSERT_TRUE(ReachClosed(MenuOf(player)));
        }
    }
}

// Every stop found, so that each is named in turn as a ride's end.
TEST_F(BusMenuTest, EveryStopsNameFitsThePhoneInEveryLanguage) {
    UI_BusStopMenu& menu = MenuOf(PlayerNum::One);
    // Unlocked before the menu opens, because a tap on a stop not yet found does not select it.
    for (const Ref<UI_BusStopNode>& node : menu.Nodes()) BusStopData::instance()->UnlockBusStop(node->StopName());
    manager->OpenMenu(PlayerNum::One);
    RunSeconds(1);
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        // Setting the language is followed by the event, which tells listeners to take up the new
        // setting. The menu stays open meanwhile, so its texts must change in place.
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        for (const Ref<UI_BusStopNode>& node : menu.Nodes()) {
            menu.OnTapBusNode(node);
            RunFrames(2);
            // Without this the texts might be checked with another stop's name still showing, and
            // a name that does not fit would go unnoticed.
            ASSERT_EQ(Selected(menu), node->StopName());
            // Every text under the phone is checked for every stop and language, since a long name
            // may also disturb a neighbouring text.
            for (const Ref<TextField>& text : menu.GetObject().GetComponentsInChildren<TextField>()) {
                EXPECT_THAT(text->Faults(), testing::IsEmpty()) << node->StopName() << " in " << EnumName(language);
            }
        }
    }
}

TEST_F(BusMenuTest, RefusedRidesAndTapsLeaveTheMenuOpenUntilItIsCancelled) {
    BusStopData::instance()->UnlockBusStop(kTransit);
    // Enough for the mall's fare of 1.5 but less than the fare to the transit center, which the
    // last case needs.
    GiveMoney(Ridoze, 1.9f);
    manager->OpenMenu(PlayerNum::One);
    UI_BusStopMenu& menu = MenuOf(PlayerNum::One);
    RunSeconds(0.6f);

    struct Case {
        const char* name;
        const char* tapped;
        const char* selected;
    };
    // The cases build on one another: the second expects the choice left by the first, and the
    // third moves it to a stop that can be picked but not paid for.
    for (const Case& step : {Case{"the stop the player stands at", kFrontGate, kFrontGate},
                             Case{"a stop not yet found is not picked", "Bus Stop Beach Homes", kFrontGate},
                             Case{"a fare above the money", kTransit, kTransit}}) {
        SCOPED_TRACE(step.name);
        menu.OnTapBusNode(NodeOf(menu, step.tapped));
        // Each case tries to ride both by the travel button and by the pad, so that neither way
        // gets round the refusal.
        menu.OnTapTravel();
        VirtualPad(0).Press("Jump");
        RunFrames(3);
        EXPECT_EQ(Selected(menu), step.selected);
        EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom());
        // A refused ride must not take part of the money: the sum is the same after each case.
        EXPECT_FLOAT_EQ(Inventory().Of(Ridoze).Money, 1.9f);
        EXPECT_EQ(Time::Scale(), 0);
    }

    VirtualPad(0).Press("SpecialAttack");
    RunFrames(2);
    EXPECT_FALSE(manager->Open);
    // The clock runs again at once, but the state stays Paused while the phone is closing.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused) << "until the phone has put itself away";
    // A tap in the short time between cancelling and closing, when the phone is still there to be
    // touched.
    menu.OnTapTravel();
    ASSERT_TRUE(ReachClosed(menu));
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom()) << "a tap while closing does not ride";
}

TEST_F(BusMenuTest, AFingerPicksAStopAndRides) {
    GiveMoney(Ridoze, 3);
    manager->OpenMenu(PlayerNum::One);
    UI_BusStopMenu& menu = MenuOf(PlayerNum::One);
    // Made straight after opening. The three frames that Tap runs are far less than half a second,
    // so the tap must be ignored.
    Tap("Screen/Map/Nodes/Uptown");
    EXPECT_EQ(Selected(menu), kFrontGate) << "taps wait out the first half second too";
    RunSeconds(0.5f);
    Tap("Screen/Map/Nodes/Transit");
    EXPECT_EQ(Selected(menu), kFrontGate) << "a stop not yet found";
    Tap("Screen/Map/Nodes/Uptown");
    EXPECT_EQ(Selected(menu), kUptown);
    Tap("Screen/Map/Nodes/Mall");
    EXPECT_EQ(Selected(menu), kMall);
    Tap("Screen/Itinerary/Travel");
    EXPECT_TRUE(menu.SelectionMade());
    // 3 less the mall's fare of 1.5. Uptown was picked on the way but not ridden to, so it costs
    // nothing.
    EXPECT_FLOAT_EQ(Inventory().Of(Ridoze).Money, 1.5f);
    ASSERT_TRUE(ReachClosed(menu));
    ASSERT_TRUE(RunUntil([] { return !RoomSwitch::instance()->IsChangingRoom(); }));
    EXPECT_EQ(Scenes::ActiveName(), "World_2_MallEntrance");
}

/// One player cancels their menu and the other opens theirs while the first is still putting itself away.
TEST_F(BusMenuTest, AMenuOpenedWhileTheOtherPutsItselfAwayKeepsTheGameUntilItIsCancelled) {
    manager->OpenMenu(PlayerNum::Two);
    RunSeconds(0.6f);
    VirtualPad(1).Press("SpecialAttack");
    RunFrames(2);
    // The premise of the test: the second player's menu is cancelled but still putting itself away
    // when the first player's opens.
    ASSERT_FALSE(manager->Open);
    manager->OpenMenu(PlayerNum::One);
    RunSeconds(0.6f);
    EXPECT_FALSE(MenuOf(PlayerNum::Two).GetObject().ActiveSelf());
    // The closing phone has gone by now. Had it handed the game back on its way out, the state
    // would be Playing under a menu that is still open.
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused) << "the menu still up holds the game";
    EXPECT_EQ(Time::Scale(), 0);
    VirtualPad(0).Press("SpecialAttack");
    EXPECT_TRUE(ReachClosed(MenuOf(PlayerNum::One))) << "and hears its player's cancel";
}

/// The developers' menu opened over the phone: choosing in it and backing out of it neither ride nor close the phone,
/// which answers again once it has gone.
TEST_F(BusMenuTest, ThePhoneLeavesTheDevelopersMenuItsPresses) {
    GiveMoney(Ridoze, 3);
    manager->OpenMenu(PlayerNum::One);
    UI_BusStopMenu& menu = MenuOf(PlayerNum::One);
    RunSeconds(0.6f);
    VirtualPad pad(0);
    // Chooses the mall, which the money covers, so that a press reaching the phone by mistake
    // would really start a ride.
    pad.Move({1, 0});
    RunFrames(2);
    pad.Move({});
    RunFrames(2);
    ASSERT_EQ(Selected(menu), kMall);

    const Ref<UI_DebugMenu_Manager> developers = UI_DebugMenu_Manager::Instance();
    VirtualKeys::Press(Key::F1);
    RunFrames(2);
    ASSERT_TRUE(developers->Open);
    // The first press chooses in the developers' menu and the other two back out of it. On the
    // phone the same actions mean ride and cancel, so either would show if the phone heard them.
    for (const InputAction press : {InputAction("Jump"), InputAction("SpecialAttack"), InputAction("SpecialAttack")}) {
        pad.Press(press);
        RunFrames(2);
    }
    ASSERT_FALSE(developers->Open);
    // Leaves time for a late reaction of the phone to show before the checks.
    RunSeconds(0.5f);
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom());
    EXPECT_FLOAT_EQ(Inventory().Of(Ridoze).Money, 3);
    EXPECT_TRUE(manager->Open);
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused);

    // The same press that was kept from the phone above must now start the ride, which shows that
    // the phone is listening again.
    pad.Press("Jump");
    RunFrames(2);
    EXPECT_TRUE(RoomSwitch::instance()->IsChangingRoom()) << "it rides once the menu has gone";
}

class BusMenuSecondSlotTest : public BusMenuTest {
protected:
    // The test framework constructs the fixture before it calls SetUp, so the flag is in place
    // when SetUp decides whether to write the settings for a lone second player.
    BusMenuSecondSlotTest() { onlySecondSlot = true; }
};

TEST_F(BusMenuSecondSlotTest, TheSecondPlayerAlonePaysAndTheEmptyFirstSlotCountsAsDead) {
    // The test means something only if the first slot is really empty.
    ASSERT_FALSE(PlayerManager::Instance()->PlayerOne());
    GiveMoney(Zodir, 5);
    // Both characters get the same sum, so that a fare taken from the wrong one shows: the payer
    // ends with 5 - 1.5 = 3.5 and the other keeps 5.
    GiveMoney(Ridoze, 5);
    manager->OpenMenu(PlayerNum::Two);
    UI_BusStopMenu& menu = MenuOf(PlayerNum::Two);
    RunSeconds(0.6f);
    menu.OnTapBusNode(NodeOf(menu, kMall));
    RunFrames();
    menu.OnTapTravel();
    // The ride marks the slot without a player as dead for this scene, while the slot of the
    // player who rides stays unmarked.
    EXPECT_TRUE(PlayerDeathManager::instance()->HadPlayerDiedInThisScene(0));
    EXPECT_FALSE(PlayerDeathManager::instance()->HadPlayerDiedInThisScene(1));
    EXPECT_FLOAT_EQ(Inventory().Of(Zodir).Money, 3.5f);
    EXPECT_FLOAT_EQ(Inventory().Of(Ridoze).Money, 5);
    ASSERT_TRUE(ReachClosed(menu));
    ASSERT_TRUE(RunUntil([] { return !RoomSwitch::instance()->IsChangingRoom(); }));
    EXPECT_EQ(Scenes::ActiveName(), "World_2_MallEntrance");
}

} // namespace
} // namespace TVX
