/*
 * Plays quests through the running game: taking one, gathering its items, hearing of it on the
 * ticker and being rewarded for it. SetUp enters slot 0 and spawns the item card and the phones,
 * which the reward tests watch to learn whether a reward is still pending or on show. SnackRun is
 * the usual subject: it needs two snacks, and each SnackForDivuz is carried as a RaraRuzura. The
 * log holds a copy of a quest, so progress is read through Collected and not from the loaded
 * asset.
 */
#include "game/SpawnPlayer.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/persistence/ItemsFixture.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/quests/QuestGivers.h"
#include "game/phone/UI_PhoneManager.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;

class QuestsTest : public ItemsFixture {
protected:
    void SetUp() override {
        Boot();
        EnterSlot(0);
        Spawn("{UI_ItemPickup: {}, UI_PhoneManager: {}}");
        snackRun = Item<Data_QuestItem>("SnackRun");
    }

    // The quest has to come first, since a SnackForDivuz is refused while no quest asks for it.
    // Two snacks are exactly what SnackRun needs.
    void GatherSnacks() const {
        Quests().AddQuestToInventory(snackRun);
        for (int pack = 0; pack < 2; ++pack) Inventory().ReceiveItem(Ridoze, Item("SnackForDivuz"));
    }

    // The frame after the spawn lets the component start before a test calls it. The delay of 0.5
    // seconds is what the time limits in the reward tests are measured against.
    Ref<Quest_GivePlayerReward> SpawnReward() {
        const Ref<SceneObject> giver = Spawn(R"(
            Quest_GivePlayerReward:
              _questNameToReward: SnackRun
              _eventOnQuestComplete: flags/quests/SnackRunComplete
              _additionalRewards: [items/equips/Earmuffs]
              _rewardDelay: 0.5)");
        RunFrames();
        return giver->GetComponent<Quest_GivePlayerReward>();
    }

    Ref<Data_QuestItem> snackRun;
};

TEST_F(QuestsTest, EachPickUpCountsOnceUntilTheQuestIsGathered) {
    std::vector<std::string> heard;
    Quests().OnQuestReceived.Add([&](auto&) { heard.emplace_back("received"); });
    Quests().OnQuestUpdated.Add([&](auto&, auto&) { heard.emplace_back("updated"); });
    Quests().OnQuestGatherCompleted.Add([&](auto&) { heard.emplace_back("gathered"); });
    // Nobody has asked for the snack yet, so it is turned down and none of the listeners hears of
    // it.
    EXPECT_FALSE(Inventory().ReceiveItem(Zodir, Item("SnackForDivuz")));

    const Ref<Data_QuestItem> copy = Quests().AddQuestToInventory(snackRun);
    // A quest already in the log is not added twice, and what the second call returns is not in
    // the log. The single "received" below confirms it.
    EXPECT_FALSE(Quests().QuestInventory->Contains(Quests().AddQuestToInventory(snackRun)));
    EXPECT_TRUE(Inventory().ReceiveItem(Zodir, Item("SnackForDivuz")));
    EXPECT_EQ(Collected("SnackRun"), 1);
    // The carried item itself counts towards the quest just as the requirement does. This one
    // makes two of two, so the snack after it is refused and only two are carried.
    EXPECT_TRUE(Inventory().ReceiveItem(Zodir, Item("RaraRuzura")));
    EXPECT_FALSE(Inventory().ReceiveItem(Zodir, Item("SnackForDivuz")));

    EXPECT_THAT(heard, ElementsAre("received", "updated", "updated", "gathered"));
    EXPECT_EQ(Carried(Zodir, "RaraRuzura"), 2);
    EXPECT_TRUE(Quests().CheckQuestDone(copy));
    // Progress belongs to the copy in the log; the loaded asset stays at 0, ready for other slots.
    EXPECT_EQ(snackRun->QuestRequirements()[0].AmountCollected, 0);
}

TEST_F(QuestsTest, TheTickerTellsOfANewQuestInPlayButNotOverTheMenus) {
    const UI_DialogSystem& ticker = *UI_DialogSystem::instance();
    // As file select loads a slot's quests back into the log.
    Quests().AddQuestToInventory(snackRun);
    // Two frames are given here and again in play below, so the only difference between the two
    // halves is where the game is.
    RunFrames(2);
    EXPECT_FALSE(ticker.CurrentMessage()) << "told over the save files";

    Quests().ClearQuests();
    SkipOpeningConversation();
    EnterScene("World_1_Detention");
    RunSeconds(1);
    Quests().AddQuestToInventory(snackRun);
    RunFrames(2);
    ASSERT_TRUE(ticker.CurrentMessage());
    EXPECT_THAT(ticker.CurrentMessage()->Message, testing::HasSubstr("New errand"));
}

TEST_F(QuestsTest, TheTickersQuestNoticesSpaceTheirPhrasesAsTheirLanguageDoes) {
    SkipOpeningConversation();
    EnterScene("World_1_Detention");
    RunSeconds(1);
    const UI_DialogSystem& ticker = *UI_DialogSystem::instance();
    const Localizer& localizer = *Localizer::instance();
    // The newest notice is at the back of the queue. When the queue is empty, the newest is the
    // one already on show.
    const auto lastTold = [&] {
        return ticker.Queue().empty() ? ticker.CurrentMessage()->Message : ticker.Queue().back().Message;
    };
    // A colon of a Latin, Cyrillic or Hangul text is followed by a space; a full-width one carries its own, and
    // Japanese and Chinese set no space between a name and the words after it either.
    const struct {
        LocalizationLanguages language;
        std::string_view between;
    } cases[] = {{LocalizationLanguages::English, " "},          {LocalizationLanguages::French, " "},
                 {LocalizationLanguages::Russian, " "},          {LocalizationLanguages::Korean, " "},
                 {LocalizationLanguages::Japanese, ""},          {LocalizationLanguages::ChineseSimplified, ""},
                 {LocalizationLanguages::ChineseTraditional, ""}};
    for (const auto& [language, between] : cases) {
        SCOPED_TRACE(EnumName(language));
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        // Without this, the quest would be a duplicate from the second language on and the ticker
        // would say nothing new.
        Quests().ClearQuests();
        Quests().AddQuestToInventory(snackRun);
        EXPECT_EQ(lastTold(), localizer.GetTranslatedKey("LBL_MISSION_ACCEPTED") + std::string(between) +
                                  localizer.GetTranslatedKey(snackRun->ItemName()));
        Inventory().ReceiveItem(Ridoze, Item("SnackForDivuz"));
        EXPECT_EQ(lastTold(), localizer.GetTranslatedKey(Item("SnackForDivuz")->ItemName()) + std::string(between) +
                                  localizer.GetTranslatedKey("LBL_QUEST_ITEM_ACQUIRED"));
    }
    GlobalSettings::instance()->SetSubtitleLanguage(LocalizationLanguages::English);
    Quests().ClearQuests();
    Quests().AddQuestToInventory(snackRun);
    // The other expectations are built from the same translations as the notices; this one pins
    // the finished English text.
    EXPECT_THAT(lastTold(), testing::StartsWith("New errand: "));
}

TEST_F(QuestsTest, AWithdrawalTakesBackOneAndNeverGoesBelowNothing) {
    // Three ways to lose one snack: as the carried item, as the requirement, and straight through
    // the quest log.
    const std::vector<std::function<void()>> withdrawals{
        [] { Inventory().RemoveItem(Ridoze, Item("RaraRuzura")); },
        [] { Inventory().RemoveItem(Ridoze, Item("SnackForDivuz")); },
        [] { Quests().RemoveQuantumItem(*Item("RaraRuzura")); },
    };
    for (const auto& withdraw : withdrawals) {
        // From the second round on, the quest is still in the log at 1. The first snack brings it
        // to 2 and the second is refused, so the withdrawal leaves 1 collected and 1 carried
        // again.
        GatherSnacks();
        withdraw();
        EXPECT_EQ(Collected("SnackRun"), 1);
        EXPECT_EQ(Carried(Ridoze, "RaraRuzura"), 1);
    }
    // One is left after the rounds above, so the first call reaches 0 and the other two must stay
    // there.
    for (int times = 0; times < 3; ++times)
        Quests().RemoveQuestItemRequirement(*Item<Data_QuestItemRequirement>("SnackForDivuz"));
    EXPECT_EQ(Collected("SnackRun"), 0);
    // The saved record still shows the 2 that were gathered: these withdrawals change the quest in
    // the log and not the record.
    EXPECT_THAT(*State().QuestInventory()->at(0).AmountCollectedList, ElementsAre(2));
}

TEST_F(QuestsTest, GiversWorkByWiredCallsAndAShownItemIsNotGivenAgain) {
    const Ref<SceneObject> giver = Spawn(R"(
        Quest_GivePlayerQuest:
          {_questDatabase: items/databases/Quests, _questName: ScaredyCats, _onQuestGivenEvents: [flags/story/Act1Complete]}
        Quest_GivePlayerQuestItem:
          _questItemDatabase: items/databases/QuestItems
          _questName: LostCat
          _itemCollectEvent: flags/story/ScaredyCat
          _waitToAdd: true
          _useItemPickupUI: true)");
    RunFrames();
    giver->GetComponent<Quest_GivePlayerQuest>()->AddQuestToInventory();
    EXPECT_TRUE(EventManager::instance()->GetEventCalled("Act1Complete"));

    // The wait before the item is added runs on game time. A second with the clock stopped adds
    // nothing, while a tenth of a second with it running is enough.
    Time::SetScale(0);
    giver->GetComponent<Quest_GivePlayerQuestItem>()->AddQuestItemToInventory();
    RunSeconds(1);
    EXPECT_EQ(Collected("ScaredyCats"), 0);
    Time::SetScale(1);
    RunSeconds(0.1f);
    EXPECT_EQ(Collected("ScaredyCats"), 1);
    EXPECT_TRUE(EventManager::instance()->GetEventCalled("ScaredyCat"));
    // The item has been added by now, so the card has to carry this mark or showing it would give
    // the item a second time.
    EXPECT_TRUE(UI_ItemPickup::Instance()->_currentDisplay.at(0).AlreadyGiven);
}

TEST_F(QuestsTest, OnlyAPlayersTouchPicksAnItemUp) {
    Quests().AddQuestToInventory(Item("ScaredyCats"));
    Spawn(R"(
        BoxCollider: {isTrigger: true}
        Quest_GivePlayerQuestItem:
          _questItemDatabase: items/databases/QuestItems
          _questName: LostCat
          _itemCollectEvent: flags/story/ScaredyCat
          _usesTrigger: true)");
    // A body with a collider but no player on it comes first and must leave the count alone.
    Spawn("{RigidBody: {}, BoxCollider: {}}");
    RunFrames(2);
    EXPECT_EQ(Collected("ScaredyCats"), 0);
    SpawnPlayer();
    RunFrames(2);
    EXPECT_EQ(Collected("ScaredyCats"), 1);
}

TEST_F(QuestsTest, ARewardWaitsForTheGatheringThenFinishesTheQuestForGood) {
    int announced = 0;
    Quests().OnQuestCompleted.Add([&](auto&) { ++announced; });
    const Ref<Quest_GivePlayerReward> reward = SpawnReward();
    // The quest has not even been taken, so no reward starts and the phones stay free.
    reward->TryGiveReward(false);
    EXPECT_TRUE(UI_PhoneManager::instance()->CanOpenPhones);

    GatherSnacks();
    reward->TryGiveReward(false);
    EXPECT_FALSE(UI_PhoneManager::instance()->CanOpenPhones);
    ASSERT_TRUE(RunUntil([&] { return Quests().CheckQuestCompleted(snackRun); }, 0.6f));
    // The quest counts as completed one frame before the listeners are told.
    EXPECT_EQ(announced, 0);
    RunFrames();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(UI_PhoneManager::instance()->CanOpenPhones);
    EXPECT_EQ(UI_ItemPickup::Instance()->_sentQuest, snackRun);
    // One finished quest out of all in DivuzQuests gives the share, for example 0.1 if there were
    // ten.
    EXPECT_FLOAT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::QuestListDone),
                    1.0f / static_cast<float>(Quests().DivuzQuests.size()));

    // Loading the slot's data again without a save forgets the completion, but the flag raised by
    // the reward remains. The order of the next three lines matters: IsQuestCompleteViaEvent finds
    // that flag and also marks the quest completed, so CheckQuestCompleted answers false before it
    // and true after it.
    Inventory().InitFileSpecificData();
    EXPECT_FALSE(Quests().CheckQuestCompleted(snackRun));
    EXPECT_TRUE(Quests().GetQuestActual(snackRun)->IsQuestCompleteViaEvent());
    EXPECT_TRUE(Quests().CheckQuestCompleted(snackRun));
}

TEST_F(QuestsTest, EveryRewardWaitsTheAuthoredDelayAndNoLonger) {
    const Ref<Quest_GivePlayerReward> reward = SpawnReward();
    // Twelve rewards from one component show that the wait does not grow with use.
    // TryGiveRewardNoCheck needs no quest, and the limit of 0.55 seconds leaves a small margin
    // over the authored 0.5.
    for (int given = 0; given < 12; ++given) {
        reward->TryGiveRewardNoCheck();
        RunFrames();
        ASSERT_FALSE(UI_PhoneManager::instance()->CanOpenPhones);
        ASSERT_TRUE(RunUntil([] { return UI_PhoneManager::instance()->CanOpenPhones; }, 0.55f)) << "reward " << given;
        // The reward card stops the game until it is tapped away.
        ASSERT_TRUE(RunUntil([] { return UI_ItemPickup::Instance()->IsShowing(); }));
        // The condition taps each time it is asked, so the tapping goes on until the card has
        // closed.
        ASSERT_TRUE(RunUntil([] {
            UI_ItemPickup::Instance()->OnPlayerTapped();
            return !UI_ItemPickup::Instance()->IsShowing();
        }));
    }
}

TEST_F(QuestsTest, ARewardCutShortLetsThePhonesOpenAgain) {
    const Ref<Quest_GivePlayerReward> reward = SpawnReward();
    reward->TryGiveRewardNoCheck();
    RunFrames(5);
    EXPECT_FALSE(UI_PhoneManager::instance()->CanOpenPhones);
    // The giver is gone before its wait is over and can no longer finish the reward, so its
    // removal must free the phones.
    reward->GetObject().Destroy();
    RunFrames();
    EXPECT_TRUE(UI_PhoneManager::instance()->CanOpenPhones);
}

} // namespace
} // namespace TVX
