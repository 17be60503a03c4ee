/*
 * Checks the reward pop-up from request to dismissal: its queue, what a quest reward grants, which
 * input moves it on, and how it shares the stopped clock with menus and conversations. Requests go
 * in through ShowItemPickupMenu, rows are then tapped away one by one, and the pop-up is over when
 * IsShowing turns false. The tests end by looking at shared state, the time scale and
 * GameState::CurrentState, because an overlay that fails to give these back would leave the game
 * frozen.
 */
#include "engine/input/VirtualDevices.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/ItemsFixture.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/items/Data_EquipItem.h"

namespace TVX {
namespace {

using Row = UI_ItemPickup::ItemPickupDisplay;
using Kind = UI_ItemPickup::ItemPickupDisplayType;

/// The reward pop-up of the gameplay interface, in the detention.
class RewardTest : public ItemsFixture {
protected:
    void SetUp() override {
        Boot();
        EnterSlot(0);
        SkipOpeningConversation();
        // Seen before: the card of a first level would stand over the rewards whose XP brings it.
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/tutorials/TutorialLevelUp"));
        EnterScene("World_1_Detention");
        popUp = UI_ItemPickup::Instance();
    }

    /// Dismisses the rows one tap at a time, until the pop-up and any that wait have gone.
    void TapThrough() {
        // CurrentRow is negative while no row is up, as when a request waits behind a menu, so
        // such polls pass without a tap. A timeout fails the test but leaves only this helper, and
        // the caller's next line still runs.
        ASSERT_TRUE(RunUntil(
            [&] {
                if (popUp->CurrentRow() >= 0) popUp->OnPlayerTapped();
                return !popUp->IsShowing();
            },
            30));
    }

    static float Money(PlayerCharacters character) { return Inventory().Of(character).Money; }
    static bool Owns(PlayerCharacters character, std::string_view item) {
        return Inventory().Of(character).Contains(Item(item));
    }

    Ref<UI_ItemPickup> popUp;
};

TEST_F(RewardTest, ASecondRewardWaitsItsTurnAndEachIsGrantedOnce) {
    const float before = Money(Ridoze);
    popUp->ShowItemPickupMenu(Item<Data_QuestItem>("SnackRun"), {});
    popUp->ShowItemPickupMenu(Item<Data_QuestItem>("ScaredyCats"), {});
    // The first request is already on display, so just the second counts as waiting.
    EXPECT_EQ(popUp->WaitingRequests(), 1u);
    EXPECT_EQ(popUp->_sentQuest, Item<Data_QuestItem>("SnackRun"));
    ASSERT_EQ(popUp->_currentDisplay.size(), 3u) << "the tip jar, its XP and its money";

    std::vector<Ref<Data_QuestItem>> shown;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The poll sees the same quest many times while its rows are up. Recording it only
            // when it differs from the last one leaves one entry for each reward, in the order
            // shown.
            if (popUp->CurrentRow() >= 0 && (shown.empty() || shown.back() != popUp->_sentQuest)) {
                shown.push_back(popUp->_sentQuest);
            }
            if (popUp->CurrentRow() >= 0) popUp->OnPlayerTapped();
            return !popUp->IsShowing();
        },
        30));
    EXPECT_THAT(shown, testing::ElementsAre(Item<Data_QuestItem>("SnackRun"), Item<Data_QuestItem>("ScaredyCats")));
    // The two quests together bring 20 + 100 = 120, so a reward granted twice would push the sum
    // past that.
    EXPECT_FLOAT_EQ(Money(Ridoze) - before, 20 + 100);
    EXPECT_FLOAT_EQ(Money(Tobiru), 0) << "before the game is beaten only the two from detention share";
    EXPECT_TRUE(Owns(Ridoze, "TipJar") && Owns(Zodir, "TipJar") && !Owns(Vadi, "TipJar"));
    EXPECT_TRUE(Owns(Vadi, "CatPin")) << "the cat pin goes to everyone";
    EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
    EXPECT_EQ(Time::Scale(), 1);

    // A display row without a quest. The item was granted above, and the difference must still be
    // 120 after its row is tapped away.
    popUp->ShowItemPickupMenu({Row{Item("TipJar"), 0, Kind::Image}});
    TapThrough();
    EXPECT_FLOAT_EQ(Money(Ridoze) - before, 120) << "rows alone grant nothing, and nothing again";
}

TEST_F(RewardTest, NothingToShowOpensNothing) {
    // With neither a quest nor rows the request must not stop the clock, since there would be no
    // row to tap and nothing to start it again.
    popUp->ShowItemPickupMenu(nullptr, {});
    RunFrames(2);
    EXPECT_FALSE(popUp->IsShowing());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
}

TEST_F(RewardTest, APadButtonOrATapGoesOnButNotUnderATutorialCard) {
    popUp->ShowItemPickupMenu({Row{nullptr, 5, Kind::XP}, Row{nullptr, 7, Kind::Money}});
    ASSERT_TRUE(RunUntil([&] { return popUp->CurrentRow() == 0; }));
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("GameplayCanvas/BackgroundDarken_ItemPickup")->Alpha(), 0.5f);
    VirtualPad pad(0);
    // The state is forced by hand in place of a real card. The press must leave row 0 standing,
    // and the same button must work once the state is Paused again.
    GameState::CurrentState = GameStates::Tutorial;
    pad.Press("Jump");
    RunSeconds(1);
    EXPECT_EQ(popUp->CurrentRow(), 0);
    GameState::CurrentState = GameStates::Paused;
    pad.Press("Jump");
    ASSERT_TRUE(RunUntil([&] { return popUp->CurrentRow() == 1; }));
    VirtualFinger finger;
    finger.Tap(Vec2(Screen::Size()) * 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !popUp->IsShowing(); }));
    EXPECT_EQ(Time::Scale(), 1);
}

/// The phones and the travel menus stop time; a reward that comes meanwhile waits until they have gone.
TEST_F(RewardTest, ARewardWaitsForAMenuThatStopsTimeAndThenLeavesTheGameRunning) {
    using PlayerNum = UI_BusStopMenuManager::PlayerNum;
    UI_BusStopMenuManager& buses = *UI_BusStopMenuManager::instance();
    // The phone's first page has been read, or its tutorial card would hold the phone open.
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/phone/PhoneTutorialCharacter"));
    VirtualPad pad(0);
    // The same button takes the phone out and puts it away, so the phone case below calls this
    // twice.
    const auto pressStart = [&] {
        pad.Press("Start");
        RunFrames(2);
    };
    struct Menu {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    for (const Menu& menu : {
             Menu{"a travel menu", [&] { buses.OpenMenu(PlayerNum::One); }, [&] { buses.CloseMenu(PlayerNum::One); }},
             // It gives the game back only once its closing animation has ended.
             Menu{"a phone putting itself away",
                  [&] {
                      // The second press comes after the phone has had 0.6 seconds to open. The
                      // reward is then asked for while the phone is still closing, and the empty
                      // close function leaves the phone to finish by itself.
                      pressStart();
                      RunSeconds(0.6f);
                      pressStart();
                  },
                  [] {}},
         }) {
        SCOPED_TRACE(menu.name);
        menu.open();
        RunFrames(2);
        popUp->ShowItemPickupMenu({Row{nullptr, 5, Kind::XP}});
        RunSeconds(0.2f);
        // A row of -1 together with a clear background shows that the request is held back
        // entirely, not opened behind the menu.
        EXPECT_EQ(popUp->CurrentRow(), -1) << "nothing opens over the menu";
        EXPECT_EQ(Get<CanvasGroup>("GameplayCanvas/BackgroundDarken_ItemPickup")->Alpha(), 0);
        menu.close();
        ASSERT_TRUE(RunUntil([&] { return popUp->CurrentRow() == 0; }, 5));
        RunSeconds(0.5f);
        // Checked half a second after the row appeared, so that a menu handing the clock back late
        // would be caught starting the game behind the pop-up.
        EXPECT_EQ(Time::Scale(), 0) << "the game stands still behind the pop-up";
        EXPECT_EQ(GameState::CurrentState, GameStates::Paused);
        TapThrough();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
    }
}

/// Every pair of overlays, each opened while the other is up, must leave the game running with input live.
TEST_F(RewardTest, OverlappingOverlaysEndWithTimeRunningAndInputLive) {
    UI_PortraitDialogSystem& portraits = *UI_DialogSystem::instance()->PortraitDialogSystem();
    const auto converse = [&] {
        // The script has to be in place before PlayPortraits, which is given no script of its own.
        portraits.CurrentScript = UI_DialogSystem::instance()->GetScript("Detention_Opening_Ridoze");
        portraits.PlayPortraits(true);
    };
    const auto reward = [&] { popUp->ShowItemPickupMenu({Row{nullptr, 5, Kind::XP}}); };
    const auto endAll = [&] {
        // Either overlay may be up, or one may follow the other, so each poll dismisses whatever
        // it finds and ends only when both are gone.
        return RunUntil(
            [&] {
                if (popUp->CurrentRow() >= 0) popUp->OnPlayerTapped();
                if (portraits.IsPlaying) portraits.FullSkip();
                return !popUp->IsShowing() && !portraits.IsPlaying;
            },
            30);
    };
    struct Pair {
        const char* name;
        std::function<void()> first;
        std::function<void()> second;
    };
    // An input component spawned for this test, so that the flag and the button can be read from
    // it directly.
    const auto input =
        Spawn("PlayerInput: {_isGamepadActive: boot/variables/GamepadActive}")->GetComponent<PlayerInput>();
    for (const Pair& pair :
         {Pair{"a reward during a conversation", converse, reward},
          Pair{"a conversation during a reward", reward, converse}, Pair{"two rewards", reward, reward}}) {
        SCOPED_TRACE(pair.name);
        pair.first();
        // Gives the first overlay time to come up, so that the second really arrives on top of it.
        RunSeconds(0.5f);
        pair.second();
        ASSERT_TRUE(endAll());
        RunSeconds(0.5f);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
        EXPECT_FALSE(input->InPortrait);
        VirtualPad pad(0);
        pad.Press("Jump");
        RunFrames();
        EXPECT_TRUE(input->Jump) << "the fighter hears the pad again";
    }
}

} // namespace
} // namespace TVX
