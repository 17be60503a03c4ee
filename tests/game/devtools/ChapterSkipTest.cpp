#include <stdexcept>

#include <gmock/gmock.h>

#include "game/GameTest.h"
#include "game/devtools/ChapterManager.h"
#include "game/devtools/UI_DebugMenu_Manager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_ChapterDatabase.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/quests/QuestManager.h"

namespace TVX {
namespace {

using testing::HasSubstr;

class ChapterSkipTest : public GameTest {
protected:
    void SetUp() override {
        Write("items/TestChapters.yaml", R"(
            type: Data_ChapterDatabase
            chapters:
              - {name: First, startingScene: World_1_Detention, events: [flags/story/Act1Complete],
                 equipItems: [items/equips/SpringSocks], quests: [items/quests/BringBackTheBell]}
              - {name: Second, startingScene: World_1_Corridor, events: [flags/story/Act2Complete]}
              - {name: Third, startingScene: World_1_Canteen}
        )");
        Boot();
        skip = ChapterManager::instance();
        skip->ChapterDatabase = Assets::Load<Data_ChapterDatabase>("items/TestChapters");
    }

    static float Money(PlayerCharacters character) { return PlayerGlobalInventory::instance()->Of(character).Money; }

    Ref<ChapterManager> skip;
};

TEST_F(ChapterSkipTest, RefusesTheCurrentChapterAndAnyOutsideTheTable) {
    skip->SkipToChapter(0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Cannot skip to previous chapters."));
    EXPECT_THROW(skip->SkipToChapter(3), std::out_of_range);
    EXPECT_THROW(skip->SkipToChapter(-1), std::out_of_range);
    EXPECT_EQ(ChapterManager::currentChapterIndex, 0);
    skip->ChapterDatabase = nullptr;
    skip->SkipToChapter(1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("No Chapter Database found.")));
}

TEST_F(ChapterSkipTest, GrantsEveryChapterPassedOverAndLoadsTheTarget) {
    UI_DebugMenu_Manager::Instance()->OpenMenu();
    const float tobiruMoney = Money(PlayerCharacters::Tobiru);
    const float ridozeMoney = Money(PlayerCharacters::Ridoze);
    skip->SkipToChapter(2);
    EXPECT_FALSE(UI_DebugMenu_Manager::Instance()->Open);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "World_1_Canteen"; }));

    for (const char* flag : {"Act1Complete", "Act2Complete"}) {
        const Ref<TVX_Event> fired = EventManager::instance()->GetEventCalled(flag);
        ASSERT_TRUE(fired) << flag;
        EXPECT_EQ(fired->TimesFired, fired->MaxFires) << flag;
    }
    const Ref<Data_Item> socks = Assets::Load<Data_EquipItem>("items/equips/SpringSocks").As<Data_Item>();
    EXPECT_TRUE(PlayerGlobalInventory::instance()->Of(PlayerCharacters::Vadi).Contains(socks))
        << "items go to all four characters";
    const Ref<Data_QuestItem> quest =
        QuestManager::instance()->GetQuestActual(Assets::Load<Data_QuestItem>("items/quests/BringBackTheBell"));
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->QuestState(), QuestStates::FullComplete);
    EXPECT_FLOAT_EQ(Money(PlayerCharacters::Ridoze), ridozeMoney + quest->MoneyReward());
    EXPECT_FLOAT_EQ(Money(PlayerCharacters::Tobiru), tobiruMoney) << "before the game is beaten only two share it";

    skip->SkipToChapter(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Cannot skip to previous chapters."));
    EXPECT_EQ(ChapterManager::currentChapterIndex, 2);
}

} // namespace
} // namespace TVX

namespace TVX {
namespace {

class StoryChapterSkipTest : public GameTest {};

TEST_F(StoryChapterSkipTest, TheMenuReachesEveryChapterOfTheStoryInTurn) {
    Boot();
    const Ref<UI_DebugMenu_Manager> menu = UI_DebugMenu_Manager::Instance();
    const Ref<Data_ChapterDatabase> story = ChapterManager::instance()->ChapterDatabase;
    ASSERT_TRUE(story);
    ASSERT_EQ(story->chapters.size(), 6u);
    for (int chapter = 1; chapter < 6; ++chapter) {
        const std::string& start = story->chapters[static_cast<size_t>(chapter)].startingScene;
        menu->OpenMenu();
        menu->SkipToChapter(chapter);
        ASSERT_TRUE(
            RunUntil([&] { return Scenes::ActiveName() == start && !SceneLoader::instance()->_isSceneLoading; }, 30))
            << start << " after " << Scenes::ActiveName();
        EXPECT_EQ(ChapterManager::currentChapterIndex, chapter);
    }
}

} // namespace
} // namespace TVX
