/*
 * Drives the two in-game phones through pads and fingers and checks pages, maps, items, settings
 * and, above all, that the game gets back to running time. SetUp brings a fresh slot into a
 * corridor with one or two players; a test then presses Start, pages with Block and Recruit, and
 * reads the screen that the phone's ScreenManager shows. Waits are part of each test: short ones
 * land inside an animation or a guard time, long ones let it finish. Singletons such as
 * GlobalSettings, EventManager and PlayerManager carry the state shared by both phones. The co-op
 * tests cover the cases where one phone folds away for the other's map or leaves with its player.
 */
#include <optional>

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/input/VirtualDevices.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/hits/DamageInfo.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/localization/Localizer.h"
#include "game/core/variables/BoolVariable.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/UI_MapIndicator.h"
#include "game/hud/player/UI_HUD_Player.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/persistence/ItemsFixture.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/phone/UI_BaseDisplayItem.h"
#include "game/phone/UI_EquipsHolder.h"
#include "game/phone/UI_MenuScreen_Phone.h"
#include "game/phone/UI_PhoneDisplayManager.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/phone/UI_PhoneScreen_CharacterV2.h"
#include "game/phone/UI_PhoneScreen_ExtendedMap.h"
#include "game/phone/UI_PhoneScreen_MapV2.h"
#include "game/phone/UI_PhoneScreen_Moves.h"
#include "game/phone/UI_PhoneScreen_OutfitsV2.h"
#include "game/phone/UI_PhoneScreen_Recruits.h"
#include "game/phone/UI_PhoneScreen_Settings.h"
#include "game/phone/UI_QuestItemDisplay.h"
#include "game/phone/UI_QuestItemDisplayV2.h"
#include "game/player/DeathRespawnManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {
namespace {

/// Both phones of the gameplay interface, in a room of the school, driven by pad and finger.
class PhoneTest : public ItemsFixture {
protected:
    // The order counts. Pads are plugged in before a slot is entered, the tutorial flags are
    // raised before a phone can open, and the number of players is settled before the room that
    // spawns them is loaded.
    void SetUp() override {
        Boot();
        padOne.emplace(0);
        padTwo.emplace(1);
        EnterSlot(0);
        SkipOpeningConversation();
        // The pages' tutorial cards have been read; a card up would hold paging back.
        for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Moves", "Recruits", "Settings"})
            EventManager::instance()->CallEvent(
                Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
        // Has to precede EnterScene, so that the room comes up with a second player in it.
        if (coop) GlobalSettings::instance()->SetSinglePlayer(false);
        EnterScene("World_1_Corridor");
        RunSeconds(1);
        phones = UI_PhoneManager::instance();
        ASSERT_TRUE(phones);
    }

    // Both slots have a phone object even when one person plays; whether it answers is told by
    // Router().CanReceiveInput(). The reference is made without a null check, so slot must be 0 or
    // 1.
    UI_PhoneDisplayManager& PhoneOf(int slot) const { return *phones->Phone(slot); }
    std::string PageOf(int slot) const { return PhoneOf(slot).ScreenManager->CurrentScreen()->ScreenName(); }
    // The default wait outlasts a page change and the guard time after it. Pass a shorter one to
    // act inside that time, or 0 to look at the very next frames with RunFrames or ReachPlaying.
    void Press(int slot, InputAction action, float seconds = 0.4f) {
        (slot == 0 ? *padOne : *padTwo).Press(action);
        RunSeconds(seconds);
    }
    // State and time scale are both required, since closing starts an animation and the game stays
    // paused until it has ended. Use the result: a timeout shows as false and fails nothing by
    // itself.
    [[nodiscard]] bool ReachPlaying() {
        return RunUntil([&] { return GameState::CurrentState == GameStates::Playing && Time::Scale() == 1; });
    }

    /// Opens the phones and pages that phone to its settings.
    UI_PhoneScreen_Settings& OpenSettings(int slot) {
        Press(slot, "Start", 0.6f);
        for (int page = 0; page < 5; ++page) Press(slot, "Block");
        return *PhoneOf(slot).ScreenManager->CurrentScreen().As<UI_PhoneScreen_Settings>();
    }
    // The path is relative to the phone's own object, so the same path reaches either phone. The
    // tap lands on the centre of the rect and goes through the real touch input, so a covered or
    // switched-off button is tested as a player would meet it.
    void TapOn(int slot, std::string_view path) const {
        RectTransform& rect = RectTransform::Of(*PhoneOf(slot).GetObject().FindChild(path));
        VirtualFinger().Tap(rect.LocalToScreen(rect.Area().Center()));
    }
    // One call is one move of the cursor. The stick is let go for three frames afterwards, so that
    // the next call counts as a new push and not as the same one still held. Up is positive y, so
    // {0, -1} goes a row down.
    void Step(int slot, Vec2 direction) {
        VirtualPad& pad = slot == 0 ? *padOne : *padTwo;
        pad.Move(direction);
        RunFrames(2);
        pad.Move({});
        RunFrames(3);
    }

    // Read in SetUp, so a derived fixture must set it in its constructor; a test body would be too
    // late.
    bool coop = false;
    // Null until the last lines of SetUp, after the room has loaded.
    Ref<UI_PhoneManager> phones;
    // Optional so that a test can pull the pad out with reset() and plug it back in with
    // emplace(0).
    std::optional<VirtualPad> padOne;
    std::optional<VirtualPad> padTwo;
};

TEST_F(PhoneTest, StartPausesOnThePhoneAndStartAgainRestartsTime) {
    Press(0, "Start", 0.6f);
    EXPECT_TRUE(phones->Open());
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(PageOf(0), "Character") << "the first opening of a run shows the first page";
    EXPECT_FALSE(PhoneOf(1).Router().CanReceiveInput()) << "nobody plays in the second slot";

    // No wait, then two frames: the checks below look at the phone in the middle of putting itself
    // away, when it already counts as closed but the game is still paused.
    Press(0, "Start", 0);
    RunFrames(2);
    EXPECT_FALSE(phones->Open());
    EXPECT_TRUE(phones->CurrentlyAnimatingPhone());
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused) << "until the phone has put itself away";
    ASSERT_TRUE(ReachPlaying());
    EXPECT_FALSE(phones->CurrentlyAnimatingPhone());

    Press(0, "Start", 0.6f);
    EXPECT_EQ(PageOf(0), "Character") << "a later opening keeps the page";
    EXPECT_FALSE(PhoneOf(0).ScreenManager->Transitioner()->FadingOut()) << "and uncovers the phone's screen";
}

TEST_F(PhoneTest, APadPulledOutAndPluggedBackInAMenuOrInPlayLeavesTheGameGoingOn) {
    // In the phone, with a button held: the phone answers the pad that comes back.
    Press(0, "Start", 0.6f);
    ASSERT_TRUE(phones->Open());
    // Pulled out with the button down, so its release never comes from the pad; the phone must not
    // stay stuck on it.
    padOne->Hold("Block");
    padOne.reset();
    RunSeconds(1);
    padOne.emplace(0);
    Press(0, "Start", 0);
    ASSERT_TRUE(ReachPlaying()) << "the phone did not close for the pad plugged back in";

    // In play, walking: the player stops, and walks again with the pad back.
    const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
    padOne->Move({1, 0});
    RunSeconds(0.3f);
    padOne.reset();
    RunSeconds(0.5f);
    // Half a second is allowed for coming to a stop. The position is taken after that, and another
    // half second may move it by no more than 0.01.
    const float stoppedAt = player->Position().x;
    RunSeconds(0.5f);
    EXPECT_NEAR(player->Position().x, stoppedAt, 0.01f) << "a pulled-out pad left its stick held";
    // Walking the other way proves that the new pad is read: a stick left over from the old pad
    // would carry the player to the right.
    padOne.emplace(0);
    padOne->Move({-1, 0});
    RunSeconds(0.5f);
    EXPECT_LT(player->Position().x, stoppedAt - 0.5f);

    // The window changing size in play.
    Screen::SetResolution(960, 540, false);
    RunSeconds(0.3f);
    Screen::SetResolution(1280, 720, false);
    RunSeconds(0.3f);
    EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
    // Covers the whole test, so an error logged while unplugging or resizing fails it even if the
    // game plays on.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(PhoneTest, TheTouchPauseButtonOpensThePhoneAndItsTabsPage) {
    // The pads of SetUp stay plugged in; the variable alone is switched to bring up the touch
    // controls, which need a few frames to appear.
    Assets::Load<BoolVariable>("boot/variables/GamepadActive")->SetValue(false);
    RunFrames(3);
    RectTransform& pause = RectTransform::Of(*Scenes::FindObject("Controls/Pause"));
    VirtualFinger().Tap(pause.LocalToScreen(pause.Area().Center()));
    RunSeconds(0.6f);
    ASSERT_TRUE(phones->Open());
    EXPECT_FALSE(pause.GetObject().ActiveInHierarchy()) << "the phone closes by its own button";
    RectTransform& next = RectTransform::Of(*PhoneOf(0).GetObject().FindChild("Body/Tabs/Next"));
    VirtualFinger().Tap(next.LocalToScreen(next.Area().Center()));
    RunSeconds(0.4f);
    EXPECT_EQ(PageOf(0), "Map");
    RectTransform& close = RectTransform::Of(*PhoneOf(0).GetObject().FindChild("Body/Close"));
    VirtualFinger().Tap(close.LocalToScreen(close.Area().Center()));
    ASSERT_TRUE(ReachPlaying());
    // The button is looked at two frames after play resumes, which gives the touch controls time
    // to come back.
    RunFrames(2);
    EXPECT_TRUE(pause.GetObject().ActiveInHierarchy());
}

TEST_F(PhoneTest, TriggersPageAndARefusedPageStillLetsStartClose) {
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    EXPECT_EQ(PageOf(0), "Map");
    Press(0, "Recruit");
    EXPECT_EQ(PageOf(0), "Character");
    // The wait of 0.05 s is the one that makes Start fail after a real page change in
    // StartRightAfterAPageChangeIsIgnored. Here no page changed, so no guard time may have begun
    // and Start must work.
    Press(0, "Recruit", 0.05f);
    EXPECT_EQ(PageOf(0), "Character") << "the first page has nothing to its left";
    Press(0, "Start", 0);
    RunFrames(2);
    EXPECT_FALSE(phones->Open()) << "a refused page leaves the guard time as it was";
}

/// The first and last pages have no tab toward a page that is not there, neither its arrow nor its name.
TEST_F(PhoneTest, TheEndPagesShowNoTabTowardNothing) {
    // Looks at the whole chain of parents, so a tab hidden through its parent counts as hidden
    // too.
    const auto shown = [&](const char* tab) { return PhoneOf(0).GetObject().FindChild(tab)->ActiveInHierarchy(); };
    Press(0, "Start", 0.6f);
    ASSERT_EQ(PageOf(0), "Character");
    EXPECT_FALSE(shown("Body/Tabs/Previous"));
    EXPECT_TRUE(shown("Body/Tabs/Next"));
    Press(0, "Block");
    EXPECT_TRUE(shown("Body/Tabs/Previous") && shown("Body/Tabs/Next")) << PageOf(0);
    // Together with the turn above these make five, which is the distance from the first page to
    // the last.
    for (int page = 0; page < 4; ++page) Press(0, "Block");
    ASSERT_EQ(PageOf(0), "Settings");
    EXPECT_TRUE(shown("Body/Tabs/Previous"));
    EXPECT_FALSE(shown("Body/Tabs/Next"));
}

TEST_F(PhoneTest, StartRightAfterAPageChangeIsIgnored) {
    Press(0, "Start", 0.6f);
    // Start follows 0.05 s after the page turn, inside the guard time. The 0.4 s further down
    // carry the test past it, and the same press then closes the phone.
    Press(0, "Block", 0.05f);
    Press(0, "Start", 0);
    RunFrames(2);
    EXPECT_TRUE(phones->Open()) << "the new page has only just come up";
    RunSeconds(0.4f);
    Press(0, "Start", 0);
    RunFrames(2);
    EXPECT_FALSE(phones->Open());
}

TEST_F(PhoneTest, ChoosingFoodEatsItWhileTimeStandsStill) {
    Player& player = *PlayerManager::Instance()->PlayerOne();
    // Lowered so that the meal has something to restore; a full bar might not show that the food
    // was eaten.
    player.SetStamina(40);
    Inventory().ReceiveItem(Ridoze, Item("CanteenRoll"));
    Press(0, "Start", 0.6f);
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_CharacterV2>();
    EXPECT_EQ(page.BonusText(), "???") << "a food never tasted keeps its bonus a secret";
    // The page's starting selection is the first food slot, so Jump acts on the roll without any
    // step of the cursor.
    const Ref<UI_InventoryItemDisplay> slot = page.StartSelectable()->GetComponent<UI_InventoryItemDisplay>();
    EXPECT_EQ(slot->ContentImage()->GetSprite(), Item<Data_InventoryItem>("CanteenRoll")->ItemSpriteUI());
    EXPECT_TRUE(slot->ContentImage()->GetSprite());
    Press(0, "Jump");
    EXPECT_GT(player.Stamina(), 40);
    EXPECT_EQ(Carried(Ridoze, "CanteenRoll"), 0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(phones->Open());

    // The only roll is gone, so the second Jump falls on an emptied slot and must leave the
    // stamina as the first one left it.
    const int eaten = player.Stamina();
    Press(0, "Jump");
    EXPECT_EQ(player.Stamina(), eaten) << "an empty slot gives nothing";
}

TEST_F(PhoneTest, AFoodOfEveryStatSaysSoInTheLanguageChosenOnThePhone) {
    // A made-up food that raises all four stats by the same amount, so that the page has to sum
    // them up in one phrase instead of listing them.
    Write("items/useables/TestFeast.yaml", R"(
        extends: items/useables/GrannysSoup
        _stat_AG: 1
        _stat_WP: 1
        _stat_AT: 1
        _stat_LK: 1
    )");
    const Ref<Data_Item> feast = Assets::Load<Data_Item>("items/useables/TestFeast");
    Inventory().AddToConsumedItems(feast, Ridoze);
    Inventory().ReceiveItem(Ridoze, feast);
    Press(0, "Start", 0.6f);
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_CharacterV2>();
    EXPECT_THAT(page.BonusText(), testing::EndsWith(", All Stats +1"));

    for (int turn = 0; turn < 5; ++turn) Press(0, "Block");
    ASSERT_EQ(PageOf(0), "Settings");
    // Three rows down is the subtitle language, and one step to the right moves it to French.
    for (int row = 0; row < 3; ++row) Step(0, {0, -1});
    Step(0, {1, 0});
    ASSERT_EQ(GlobalSettings::instance()->SubtitleLanguage(), LocalizationLanguages::French);
    for (int turn = 0; turn < 5; ++turn) Press(0, "Recruit");
    ASSERT_EQ(PageOf(0), "Character");
    // The page was built in the old language and stayed alive while Settings was up, so this shows
    // that it rewrites its text when the language changes. The font is checked as well, because it
    // is looked up through the Localizer.
    EXPECT_THAT(page.BonusText(), testing::EndsWith(", Toutes les stats +1"));
    const Text& bonus = *page.GetObject().FindChild("About/Bonus")->GetComponent<Text>();
    EXPECT_EQ(bonus.GetFont(), Localizer::instance()->GetFontAssetMaterial(FontType::KOMTXTB).font);
}

TEST_F(PhoneTest, AnAccessoryIsWornFromTheOutfitsPageAndTakenOffAgain) {
    Inventory().ReceiveItem(Ridoze, Item("PiggybackBelt"));
    Inventory().ReceiveItem(Ridoze, Item("MoversGloves"));
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    Press(0, "Block");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_OutfitsV2>();
    ASSERT_EQ(page.ScreenName(), "Outfits");
    // Fetches the equipment anew at each call, so every check sees the current state and not a
    // copy from before the press.
    const auto worn = [] { return PlayerAttributes::Instance()->Of(Ridoze).Equips; };

    // Wearing takes two presses: the first picks the accessory up, the second puts it in the slot
    // offered.
    Press(0, "Jump");
    EXPECT_EQ(page.Held(), Item("PiggybackBelt"));
    Press(0, "Jump");
    EXPECT_EQ(worn()[0], Item("PiggybackBelt")) << "the first slot offered is the left one";
    // The choice has to arrive in two places, the live attributes of the character and the names
    // kept for the save.
    EXPECT_EQ(State().EquippedItems.Get(Ridoze)->at(0), "PiggybackBelt");
    EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::OutfitEquipped), 1);

    // Step to the second accessory, pick it up, step from the left slot to the right one, put it
    // on.
    Step(0, {1, 0});
    Press(0, "Jump");
    Step(0, {1, 0});
    Press(0, "Jump");
    EXPECT_EQ(worn()[1], Item("MoversGloves")) << "chosen for the right slot";

    // Jump on a worn accessory opens a question. SpecialAttack answers no; further down, the first
    // Jump asks again and the second one confirms.
    Step(0, {-1, 0});
    Press(0, "Jump");
    EXPECT_TRUE(page.Unequipping()) << "a worn accessory asks before it comes off";
    Press(0, "SpecialAttack");
    EXPECT_FALSE(page.Unequipping());
    EXPECT_EQ(worn()[0], Item("PiggybackBelt")) << "back keeps it on";
    Press(0, "Jump");
    Press(0, "Jump");
    EXPECT_FALSE(worn()[0]);
    EXPECT_EQ(State().EquippedItems.Get(Ridoze)->at(0), "");
    EXPECT_TRUE(phones->Open());
}

TEST_F(PhoneTest, TheMoveListSpellsEachKnownMoveInGlyphs) {
    Press(0, "Start", 0.6f);
    for (int page = 0; page < 3; ++page) Press(0, "Block");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_Moves>();
    ASSERT_EQ(page.ScreenName(), "Moves");
    // Taken once after the page has settled. A fresh slot already has rows, so the checks on the
    // first one need no unlocking beforehand.
    const auto rows = page.Rows();
    ASSERT_FALSE(rows.empty()) << "a character always knows the moves of level 1";
    EXPECT_EQ(rows.front()->GetObject().Name(), "MovesItem: MOVE_RIDOZE_WARM_UP_KICKS");
    // X, comma, X, comma, X
    ASSERT_EQ(rows.front()->Inputs().size(), 5u);
    // Even places hold button glyphs and odd places the commas between them, so three kicks make 3
    // + 2 = 5 pieces.
    EXPECT_EQ(rows.front()->Inputs()[0]->ShownText(), ButtonPromptText::GetPromptKey(PromptType::X));
    EXPECT_EQ(rows.front()->Inputs()[1]->ShownText(), ",");
    EXPECT_FALSE(rows.front()->ShowsUnlock()) << "the first look marks nothing as new";
}

TEST_F(PhoneTest, RecruitsShowOnlyTheLooksThatHaveBeenRecruited) {
    // The second look is unlocked before the phone opens, so the page can pick its opening
    // selection from it. Looks are counted from 0, hence index 1 below.
    State().UnlockRecruit(EnemyClassType::MaleThug, CharacterVariationTypes::Variation2);
    Press(0, "Start", 0.6f);
    for (int page = 0; page < 4; ++page) Press(0, "Block");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_Recruits>();
    ASSERT_EQ(page.ScreenName(), "Recruits");
    EXPECT_EQ(page.SelectedOption()->EnemyType, EnemyClassType::MaleThug);
    EXPECT_FALSE(page.SelectedOption()->IsLocked());
    EXPECT_EQ(page.SelectedVariantIndex(), 1) << "the page opens on the first look recruited";
    EXPECT_EQ(page.ShownName(), "Loudmouth II");
    const Image& portrait = *page.GetObject().FindChild("Card/Portrait")->GetComponent<Image>();
    EXPECT_TRUE(portrait.IsActiveAndEnabled() && portrait.GetSprite())
        << "a look without its own picture has its kind's";
    EXPECT_EQ(portrait.GetColor(), kWhite);
    // Turns to the next look of the same kind, 1 to 2. The portrait stays the same image and is
    // tinted black, so the colour is what tells a known look from a hidden one.
    Press(0, "HeavyAttack");
    EXPECT_EQ(page.SelectedVariantIndex(), 2);
    EXPECT_EQ(page.ShownName(), "???") << "a look not yet recruited is a silhouette";
    EXPECT_EQ(portrait.GetColor(), kBlack);
    // Moves on to another kind. None of its looks has been unlocked, so the kind as a whole is
    // locked.
    Step(0, {1, 0});
    EXPECT_EQ(page.SelectedOption()->EnemyType, EnemyClassType::Cheerleader);
    EXPECT_TRUE(page.SelectedOption()->IsLocked());
}

TEST_F(PhoneTest, EveryRecruitedKindIsDescribedBesideItsPictureAtTheRowsSizeInEveryLanguage) {
    // A row of the quest log is built for a moment just to read its font size, so the limit
    // follows the template if that is changed.
    const Ref<SceneObject> line = Instantiate(Assets::Load<Template>("ui/phone/QuestRows/CounterLine"));
    const float rowSize = line->FindChild("Item")->GetComponent<Text>()->FontSize();
    line->Destroy();
    Press(0, "Start", 0.6f);
    for (int page = 0; page < 4; ++page) Press(0, "Block");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_Recruits>();
    ASSERT_EQ(page.ScreenName(), "Recruits");
    const std::vector<Ref<UI_RecruitOption>> kinds = page.GetObject().GetComponentsInChildren<UI_RecruitOption>();
    ASSERT_FALSE(kinds.empty());
    for (const Ref<UI_RecruitOption>& kind : kinds)
        State().UnlockRecruit(kind->EnemyType, CharacterVariationTypes::Special);
    // The page is already up and was drawn before these unlocks, so it has to be told to look
    // again.
    page.RefreshDisplay();
    Text& about = *page.GetObject().FindChild("Card/About")->GetComponent<Text>();
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        // The setter is followed by the settings event, which is what has the texts redrawn; the
        // two frames let the new layout settle before anything is measured.
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        RunFrames(2);
        for (const Ref<UI_RecruitOption>& kind : kinds) {
            page.SetSelectedRecruitOption(kind);
            EXPECT_NE(page.ShownName(), "???");
            EXPECT_FALSE(about.GetText().empty()) << EnumName(kind->EnemyType) << " in " << EnumName(language);
            // Fitting may shrink a long text, but not below the size of a quest row. Faults()
            // catches what shrinking could not solve.
            EXPECT_GE(about.FittedFontSize(), rowSize) << "'" << about.GetText() << "' in " << EnumName(language);
            EXPECT_THAT(about.Faults(), testing::IsEmpty()) << "'" << about.GetText() << "' in " << EnumName(language);
        }
    }
}

TEST_F(PhoneTest, TheQuestLogOpensAQuestsDetailsAndBackClosesThem) {
    Quests().AddQuestToInventoryDirect(Item("BringBackTheBell"));
    Quests().AddQuestToInventoryDirect(Item("BurgerForDivuz"));
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_MapV2>();
    ASSERT_EQ(page.SpawnedQuests().size(), 2u);
    EXPECT_TRUE(page.SpawnedQuests()[0]->ShowsNewBadge()) << "the first look after start-up marks every quest new";
    // One step down leads from the page's starting place into the list of quests.
    Step(0, {0, -1});
    Press(0, "Jump");
    EXPECT_TRUE(page.QuestOpen());
    const auto& needs = page.GetObject().FindChild("Log/Detail/Needs")->GetComponent<Text>()->GetText();
    // Just the first five characters are compared, so the test holds whatever number the quest
    // asks for.
    EXPECT_EQ(needs.substr(0, 5), "0 of ") << "a counted requirement reads as a count";
    // The longer wait lets the details fade out before the state is read.
    Press(0, "SpecialAttack", 0.6f);
    EXPECT_FALSE(page.QuestOpen());
    EXPECT_TRUE(phones->Open()) << "back closes the details first, not the phone";
}

// Every quest taken, so that the log lists them all and each opens its details.
TEST_F(PhoneTest, EveryQuestsRowAndDetailsFitTheLogInEveryLanguage) {
    for (const Ref<Data_Item>& quest : InventoryDatabase::instance()->Quests()->ItemList())
        Quests().AddQuestToInventoryDirect(quest);
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_MapV2>();
    // Guards the loops below: with an empty log they would pass without measuring a text.
    ASSERT_GT(page.SpawnedQuests().size(), 5u);
    SceneObject& log = *page.GetObject().FindChild("Log");
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        RunFrames(2);
        for (const Ref<UI_QuestItemDisplayV2>& row : page.SpawnedQuests()) {
            // Calls the row's handler directly, so rows that lie outside the visible part of the
            // list are covered too.
            row->OnTapped();
            // Being open is not enough: while the details still fade in, the texts are not final
            // and the back button may not be taken yet.
            ASSERT_TRUE(RunUntil([&] { return page.QuestOpen() && !page.QuestTransitioning(); }, 2));
            for (const Ref<TextField>& text : log.GetComponentsInChildren<TextField>()) {
                EXPECT_THAT(text->Faults(), testing::IsEmpty()) << EnumName(language);
            }
            Press(0, "SpecialAttack", 0.6f);
            // The next row has to start from a closed log, so a failure here ends the test instead
            // of spoiling the rows that follow.
            ASSERT_FALSE(page.QuestOpen());
        }
    }
}

TEST_F(PhoneTest, AnExpandableQuestRowHasALinePerRequirementAndGrowsToFitThem) {
    // Built straight from its template and hung under the phone, which stays closed; the row is
    // tested apart from any page.
    const Ref<SceneObject> object =
        Instantiate(Assets::Load<Template>("ui/phone/QuestRows/ExpandableQuestRow"), &PhoneOf(0).GetObject());
    UI_QuestItemDisplay& row = *object->GetComponent<UI_QuestItemDisplay>();
    row.Init(Item<Data_QuestItem>("BringBackTheBell"), nullptr);
    ASSERT_EQ(row.Lines().size(), 1u);
    // One requirement gives one line, so the height is 20 + 55 + 30 = 105.
    EXPECT_FLOAT_EQ(row.CalculatedHeight(), 20 + 55 + 30);
    EXPECT_EQ(row.Lines()[0]->CountText(), "0 of 6");
    // Sets the count by hand; the goal of 6 comes from the quest and stays.
    row.Lines()[0]->UpdateDisplay(2);
    EXPECT_EQ(row.Lines()[0]->CountText(), "2 of 6");
}

TEST_F(PhoneTest, PausingDuringTheMapNoticePinsItsRoomsAndAPressPutsThePhoneAway) {
    UI_MapIndicator::Instance()->ShowIndicator({"World_1_Canteen", "World_1_FrontGate"});
    RunFrames(2);
    // Start falls into the time of the notice, and 1.2 s let the phone come up with its map.
    Press(0, "Start", 1.2f);
    EXPECT_FALSE(phones->Open()) << "the notice opens one phone, outside the pause menu";
    EXPECT_EQ(PageOf(0), "Map");
    const UI_PhoneScreen_ExtendedMap& map = *PhoneOf(0).ExtendedMap();
    EXPECT_TRUE(PhoneOf(0).MapOpen() || map.MarkerCount() > 0);
    // The map takes no press while it is still unfolding, so the test waits until it says it is
    // ready; an earlier Jump could be lost.
    ASSERT_TRUE(RunUntil([&] { return map.WaitingForInput(); }, 3));
    EXPECT_EQ(map.MarkerCount(), 2) << "one pin for each named room";
    EXPECT_FALSE(map.ShowStaticExclamationPoints());
    Press(0, "Jump");
    ASSERT_TRUE(ReachPlaying());
    // Pins belong to this one showing: they are gone afterwards and the ordinary exclamation
    // points are back, ready for a normal opening of the map.
    EXPECT_EQ(map.MarkerCount(), 0);
    EXPECT_TRUE(map.ShowStaticExclamationPoints());
}

TEST_F(PhoneTest, TheWorldMapNamesOnlyTheRoomsThatSomeoneHasSeen) {
    UI_PhoneScreen_ExtendedMap& map = *PhoneOf(0).ExtendedMap();
    // Reads the name's own switch and not its visibility, since the map is updated here without
    // ever being shown.
    const auto named = [&](std::string_view room) {
        return map.GetObject().FindChild(fmt::format("Panel/{}/Name", room))->ActiveSelf();
    };
    map.UpdateMap();
    EXPECT_TRUE(named("SchoolRooms/World_1_Corridor")) << "where the players stand";
    EXPECT_FALSE(named("SchoolRooms/World_1_BossDezoda"));
    EXPECT_FALSE(named("UptownRooms/World_4_Boutiques")) << "a district not reached yet";
    // Seeing a room changes the inventory record alone; the map picks it up at the next UpdateMap.
    Inventory().AddSeenScene("World_4_Boutiques");
    map.UpdateMap();
    EXPECT_TRUE(named("UptownRooms/World_4_Boutiques"));
}

TEST_F(PhoneTest, TheCarouselSlidesAPlaceAtATimeAndWrapsItsFrames) {
    const Ref<SceneObject> object =
        Instantiate(Assets::Load<Template>("ui/phone/CharacterPage/Carousel"), &PhoneOf(0).GetObject());
    UI_EquipsHolder& carousel = *object->GetComponent<UI_EquipsHolder>();
    // The carousel makes a first slide of its own on appearing. It has to end before the test
    // counts, or MoveRight would be refused and the callback counted once too often.
    RunSeconds(0.3f);
    const auto xOf = [&](std::string_view frame) {
        return RectTransform::Of(*object->FindChild(frame)).AnchoredPosition().x;
    };
    EXPECT_FLOAT_EQ(xOf("Frame3"), 0) << "the first slide only settles the sizes";
    int done = 0;
    carousel.OnMoveDone.Add([&done] { ++done; });
    EXPECT_TRUE(carousel.MoveRight());
    // Refused and not queued: after the wait exactly one slide has been reported.
    EXPECT_FALSE(carousel.MoveRight()) << "one slide at a time";
    RunSeconds(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(xOf("Frame3"), UI_EquipsHolder::kFrameStep);
    // Counted in places from Frame3 at 0, Frame6 stands at 3. The slide would take it to 4, past
    // the end, so it is wrapped round to -3.
    EXPECT_FLOAT_EQ(xOf("Frame6"), -3 * UI_EquipsHolder::kFrameStep)
        << "the frame pushed off the right end comes back at the left";
}

TEST_F(PhoneTest, NineAccessoriesMakeTwoPagesThatTheCursorTurns) {
    int given = 0;
    for (const Ref<Data_Item>& piece : InventoryDatabase::instance()->Equips()->ItemList()) {
        // An empty entry is skipped before the counter moves, so nine real accessories are given
        // even if the list has gaps.
        if (piece && given++ < 9) Inventory().ReceiveItem(Ridoze, piece);
    }
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    Press(0, "Block");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_OutfitsV2>();
    EXPECT_EQ(page.PageCount(), 2);
    // A row holds four, so three steps reach its end on the same page and the fourth turns the
    // page.
    for (int step = 0; step < 3; ++step) Step(0, {1, 0});
    EXPECT_EQ(page.CurrentPage(), 0);
    Step(0, {1, 0});
    EXPECT_EQ(page.CurrentPage(), 1) << "right from the end of a row turns the page";
    for (int step = 0; step < 4; ++step) Step(0, {1, 0});
    EXPECT_EQ(page.CurrentPage(), 1) << "the last page turns no further";
    for (int step = 0; step < 4; ++step) Step(0, {-1, 0});
    EXPECT_EQ(page.CurrentPage(), 0) << "left from the start of a row turns back";
}

TEST_F(PhoneTest, InARoomOfNoDistrictTheMapUnfoldsOnTheFirstDistrict) {
    // Finishing the act opens further districts; with one district alone there would be nothing
    // for Block to turn to.
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/Act1Complete"));
    EnterScene("PhoneMap");
    RunSeconds(1);
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_MapV2>();
    ASSERT_EQ(page.GetCurrentWorldIndex(), -1);
    page.OnTapOpenExpandedMap();
    // The room gives no district, shown by -1. The map must fall back to 0 and not use -1 as an
    // index.
    EXPECT_EQ(page.CurrentExtendedMap(), 0);
    // Unfolding takes a little over a second; 1.4 s is the wait used for it throughout these
    // tests.
    RunSeconds(1.4f);
    EXPECT_TRUE(PhoneOf(0).MapOpen());
    // The first check asks this phone, the second the flag shared by both phones. They are set in
    // different places and have to agree.
    EXPECT_TRUE(UI_PhoneScreen_MapV2::MapOpen());
    // The same button that turns the phone's pages turns the districts while the map is open.
    Press(0, "Block");
    EXPECT_EQ(page.CurrentExtendedMap(), 1) << "the shoulder turns to the next district found";
    Press(0, "SpecialAttack", 0.6f);
    EXPECT_FALSE(PhoneOf(0).MapOpen());
    EXPECT_TRUE(phones->Open()) << "back folds the map before it closes anything";
}

TEST_F(PhoneTest, EveryDistrictTabNamesItsDistrictAtTheFullSizeInALanguageChangedWhileItShows) {
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/Act1Complete"));
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_MapV2>()->OnTapOpenExpandedMap();
    ASSERT_TRUE(RunUntil([&] { return PhoneOf(0).MapOpen(); }, 3));
    SceneObject& tabs = *PhoneOf(0).ExtendedMap()->GetObject().FindChild("Panel/Tabs");
    const std::vector<Ref<UI_ExtendedMap_WorldTab>> districts = tabs.GetComponentsInChildren<UI_ExtendedMap_WorldTab>();
    ASSERT_EQ(districts.size(), 6u);
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        RunFrames(2);
        for (size_t district = 0; district < districts.size(); ++district) {
            Text& name = *districts[district]->GetObject().FindChild("Label")->GetComponent<Text>();
            // The tabs count from 0 and the translation keys from 1, so the first tab reads
            // WORLD_NAME_1 and the sixth WORLD_NAME_6.
            EXPECT_EQ(name.GetText(),
                      Localizer::instance()->GetTranslatedKey(fmt::format("WORLD_NAME_{}", district + 1)))
                << EnumName(language);
            // Stricter than the other size checks: no shrinking at all is allowed on a tab.
            EXPECT_EQ(name.FittedFontSize(), name.FontSize()) << "'" << name.GetText() << "' in " << EnumName(language);
        }
    }
}

// The whole city seen, and every district's cards shown at once.
TEST_F(PhoneTest, EveryRoomsNameFitsItsCardOnTheWorldMapInEveryLanguage) {
    const Ref<UI_PhoneScreen_ExtendedMap> map = PhoneOf(0).ExtendedMap();
    // Inactive ones are included, since the rooms of a district that is not shown are switched
    // off.
    const std::vector<Ref<UI_ExtendedMap_Room>> rooms =
        map->GetObject().GetComponentsInChildren<UI_ExtendedMap_Room>(Inactive::Include);
    ASSERT_GT(rooms.size(), 20u);
    // A room object bears the name of its scene, which serves here as the record of having been
    // seen and, in capitals, as the key of its translated name. Done before the map opens, so that
    // it comes up with the names filled in.
    for (const Ref<UI_ExtendedMap_Room>& room : rooms) Inventory().AddSeenScene(room->GetObject().Name());
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_MapV2>()->OnTapOpenExpandedMap();
    ASSERT_TRUE(RunUntil([&] { return PhoneOf(0).MapOpen(); }, 3));
    for (const Ref<UI_ExtendedMap_Room>& room : rooms) room->GetObject().Parent()->SetActive(true);
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        RunFrames(2);
        for (const Ref<UI_ExtendedMap_Room>& room : rooms) {
            TextField& name = *room->GetObject().FindChild("Name")->GetComponent<Text>();
            // Checked before measuring, because a name that was hidden or left in the previous
            // language would fit without proving anything.
            ASSERT_EQ(name.GetText(), Localizer::instance()->GetTranslatedKey(ToUpperAscii(room->GetObject().Name())))
                << room->GetObject().Name() << " in " << EnumName(language);
            EXPECT_THAT(name.Faults(), testing::IsEmpty()) << EnumName(language);
        }
    }
}

TEST_F(PhoneTest, TheSettingsPageChangesTheGameAtOnce) {
    // A known start in the middle of the range, so that one step to the right can be told exactly:
    // 0.5 to 0.51.
    GlobalSettings::instance()->SetVolumes(0.5f, 1, 1);
    OpenSettings(0);
    EXPECT_EQ(PageOf(0), "Settings");
    Step(0, {1, 0});
    EXPECT_FLOAT_EQ(GlobalSettings::instance()->Volumes().Music, 0.51f) << "one step of the music slider";
    // From the music slider in the first row, three rows down to the language.
    Step(0, {0, -1});
    Step(0, {0, -1});
    Step(0, {0, -1});
    Step(0, {1, 0});
    EXPECT_EQ(GlobalSettings::instance()->SubtitleLanguage(), LocalizationLanguages::French);
    Press(0, "Start", 0);
    ASSERT_TRUE(ReachPlaying()) << "closing from the settings restarts time too";
}

TEST_F(PhoneTest, EverySettingsRowNameIsAsLargeAsAStoreRowsInEveryLanguage) {
    const Ref<SceneObject> storeRow = Instantiate(Assets::Load<Template>("ui/store/Row"));
    const float storeSize = storeRow->FindChild("Card/Name")->GetComponent<Text>()->FontSize();
    storeRow->Destroy();
    SceneObject& rows = *OpenSettings(0).GetObject().FindChild("Rows");
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        RunFrames(2);
        // Goes over whatever rows the page has, so a setting added later is measured too.
        for (const Ref<SceneObject>& row : rows.Children()) {
            TextField& name = *row->FindChild("Name")->GetComponent<Text>();
            EXPECT_GE(name.FittedFontSize(), storeSize)
                << "'" << name.GetText() << "' in " << EnumName(language) << " on row " << row->Name();
        }
    }
}

TEST_F(PhoneTest, QuittingAloneAsksFirst) {
    OpenSettings(0);
    // Eight rows down from the first is the row for quitting.
    for (int row = 0; row < 8; ++row) Step(0, {0, -1});
    Press(0, "Jump");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_Settings>();
    EXPECT_TRUE(page.IsConfirmingQuit());
    Press(0, "SpecialAttack");
    EXPECT_FALSE(page.IsConfirmingQuit()) << "back closes the question";
    EXPECT_TRUE(phones->Open());
}

TEST_F(PhoneTest, StartPutsThePhoneAwayEvenWhenItsPlayerFellMeanwhile) {
    Press(0, "Start", 0.6f);
    Player& player = *PlayerManager::Instance()->PlayerOne();
    // Set directly on the player, without a blow, so that nothing but the flag changes while the
    // phone is up.
    player.IsDead = true;
    Press(0, "Start", 0);
    // EXPECT and not ASSERT, so the flag is put back below even if this fails.
    EXPECT_TRUE(ReachPlaying()) << "a phone that is up always goes away, and time with it starts again";
    EXPECT_FALSE(PhoneOf(0).Router().CanReceiveInput());
    player.IsDead = false;
}

TEST_F(PhoneTest, BackAndStartTogetherFoldTheMapAndStillRestartTime) {
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_MapV2>()->OnTapOpenExpandedMap();
    RunSeconds(1.4f);
    ASSERT_TRUE(PhoneOf(0).MapOpen());
    // Pressed on the pad itself, since the fixture's Press would let time pass in between. Both
    // buttons arrive together, and the fold and the close start at once.
    padOne->Press("SpecialAttack");
    padOne->Press("Start");
    EXPECT_TRUE(ReachPlaying()) << "the fold must not cut short the close, whose end restarts time";
}

/// A finger puts the phones away by their close button while the world map unfolds. The map goes with the phone: when
/// it comes up again on the map page, a trigger pages it, a tap on a district unfolds the map, and Start puts it away.
TEST_F(PhoneTest, APhonePutAwayByTouchAsItsMapUnfoldsComesBackWithItsPageAnswering) {
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    ASSERT_EQ(PageOf(0), "Map");
    TapOn(0, "Body/Screen/Pages/Map/Tiles/World_1");
    // In the middle of unfolding, yet the map already counts as open; the close button is tapped
    // in that state.
    RunSeconds(0.2f);
    ASSERT_TRUE(PhoneOf(0).MapOpen());
    TapOn(0, "Body/Close");
    ASSERT_TRUE(ReachPlaying());
    // Long enough for the interrupted unfolding to have run its course, so an ending that still
    // fired late would show in the two checks below.
    RunSeconds(1);
    EXPECT_FALSE(PhoneOf(0).MapOpen());
    EXPECT_FALSE(UI_PhoneScreen_MapV2::MapOpen());

    Press(0, "Start", 0.6f);
    ASSERT_EQ(PageOf(0), "Map");
    // If the phone still believed in an open map, this press would turn districts and leave the
    // page on Map.
    Press(0, "Block");
    EXPECT_EQ(PageOf(0), "Outfits") << "the trigger pages on";
    Press(0, "Recruit");
    ASSERT_EQ(PageOf(0), "Map");
    TapOn(0, "Body/Screen/Pages/Map/Tiles/World_1");
    RunSeconds(1.4f);
    EXPECT_TRUE(UI_PhoneScreen_MapV2::MapOpen()) << "a district's tile unfolds the map again";
    Press(0, "SpecialAttack");
    EXPECT_FALSE(PhoneOf(0).MapOpen());
    Press(0, "Start", 0);
    EXPECT_TRUE(ReachPlaying()) << "Start puts the phone away from its map page";
}

class CoopPhoneTest : public PhoneTest {
protected:
    // The base SetUp reads the flag, and it runs after the constructors.
    CoopPhoneTest() { coop = true; }
};

TEST_F(CoopPhoneTest, EachPhoneServesOnlyItsOwnPlayer) {
    ASSERT_TRUE(PlayerManager::Instance()->PlayerTwo());
    // One press by the second player brings up both phones; from then on each pad pages its own.
    Press(1, "Start", 0.6f);
    EXPECT_TRUE(PhoneOf(0).Router().CanReceiveInput());
    EXPECT_TRUE(PhoneOf(1).Router().CanReceiveInput());

    for (const int slot : {0, 1}) {
        EXPECT_FALSE(PhoneOf(slot).ScreenManager->Transitioner()->FadingOut()) << "both screens are uncovered";
    }
    Press(1, "Block");
    EXPECT_EQ(PageOf(1), "Map");
    EXPECT_EQ(PageOf(0), "Character") << "the other player's phone stays where it was";
    Press(0, "Block");
    EXPECT_EQ(PageOf(0), "Map");

    Press(1, "Start", 0);
    // Closing is shared: Start from one player ends the pause for both.
    ASSERT_TRUE(ReachPlaying());
    EXPECT_FALSE(phones->Open()) << "either player closes both phones";
    EXPECT_FALSE(PhoneOf(0).Router().CanReceiveInput());
}

TEST_F(CoopPhoneTest, ASecondPlayerDropsOutAndTheFirstPlaysOn) {
    UI_HUD_Player& panel = *UI_HUDManager::Instance()->GetPlayerHud(1);
    ASSERT_EQ(panel.CurrentHUDType(), UI_HUD_Player::HUDType::Active);
    // Stays usable after the player has left, as the page belongs to the phone and not to the
    // player.
    UI_PhoneScreen_Settings& page = OpenSettings(1);
    for (int row = 0; row < 8; ++row) Step(1, {0, -1});
    Press(1, "Jump");
    EXPECT_FALSE(page.IsConfirmingQuit()) << "with a partner in the fight there is nothing to ask";
    EXPECT_FALSE(PlayerManager::Instance()->PlayerTwo());
    EXPECT_TRUE(PlayerManager::Instance()->PlayerOne());
    EXPECT_TRUE(GlobalSettings::instance()->SinglePlayer());
    EXPECT_NE(panel.CurrentHUDType(), UI_HUD_Player::HUDType::Active) << "the leaver's meters are gone with them";
    EXPECT_FALSE(panel.GetObject().ActiveSelf()) << "one player, one panel";
    EXPECT_TRUE(phones->Open()) << "the first player's phone stays up";
    // The pause goes on for the one who stays, who has to be able to end it alone.
    Press(0, "Start", 0);
    ASSERT_TRUE(ReachPlaying());
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
}

TEST_F(CoopPhoneTest, FriendlyFireSwitchedOnFromThePhoneSplitsTheTeamsAndAFallenPartnerIsStillStompedBack) {
    GlobalSettings::instance()->SetFriendlyFire(false);
    OpenSettings(1);
    // Six rows down is friendly fire. On lies to the left and off to the right, so the first step
    // changes nothing and shows which side is which.
    for (int row = 0; row < 6; ++row) Step(1, {0, -1});
    Step(1, {1, 0});
    EXPECT_FALSE(GlobalSettings::instance()->FriendlyFire()) << "right is off, and it is off already";
    Step(1, {-1, 0});
    EXPECT_TRUE(GlobalSettings::instance()->FriendlyFire()) << "left turns it on";
    Press(1, "Start", 0);
    ASSERT_TRUE(ReachPlaying());

    Player& one = *PlayerManager::Instance()->PlayerOne();
    Player& two = *PlayerManager::Instance()->PlayerTwo();
    EXPECT_NE(one.Team->TeamType, two.Team->TeamType) << "each player on a side of its own";
    // Seen before: the card of a first fall would stop time.
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/tutorials/TutorialRevive"));
    // A blow of the partner's floors her, and the partner's stomps push her angel back down.
    two.SetPosition(one.Position() + Vec3(0.6f, 0, 0));
    two.Facing.FaceLeft();
    RunFrames(2);
    // Damage of 1000 is meant to empty the stamina in a single blow, so that the fall leads to the
    // dying state and not to an ordinary knockdown.
    auto blow = std::make_shared<DamageInfo>(&two, 1000, 0);
    blow->StandReaction = {.ReactionType = ReactionType::Knockdown,
                           .PushImpulse = {-1, 4},
                           .HorizontalDrag = 1,
                           .GravityScale = 4,
                           .ForceFacing = true};
    one.DamageEvent(blow);
    ASSERT_TRUE(RunUntil([&] { return one.Fsm->IsCurrentState<PlayerDeathLie_Down>(); }, 4));
    // At most ten stomps, so a revival that never comes fails the check below instead of looping
    // without end.
    for (int stomp = 0; stomp < 10 && one.IsDying(); ++stomp) {
        // A stomp counts while the body lies down, so each round waits for that state. The second
        // condition ends the wait when the last stomp has already brought the player back.
        ASSERT_TRUE(RunUntil([&] { return one.Fsm->IsCurrentState<PlayerDeathLie_Down>() || !one.IsDying(); }, 2));
        // Placed afresh before every stomp, since the attack itself can shift the partner out of
        // reach.
        two.SetPosition(one.Position() + Vec3(0.6f, 0, 0));
        two.Facing.FaceLeft();
        RunFrames(2);
        Press(1, "QuickAttack", 0.6f);
    }
    EXPECT_FALSE(one.IsDying());
    EXPECT_TRUE(RunUntil([&] { return one.Fsm->IsCurrentState<PlayerIdle>(); }, 3));
    // A revived player comes back with half of the starting stamina.
    EXPECT_EQ(one.Stamina(), one.StartingStamina / 2);
}

TEST_F(CoopPhoneTest, AFingerOnTheSecondPhoneFeedsAndDressesTheSecondPlayer) {
    Player& second = *PlayerManager::Instance()->PlayerTwo();
    second.SetStamina(40);
    // Both characters carry the same food, so a phone that fed the wrong one would show in either
    // count.
    for (const PlayerCharacters character : {Ridoze, Zodir}) Inventory().ReceiveItem(character, Item("CanteenRoll"));
    Inventory().ReceiveItem(Zodir, Item("PiggybackBelt"));
    Press(1, "Start", 0.6f);
    auto& character = *PhoneOf(1).ScreenManager->CurrentScreen().As<UI_PhoneScreen_CharacterV2>();
    const Ref<UI_InputSelectable> firstSlot = character.StartSelectable();
    // A touch does in two calls what a finger does in one tap: move the selection to the slot,
    // then use it.
    character.OnTouchMoved(firstSlot);
    character.OnTouchUseSelected();
    RunFrames(3);
    EXPECT_GT(second.Stamina(), 40);
    EXPECT_EQ(Carried(Zodir, "CanteenRoll"), 0);
    EXPECT_EQ(Carried(Ridoze, "CanteenRoll"), 1) << "the first player's food is not the second phone's";

    Press(1, "Block");
    Press(1, "Block");
    auto& outfits = *PhoneOf(1).ScreenManager->CurrentScreen().As<UI_PhoneScreen_OutfitsV2>();
    ASSERT_EQ(outfits.ScreenName(), "Outfits");
    // The accessory is chosen first and then the slot it goes to, the same order as with the pad.
    outfits.OnTapEquip();
    outfits.OnTapEquipSlot(outfits.GetObject().FindChild("Worn/WornLeft")->GetComponent<UI_InputSelectable>());
    EXPECT_EQ(PlayerAttributes::Instance()->Of(Zodir).Equips[0], Item("PiggybackBelt"));
    EXPECT_FALSE(PlayerAttributes::Instance()->Of(Ridoze).Equips[0]) << "nor is the first player dressed by it";
}

TEST_F(CoopPhoneTest, ADeadPartnerGetsNoPhone) {
    // Has to be set before Start, because who gets a phone is decided as the phones open.
    PlayerManager::Instance()->PlayerTwo()->IsDead = true;
    Press(0, "Start", 0.6f);
    EXPECT_TRUE(PhoneOf(0).Router().CanReceiveInput());
    EXPECT_FALSE(PhoneOf(1).Router().CanReceiveInput());
    PlayerManager::Instance()->PlayerTwo()->IsDead = false;
}

/// The second player leaves while both phones are up, as a drop-out from the side does: on a page, or with the world
/// map unfolded on their phone and the first player's phone folded away for it.
TEST_F(CoopPhoneTest, APlayerWhoLeavesTakesTheirPhoneAndLeavesThePartnerOneThatCloses) {
    for (const bool withMap : {false, true}) {
        SCOPED_TRACE(withMap ? "with the map unfolded" : "on a page");
        // The first pass ended with the second player gone, so the second pass brings them back
        // and gives them half a second to arrive.
        if (!PlayerManager::Instance()->PlayerTwo()) {
            DeathRespawnManager::Instance()->SpawnNewPlayer(1, GlobalSettings::instance()->GetPlayerCharacter(1));
            RunSeconds(0.5f);
        }
        Press(1, "Start", 0.6f);
        ASSERT_TRUE(phones->Open());
        if (withMap) {
            Press(1, "Block");
            PhoneOf(1).ScreenManager->CurrentScreen().As<UI_PhoneScreen_MapV2>()->OnTapOpenExpandedMap();
            RunSeconds(1.4f);
            ASSERT_TRUE(PhoneOf(1).MapOpen());
            ASSERT_FALSE(PhoneOf(0).Router().CanReceiveInput()) << "the first phone folds away for the map";
        }
        PlayerManager::Instance()->PlayerQuit(1);
        GlobalSettings::instance()->SetSinglePlayer(true);
        // A short wait: the partner's phone must be back soon, also in the pass where it had
        // folded away for the map.
        RunSeconds(0.3f);
        EXPECT_FALSE(PhoneOf(1).Router().CanReceiveInput()) << "the phone leaves with its player";
        EXPECT_FALSE(PhoneOf(1).MapOpen());
        EXPECT_FALSE(UI_PhoneScreen_MapV2::MapOpen());
        EXPECT_TRUE(PhoneOf(0).Router().CanReceiveInput()) << "the first player keeps a phone to close";
        EXPECT_TRUE(phones->Open());
        Press(0, "Start", 0);
        ASSERT_TRUE(ReachPlaying());
    }
}

/// The second player leaves while the world map unfolds on their phone, or just after folding it while the first
/// player's phone is still to come back. The first player, on the map page, must get their phone back and close it
/// with Start: a map that went with its phone opens nothing, and a phone that folded away for it returns.
TEST_F(CoopPhoneTest, APlayerWhoLeavesAsTheirMapUnfoldsOrFoldsLeavesThePartnerAPhoneThatCloses) {
    for (const bool folded : {false, true}) {
        SCOPED_TRACE(folded ? "just after folding the map" : "while the map unfolds");
        if (!PlayerManager::Instance()->PlayerTwo()) {
            DeathRespawnManager::Instance()->SpawnNewPlayer(1, GlobalSettings::instance()->GetPlayerCharacter(1));
            // The first pass ended in single-player mode, which is undone here so that Start
            // brings up two phones again.
            GlobalSettings::instance()->SetSinglePlayer(false);
            RunSeconds(0.5f);
        }
        Press(1, "Start", 0.6f);
        for (const int slot : {0, 1}) {
            // Phones keep their page from one opening to the next, so in the second pass they may
            // be on Map already and a press would page past it.
            if (PageOf(slot) != "Map") Press(slot, "Block");
        }
        ASSERT_EQ(PageOf(0), "Map");
        PhoneOf(1).ScreenManager->CurrentScreen().As<UI_PhoneScreen_MapV2>()->OnTapOpenExpandedMap();
        if (folded) {
            RunSeconds(1.4f);
            ASSERT_TRUE(UI_PhoneScreen_MapV2::MapOpen());
            // Only 0.05 s: the map is folded, but the first player's phone has not come back yet
            // when its partner leaves.
            Press(1, "SpecialAttack", 0.05f);
            ASSERT_FALSE(PhoneOf(1).MapOpen());
        } else {
            // Half a second is well inside the unfolding; the assertion below makes sure the test
            // really hits that moment.
            RunSeconds(0.5f);
            ASSERT_TRUE(UI_PhoneScreen_MapV2::MapAnimating());
        }
        PlayerManager::Instance()->PlayerQuit(1);
        GlobalSettings::instance()->SetSinglePlayer(true);
        // Longer than a whole unfolding, so whatever the interrupted animation still had to do has
        // happened before the checks.
        RunSeconds(1.5f);
        EXPECT_FALSE(UI_PhoneScreen_MapV2::MapAnimating());
        EXPECT_FALSE(UI_PhoneScreen_MapV2::MapOpen()) << "no map is open on any phone";
        ASSERT_TRUE(PhoneOf(0).Router().CanReceiveInput()) << "the first player's phone is back";
        Press(0, "Start", 0);
        ASSERT_TRUE(ReachPlaying()) << "the first player's Start closes the phone";
    }
}

/// The second player leaves from their phone's map page, and a finger lands on a district of that phone as it fades
/// away. The phone is gone with its player: the tap unfolds no map there, and the first player's phone, the only one
/// left up, stays to be closed.
TEST_F(CoopPhoneTest, ATapOnThePhoneOfAPlayerWhoLeftUnfoldsNoMap) {
    Press(1, "Start", 0.6f);
    Press(1, "Block");
    ASSERT_EQ(PageOf(1), "Map");
    PlayerManager::Instance()->PlayerQuit(1);
    GlobalSettings::instance()->SetSinglePlayer(true);
    // Two frames are few enough for the phone to be still fading, which is when a stray finger
    // could hit it.
    RunFrames(2);
    TapOn(1, "Body/Screen/Pages/Map/Tiles/World_1");
    // Waits as long as a map needs to unfold, so one wrongly set off by the tap would be open by
    // now.
    RunSeconds(1.4f);
    EXPECT_FALSE(PhoneOf(1).MapOpen());
    ASSERT_TRUE(PhoneOf(0).Router().CanReceiveInput()) << "the first player's phone does not fold away";
    Press(0, "Start", 0);
    EXPECT_TRUE(ReachPlaying());
}

/// While the second player's world map unfolds, the first player's phone folds away, and a finger on its close button
/// then puts away nothing: the map's own player folds it and closes.
TEST_F(CoopPhoneTest, APhoneFoldedAwayForThePartnersMapTakesNoTap) {
    Press(1, "Start", 0.6f);
    Press(1, "Block");
    TapOn(1, "Body/Screen/Pages/Map/Tiles/World_1");
    // The other phone has just begun to fold away when its close button is tapped, so the button
    // is still on the screen.
    RunFrames(2);
    TapOn(0, "Body/Close");
    RunSeconds(1.4f);
    EXPECT_TRUE(phones->Open());
    ASSERT_TRUE(PhoneOf(1).MapOpen());
    Press(1, "SpecialAttack");
    EXPECT_FALSE(PhoneOf(1).MapOpen());
    EXPECT_TRUE(PhoneOf(0).Router().CanReceiveInput()) << "the folded phone comes back";
    Press(1, "Start", 0);
    EXPECT_TRUE(ReachPlaying());
}

TEST_F(CoopPhoneTest, WhenTheOnlyPhoneUpLeavesWithItsPlayerTimeStartsAgain) {
    Player& first = *PlayerManager::Instance()->PlayerOne();
    // Dead while the phones open, so the second phone comes up alone. The flag is cleared before
    // the quit, which leaves a living player without a phone.
    first.IsDead = true;
    Press(1, "Start", 0.6f);
    ASSERT_TRUE(PhoneOf(1).Router().CanReceiveInput());
    ASSERT_FALSE(PhoneOf(0).Router().CanReceiveInput());
    first.IsDead = false;
    PlayerManager::Instance()->PlayerQuit(1);
    GlobalSettings::instance()->SetSinglePlayer(true);
    // No button is pressed: the departure of the only phone must itself end the pause, as nobody
    // has a phone left to close.
    EXPECT_TRUE(ReachPlaying());
    EXPECT_FALSE(phones->Open());
    EXPECT_FALSE(PhoneOf(1).Router().CanReceiveInput());
}

/// A finger taps a row of the quest log just as a trigger pages the phone on, so the details begin to fade in on a page
/// that is going away. Back on that page, its buttons still answer: the player alone can close the phone from it.
TEST_F(PhoneTest, AQuestRowTappedAsItsPageIsLeftLeavesTheQuestLogAnswering) {
    Quests().AddQuestToInventoryDirect(Item("BringBackTheBell"));
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_MapV2>();
    ASSERT_EQ(page.ScreenName(), "Map");
    // Pressed on the pad itself and followed by a single frame, so the page is already on its way
    // out when the row is tapped.
    padOne->Press("Block");
    RunFrames(1);
    page.SpawnedQuests().at(0)->OnTapped();
    RunSeconds(0.6f);
    ASSERT_NE(PageOf(0), "Map");

    Press(0, "Recruit");
    ASSERT_EQ(PageOf(0), "Map");
    // A transition left half done would hold back every later press on this page, Start included.
    EXPECT_FALSE(page.QuestTransitioning());
    EXPECT_FALSE(page.QuestOpen()) << "the details went with the page";
    Press(0, "Start", 0);
    EXPECT_TRUE(ReachPlaying()) << "the pause button closes the phone from the quest log";
}

TEST_F(CoopPhoneTest, ClosingRightAfterTheMapFoldsKeepsBothPhonesAway) {
    Press(1, "Start", 0.6f);
    Press(1, "Block");
    PhoneOf(1).ScreenManager->CurrentScreen().As<UI_PhoneScreen_MapV2>()->OnTapOpenExpandedMap();
    RunSeconds(1.4f);
    ASSERT_TRUE(PhoneOf(1).MapOpen());
    // The first phone is due to return once the map has folded. Start comes 0.05 s later, before
    // that return, and the close has to cancel it.
    Press(1, "SpecialAttack", 0.05f);
    ASSERT_FALSE(PhoneOf(1).MapOpen());
    Press(1, "Start", 0);
    EXPECT_TRUE(ReachPlaying()) << "the phone that folded away for the map does not come back after the close";
    EXPECT_FALSE(PhoneOf(0).Router().CanReceiveInput());
}

} // namespace
} // namespace TVX
