/*
 * Checks that items, equipment, money, quests and things seen come back from the save file, each
 * in the slot it belongs to. PlayBothSlots fills slots 0 and 2 with different things, and
 * ExpectBothSlots enters them again and compares. The same expectations serve a save made moments
 * ago by another process and a stored file, so the two methods and that file have to agree. The
 * last test edits the saved records directly, to see how unknown names are treated.
 */
#include "game/persistence/ItemsFixture.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/map/BusStopData.h"
#include "game/player/PlayerAttributes.h"

namespace TVX {
namespace {

constexpr auto kStop = "Bus Stop Beach Homes";

/// Two slots that have nothing in common.
class SavedItemsTest : public ItemsFixture {
protected:
    std::filesystem::path File() const { return options.userFolder / "_savedata/savefile.sav"; }

    void PlayBothSlots() {
        EnterSlot(0);
        // Received and taken away again, so that slot 0 has seen the glue without carrying any.
        Inventory().ReceiveItem(Zodir, Item("ToyGlue"));
        Inventory().RemoveItem(Zodir, Item("ToyGlue"));
        // SnackRun stands before SnackForDivuz because a snack is refused until its quest is in
        // the log. The snack then arrives as one RaraRuzura.
        for (const auto* name :
             {"CanteenRoll", "CanteenRoll", "JudoBelt", "ZodirFinalRound", "SnackRun", "SnackForDivuz"}) {
            Inventory().ReceiveItem(Zodir, Item(name));
        }
        // The place in the list is the equipment slot: the belt is second here and is looked for
        // in Equips[1] later.
        State().EquippedItems.Set(Zodir, MakeList<std::string>({"", "JudoBelt"}));
        Inventory().AddToConsumedItems(Item("FortuneCookie"), Vadi);
        Inventory().AddSeenScene("World_1_Detention");
        BusStopData::instance()->UnlockBusStop(kStop);
        SaveWithPurse(12.25f);

        EnterSlot(2);
        for (const auto* name : {"BringBackTheBell", "BellPiece", "BellPiece", "GripTape"})
            Inventory().ReceiveItem(Zodir, Item(name));
        SaveWithPurse(3);
    }

    // The purse in play and the saved one are separate, so the amount is copied across before the
    // save. The write follows the request a little later, and the wait lets it happen before the
    // slot is left.
    void SaveWithPurse(float money) {
        Inventory().ReceiveMonies(Zodir, money);
        State().Money.Set(Zodir, Inventory().Of(Zodir).Money);
        State().SaveAll(false);
        RunSeconds(0.25f);
    }

    void ExpectBothSlots() {
        // Coming back to slot 0 shows that entering slot 2 neither changed it nor left anything
        // behind.
        for (const int slot : {0, 2, 0}) {
            SCOPED_TRACE(slot);
            EnterSlot(slot);
            ExpectBelongings(slot == 0);
            ExpectProgress(slot == 0);
        }
    }

    static void ExpectBelongings(bool first) {
        EXPECT_EQ(Carried(Zodir, "CanteenRoll"), first ? 2 : 0);
        EXPECT_EQ(Carried(Zodir, "RaraRuzura"), first ? 1 : 0);
        EXPECT_EQ(Carried(Zodir, "GripTape"), first ? 0 : 1);
        EXPECT_EQ(Carried(Zodir, "ToyGlue") + Carried(Ridoze, "CanteenRoll"), 0);
        EXPECT_EQ(Inventory().InventoryContains("Zodir", Item("JudoBelt")), first);
        EXPECT_EQ(PlayerAttributes::Instance()->Players[1].Equips[1] == Item("JudoBelt"), first);
        EXPECT_EQ(Inventory().HasSpecialMoveAcquired(Zodir), first);
        EXPECT_EQ(Inventory().Of(Zodir).Money, first ? 12.25f : 3);
    }

    static void ExpectProgress(bool first) {
        EXPECT_EQ(Inventory().HaveYouSeenThis(Item("ToyGlue")), first);
        EXPECT_EQ(Inventory().HaveYouSeenThis(Item("BellPiece")), !first);
        EXPECT_EQ(Inventory().HaveYouConsumedThis(Item("FortuneCookie"), "Vadi"), first);
        // Recorded as World_1_Detention: scene names are matched without regard to case.
        EXPECT_EQ(Inventory().HaveYouSeenScene("WORLD_1_DETENTION"), first);
        EXPECT_EQ(BusStopData::instance()->IsStopUnlocked(kStop), first);

        const auto quests = Quests().QuestInventory->ItemsOf<Data_QuestItem>();
        ASSERT_EQ(quests.size(), 1);
        EXPECT_EQ(quests[0]->Name(), first ? "SnackRun" : "BringBackTheBell");
        EXPECT_EQ(quests[0]->QuestState(), QuestStates::InProgress);
        EXPECT_EQ(Collected(quests[0]->Name()), first ? 1 : 2);
        EXPECT_EQ(State().QuestInventory()->size(), 1);
    }
};

TEST_F(SavedItemsTest, ANewProcessFindsEachSlotsBelongingsAndNothingOfTheOther) {
    PlayEarlierRun([this] { PlayBothSlots(); });
    Boot();
    ExpectBothSlots();
}

// The file stands for players' saves: if this fails, mend the game and never the file.
TEST_F(SavedItemsTest, TheFirstBuildsFileStillLoads) {
    // ExpectBothSlots is shared with the test above, so whatever PlayBothSlots is changed to do,
    // this file must still satisfy the expectations.
    WriteFileAtomically(File(), ReadFile(Fixture("saves/two-slots.sav")));
    Boot();
    ExpectBothSlots();
}

TEST_F(SavedItemsTest, RecordsOfItemsThatNoLongerExistAreSkipped) {
    Boot();
    ChooseSlot(0);
    *State().PlayerInventory.Get(Vadi) = {{"Gone"}, {"ToyGlue"}};
    *State().SeenItems() = {{"Gone", InventoryItemTypes::Equip}};
    *State().QuestInventory() = {{"Gone", InventoryItemTypes::Quest}, {"SnackRun", InventoryItemTypes::Quest}};
    // The records were changed after the slot was chosen, so the inventories have to be built from
    // them again.
    Inventory().InitFileSpecificData();
    Inventory().InitSelectedPlayerInventory(Vadi);
    RunSeconds(0.25f);
    // The unknown item takes up no place: the glue, second in the record, comes first.
    EXPECT_EQ(Names(*Inventory().Of(Vadi).UseablesInventory).at(0), "ToyGlue");
    EXPECT_THAT(Inventory().SeenItems, testing::IsEmpty());
    // This record has no amounts with it, and the quest starts at 0.
    EXPECT_EQ(Collected("SnackRun"), 0);
}

} // namespace
} // namespace TVX
