/*
 * Plays Divuz's snack errand on the developer street, from his greeting to the reward, alone and
 * in co-op. MeetDivuz has to come first, since he can be talked to only once he is out of the bin
 * and his greeting is over; Talk then holds the button at him, and SkipConversation ends what he
 * says and names it. That name tells which stage the errand has reached, and an empty one means
 * that no conversation played. Money, carried snacks and event counts show that the errand is paid
 * and charged just once. Between talks the tests let 0.6 seconds pass, because he refuses one that
 * follows too soon.
 */
#include "engine/assets/Template.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/world/InteractEntity_QuestNPC.h"
#include "game/world/WorldPiecesFixture.h"
#include "game/world/quests/DumpsterDivuz.h"

namespace TVX {
namespace {

/// Divuz in his bin on the developer street, and his snack errand.
class ErrandTest : public WorldPiecesFixture {
protected:
    static Ref<DumpsterDivuz> Bin() { return On<DumpsterDivuz>("Dumpster"); }
    // MeetDivuz checks this for null before using it, as the giver may not be there yet in the
    // moment when the greeting ends.
    static Ref<InteractEntity_QuestNPC> Divuz() { return On<InteractEntity_QuestNPC>("Errand"); }
    // Tells only that the errand is in the log, not how far it has come.
    static bool Taken() { return Quests().GetQuestActual(Item<Data_QuestItem>("SnackRun")) != nullptr; }

    /// Walks up to the bin until Divuz is out, and hears his greeting through.
    void MeetDivuz(std::string_view lead = "Ridoze") {
        const Vec3 bin = Bin()->GetObject().Position();
        PlaceAt(0, {bin.x + 1.5f, 0, -2.5f});
        // He waits for the ticker to fall silent.
        ASSERT_TRUE(RunUntil([] { return Bin()->Emerged(); }, 15));
        // The greeting depends on the lead: "Zodir" expects Dumpster_Hello_Zodir. It must be
        // skipped before the wait below, because the giver becomes active only after it.
        EXPECT_EQ(SkipConversation(), fmt::format("Dumpster_Hello_{}", lead));
        ASSERT_TRUE(RunUntil([] { return Divuz() && Divuz()->IsActive(); }, 1));
        // Longer than the half second within which another talk is refused, so a test may call
        // Talk straight away.
        RunSeconds(0.6f);
    }

    // Adds the snacks one by one to the bag of the given character, who need not be the one who
    // talks. The two frames let the game take note of them before the next talk.
    void GiveSnacks(int count, PlayerCharacters to = Ridoze) {
        for (int i = 0; i < count; ++i) Inventory().AddItem(to, Item("RaraRuzura"));
        RunFrames(2);
    }

    // The talker is always player 0; in co-op the partner only stands by.
    void Talk() { HoldAt(0, Divuz()->GetObject()); }
};

TEST_F(ErrandTest, DivuzComesOutOnceGreetsTheLeadAndGivesTheControlsBack) {
    Enter();
    EXPECT_FALSE(Bin()->Emerged());
    MeetDivuz();
    EXPECT_FALSE(PlayerAt(0)->Input()->LockInput()) << "only the greeting gives the input back";

    PlaceAt(0, {8, 0, -2.5f});
    ASSERT_TRUE(RunUntil([] { return !Bin()->Emerged(); }, 2)) << "he ducks back when the players walk off";
    PlaceAt(0, Bin()->GetObject().Position() + Vec3(1.5f, 0, -1.5f));
    RunSeconds(1);
    EXPECT_FALSE(Bin()->Emerged()) << "once a visit";
}

TEST_F(ErrandTest, TheErrandIsTakenAdvancedAndHandedInByPlayAndPaysOnce) {
    Enter();
    MeetDivuz();
    Talk();
    EXPECT_EQ(SkipConversation(), "SnackRun_Start_Ridoze");
    EXPECT_TRUE(Taken());
    EXPECT_EQ(Fired("flags/errands/SnackRunAccepted"), 1);

    RunSeconds(0.6f);
    Talk();
    EXPECT_EQ(SkipConversation(), "SnackRun_Progress_Ridoze");
    EXPECT_FALSE(PopUp().IsShowing());

    GiveSnacks(2);
    // Read just before the talk that hands the snacks in, so that the difference is the reward
    // alone.
    const float before = Money(Ridoze);
    RunSeconds(0.6f);
    Talk();
    EXPECT_EQ(SkipConversation(), "SnackRun_Complete_Ridoze");
    ASSERT_TRUE(TapThroughReward());
    EXPECT_FLOAT_EQ(Money(Ridoze) - before, 20);
    EXPECT_EQ(Carried(Ridoze, "RaraRuzura"), 0) << "both snacks are handed over";
    EXPECT_EQ(Fired("flags/quests/SnackRunComplete"), 1);

    RunSeconds(0.6f);
    Talk();
    EXPECT_EQ(SkipConversation(), "") << "a finished giver has nothing more to say";
    EXPECT_FALSE(TapThroughReward());
    EXPECT_FLOAT_EQ(Money(Ridoze) - before, 20);
}

TEST_F(ErrandTest, AnErrandAlreadyDoneWhenTakenPaysWithTheFirstPopUpOnly) {
    Enter();
    // Taken elsewhere and gathered before Divuz was asked.
    Quests().AddQuestToInventory(Item<Data_QuestItem>("SnackRun"));
    GiveSnacks(2);
    MeetDivuz();
    const float before = Money(Ridoze);
    Talk();
    // The errand is already fulfilled, yet the opening conversation still plays first, and the
    // reward follows it at once. The closing conversation is left for the second talk, which must
    // not pay again.
    EXPECT_EQ(SkipConversation(), "SnackRun_Start_Ridoze");
    ASSERT_TRUE(TapThroughReward());
    EXPECT_FLOAT_EQ(Money(Ridoze) - before, 20);

    RunSeconds(0.6f);
    Talk();
    EXPECT_EQ(SkipConversation(), "SnackRun_Complete_Ridoze");
    EXPECT_FALSE(TapThroughReward()) << "the completion opens no second reward";
    EXPECT_FLOAT_EQ(Money(Ridoze) - before, 20);
}

TEST_F(ErrandTest, ASwitchedOffGiverRefusesAndTalksTooSoonAreRefused) {
    Enter();
    MeetDivuz();
    Divuz()->ToggleInteract(false);
    Talk();
    EXPECT_EQ(SkipConversation(), "");
    EXPECT_FALSE(Taken());

    Divuz()->ToggleInteract(true);
    bool used = false;
    // Calling Interact directly leaves out the walk and the hold of Talk, so next to no time lies
    // between this talk and the next one.
    Divuz()->Interact(0, used);
    EXPECT_EQ(SkipConversation(), "SnackRun_Start_Ridoze");
    // The conversation stopped the clock, so the last talk is still under half a second old.
    Divuz()->Interact(0, used);
    EXPECT_FALSE(used);
    EXPECT_EQ(SkipConversation(), "");
}

TEST_F(ErrandTest, InCoOpTheOtherPlayersSnackIsTakenAndTheLeadsVersionPlays) {
    Enter(true, Zodir, Vadi);
    // Puts the partner off to the side, so that player 0 is the one who meets Divuz.
    PlaceAt(1, {-4.5f, 0, -2.5f});
    MeetDivuz("Zodir");
    Talk();
    EXPECT_EQ(SkipConversation(), "SnackRun_Start_Zodir");
    GiveSnacks(2, Vadi);
    RunSeconds(0.6f);
    Talk();
    EXPECT_EQ(SkipConversation(), "SnackRun_Complete_Zodir");
    EXPECT_EQ(Carried(Vadi, "RaraRuzura"), 0);
    EXPECT_TRUE(TapThroughReward());
}

TEST_F(ErrandTest, SnacksSplitBetweenThePlayersAreAllHandedOverAndNoMore) {
    Enter(true, Zodir, Vadi);
    PlaceAt(1, {-4.5f, 0, -2.5f});
    MeetDivuz("Zodir");
    Talk();
    SkipConversation();
    // The talker has one and the partner two: three in all, of which two are asked for.
    GiveSnacks(1, Zodir);
    GiveSnacks(2, Vadi);
    RunSeconds(0.6f);
    Talk();
    EXPECT_EQ(SkipConversation(), "SnackRun_Complete_Zodir");
    // The talker's snacks go first: his one and then one of the partner's two make up the two
    // asked for, which leaves 0 and 1.
    EXPECT_EQ(Carried(Zodir, "RaraRuzura"), 0);
    EXPECT_EQ(Carried(Vadi, "RaraRuzura"), 1) << "one is the partner's to keep";
    EXPECT_TRUE(TapThroughReward());
}

TEST_F(ErrandTest, AFinishedErrandStaysFinishedInTheNextRun) {
    PlayEarlierRun([this] {
        Enter();
        MeetDivuz();
        Talk();
        SkipConversation();
        GiveSnacks(2);
        RunSeconds(0.6f);
        Talk();
        SkipConversation();
        ASSERT_TRUE(TapThroughReward());
        // Saved only after the reward has been taken, so the next run should load both the
        // finished errand and the money. The check that the money is above zero proves that the
        // save was read, without which an unchanged sum would mean little.
        State().SaveAll(false);
        RunSeconds(0.2f);
    });
    Enter();
    const float before = Money(Ridoze);
    EXPECT_GT(before, 0);
    MeetDivuz();
    Talk();
    EXPECT_EQ(SkipConversation(), "");
    EXPECT_FALSE(TapThroughReward());
    EXPECT_FLOAT_EQ(Money(Ridoze), before);
}

TEST_F(ErrandTest, WhileAnArenaBattleIsOnTheGiverIsNotOfferedToTheButton) {
    Enter();
    MeetDivuz();
    const Vec3 at = Divuz()->GetObject().Position();
    PlaceAt(0, {at.x + 0.6f, 0, at.z});
    RunFrames(3);
    const PlayerInput& input = *PlayerAt(0)->Input();
    // Shows that the giver is on offer before the battle. Without this the last check could pass
    // merely because the player stands too far away.
    ASSERT_EQ(input.InteractType, InteractEntityType::NPC);

    // A battle somewhere behind, with one enemy still to beat.
    const Ref<ScreenLock> arena =
        Instantiate(Assets::Load<Template>("enemies/Arena"), at + Vec3(0, 0, 10))->GetComponent<ScreenLock>();
    RunFrames(2);
    // One kill is owed and nothing here supplies it, so the battle stays in its running state
    // while the offer is checked.
    arena->AddToRequiredKills(1, false);
    arena->StartBattleViaEvent();
    ASSERT_TRUE(RunUntil([&] { return arena->GetState() == ScreenLock::State::Running; }, 2));
    RunFrames(3);
    EXPECT_NE(input.InteractType, InteractEntityType::NPC);
}

} // namespace
} // namespace TVX
