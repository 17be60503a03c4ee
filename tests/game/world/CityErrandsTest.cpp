/*
 * Plays the city's errands, hunts and ending rewards through virtual pads and checks money,
 * carried items, quest state and fired flags at each stage. Most cases play an earlier run, save,
 * boot again on the same slot and check that nothing is paid twice. The helpers build on one
 * another: starting a game ends with arriving in a room, and walking through a door arrives again,
 * so a test that enters a scene directly must call the arrival itself. The final fixture begins
 * from a stored save file instead of a fresh slot and checks how entering the game completes it.
 */
#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/enemies/spawning/EnemySpawnController.h"
#include "game/menus/screens/UI_ScreenCredits.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/phone/UI_StoreItemDisplay.h"
#include "game/phone/UI_StoreScreen.h"
#include "game/player/RoomSwitch.h"
#include "game/world/Door.h"
#include "game/world/InteractEntity_QuestNPC.h"
#include "game/world/WorldPiecesFixture.h"
#include "game/world/quests/DumpsterDivuz.h"

namespace TVX {
namespace {

/// The errands as the city's rooms hold them, played by pad from a fresh slot, and the reward that the end of the
/// story pays.
class CityErrandsTest : public WorldPiecesFixture {
protected:
    // Boots afresh and goes as far as a room that is ready for play. Characters are picked before
    // the slot is entered, and the pads are plugged in once the scene is there. A second call in
    // one test, after an earlier run, therefore acts as a restart.
    void Start(std::string_view scene, bool coop = false) {
        Boot();
        if (coop) PickCharacters(Zodir, Vadi);
        EnterSlot(0);
        SkipOpeningConversation();
        GlobalSettings::instance()->SetSinglePlayer(!coop);
        EnterScene(scene);
        pads[0].emplace(0);
        if (coop) pads[1].emplace(1);
        Arrive();
    }

    /// The doors open a moment after the room has loaded; the street's passers-by are kept out of the errand.
    void Arrive() {
        // Both conditions are needed: a room change can be under way without a scene load and the
        // other way round. A failed ASSERT here returns from this helper alone, and the calling
        // test carries on.
        ASSERT_TRUE(RunUntil(
            [] { return !RoomSwitch::instance()->IsChangingRoom() && !SceneLoader::instance()->_isSceneLoading; }));
        if (const Ref<EnemySpawnController> spawner = Scenes::Find<EnemySpawnController>()) spawner->SetEnabled(false);
        RunSeconds(2.2f);
    }

    void GoThrough(std::string_view door, std::string_view scene) {
        HoldAt(0, Scenes::FindObject(door)->GetComponent<Door>()->GetObject());
        // The lambda compares the active scene by name, so the target must be the scene's name and
        // not the door's.
        ASSERT_TRUE(RunUntil([&] { return Scenes::ActiveName() == scene; }, 10)) << "still in " << Scenes::ActiveName();
        Arrive();
    }

    /// Pushes the stick right for a moment and tells whether the player went anywhere.
    bool CanWalk() { return WalksWhenPushed(*pads[0], *PlayerAt(0)); }

    void Press(int id, InputAction action) {
        pads[id]->Press(action);
        // The extra frames let the game see the press before the next step depends on it.
        RunFrames(3);
    }

    /// At the corner shop's stall: the burger, kept for later. In co-op the other player then looks and leaves.
    void BuyBurgerToKeep(int id = 0) { BuyToKeep("DinerBurger", 1, id); }

    // Buys copies of one item at the stall and keeps them in the bag. The player stands before the
    // stall, holds the button until the screen shows, steps down to the item, steps right to the
    // choice of keeping it, presses Jump for each copy and then backs out. It returns once the
    // game runs at normal speed again, so callers can move the player at once.
    void BuyToKeep(std::string_view item, int count, int id = 0) {
        const Ref<SceneObject> stall = Scenes::FindObject("SnackStall");
        PlaceAt(id, stall->Position() + Vec3(0, 0, -1.05f));
        RunFrames(3);
        const Ref<UI_StoreScreen> screen = stall->FindChild("Screen")->GetComponent<UI_StoreScreen>();
        pads[id]->Hold("QuickAttack");
        ASSERT_TRUE(RunUntil([&] { return screen->IsShowing(); }, 3));
        pads[id]->Release("QuickAttack");
        // A showing screen does not yet listen. Input sent before it has turned to this player and
        // opened its first row would be lost.
        ASSERT_TRUE(
            RunUntil([&] { return screen->CurrentPlayerInput == id && screen->SpawnedItems().front()->Opened(); }, 10));
        RunFrames(3);
        const auto& rows = screen->SpawnedItems();
        // Pushes down until the open row holds the named item. The stick is let go between pushes
        // so that each one counts as a single step, and the row count bounds the number of pushes.
        for (size_t row = 0; row < rows.size() && !(rows[row]->Opened() && rows[row]->Item()->Name() == item); ++row) {
            pads[id]->Move({0, -1});
            RunFrames(2);
            pads[id]->Move({});
            RunFrames(3);
        }
        pads[id]->Move({1, 0});
        RunFrames(2);
        pads[id]->Move({});
        RunFrames(3);
        for (int copy = 0; copy < count; ++copy) {
            Press(id, "Jump");
            // Half a second or so between presses lets one purchase finish before the next begins.
            RunFrames(30);
        }
        Press(id, "SpecialAttack");
        // In co-op the screen passes to the other player after the first one leaves, and it closes
        // only when that player has left too. With two pads, 1 - id names the other one.
        if (pads[1 - id]) {
            ASSERT_TRUE(RunUntil([&] { return screen->CurrentPlayerInput == 1 - id; }, 3));
            RunFrames(3);
            Press(1 - id, "SpecialAttack");
        }
        // Waits for the time scale as well as the screen, since play is not back to normal until
        // the clock is.
        ASSERT_TRUE(RunUntil([&] { return !screen->IsShowing() && Time::Scale() == 1; }, 10));
    }

    // Looked up afresh on each call, because changing rooms replaces the object. The result is
    // null where he is not present, so callers that expect him gone test it before using it.
    static Ref<InteractEntity_QuestNPC> Divuz() { return On<InteractEntity_QuestNPC>("DivuzAtTheDiner"); }
};

// Follows the money through the whole errand: 20 at the start, less 9 for a burger is 11, plus the
// reward of 30 is 41, less 9 for a second burger is 32. That last sum must come back unchanged
// after the restart.
TEST_F(CityErrandsTest, DivuzsBurgerIsTakenBoughtAndHandedInByPlayPaysOnceAndStaysHandedInAfterARestart) {
    PlayEarlierRun([this] {
        Start("World_2_ClapperStreet");
        // Sets the purse outright, so that the sums below don't depend on what a new slot starts
        // with.
        Inventory().Of(Ridoze).Money = 20;
        HoldAt(0, Divuz()->GetObject());
        EXPECT_EQ(SkipConversation(), "Burger_Start_Ridoze");
        ASSERT_TRUE(Quests().GetQuestActual(Item<Data_QuestItem>("BurgerForDivuz"))) << "the errand is taken";
        EXPECT_EQ(Fired("flags/errands/BurgerForDivuzAccepted"), 1);

        GoThrough("ToCornerShop", "World_2_CornerShop");
        BuyBurgerToKeep();
        EXPECT_EQ(Carried(Ridoze, "DinerBurger"), 1);
        EXPECT_FLOAT_EQ(Money(Ridoze), 11);
        EXPECT_EQ(Fired("flags/errands/BurgerCollected"), 1);
        EXPECT_EQ(Collected("BurgerForDivuz"), 1);

        GoThrough("ToClapperStreet", "World_2_ClapperStreet");
        // Asked again inside the lambda, because he becomes ready to talk a moment after the room
        // has loaded.
        ASSERT_TRUE(RunUntil([] { return Divuz()->CanInteract(); }, 1)) << "he talks to whoever carries the burger";
        HoldAt(0, Divuz()->GetObject());
        EXPECT_EQ(SkipConversation(), "Burger_Complete_Ridoze");
        ASSERT_TRUE(TapThroughReward());
        EXPECT_FLOAT_EQ(Money(Ridoze), 11 + 30);
        EXPECT_EQ(Carried(Ridoze, "DinerBurger"), 0) << "the burger is handed over";
        EXPECT_EQ(Fired("flags/quests/BurgerForDivuzComplete"), 1);
        EXPECT_TRUE(Quests().CheckQuestCompleted(Item<Data_QuestItem>("BurgerForDivuz")));

        // He walks off home while the street holds still, and then it is the players' again.
        ASSERT_TRUE(RunUntil([] { return !Divuz() || !Divuz()->GetObject().ActiveInHierarchy(); }, 5));
        // The walking check must wait for this, since a locked player ignores the stick and would
        // seem stuck.
        ASSERT_TRUE(RunUntil([] { return !PlayerAt(0)->Input()->LockInput(); }, 2));
        EXPECT_TRUE(CanWalk());
        EXPECT_FALSE(PlayerAt(0)->mCannotGetHit);

        // Another burger buys nothing more from him.
        GoThrough("ToCornerShop", "World_2_CornerShop");
        BuyBurgerToKeep();
        GoThrough("ToClapperStreet", "World_2_ClapperStreet");
        EXPECT_FALSE(Divuz() && Divuz()->GetObject().ActiveInHierarchy());
        EXPECT_FLOAT_EQ(Money(Ridoze), 41 - 9);
        // Saved after the second burger, so the restart has both a finished quest and a spare
        // burger that could wrongly pay again.
        State().SaveAll(false);
        RunSeconds(0.2f);
    });
    Start("World_2_ClapperStreet");
    EXPECT_FLOAT_EQ(Money(Ridoze), 32);
    EXPECT_EQ(Fired("flags/quests/BurgerForDivuzComplete"), 1);
    const Ref<Data_QuestItem> logged = Quests().GetQuestActual(Item<Data_QuestItem>("BurgerForDivuz"));
    ASSERT_TRUE(logged);
    EXPECT_TRUE(logged->IsQuestCompleteViaEvent());
    EXPECT_FALSE(Divuz() && Divuz()->GetObject().ActiveInHierarchy()) << "he has gone home for good";
    // Gives a late reward a second to appear before the check that none is showing.
    RunSeconds(1);
    EXPECT_FALSE(PopUp().IsShowing());
    EXPECT_TRUE(CanWalk());
}

TEST_F(CityErrandsTest, DivuzsSnackRunIsTakenAtHisBinBoughtForAndHandedInByPlayAndPaysOnceAfterARestartToo) {
    // Starts five units to the right of the bin and walks left until it notices the player, then
    // waits for him to climb out and greets him. The greeting plays on the second visit as well,
    // so it has to be skipped before the errand can be talked about.
    const auto visitTheBin = [this] {
        const Ref<DumpsterDivuz> bin = Scenes::FindObject("Dumpster")->GetComponent<DumpsterDivuz>();
        PlaceAt(0, bin->GetObject().Position() + Vec3(5, 0, -1.6f));
        pads[0]->Move({-1, 0});
        ASSERT_TRUE(RunUntil([&] { return bin->Seen(); }, 15));
        pads[0]->Move({});
        ASSERT_TRUE(RunUntil([&] { return bin->Emerged(); }, 2));
        EXPECT_EQ(SkipConversation(), "Dumpster_Hello_Ridoze");
        RunSeconds(0.6f);
    };
    // Finds the errand by its path under the bin on each call, as the room is built anew between
    // visits.
    const auto talk = [this] { HoldAt(0, *Scenes::FindObject("Dumpster/Out/Errand")); };
    PlayEarlierRun([&] {
        Start("World_3_BackStreets");
        Inventory().Of(Ridoze).Money = 20;
        visitTheBin();
        talk();
        EXPECT_EQ(SkipConversation(), "SnackRun_Start_Ridoze");

        // Goes straight to the shop without using doors, so the arrival must be called by hand.
        EnterScene("World_2_CornerShop");
        Arrive();
        BuyToKeep("RaraRuzura", 2);
        EXPECT_EQ(Carried(Ridoze, "RaraRuzura"), 2);
        EXPECT_EQ(Collected("SnackRun"), 2);
        // Two snacks at 6 each: 20 - 12 = 8. The reward of 20 then makes 28, the sum expected
        // after the restart.
        EXPECT_FLOAT_EQ(Money(Ridoze), 8);

        EnterScene("World_3_BackStreets");
        Arrive();
        visitTheBin();
        talk();
        EXPECT_EQ(SkipConversation(), "SnackRun_Complete_Ridoze");
        ASSERT_TRUE(TapThroughReward());
        EXPECT_FLOAT_EQ(Money(Ridoze), 8 + 20);
        EXPECT_EQ(Carried(Ridoze, "RaraRuzura"), 0) << "the snacks are handed over";
        EXPECT_EQ(Fired("flags/quests/SnackRunComplete"), 1);
        State().SaveAll(false);
        RunSeconds(0.2f);
    });
    Start("World_3_BackStreets");
    EXPECT_FLOAT_EQ(Money(Ridoze), 28);
    // The bin still greets the player after the restart; only the errand behind it has nothing
    // more to offer.
    visitTheBin();
    talk();
    EXPECT_EQ(SkipConversation(), "") << "a finished giver has nothing more to say";
    EXPECT_FALSE(TapThroughReward());
    EXPECT_FLOAT_EQ(Money(Ridoze), 28);
    EXPECT_TRUE(Quests().GetQuestActual(Item<Data_QuestItem>("SnackRun"))->IsQuestCompleteViaEvent());
}

// The lead is Zodir on pad 0 and the partner is Vadi on pad 1. The partner alone gets money and
// buys, while the lead does the talking, so the conversation must carry the lead's name and the
// burger must leave the partner's bag.
TEST_F(CityErrandsTest, InCoOpTheBurgerThePartnerBoughtIsTakenFromThePartnerAndTheLeadsVersionPlays) {
    Start("World_2_ClapperStreet", true);
    Inventory().Of(Vadi).Money = 20;
    HoldAt(0, Divuz()->GetObject());
    EXPECT_EQ(SkipConversation(), "Burger_Start_Zodir");

    EnterScene("World_2_CornerShop");
    Arrive();
    BuyBurgerToKeep(1);
    ASSERT_EQ(Carried(Vadi, "DinerBurger"), 1);
    EXPECT_FLOAT_EQ(Money(Vadi), 11);

    EnterScene("World_2_ClapperStreet");
    Arrive();
    ASSERT_TRUE(RunUntil([] { return Divuz()->CanInteract(); }, 1)) << "the partner's burger counts";
    // Adds both purses together, so the check holds whichever of the two players the reward goes
    // to.
    const float before = Money(Zodir) + Money(Vadi);
    HoldAt(0, Divuz()->GetObject());
    EXPECT_EQ(SkipConversation(), "Burger_Complete_Zodir");
    ASSERT_TRUE(TapThroughReward());
    EXPECT_EQ(Carried(Vadi, "DinerBurger"), 0) << "taken from the partner";
    EXPECT_GT(Money(Zodir) + Money(Vadi), before);
    EXPECT_EQ(Fired("flags/quests/BurgerForDivuzComplete"), 1);
    // Both players are locked during the hand-over, and both must be released.
    ASSERT_TRUE(RunUntil([] { return !PlayerAt(0)->Input()->LockInput() && !PlayerAt(1)->Input()->LockInput(); }, 5));
}

// Saves between buying and handing in, the point where the errand is half done. The quest and the
// burger both have to survive the restart, or the giver would not play his closing conversation.
TEST_F(CityErrandsTest, ABurgerBoughtBeforeARestartIsHandedInAfterItAndPaysOnce) {
    PlayEarlierRun([this] {
        Start("World_2_ClapperStreet");
        Inventory().Of(Ridoze).Money = 20;
        HoldAt(0, Divuz()->GetObject());
        EXPECT_EQ(SkipConversation(), "Burger_Start_Ridoze");
        GoThrough("ToCornerShop", "World_2_CornerShop");
        BuyBurgerToKeep();
        State().SaveAll(false);
        RunSeconds(0.2f);
    });
    Start("World_2_ClapperStreet");
    ASSERT_EQ(Carried(Ridoze, "DinerBurger"), 1);
    EXPECT_FLOAT_EQ(Money(Ridoze), 11);
    ASSERT_TRUE(RunUntil([] { return Divuz()->CanInteract(); }, 1));
    HoldAt(0, Divuz()->GetObject());
    EXPECT_EQ(SkipConversation(), "Burger_Complete_Ridoze") << "the errand goes on where it was left";
    ASSERT_TRUE(TapThroughReward());
    EXPECT_FLOAT_EQ(Money(Ridoze), 41);
    EXPECT_EQ(Fired("flags/quests/BurgerForDivuzComplete"), 1);
    ASSERT_TRUE(RunUntil([] { return !PlayerAt(0)->Input()->LockInput(); }, 5));
    EXPECT_TRUE(CanWalk());
}

TEST_F(CityErrandsTest, DivuzsThankYouNoteIsPinnedOnlyOnceTheSnackRunIsDoneAndReadingItPaysNothing) {
    Start("World_2_ClapperStreet");
    EXPECT_FALSE(Scenes::FindObject("ThankYouNote")) << "nothing to thank anyone for yet";

    // The snack run handed in by the bin.
    Quests().AddQuestToInventory(Item<Data_QuestItem>("SnackRun"));
    // Finishing the quest here skips the play, so the flag that normally comes with it is called
    // by hand as well. The room is then entered again, because the note is decided on when the
    // room is built.
    Quests().FullCompleteQuest(Item<Data_QuestItem>("SnackRun"));
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/quests/SnackRunComplete"));
    EnterScene("World_2_ClapperStreet");
    Arrive();
    const Ref<SceneObject> note = Scenes::FindObject("ThankYouNote");
    ASSERT_TRUE(note);
    const float before = Money(Ridoze);
    HoldAt(0, *note);
    RunSeconds(1);
    EXPECT_FALSE(PopUp().IsShowing());
    // Compared with the purse just before reading, so whatever the slot started with does not
    // matter.
    EXPECT_FLOAT_EQ(Money(Ridoze), before);
    EXPECT_EQ(Fired("flags/quests/SnackRunComplete"), 1);
    EXPECT_TRUE(CanWalk());
}

/// A hunt of things lying about the city: where each lies, and what the last one pays.
struct Hunt {
    // Serves as the quest's asset name and as the test's name suffix, so it may hold only letters,
    // digits and underscores.
    const char* name;
    // Pairs of room and object. Finds in the same room should stand next to each other, as the
    // test changes rooms only when the next pair names a different one.
    std::vector<std::pair<const char*, const char*>> finds;
    const char* finishedFlag;
    float reward;
};

// Takes the starting, arriving and reward helpers from the errands and runs them once for each
// hunt.
class CityHuntTest : public CityErrandsTest, public ::testing::WithParamInterface<Hunt> {};

TEST_P(CityHuntTest, IsFoundRoomByRoomPaysForItsLastFindOnceAndStaysFoundAfterARestart) {
    const Hunt& hunt = GetParam();
    PlayEarlierRun([&] {
        Start(hunt.finds.front().first);
        // The reward is checked as a difference, so a slot that starts with money does no harm.
        const float before = Money(Ridoze);
        for (const auto& [room, thing] : hunt.finds) {
            SCOPED_TRACE(thing);
            // Stays put when the next find is in the same room. The statue's three pieces are thus
            // picked up in one visit, while the cats need a change of room each time.
            if (Scenes::ActiveName() != room) {
                EnterScene(room);
                Arrive();
            }
            const Ref<SceneObject> found = Scenes::FindObject(thing);
            ASSERT_TRUE(found);
            PlaceAt(0, found->Position());
            RunFrames(3);
            // Steps 1.5 units away after touching the find, so that the player no longer stands on
            // it when the next one is looked up.
            PlaceAt(0, found->Position() + Vec3(0, 0, 1.5f));
            RunFrames(3);
        }
        // Comes after the whole list, since the payment belongs to the last find. The name and sum
        // of the reward are then checked against the hunt's own entry.
        ASSERT_TRUE(TapThroughReward());
        EXPECT_FLOAT_EQ(Money(Ridoze) - before, hunt.reward);
        EXPECT_EQ(Fired(hunt.finishedFlag), 1);
        EXPECT_TRUE(Quests().CheckQuestCompleted(Item<Data_QuestItem>(hunt.name)));
        State().SaveAll(false);
        RunSeconds(0.2f);
    });
    Start(hunt.finds.front().first);
    const float before = Money(Ridoze);
    for (const auto& [room, thing] : hunt.finds) {
        if (Scenes::ActiveName() != room) {
            EnterScene(room);
            Arrive();
        }
        // A find picked up in the earlier run must be absent from the freshly built room, not
        // merely hidden from touch.
        EXPECT_FALSE(Scenes::FindObject(thing)) << thing << " is there to be found again";
    }
    EXPECT_FALSE(PopUp().IsShowing());
    EXPECT_FLOAT_EQ(Money(Ridoze), before);
    EXPECT_EQ(Fired(hunt.finishedFlag), 1);
}

// The last argument names each case after its hunt, so a failure reads as ScaredyCats or
// MayorsStatue and not as a number.
INSTANTIATE_TEST_SUITE_P(Hunts, CityHuntTest,
                         ::testing::Values(Hunt{"ScaredyCats",
                                                {{"World_1_FrontGate", "ScaredyCatGate"},
                                                 {"World_2_Park", "ScaredyCatBandstand"},
                                                 {"World_3_BackStreets", "ScaredyCatAlley"},
                                                 {"World_4_StatueSquare", "ScaredyCatPlinth"},
                                                 {"World_5_Boardwalk", "ScaredyCatBoardwalk"},
                                                 {"World_6_Lobby", "ScaredyCatLobby"}},
                                                "flags/quests/ScaredyCatsComplete",
                                                100},
                                           Hunt{"MayorsStatue",
                                                {{"World_4_StatueSquare", "Piece1"},
                                                 {"World_4_StatueSquare", "Piece2"},
                                                 {"World_4_StatueSquare", "Piece3"}},
                                                "flags/quests/MayorsStatueComplete",
                                                60}),
                         [](const ::testing::TestParamInfo<Hunt>& info) { return std::string(info.param.name); });

/// An ending's reward: the bosses beaten on the way to it, the quest that its credits pay, and whether that pay makes
/// a character's fortune.
struct Ending {
    const char* name;
    std::vector<const char*> beaten;
    // Used for the quest's asset and, with Complete added, for its finished flag, so the two names
    // must keep matching.
    const char* quest;
    float money;
    bool fortune;
};

/// The credits after an ending, with the bell's six pieces found.
class EndingRewardTest : public WorldPiecesFixture, public ::testing::WithParamInterface<Ending> {
protected:
    // The quest is logged before the defeats are announced, so that each of them can count towards
    // it. Afterwards the credits are opened directly, with no boss fought.
    void PlayToTheCredits() {
        Boot();
        EnterSlot(0);
        Quests().AddQuestToInventory(Item<Data_QuestItem>("BringBackTheBell"));
        for (const char* boss : GetParam().beaten)
            EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(fmt::format("flags/story/{}Defeated", boss)));
        RunFrames(2);
        // Six for both endings: the roof's list has a seventh boss, Roveru, whose defeat adds no
        // piece to the bell.
        ASSERT_EQ(Collected("BringBackTheBell"), 6);
        OpenCredits();
    }

    void OpenCredits() {
        // Static, so it can be set before the credits scene exists, and it must be set by the time
        // that scene starts.
        UI_ScreenCredits::ShowExtras = true;
        EnterScene("Credits");
        pads[0].emplace(0);
    }

    /// Presses back as the credits and their closing steps allow it, until the reward shows or the title is back.
    bool PressBackUntilRewardOrTitle() {
        // At most 240 presses a quarter of a second apart, about 60 s of game time, after which
        // the helper gives up and returns false.
        for (int press = 0; press < 240; ++press) {
            // Looks before pressing, so that the press never lands on a reward that has already
            // appeared; the test taps through that itself.
            if (PopUp().IsShowing() || Scenes::ActiveName() == "MainMenu") return true;
            pads[0]->Press("SpecialAttack");
            RunSeconds(0.25f);
        }
        return false;
    }

    static std::string FinishedFlag() { return fmt::format("flags/quests/{}Complete", GetParam().quest); }
};

TEST_P(EndingRewardTest, TheCreditsPayOnceAndTheQuestStaysFinished) {
    const Ending& ending = GetParam();
    PlayEarlierRun([&] {
        PlayToTheCredits();
        const float before = Money(Ridoze);
        ASSERT_TRUE(PressBackUntilRewardOrTitle());
        ASSERT_TRUE(PopUp().IsShowing());
        ASSERT_TRUE(TapThroughReward());
        EXPECT_FLOAT_EQ(Money(Ridoze) - before, ending.money);
        // The achievement reads 1 when reached and 0 otherwise, with nothing in between for the
        // bell's 200. The roof's 5000 reaches it in one payment.
        EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::MoneyFiveThousand),
                  ending.fortune ? 1 : 0);
        EXPECT_EQ(Fired(FinishedFlag()), 1) << "the quest is remembered as finished";
        State().SaveAll(false);
        RunSeconds(0.2f);
    });
    Boot();
    EnterSlot(0);
    const float before = Money(Ridoze);
    // At least the reward, not exactly, since the slot may have held money before the credits.
    EXPECT_GE(before, ending.money);
    EXPECT_EQ(Fired(FinishedFlag()), 1);
    // The quest need not be in the log: only the bell's was added by hand. The flag above is the
    // check that holds for both endings.
    if (const Ref<Data_QuestItem> logged = Quests().GetQuestActual(Item<Data_QuestItem>(ending.quest))) {
        EXPECT_TRUE(logged->IsQuestCompleteViaEvent());
    }

    // The credits come again on a later way to the bell, and pay nothing more.
    OpenCredits();
    // True for either outcome, so the next two checks are needed to tell that it was the title and
    // not a second reward.
    ASSERT_TRUE(PressBackUntilRewardOrTitle());
    EXPECT_FALSE(PopUp().IsShowing());
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_FLOAT_EQ(Money(Ridoze), before);
}

// The bell's case pays 200 and makes no fortune; the roof's pays 5000 and does. Both run through
// the same test body.
INSTANTIATE_TEST_SUITE_P(
    Endings, EndingRewardTest,
    ::testing::Values(
        Ending{"Bell", {"Dezoda", "Twins", "Durgan", "Seamstress", "DODED", "Veduzo"}, "BringBackTheBell", 200, false},
        Ending{"Roof",
               {"Dezoda", "Twins", "Durgan", "Seamstress", "DODED", "Veduzo", "Roveru"},
               "RooftopShowdown",
               5000,
               true}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

/// A slot from a build whose credits paid for the bell without finishing its quest. The file stands for players' saves:
/// if this fails, mend the game and never the file.
class StoredEndingTest : public WorldPiecesFixture {
protected:
    /// Into the slot's room through the loading pause, as file select goes.
    void EnterThroughTheLoadingPause() {
        // This scene leads on to the room stored in the slot, so the wait below is for any other
        // scene to become active and finish loading.
        EnterScene("LoadFromSave");
        ASSERT_TRUE(RunUntil(
            [] { return Scenes::ActiveName() != "LoadFromSave" && !SceneLoader::instance()->_isSceneLoading; }, 10));
    }
};

// The quest is put right on the way through the loading pause and not by entering the slot: the
// flag still reads 0 after EnterSlot and 1 after the pause. The test passes through twice, first
// with the bell as the file has it, then with the roof set up by hand.
TEST_F(StoredEndingTest, EnteringASlotThatTheCreditsPaidFinishesTheirQuestOnceAndOnlyThat) {
    // The file must be in the user folder before the boot, so that the game finds it as its own
    // save.
    WriteFileAtomically(options.userFolder / "_savedata/savefile.sav", ReadFile(Fixture("saves/first-ending.sav")));
    Boot();
    EnterSlot(0);
    const std::string bell = "flags/quests/BringBackTheBellComplete";
    const std::string roof = "flags/quests/RooftopShowdownComplete";
    ASSERT_EQ(Fired("flags/story/FinalBossRewardGiven"), 1);
    ASSERT_EQ(Fired(bell), 0) << "as the file has it";
    const Ref<Data_QuestItem> logged = Quests().GetQuestActual(Item<Data_QuestItem>("BringBackTheBell"));
    ASSERT_TRUE(logged);
    ASSERT_FALSE(logged->IsQuestCompleteViaEvent());

    EnterThroughTheLoadingPause();
    EXPECT_EQ(Fired(bell), 1);
    // The reference was taken before the pause, so this shows that the logged quest itself was
    // finished, not a new entry beside it.
    EXPECT_TRUE(logged->IsQuestCompleteViaEvent()) << "the log shows the bell finished";
    EXPECT_EQ(Fired(roof), 0) << "the roof was never paid for";

    // The roof's reward without its flag is mended the same way, and a finished quest is not finished again.
    EventManager& flags = *EventManager::instance();
    // Recreates the stored state for the other ending: the reward is marked as given while the
    // quest's finished flag is taken away.
    flags.CallEvent(Assets::Load<TVX_Event>("flags/story/BonusBossRewardGiven"));
    flags.RemoveCalledEvent(Assets::Load<TVX_Event>(roof));
    ASSERT_EQ(Fired(roof), 0);
    EnterThroughTheLoadingPause();
    EXPECT_EQ(Fired(roof), 1);
    EXPECT_EQ(Fired(bell), 1);
    // The whole passage, old save included, must leave no errors behind.
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace TVX
