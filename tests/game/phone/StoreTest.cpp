/*
 * Plays the game's two store interfaces from outside, with virtual pads and fingers, and checks
 * what the shopper sees and what it costs. A fixture boots a save, enters a scene and holds the
 * full-screen store; its helpers open a shop, wait for a turn, move the cursor and answer
 * questions, and the later fixtures add a second player or an inline stall. Tests follow one path:
 * set the money, open, wait until the slot may shop, press, let the dialogs settle, then compare
 * money, inventory and texts. Opening a store stops the clock and pauses the game, so a test that
 * opens several waits for the close in between.
 */
#include <functional>
#include <map>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/input/VirtualDevices.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextField.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/devtools/UI_DebugMenu_Manager.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/menus/UI_Confirm.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/persistence/ItemsFixture.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/phone/Data_Store.h"
#include "game/phone/UI_StoreItemDisplay.h"
#include "game/phone/UI_StoreItemDisplayV2.h"
#include "game/phone/UI_StoreScreen.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/phone/UI_Store_ChaChing.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"

namespace TVX {
namespace {

/// The gameplay interface's store, opened as a counter opens it and then played by pad.
class StoreTest : public ItemsFixture {
protected:
    // The order matters. Boot comes first, co-op is chosen before the slot is entered, and the
    // store is looked up once the scene that holds it is there. The pads are plugged in last and
    // given three frames before a test presses anything. A missing store ends the set-up at the
    // assertion, with no pads created.
    void SetUp() override {
        Boot();
        if (coop) GlobalSettings::instance()->SetSinglePlayer(false);
        EnterSlot(0);
        SkipOpeningConversation();
        EnterScene("World_1_Practice");
        store = UI_StoreScreenV2::Instance();
        ASSERT_TRUE(store);
        pads[0].emplace(0);
        if (coop) pads[1].emplace(1);
        RunFrames(3);
    }

    // The pads go before the base fixture takes down the world they feed. Resetting an empty
    // optional does nothing, so this also suits single-player runs, where the second pad was not
    // created, and touch tests, which unplug the first one themselves.
    void TearDown() override {
        pads[0].reset();
        pads[1].reset();
        ItemsFixture::TearDown();
    }

    /// As a store counter does it.
    void Open(std::string_view storeAsset, int slot = 0) {
        // The stock must be in place before ShowStore, which shows whatever StoreDisplayData
        // points to. Stopping the clock and pausing the game are done here by hand, and
        // ReachClosed later waits for the game to be Playing again. The shopper cannot act yet
        // when this returns: follow it with ReachShopping.
        store->StoreDisplayData = Assets::Load<Data_Store>(storeAsset);
        store->ShowStore(slot);
        Time::SetScale(0);
        GameState::CurrentState = GameStates::Paused;
    }

    /// Until that slot may shop.
    [[nodiscard]] bool ReachShopping(int slot, float seconds = 10) {
        // Waits for both the turn and the open store, since in co-op the store may be open while
        // the turn is the other player's. Gives false when the time runs out, so callers assert on
        // the result instead of pressing into a store that is not ready.
        return RunUntil([&] { return store->CurrentPlayerInput == slot && store->InStore(); }, seconds);
    }

    [[nodiscard]] bool ReachClosed() {
        const UI_SceneTransitioner& fader = *store->ScreenManager()->Transitioner();
        // Three things must hold at once: the store is hidden, play has resumed and the fade has
        // ended. Waiting for the hidden store alone would let the next Open or a walk through the
        // scene start in the middle of the closing fade.
        return RunUntil(
            [&] {
                return !store->IsShowing() && GameState::CurrentState == GameStates::Playing && !fader.IsFadeRunning();
            },
            10);
    }

    // The slot's pad must be plugged in: slot 1 has one in co-op fixtures, and slot 0 loses its
    // own in the touch tests. Three frames let the press reach the interface but not a dialog
    // finish its animation, so tests add Settle where the next answer depends on that.
    void Press(int slot, InputAction action) {
        pads[slot]->Press(action);
        RunFrames(3);
    }
    void Accept(int slot = 0) { Press(slot, "Jump"); }
    void Back(int slot = 0) { Press(slot, "SpecialAttack"); }
    // Pushes the stick for two frames and lets it rest for three, so that a call counts as one
    // move of the cursor and the next call is a fresh push. Down the list is a negative y, and
    // left and right choose an answer in the stall.
    void Step(int slot, Vec2 direction) {
        pads[slot]->Move(direction);
        RunFrames(2);
        pads[slot]->Move({});
        RunFrames(3);
    }
    /// Lets the row's dialog animations end.
    void Settle() { RunRealSeconds(0.9f); }
    // Converts at 60 frames a second and drops any fraction, so 1.5 seconds is 90 frames. Counting
    // frames keeps the wait independent of the time scale, which is 0 while a store is open.
    void RunRealSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60)); }

    UI_StoreItemDisplayV2& Row(size_t index) const { return *store->SpawnedItems().at(index); }
    // Finds the first row by its item's name, so that tests do not depend on the shelf's order. A
    // missing item records a failure but does not stop the test, which then goes on with row 0;
    // look at this message first when later checks fail too. An index holds only for the list as
    // it is now spawned.
    size_t RowOf(std::string_view item) const {
        const auto& rows = store->SpawnedItems();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->Item()->Name() == item) return i;
        }
        ADD_FAILURE() << "no row for " << item;
        return 0;
    }
    /// Steps the cursor to the item's row and confirms there, so that the row asks; answers the row's index.
    size_t AskFor(std::string_view item) {
        const size_t index = RowOf(item);
        StepTo(0, index);
        Accept();
        // Without this wait the caller's next confirm could arrive before the question offers its
        // answers.
        Settle();
        return index;
    }
    // Moves one row at a time and reads the cursor again after each step: from row 3 to row 1 it
    // pushes up twice. The loops end only when the cursor arrives, so the slot must be the one
    // whose turn it is and the index must be a row that the cursor can reach.
    void StepTo(int slot, size_t index) {
        while (RowIndexOfCursor() < index) Step(slot, {0, -1});
        while (RowIndexOfCursor() > index) Step(slot, {0, 1});
    }
    // Compares the row objects themselves, not their items. When no row is the current one the
    // answer is 0, the same as for the first row, so a 0 alone does not prove that the cursor is
    // there.
    size_t RowIndexOfCursor() const {
        for (size_t i = 0; i < store->SpawnedItems().size(); ++i) {
            if (store->SpawnedItems()[i] == store->CurrentStoreItem()) return i;
        }
        return 0;
    }
    // Converts two opposite corners and sorts them again for each axis, because a transform that
    // flips an axis would swap which corner is the smaller one. The result can then be compared
    // with other areas in screen pixels.
    static Rect ScreenArea(RectTransform& rect) {
        const Vec2 a = rect.LocalToScreen(rect.Area().Min());
        const Vec2 b = rect.LocalToScreen(rect.Area().Max());
        return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    }
    // Returns a reference into the inventory, so the same call sets a purse before a visit and
    // reads it afterwards. Wallet, in contrast, reads the text on screen; tests compare both to
    // catch a payment that is made but not shown.
    static float& MoneyOf(PlayerCharacters character) { return Inventory().Of(character).Money; }
    std::string Wallet() const { return store->GetObject().FindChild("Wallet/Money")->GetComponent<Text>()->GetText(); }
    // The prompts hang below the store and not below a row, so all rows share one of each name. A
    // prompt being shown therefore does not tell which row asks; check the row's own flag for
    // that.
    UI_Confirm& Prompt(std::string_view name) const {
        return *store->GetObject().FindChild(std::string("Prompts/") + std::string(name))->GetComponent<UI_Confirm>();
    }
    Player& Shopper(int slot) const { return *PlayerManager::Instance()->Players().at(static_cast<size_t>(slot)); }

    // Derived fixtures set this in their constructors. GoogleTest runs SetUp after construction,
    // so the value is in place when the set-up decides on co-op and the second pad.
    bool coop = false;
    // Optional, so that a pad can be plugged in after the scene has loaded and pulled out again in
    // mid-test for touch play.
    std::optional<VirtualPad> pads[2];
    Ref<UI_StoreScreenV2> store;
};

// Buys the same roll twice, at 3 each. The first confirm asks, the second moves on to the question
// of eating now, and the answer to that one pays: 20 becomes 17 when it is eaten, then 14 when it
// is kept. Stamina starts low at 10 so that eating has room to raise it.
TEST_F(StoreTest, FoodIsEatenAtOnceOrKeptForLaterAndEachPaysItsPriceOnce) {
    MoneyOf(Ridoze) = 20;
    Shopper(0).SetStamina(10);
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    EXPECT_EQ(Wallet(), "$20.00");
    const size_t roll = RowOf("CanteenRoll");
    StepTo(0, roll);

    Accept();
    EXPECT_TRUE(Row(roll).BuyItOpen());
    EXPECT_TRUE(Prompt("BuyIt").IsShown());
    Accept();
    EXPECT_TRUE(Row(roll).UseNowOpen());
    EXPECT_TRUE(Prompt("UseNow").IsShown());
    EXPECT_EQ(MoneyOf(Ridoze), 20) << "nothing is paid before the second answer";
    Settle();
    Accept();
    Settle();
    EXPECT_EQ(MoneyOf(Ridoze), 17);
    EXPECT_EQ(Wallet(), "$17.00");
    EXPECT_EQ(Carried(Ridoze, "CanteenRoll"), 0) << "eaten at the counter";
    EXPECT_GT(Shopper(0).Stamina(), 10);
    EXPECT_TRUE(Inventory().HaveYouConsumedThis(Item("CanteenRoll"), Ridoze));
    EXPECT_FALSE(Row(roll).BuyItOpen() || Row(roll).UseNowOpen());

    Accept();
    Accept();
    Settle();
    // At this second question a cancel means later, not no: the roll is paid for and goes into the
    // inventory. The Back further down comes when no question is open, and that one leaves the
    // store.
    Back();
    Settle();
    EXPECT_EQ(MoneyOf(Ridoze), 14);
    EXPECT_EQ(Carried(Ridoze, "CanteenRoll"), 1) << "kept for later";
    EXPECT_TRUE(store->IsShowing()) << "a cancel that answers the question does not leave";

    Back();
    ASSERT_TRUE(ReachClosed());
    // Open had set the scale to 0, so this shows that closing the store starts the clock again.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StoreTest, TheBuyQuestionOpensBelowTheDescriptionNotOverItAndReadsAtFullSizeInEveryLanguage) {
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        // Announces the new language to whatever listens for settings before the store opens, so
        // that the rows are laid out with the texts under test.
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        Open("stores/CornerShop");
        ASSERT_TRUE(ReachShopping(0));
        const size_t roll = AskFor("CanteenRoll");
        ASSERT_TRUE(Row(roll).BuyItOpen());
        SceneObject& card = *Row(roll).GetObject().FindChild("Card");
        RectTransform& description = RectTransform::Of(*card.FindChild("Description"));
        RectTransform& question = RectTransform::Of(*card.FindChild("Dialog"));
        // Screen y grows upwards here: the description's lower edge must be at or above the
        // question's upper edge.
        EXPECT_GE(description.LocalToScreen(description.Area().Min()).y,
                  question.LocalToScreen(question.Area().Max()).y);
        EXPECT_FALSE(ScreenArea(description).Overlaps(ScreenArea(RectTransform::Of(*card.FindChild("Check")))))
            << "an owned row's check mark keeps to the name's line";
        // The question and its answers share one size, the question's own.
        const float size = card.FindChild("Dialog/Question")->GetComponent<Text>()->FontSize();
        for (const char* part : {"Dialog/Question", "Dialog/Yes/Label", "Dialog/No/Label"}) {
            Text& text = *card.FindChild(part)->GetComponent<Text>();
            // The fitted size is what remains after a text has been shrunk to its box. Equality
            // with the question's nominal size means that none of the three was shrunk, and so
            // that they match each other.
            EXPECT_EQ(text.FittedFontSize(), size) << "'" << text.GetText() << "' in " << EnumName(language);
        }
        // The cancel closes the question and LeaveStore then ends the visit. The next language
        // needs a closed store, since Open starts a new visit.
        Back();
        Settle();
        store->LeaveStore();
        ASSERT_TRUE(ReachClosed());
    }
}

TEST_F(StoreTest, EveryRowsDescriptionReadsAtThePhoneRowsSizeInEveryLanguage) {
    // The phone's row is created just to read its font size and is destroyed before any store
    // opens. Reading the size from the template keeps the limit in step with the phone when its
    // design changes.
    const Ref<SceneObject> phoneLine = Instantiate(Assets::Load<Template>("ui/phone/QuestRows/CounterLine"));
    const float phoneSize = phoneLine->FindChild("Item")->GetComponent<Text>()->FontSize();
    phoneLine->Destroy();
    // Seen and tasted, so that each row reads its own description rather than "???".
    const InventoryDatabase& items = *InventoryDatabase::instance();
    for (const auto& kind : {items.Useables(), items.Equips(), items.Moves(), items.QuestsRequired()}) {
        for (const Ref<Data_Item>& item : kind->ItemList()) Inventory().AddToSeenItems(item);
    }
    // Being seen is not enough for food, whose description waits for a first taste by this
    // character; the loop above covers the seen part for all four databases.
    for (const Ref<Data_Item>& food : items.Useables()->ItemList()) Inventory().AddToConsumedItems(food, Ridoze);
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        for (const char* shelf : {"stores/debug/DebugUseables", "stores/debug/DebugEquipment",
                                  "stores/debug/DebugQuestItems", "stores/debug/DebugMoves"}) {
            Open(shelf);
            ASSERT_TRUE(ReachShopping(0)) << shelf;
            for (const Ref<UI_StoreItemDisplayV2>& row : store->SpawnedItems()) {
                Text& description = *row->GetObject().FindChild("Card/Description")->GetComponent<Text>();
                EXPECT_NE(description.GetText(), "???") << row->Item()->Name();
                EXPECT_GE(description.FittedFontSize(), phoneSize)
                    << "'" << description.GetText() << "' in " << EnumName(language);
                EXPECT_THAT(description.Faults(), testing::IsEmpty())
                    << row->Item()->Name() << " in " << EnumName(language);
            }
            store->LeaveStore();
            ASSERT_TRUE(ReachClosed());
        }
    }
}

// The ribbon holds one line: two would cover its edges.
TEST_F(StoreTest, EachStoresNameFitsOnOneLineOfItsRibbonInEveryLanguage) {
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        for (const char* shop :
             {"stores/CornerShop", "stores/Boutique", "stores/Dojo", "stores/SurfShack", "stores/LobbyKiosk"}) {
            Open(shop);
            ASSERT_TRUE(ReachShopping(0)) << shop;
            Text& name = *store->GetObject().FindChild("List/Frame/Title/Label")->GetComponent<Text>();
            // The line count catches a name that wraps, and the fault check below catches other
            // trouble in fitting the text, so both are needed.
            EXPECT_EQ(name.Lines().size(), 1) << "'" << name.GetText() << "' in " << EnumName(language);
            EXPECT_THAT(name.Faults(), testing::IsEmpty()) << shop << " in " << EnumName(language);
            store->LeaveStore();
            ASSERT_TRUE(ReachClosed());
        }
    }
}

// Earmuffs cost 20, so 50 becomes 30. One confirm after the question completes the purchase, as an
// accessory has no eat-now question. The purse still holds enough for a second pair, which makes
// the unchanged 30 prove the refusal and not a lack of money.
TEST_F(StoreTest, AnAccessoryIsBoughtOnceAndThenRefusedAsOwned) {
    MoneyOf(Ridoze) = 50;
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    const size_t earmuffs = AskFor("Earmuffs");
    Accept();
    Settle();
    EXPECT_EQ(MoneyOf(Ridoze), 30);
    EXPECT_TRUE(UI_StoreScreenV2::CheckAlreadyOwnItem(Ridoze, Item("Earmuffs")));

    Accept();
    Settle();
    EXPECT_FALSE(Row(earmuffs).BuyItOpen()) << "an owned row opens no question";
    EXPECT_EQ(MoneyOf(Ridoze), 30);
}

// The purse holds 2 and the roll costs 3. The confirm brings up a notice in place of the second
// question, and a repeated confirm is refused in the same way. The notice is checked straight
// after the press, without settling, while it is still displayed.
TEST_F(StoreTest, WithoutTheMoneyNothingIsPaidOrReceivedAndTheQuestionStays) {
    MoneyOf(Ridoze) = 2;
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    const size_t roll = AskFor("CanteenRoll");
    Accept();
    EXPECT_TRUE(Prompt("BuyIt").DisplayingNotice());
    EXPECT_THAT(FindTextFaults(), testing::IsEmpty()) << "the row's notice fits its tag";
    Accept();
    Settle();
    EXPECT_EQ(MoneyOf(Ridoze), 2);
    EXPECT_EQ(Carried(Ridoze, "CanteenRoll"), 0);
    EXPECT_TRUE(Row(roll).BuyItOpen());
}

/// A dialog's flags stay up while it folds away: presses then must not buy again, or buy what was declined.
TEST_F(StoreTest, PressesWhileADialogFoldsAwayBuyNothingMore) {
    // One run of presses from a purse of 6, with the money and rolls that must remain. In the
    // first case the presses ask, accept, eat for 3 and then hit the folding dialog, which leaves
    // 3 and no roll. In the last the question is declined before the confirm, so the 6 stays
    // whole.
    struct Case {
        const char* name;
        std::vector<InputAction> presses;
        float moneyLeft;
        int carried;
    };
    const Case cases[] = {
        {"eaten, then confirmed again", {"Jump", "Jump", "Jump", "Jump"}, 3, 0},
        {"kept, then cancelled again", {"Jump", "Jump", "SpecialAttack", "SpecialAttack"}, 3, 1},
        {"declined, then confirmed", {"Jump", "SpecialAttack", "Jump"}, 6, 0},
    };
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    const size_t roll = RowOf("CanteenRoll");
    StepTo(0, roll);
    for (const Case& test : cases) {
        // Enough for two, so that a second purchase would show.
        MoneyOf(Ridoze) = 6;
        // Empties what the previous case left, so that the carried count starts at zero. The money
        // has been set just before, so the expected sums rely on ClearAll leaving Money alone.
        Inventory().Of(Ridoze).ClearAll();
        for (size_t i = 0; i < test.presses.size(); ++i) {
            Press(0, test.presses[i]);
            // The questions take a moment to offer their answers; the last presses come at once.
            if (i < 1) Settle();
        }
        Settle();
        EXPECT_EQ(MoneyOf(Ridoze), test.moneyLeft) << test.name;
        EXPECT_EQ(Carried(Ridoze, "CanteenRoll"), test.carried) << test.name;
        EXPECT_FALSE(Row(roll).BuyItOpen() || Row(roll).UseNowOpen()) << test.name;
        // Matters most for the doubled cancel: the second one falls on a dialog that is folding
        // and must not be taken as leaving the store. The next case also needs the store open, as
        // Open is called once for all of them.
        ASSERT_TRUE(store->IsShowing()) << test.name;
    }
}

TEST_F(StoreTest, AQuestItemIsSoldOnlyOnceItsQuestIsTaken) {
    // Looks at the spawned rows anew at each call, because the two visits are compared and a list
    // taken on the first would not show the change.
    const auto listed = [this] {
        return std::ranges::any_of(store->SpawnedItems(),
                                   [](const auto& row) { return row->Item()->Name() == "SnackForDivuz"; });
    };
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    EXPECT_FALSE(listed());
    Back();
    ASSERT_TRUE(ReachClosed());
    // Taking the errand at Divuz's bin fires its flag, which is all that the shop asks of the quest.
    Quests().AddQuestToInventory(Item<Data_QuestItem>("SnackRun"));
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/errands/SnackRunAccepted"));
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    EXPECT_TRUE(listed()) << "the errand's snack is on sale once the errand is taken";
}

TEST_F(StoreTest, ADebugStoreChargesNothingAndListsEveryQuestItem) {
    // The fields are of the same kind as those of the MashShop further down, which does charge, so
    // the asset's name is what marks this one as a debug store. Keep the word Debug at its start
    // when renaming it.
    Write("stores/DebugShelf.yaml", R"(
        type: Data_Store
        _storeName: STORE_NAME_CORNER_SHOP
        _allItems: items/databases/All
        _itemNames: [SnackForDivuz, Earmuffs]
        _voOnEnter: [event:/VO/Grocer/Enter1]
        _voOnPurchase: [event:/VO/Grocer/Buy1]
        _voOnExit: [event:/VO/Grocer/Exit1]
    )");
    MoneyOf(Ridoze) = 5;
    Open("stores/DebugShelf");
    ASSERT_TRUE(ReachShopping(0));
    ASSERT_EQ(store->SpawnedItems().size(), 2) << "the quest item shows without its quest";
    AskFor("Earmuffs");
    Accept();
    Settle();
    EXPECT_TRUE(Inventory().InventoryContains(Ridoze, Item("Earmuffs")));
    EXPECT_EQ(MoneyOf(Ridoze), 5);
    EXPECT_EQ(Wallet(), "$5.00");
}

TEST_F(StoreTest, TheDebugMenuOpensItsFourFreeStoresWithEveryRowListed) {
    UI_DebugMenu_Manager& menu = *Scenes::Find<UI_DebugMenu_Manager>();
    // Pointers to member functions let one loop run the four menu entries. The menu is opened
    // again for each, and the store must be closed before the next round.
    for (const auto open : {&UI_DebugMenu_Manager::OpenUseablesStore, &UI_DebugMenu_Manager::OpenEquipStore,
                            &UI_DebugMenu_Manager::OpenQuestItemStore, &UI_DebugMenu_Manager::OpenMovesStore}) {
        menu.OpenMenu();
        (menu.*open)();
        ASSERT_TRUE(ReachShopping(0));
        const Data_Store& shown = *store->StoreDisplayData;
        EXPECT_TRUE(shown.IsDebugStore());
        // Quest items show without their quests; a dojo lists only the shopper's moves at her level.
        const size_t rows = shown.StoreType() == StoreTypes::Dojo ? 1 : shown.ItemNames().size();
        EXPECT_EQ(store->SpawnedItems().size(), rows) << shown.Name();
        Back();
        ASSERT_TRUE(ReachClosed());
    }
}

TEST_F(StoreTest, AFingerDragsTheListWithoutBuyingAndATapOnARowAsks) {
    // More rows than the list shows at once; a developers' store scrolls them, as the dojo does.
    Write("stores/DebugLongShelf.yaml", R"(
        extends: stores/CornerShop
        _itemNames: !replace [CanteenRoll, FizzyLemonade, ChiliNoodles, TreaclePudding, GrannysSoup, FortuneCookie,
                              DinerBurger, JugglingBook, Earmuffs, SpringSocks, PiggybackBelt, MoversGloves]
        _items: !replace []
    )");
    Open("stores/DebugLongShelf");
    ASSERT_TRUE(ReachShopping(0));
    // Touch play: the list is the finger's, not eased after a cursor.
    pads[0].reset();
    Assets::Load<BoolVariable>("boot/variables/GamepadActive")->SetValue(false);
    Settle();
    SceneObject& frame = *store->GetObject().FindChild("List/Frame");
    const Scrollbar& bar = *frame.FindChild("Lane/Bar")->GetComponent<Scrollbar>();
    const Slider& grip = *frame.FindChild("Lane/Bar/Grip")->GetComponent<Slider>();
    // Measures at the moment of the call. That matters after the drag, when the rows have moved:
    // the tap below must go to where row 3 is now, not to where it was when the store opened.
    const auto middleOf = [](SceneObject& object) {
        RectTransform& rect = RectTransform::Of(object);
        return rect.LocalToScreen(rect.Area().Center());
    };
    const auto anyAsking = [&] {
        return std::ranges::any_of(store->SpawnedItems(), [](const auto& row) { return row->BuyItOpen(); });
    };

    VirtualFinger finger;
    Vec2 at = middleOf(Row(2).GetObject());
    finger.Touch(at);
    RunFrames(2);
    // Twelve moves of 20 pixels, one per frame, carry the finger 240 pixels upwards, far enough to
    // be a drag and not a shaky tap. The content follows the finger, so lower rows come into view
    // and the bar's value falls from 1 at the top.
    for (int step = 0; step < 12; ++step) {
        at.y += 20;
        finger.MoveTo(at);
        RunFrames(1);
    }
    finger.Lift();
    RunFrames(3);
    EXPECT_LT(bar.GetValue(), 0.99f) << "the list scrolled down";
    EXPECT_NEAR(grip.GetValue(), bar.GetValue(), 1e-4f) << "the knob follows the bar";
    EXPECT_FALSE(anyAsking()) << "a drag is not a tap";

    VirtualFinger().Tap(middleOf(Row(3).GetObject()));
    RunFrames(3);
    Settle();
    EXPECT_TRUE(Row(3).BuyItOpen());
}

// The smaller of the two screen ratios sets the scale for the gap: at 1280 by 720 both are two
// thirds, so about 5.3 pixels must stay free. The knob is measured against each row's right edge,
// the frame's right edge and, in the dojo, the two arrows.
TEST_F(StoreTest, TheScrollKnobRidesClearOfTheRowsAndTheFramesRimAndInTheDojoOfItsArrows) {
    // A clear gap, not merely no overlap: a knob a hair from a row's corner reads as lying on it. Eight of the
    // interface's units, in the screen's pixels.
    const float clear = 8 * std::min(Screen::Size().x / 1920.0f, Screen::Size().y / 1080.0f);
    for (const std::string_view shop : {"stores/CornerShop", "stores/Dojo"}) {
        SCOPED_TRACE(shop);
        Open(shop);
        ASSERT_TRUE(ReachShopping(0));
        Settle();
        SceneObject& frame = *store->GetObject().FindChild("List/Frame");
        const Rect knob = ScreenArea(RectTransform::Of(*frame.FindChild("Lane/Bar/Grip/Knob")));
        // Without a row the loop below would check nothing and the test would pass for the wrong
        // reason.
        ASSERT_FALSE(store->SpawnedItems().empty());
        for (const auto& row : store->SpawnedItems()) {
            const Rect card = ScreenArea(RectTransform::Of(*row->GetObject().FindChild("Card")));
            EXPECT_GE(knob.Min().x - card.Max().x, clear) << row->GetObject().Name();
        }
        EXPECT_GE(ScreenArea(RectTransform::Of(frame)).Max().x - knob.Max().x, clear) << "against the rim";
        if (shop == "stores/Dojo") {
            for (const char* arrow : {"Arrows/Up", "Arrows/Down"}) {
                EXPECT_FALSE(knob.Overlaps(ScreenArea(RectTransform::Of(*frame.FindChild(arrow))))) << arrow;
            }
        }
        store->LeaveStore();
        ASSERT_TRUE(ReachClosed());
    }
}

TEST_F(StoreTest, OnATouchScreenTheOpenStoreKeepsItsListClearOfThePauseButton) {
    pads[0].reset();
    Assets::Load<BoolVariable>("boot/variables/GamepadActive")->SetValue(false);
    RunFrames(3);
    const SceneObject& pause = *Scenes::FindObject("Controls/Pause");
    // Establishes that the button is visible during touch play. Without this, the later check that
    // it is hidden would also pass if it had not been shown at all.
    ASSERT_TRUE(pause.ActiveInHierarchy());
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    EXPECT_FALSE(pause.ActiveInHierarchy()) << "the store has its own way out";

    RectTransform& leave = RectTransform::Of(*store->GetObject().FindChild("Leave"));
    VirtualFinger().Tap(leave.LocalToScreen(leave.Area().Center()));
    ASSERT_TRUE(ReachClosed());
    RunFrames(2);
    EXPECT_TRUE(pause.ActiveInHierarchy());
}

/// A finger taps another row while the cursor's row asks: the question stays the one row's, and its answer puts the
/// prompt away for good, so a later press asks again with the prompt shown.
TEST_F(StoreTest, ATapOnAnotherRowWhileARowAsksIsRefused) {
    MoneyOf(Ridoze) = 0;
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    Settle();
    Accept();
    Settle();
    ASSERT_TRUE(Row(0).BuyItOpen());
    // Calls the row's tap handler directly, so the refusal is tested in the row's own logic,
    // whether or not a finger could reach the row at that moment.
    Row(1).OnTappedPressed();
    RunFrames(3);
    Settle();
    EXPECT_FALSE(Row(1).BuyItOpen()) << "no second question";
    EXPECT_TRUE(Row(0).BuyItOpen());
    Back();
    Settle();
    EXPECT_FALSE(Prompt("BuyIt").GetObject().ActiveSelf());
    EXPECT_FALSE(Row(0).BuyItOpen());
    Accept();
    Settle();
    EXPECT_TRUE(Row(0).BuyItOpen());
    EXPECT_TRUE(Prompt("BuyIt").GetObject().ActiveSelf()) << "the question asks with its prompt";
    Accept();
    EXPECT_TRUE(Row(0).BuyItOpen()) << "without the money nothing is bought, and the question stays";
}

/// A finger opens a row's question while the pad's cursor is on another row, which then moves on: back by pad answers
/// that question, and the next back leaves.
TEST_F(StoreTest, BackAnswersTheQuestionThatAFingerOpenedElsewhere) {
    MoneyOf(Ridoze) = 0;
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    Settle();
    // Puts the cursor on row 1 before row 0 is tapped, and the later step moves it to row 2. The
    // cancel is thus pressed with the cursor away from the asking row, which shows that it follows
    // the open question and not the cursor.
    Step(0, {0, -1});
    Row(0).OnTappedPressed();
    Settle();
    ASSERT_TRUE(Row(0).BuyItOpen());
    Step(0, {0, -1});
    Back();
    Settle();
    EXPECT_FALSE(Row(0).BuyItOpen()) << "the question is answered";
    Back();
    EXPECT_TRUE(ReachClosed()) << "and the next back leaves";
}

/// The same with a confirm: it answers the finger's question, not the row under the cursor, and a second confirm buys.
TEST_F(StoreTest, ConfirmAnswersTheQuestionThatAFingerOpenedElsewhere) {
    MoneyOf(Ridoze) = 20;
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    const size_t roll = RowOf("CanteenRoll");
    // The shelf needs at least two rows after the roll: the cursor waits on the next one while the
    // roll is tapped, then steps to the one after. The first confirm answers the roll's question
    // and the second eats it, so 20 becomes 17.
    StepTo(0, roll + 1);
    Row(roll).OnTappedPressed();
    Settle();
    ASSERT_TRUE(Row(roll).BuyItOpen());
    Step(0, {0, -1});
    ASSERT_EQ(RowIndexOfCursor(), roll + 2) << "the cursor has moved on";
    Accept();
    Settle();
    EXPECT_TRUE(Row(roll).UseNowOpen()) << "the finger's question is answered";
    Accept();
    Settle();
    EXPECT_EQ(MoneyOf(Ridoze), 17);
    EXPECT_TRUE(std::ranges::none_of(store->SpawnedItems(), [](const auto& row) {
        return row->BuyItOpen() || row->UseNowOpen();
    })) << "no question is left open, on either row";
}

// The move costs 40, taking 100 down to 60, and like an accessory it is bought with a single
// confirm after the question. The second half leaves the store and performs the move, to show that
// the purchase reaches the fighter and not just the inventory.
TEST_F(StoreTest, ADojoMoveBoughtAtLevelOneCanBePerformedInTheFight) {
    MoneyOf(Ridoze) = 100;
    Open("stores/Dojo");
    ASSERT_TRUE(ReachShopping(0));
    ASSERT_EQ(store->SpawnedItems().size(), 1) << "one move at level 1, and only Ridoze's";
    EXPECT_EQ(Row(0).Item()->Name(), "RidozePhotoFinish");
    EXPECT_TRUE(Row(0).GetObject().FindChild("Card/Glow")->ActiveSelf()) << "the cursor's row looks it";
    Accept();
    Settle();
    Accept();
    Settle();
    EXPECT_EQ(MoneyOf(Ridoze), 60);
    EXPECT_TRUE(Inventory().HasSpecialMoveAcquired(Ridoze));
    Back();
    ASSERT_TRUE(ReachClosed());

    Player& player = Shopper(0);
    player.SetSpecial(player.MaxSpecial);
    RunFrames(10);
    // The stick stays pushed while the button is pressed, since the move is asked for by direction
    // and button together. The press goes straight to the pad, without the helper's extra frames,
    // so that RunUntil watches from the first frame on. The same button means cancel inside the
    // store.
    pads[0]->Move({1, 0});
    RunFrames(2);
    pads[0]->Press("SpecialAttack");
    EXPECT_TRUE(RunUntil([&] { return player.CurrentAnimName == "RidozeSpecial2"; }, 1));
}

TEST_F(StoreTest, ASecondLeaveDuringTheClosingFadeChangesNothingAndTheStoreOpensAgain) {
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    store->LeaveStore();
    // Comes in the same frame as the first call, before the closing fade can have run. The shopper
    // must end as -1, which stands for nobody, and a new visit must still start normally.
    store->LeaveStore();
    ASSERT_TRUE(ReachClosed());
    EXPECT_EQ(store->CurrentShopper(), -1);
    Open("stores/CornerShop");
    EXPECT_TRUE(ReachShopping(0));
}

TEST_F(StoreTest, AListWithoutARowEndsTheTurnAtOnce) {
    // The shelf holds a move of Zodir's alone while Ridoze is the single shopper, so her list is
    // empty. No button is pressed in this test: the store has to close by itself, as there is no
    // row for the cursor to stand on.
    Write("stores/NothingForRidoze.yaml", R"(
        type: Data_Store
        _storeName: STORE_NAME_DOJO
        _storeType: Dojo
        _allItems: items/databases/All
        _itemNames: [ZodirFinalRound]
        _voOnEnter: [event:/VO/Sensei/Enter1]
        _voOnPurchase: [event:/VO/Sensei/Buy1]
        _voOnExit: [event:/VO/Sensei/Exit1]
    )");
    Open("stores/NothingForRidoze");
    ASSERT_TRUE(ReachClosed());
    EXPECT_TRUE(store->SpawnedItems().empty());
}

TEST_F(StoreTest, EntriesFollowTheirNamesAndKeepTheirEventsByPlace) {
    // Names and entries are matched by index. The unknown name at place 1 must not pull the third
    // one forward, or RaraRuzura would lose the event that is written at place 2.
    Write("stores/Shuffled.yaml", R"(
        type: Data_Store
        _storeName: STORE_NAME_CORNER_SHOP
        _allItems: items/databases/All
        _itemNames: [CanteenRoll, NoSuchThing, RaraRuzura]
        _items: [{}, {}, {EventOnPurchase: flags/stores/RaraRuzuraBought}]
        _voOnEnter: [event:/VO/Grocer/Enter1]
        _voOnPurchase: [event:/VO/Grocer/Buy2]
        _voOnExit: [event:/VO/Grocer/Exit1]
    )");
    Data_Store& data = *Assets::Load<Data_Store>("stores/Shuffled");
    // Resolves the names without opening the store, so the entries can be examined first. Three
    // entries remain in the data, while the visit below spawns two rows because the empty one is
    // skipped.
    data.LoadItems();
    ASSERT_EQ(data.Items().size(), 3);
    EXPECT_EQ(data.Items()[0].Name, "CanteenRoll");
    EXPECT_FALSE(data.Items()[1].Item) << "an unknown name keeps its place, empty";
    EXPECT_EQ(data.Items()[1].Name, "");
    EXPECT_EQ(data.Items()[2].Name, "RaraRuzura");
    EXPECT_TRUE(data.Items()[2].EventOnPurchase);
    EXPECT_EQ(data.VOOnPurchase(), "event:/VO/Grocer/Buy2");
    // Count is the end marker of the enumeration and no character, so the lookup must give nothing
    // for it.
    EXPECT_FALSE(data.GetCharacterArt(PlayerCharacters::Count));

    Open("stores/Shuffled");
    ASSERT_TRUE(ReachShopping(0));
    EXPECT_EQ(store->SpawnedItems().size(), 2) << "the empty entry has no row";
}

// Each copy costs 6, so two take the purse from 20 to 8. The errand is taken before the visit, and
// a cancel at the second question keeps the copy so that it counts. The counter is read after each
// copy, to tell two single counts from one double count.
TEST_F(StoreTest, ARaraRuzuraKeptForTheSnackRunCountsOnceAndIsAnnouncedOnceAsTheShopCloses) {
    Quests().AddQuestToInventory(Item<Data_QuestItem>("SnackRun"));
    MoneyOf(Ridoze) = 20;
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    StepTo(0, RowOf("RaraRuzura"));
    for (int copy = 0; copy < 2; ++copy) {
        Accept();
        Accept();
        Settle();
        Back();
        Settle();
        EXPECT_EQ(Collected("SnackRun"), copy + 1) << "each one counts once";
    }
    EXPECT_EQ(MoneyOf(Ridoze), 8);
    EXPECT_TRUE(EventManager::instance()->GetEventCalled(Assets::Load<TVX_Event>("flags/stores/RaraRuzuraBought")));
    Back();
    ASSERT_TRUE(ReachClosed());
    const UI_DialogSystem& ticker = *UI_DialogSystem::instance();
    // An announcement may already be on screen or still be waiting, so the current message and the
    // queue are added up. Each comparison adds 1 or 0, and the sum must be 1 although two copies
    // were bought.
    int announced = ticker.CurrentMessage() && ticker.CurrentMessage()->Subtype == DialogSubType::ItemCollect ? 1 : 0;
    for (const DialogMessage& message : ticker.Queue()) announced += message.Subtype == DialogSubType::ItemCollect;
    EXPECT_EQ(announced, 1);
}

class CoopStoreTest : public StoreTest {
protected:
    // Runs before SetUp, which reads the flag; setting it in a test body would be too late to get
    // the second pad.
    CoopStoreTest() { coop = true; }
};

TEST_F(CoopStoreTest, PlayersShopInTurnEachWithTheirOwnWallet) {
    MoneyOf(Ridoze) = 10;
    MoneyOf(Zodir) = 30;
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    EXPECT_EQ(store->CurrentShopper(), 0);

    // Presses with the second pad during the first player's turn, then the first player's cancel
    // passes the turn on instead of closing the store. The later Back(0) checks the reverse: a
    // player whose turn is over cannot end the partner's.
    Accept(1);
    EXPECT_FALSE(Row(0).BuyItOpen()) << "the waiting player cannot shop";
    Back(0);
    ASSERT_TRUE(ReachShopping(1));
    EXPECT_EQ(store->CurrentShopper(), 1);
    EXPECT_EQ(Wallet(), "$30.00");
    Back(0);
    EXPECT_EQ(store->CurrentShopper(), 1) << "the first player's turn is over";

    const size_t roll = RowOf("CanteenRoll");
    StepTo(1, roll);
    Accept(1);
    Accept(1);
    Settle();
    Back(1);
    Settle();
    EXPECT_EQ(MoneyOf(Zodir), 27);
    EXPECT_EQ(MoneyOf(Ridoze), 10);
    EXPECT_EQ(Carried(Zodir, "CanteenRoll"), 1);

    Back(1);
    ASSERT_TRUE(ReachClosed());
    EXPECT_EQ(store->CurrentShopper(), -1);
}

TEST_F(CoopStoreTest, TheWalletNamesEachShopperAsTheCastListWritesThem) {
    // Japanese is chosen because its texts differ in script from the names, so a name that went
    // through translation would show up against the expected Latin spelling.
    GlobalSettings::instance()->SetSubtitleLanguage(LocalizationLanguages::Japanese);
    GlobalSettings::instance()->OnSettingsChanged.Invoke();
    const auto name = [&] { return store->GetObject().FindChild("Wallet/Name")->GetComponent<Text>()->GetText(); };
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    EXPECT_EQ(name(), "Ridoze");
    Back(0);
    ASSERT_TRUE(ReachShopping(1));
    EXPECT_EQ(name(), "Zodir");
}

TEST_F(CoopStoreTest, TheDojoTeachesEachShopperTheirOwnMovesInTurn) {
    Open("stores/Dojo");
    ASSERT_TRUE(ReachShopping(0));
    // One row per visit means that the partner's move is left out, and the same count for the
    // second shopper shows that the list was built again when the turn changed.
    ASSERT_EQ(store->SpawnedItems().size(), 1);
    EXPECT_EQ(Row(0).Item()->Name(), "RidozePhotoFinish");
    Back(0);
    ASSERT_TRUE(ReachShopping(1));
    ASSERT_EQ(store->SpawnedItems().size(), 1);
    EXPECT_EQ(Row(0).Item()->Name(), "ZodirFinalRound") << "the list is the second shopper's";
    Back(1);
    EXPECT_TRUE(ReachClosed());
}

TEST_F(CoopStoreTest, SaunaTicketsAreUsedAtOnceOnTheBuyerOrOnBothAndAFirstTasteShowsItsStats) {
    MoneyOf(Ridoze) = 100;
    Open("stores/CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    // Both players are set to a stamina of 1 before each purchase, so that a rise can come from
    // this ticket and not from the one before. Tickets have no second question: the first confirm
    // asks and the second buys. The two cost 25 and 15, so 100 becomes 75 and then 60.
    const auto buy = [&](std::string_view item) {
        for (int slot = 0; slot < 2; ++slot) Shopper(slot).SetStamina(1);
        StepTo(0, RowOf(item));
        Accept();
        Settle();
        Accept();
        Settle();
    };
    buy("SaunaTicketTwo");
    EXPECT_EQ(MoneyOf(Ridoze), 75);
    EXPECT_GT(Shopper(0).Stamina(), 1);
    EXPECT_GT(Shopper(1).Stamina(), 1) << "a ticket for two steams both";
    EXPECT_EQ(Carried(Ridoze, "SaunaTicketTwo"), 0);
    buy("SaunaTicketOne");
    EXPECT_EQ(MoneyOf(Ridoze), 60);
    EXPECT_GT(Shopper(0).Stamina(), 1);
    EXPECT_EQ(Shopper(1).Stamina(), 1) << "a ticket for one steams the buyer alone";

    const auto popUps = [&] {
        int shown = 0;
        // Searches from the store's parent, so that labels placed beside the store are counted as
        // well as those inside it.
        for (const Ref<Text>& text : store->GetObject().Parent()->GetComponentsInChildren<Text>()) {
            shown += text->GetText() == "+1 ST";
        }
        return shown;
    };
    for (int taste = 0; taste < 2; ++taste) {
        StepTo(0, RowOf("CanteenRoll"));
        Accept();
        Settle();
        Accept();
        Settle();
        Accept();
        // Ten frames are enough for the label to appear and few enough to catch it before it goes.
        // The expected count is 1 minus the round: one label for the first roll, none for the
        // second. The longer wait at the end of the round clears the screen for the next count.
        RunFrames(10);
        EXPECT_EQ(popUps(), 1 - taste) << "taste " << taste;
        Settle();
        RunRealSeconds(1.5f);
    }
}

/// Random presses of both players: whatever comes of them, money goes only for what was received.
TEST_F(CoopStoreTest, UnderButtonMashingMoneyGoesOnlyForWhatWasReceived) {
    Write("stores/MashShop.yaml", R"(
        type: Data_Store
        _storeName: STORE_NAME_CORNER_SHOP
        _allItems: items/databases/All
        _itemNames: [CanteenRoll, FizzyLemonade, Earmuffs, SaunaTicketOne, SpringSocks]
        _voOnEnter: [event:/VO/Grocer/Enter1]
        _voOnPurchase: [event:/VO/Grocer/Buy1]
        _voOnExit: [event:/VO/Grocer/Exit1]
    )");
    // Repeats the prices of the goods on the shelf above; an item added to that shelf needs its
    // price here, or its purchase would look like money lost.
    const std::map<std::string, int> price = {
        {"CanteenRoll", 3}, {"FizzyLemonade", 12}, {"Earmuffs", 20}, {"SaunaTicketOne", 15}, {"SpringSocks", 30}};
    float spentInAll = 0;
    const Vec2 moves[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    // A fixed seed makes the same draws on each run, so a failing visit can be played again. The
    // upper bound of Range is left out of the draw, as its use for indexing the two pads and the
    // four moves requires.
    RandomStream dice(7);
    for (int visit = 0; visit < 8; ++visit) {
        for (const PlayerCharacters character : {Ridoze, Zodir}) {
            MoneyOf(character) = 500;
            Shopper(character == Ridoze ? 0 : 1).SetStamina(1);
        }
        // Values what a character holds at shop prices: two rolls and the earmuffs give 2 times 3
        // plus 20, which is 26. Equipment is found by ownership and food and tickets by the
        // carried count, hence the two additions.
        const auto received = [&](PlayerCharacters character) {
            int value = 0;
            for (const auto& [name, cost] : price) {
                value += cost * Carried(character, name);
                if (Inventory().InventoryContains(character, Item(name)) && Item(name).As<Data_EquipItem>())
                    value += cost;
            }
            return value;
        };
        Open("stores/MashShop");
        int eaten = 0;
        float before[2] = {500, 500};
        // Stops after 1200 frames if the random cancels have not closed the store by then. A frame
        // has one chance in four of a press, and one press in fifty is a cancel, so the mashing
        // mostly confirms.
        for (int frame = 0; frame < 60 * 20 && store->IsShowing(); ++frame) {
            const int slot = dice.Range(0, 2);
            if (dice.Range(0, 4) == 0) {
                const bool back = dice.Range(0, 50) == 0;
                pads[slot]->Press(back ? InputAction("SpecialAttack") : InputAction("Jump"));
            }
            if (dice.Range(0, 10) == 0) pads[slot]->Move(moves[dice.Range(0, 4)]);
            if (dice.Range(0, 4) == 0) pads[slot]->Move({});
            RunFrames();
            for (int s = 0; s < 2; ++s) {
                const PlayerCharacters character = s == 0 ? Ridoze : Zodir;
                // Compares with the previous frame, so that a payment is seen in the same frame as
                // the stamina it brought. A roll eaten at the counter shows as 3 spent with
                // stamina above 1 and adds 3 to the eaten sum. The stamina and the old balance are
                // then reset for the next frame.
                const float spent = before[s] - MoneyOf(character);
                // Eating at the counter is the one purchase that leaves nothing behind: it shows as stamina, which
                // is kept low so that every bite shows.
                if (Shopper(s).Stamina() > 1 && spent > 0) eaten += static_cast<int>(spent);
                Shopper(s).SetStamina(1);
                before[s] = MoneyOf(character);
            }
        }
        // Lets go of buttons and sticks that the last draws left down, so that they do not act on
        // the next visit.
        pads[0]->ReleaseAll();
        pads[1]->ReleaseAll();
        // A visit cut off by the frame limit is ended by force. The state and the clock are then
        // restored here, undoing what Open had set by hand.
        if (store->IsShowing()) {
            store->ExitGameplay();
            GameState::CurrentState = GameStates::Playing;
            Time::SetScale(1);
        }
        RunFrames(30);
        // Both purses started at 500, so the sum missing from 1000 is what was spent. It must
        // equal the goods held plus what was eaten, whichever player bought them.
        const float spent = 1000 - MoneyOf(Ridoze) - MoneyOf(Zodir);
        EXPECT_EQ(spent, static_cast<float>(received(Ridoze) + received(Zodir) + eaten)) << "visit " << visit;
        spentInAll += spent;
        for (const PlayerCharacters character : {Ridoze, Zodir}) Inventory().Of(character).ClearAll();
    }
    // Guards the test itself: if the presses bought nothing, each visit would balance at zero and
    // prove nothing.
    EXPECT_GT(spentInAll, 100) << "the mashing bought things";
}

/// The boardwalk's stall, whose rows ask in place: left and right choose the answer, one confirm buys.
class StallTest : public StoreTest {
protected:
    // The base set-up must come first, since the stall is created in the running scene it
    // prepares. The stall exists beside the full-screen store, which stays closed in these tests.
    void SetUp() override {
        StoreTest::SetUp();
        stall = Instantiate(Assets::Load<Template>("ui/store/InlineScreen"))->GetComponent<UI_StoreScreen>();
        RunFrames(2);
    }

    // Does for the stall what Open and ReachShopping do together for the other store, whose
    // helpers watch a different object. It waits for the turn and for the end of the fade, then
    // gives the first row three frames to open its question.
    void OpenStall() {
        stall->StoreDisplayData = Assets::Load<Data_Store>("stores/SnackStall");
        stall->ShowStore(0);
        Time::SetScale(0);
        GameState::CurrentState = GameStates::Paused;
        const UI_SceneTransitioner& fader = *stall->ScreenManager()->Transitioner();
        ASSERT_TRUE(RunUntil([&] { return stall->CurrentPlayerInput == 0 && !fader.IsFadeRunning(); }, 10));
        RunFrames(3);
    }

    // Takes the last label in the hierarchy as the newest one and gives an empty text when there
    // is none, so a missing label fails a comparison instead of crashing.
    std::string LastLabel() const {
        const auto labels = stall->GetObject().GetComponentsInChildren<UI_Store_ChaChing>();
        return labels.empty() ? "" : labels.back()->GetObject().GetComponent<Text>()->GetText();
    }

    Ref<UI_StoreScreen> stall;
};

// The rows here ask in place, so one confirm buys with the chosen answer and no settling is
// needed. Now is chosen at first: 15 becomes 9 with nothing kept. A step to the right chooses
// Later, which leaves 3 and one item carried. The third confirm finds 3 for a price of 6 and is
// refused.
TEST_F(StallTest, NowEatsLaterKeepsAndAShortPurseBuysNothing) {
    MoneyOf(Ridoze) = 15;
    OpenStall();
    ASSERT_TRUE(stall->SpawnedItems().front()->Opened()) << "the first row asks at once";
    EXPECT_EQ(stall->SpawnedItems().front()->Item()->Name(), "RaraRuzura");

    Accept();
    EXPECT_EQ(MoneyOf(Ridoze), 9);
    EXPECT_EQ(Carried(Ridoze, "RaraRuzura"), 0) << "Now eats it";
    EXPECT_EQ(LastLabel(), "-$6");

    Step(0, {1, 0});
    EXPECT_EQ(stall->SpawnedItems().front()->CheckDialogSelection(), OnOff::Off);
    Accept();
    EXPECT_EQ(MoneyOf(Ridoze), 3);
    EXPECT_EQ(Carried(Ridoze, "RaraRuzura"), 1) << "Later keeps it";

    Accept();
    EXPECT_EQ(MoneyOf(Ridoze), 3);
    EXPECT_EQ(LastLabel(), "No Money!");

    Back();
    EXPECT_TRUE(RunUntil([&] { return !stall->IsShowing() && Time::Scale() == 1; }, 10));
}

TEST_F(StallTest, GoodsHaveOneAnswerAndTheRowBelowAsksOnceReached) {
    MoneyOf(Ridoze) = 100;
    OpenStall();
    // The cap is expected in the last row, so the cursor makes one step fewer than there are rows.
    // Moving it to another place on the shelf would break this test.
    const size_t cap = stall->SpawnedItems().size() - 1;
    for (size_t i = 0; i < cap; ++i) Step(0, {0, -1});
    UI_StoreItemDisplay& row = *stall->SpawnedItems().at(cap);
    ASSERT_TRUE(row.Opened());
    EXPECT_FALSE(stall->SpawnedItems().front()->Opened()) << "one question at a time";
    Step(0, {1, 0});
    // On is the buying answer. It must survive the push to the right that switches food to Later,
    // because goods have nothing to choose between. The confirm then pays 35 out of 100.
    EXPECT_EQ(row.CheckDialogSelection(), OnOff::On) << "goods cannot be declined by the stick";
    Accept();
    EXPECT_EQ(MoneyOf(Ridoze), 65);
    EXPECT_TRUE(Inventory().InventoryContains(Ridoze, Item("PitchersCap")));
}

class CoopStallTest : public StallTest {
protected:
    CoopStallTest() { coop = true; }
    // ReachClosed watches the full-screen store, which is not open here, so the stall needs its
    // own wait. The scale of 1 shows that play has resumed.
    [[nodiscard]] bool ReachStallClosed() {
        return RunUntil([&] { return !stall->IsShowing() && Time::Scale() == 1; }, 10);
    }
};

// The presses alternate on purpose: the first player's second cancel comes during the partner's
// turn and must have no effect, so that the partner's own cancel is what closes the stall.
TEST_F(CoopStallTest, TheFirstCancelHandsTheStallToThePartnerAndTheSecondClosesIt) {
    OpenStall();
    Back(0);
    EXPECT_EQ(stall->CurrentPlayerInput, 1);
    EXPECT_TRUE(stall->SpawnedItems().front()->Opened()) << "the partner's first row asks at once";
    Back(0);
    EXPECT_TRUE(stall->IsShowing()) << "the first player's turn is over";
    Back(1);
    EXPECT_TRUE(ReachStallClosed());
}

TEST_F(CoopStallTest, APartnerWhoCannotShopGetsNoTurn) {
    // In this order: a partner who is down is still in the slot, from which the other then quits.
    const std::vector<std::pair<std::string, std::function<void()>>> partners{
        {"down", [&] { Shopper(1).SetStamina(0); }},
        {"gone", [&] { PlayerManager::Instance()->PlayerQuit(1); }},
    };
    for (const auto& [name, leave] : partners) {
        SCOPED_TRACE(name);
        // The partner drops out before the stall opens, and then a single cancel by the first
        // player must close it. The two cases share one running game, so the second starts from
        // the state that the first left.
        leave();
        OpenStall();
        Back(0);
        EXPECT_TRUE(ReachStallClosed()) << "the store never waits on a partner who cannot take the turn";
    }
}

TEST_F(StallTest, ABurgerKeptForDivuzCountsForHisErrandAndTellsHimSomeoneCarriesOne) {
    Quests().AddQuestToInventory(Item<Data_QuestItem>("BurgerForDivuz"));
    MoneyOf(Ridoze) = 20;
    OpenStall();
    size_t row = 0;
    // The row counter moves together with the cursor, so the loop ends with the cursor on the
    // burger. The step to the right that follows chooses Later, as a burger eaten on the spot
    // would not be kept for the errand.
    while (stall->SpawnedItems().at(row)->Item()->Name() != "DinerBurger") {
        Step(0, {0, -1});
        ++row;
    }
    Step(0, {1, 0});
    Accept();
    EXPECT_EQ(Carried(Ridoze, "DinerBurger"), 1);
    EXPECT_EQ(Collected("BurgerForDivuz"), 1);
    EXPECT_TRUE(EventManager::instance()->GetEventCalled(Assets::Load<TVX_Event>("flags/errands/BurgerCollected")));
}

TEST_F(StoreTest, TheCornerShopIsEnteredFromTheStreetAndItsStallServesWhoeverStepsUp) {
    constexpr float kDoorsOpen = 1.5f;
    EnterScene("World_2_ClapperStreet");
    const auto arrive = [&](std::string_view scene) {
        // The scene's name alone is not enough: the room change and the loading must also be over
        // before the player can be moved or objects looked up.
        return RunUntil([&] {
            return Scenes::ActiveName() == scene && !RoomSwitch::instance()->IsChangingRoom() &&
                   !SceneLoader::instance()->_isSceneLoading;
        });
    };
    const auto use = [&](std::string_view door) {
        // Doors open a moment after the room does.
        RunSeconds(kDoorsOpen);
        // Places the player just in front of the door and gives the trigger a moment to notice.
        // The button is then held for 0.9 seconds, since doors and counters here answer to a hold
        // and not to a tap.
        Shopper(0).SetPosition(Scenes::FindObject(door)->Position() + Vec3(0, 0, -0.3f));
        RunSeconds(0.3f);
        pads[0]->Hold("QuickAttack");
        RunSeconds(0.9f);
        pads[0]->Release("QuickAttack");
    };
    use("ToCornerShop");
    ASSERT_TRUE(arrive("World_2_CornerShop"));
    RunSeconds(1);

    MoneyOf(Ridoze) = 10;
    // The screen is hidden until someone steps up, so the search has to include inactive objects.
    const Ref<UI_StoreScreen> stall =
        Scenes::FindObject("SnackStall")->GetComponentInChildren<UI_StoreScreen>(Inactive::Include);
    pads[0]->Move({-1, 0});
    RunSeconds(1);
    pads[0]->Move({});
    RunFrames(10);
    // The walk has brought the player to the stall by now. This check and the hold after it
    // separate standing there from asking for service.
    EXPECT_FALSE(stall->IsShowing()) << "walking past does not open it";
    pads[0]->Hold("QuickAttack");
    ASSERT_TRUE(RunUntil([&] { return stall->IsShowing(); }, 3)) << "holding the button at its front does";
    pads[0]->Release("QuickAttack");
    ASSERT_TRUE(RunUntil([&] { return stall->CurrentPlayerInput == 0; }, 5));
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused);
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(0.5f);
    Accept();
    EXPECT_EQ(MoneyOf(Ridoze), 4);
    Back();
    ASSERT_TRUE(RunUntil([&] { return !stall->IsShowing() && GameState::CurrentState == GameStates::Playing; }, 5));

    // The till opens the gameplay interface's store with the shop's own stock.
    Shopper(0).SetPosition(Scenes::FindObject("Counter")->Position() + Vec3(0, 0, -1));
    RunSeconds(0.3f);
    pads[0]->Hold("QuickAttack");
    // Waits for the other store's object: the till opens the full-screen store held by the
    // fixture, while the stall above used its own screen. The asset name then shows that it was
    // given this shop's stock.
    ASSERT_TRUE(RunUntil([&] { return store->IsShowing(); }, 3));
    pads[0]->Release("QuickAttack");
    EXPECT_EQ(store->StoreDisplayData->Name(), "CornerShop");
    ASSERT_TRUE(ReachShopping(0));
    Back();
    ASSERT_TRUE(ReachClosed());

    use("ToClapperStreet");
    EXPECT_TRUE(arrive("World_2_ClapperStreet"));
}

TEST_F(StoreTest, EachLateDistrictsShopSellsItsGoodsAtItsCounter) {
    // A room to enter, the counter object to stand at, the name its stock must have, and one item
    // to buy there.
    struct Shop {
        const char* room;
        const char* counter;
        const char* store;
        const char* good;
    };
    const std::vector<Shop> shops{
        {"World_4_Boutiques", "Boutique", "Boutique", "LoyaltyCard"},
        {"World_5_Boardwalk", "SurfShackCounter", "SurfShack", "PaddedShorts"},
        {"World_6_Lobby", "Kiosk", "LobbyKiosk", "StepCounter"},
    };
    for (const Shop& shop : shops) {
        EnterScene(shop.room);
        RunSeconds(1.5f);
        const Ref<Data_Item> good = Item(shop.good);
        ASSERT_TRUE(good) << shop.good;
        // The purse is the item's own price plus 7, so 7 must remain whatever the price is: an
        // item at 30 would start from 37. The test thus checks the exact charge without repeating
        // prices that may be tuned.
        MoneyOf(Ridoze) = static_cast<float>(good->ItemPrice() + 7);
        Shopper(0).SetPosition(Scenes::FindObject(shop.counter)->Position() + Vec3(0, 0, -1));
        RunSeconds(0.3f);
        pads[0]->Hold("QuickAttack");
        ASSERT_TRUE(RunUntil([&] { return store->IsShowing(); }, 3)) << shop.room;
        pads[0]->Release("QuickAttack");
        EXPECT_EQ(store->StoreDisplayData->Name(), shop.store);
        ASSERT_TRUE(ReachShopping(0)) << shop.room;
        EXPECT_LE(store->SpawnedItems().size(), 9U) << "a list that does not scroll fits nine rows";

        StepTo(0, RowOf(shop.good));
        Accept();
        Settle();
        Accept();
        Settle();
        EXPECT_EQ(MoneyOf(Ridoze), 7) << shop.good;
        EXPECT_TRUE(Inventory().InventoryContains(Ridoze, good)) << shop.good;
        Back();
        // The next round enters another scene, so the visit and its fade must be over first.
        ASSERT_TRUE(ReachClosed()) << shop.room;
    }
}

} // namespace
} // namespace TVX
