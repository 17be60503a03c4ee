#include <functional>

#include "engine/scene/Scenes.h"
#include "game/world/WorldPiecesFixture.h"

namespace TVX {
namespace {

/// A quest of the developer street, finished by play in one run of the game.
struct Quest {
    const char* name;
    const char* finishedFlag;
    float reward;
    /// Plays it from the start to its reward.
    std::function<void(class FinishedQuestsTest&)> finish;
    /// What is left in the street to finish it with; none of it may be there once it is finished.
    std::vector<const char*> leftovers;
};

class FinishedQuestsTest : public WorldPiecesFixture, public ::testing::WithParamInterface<Quest> {
public:
    void Pick(std::string_view thing) {
        PlaceAt(0, Scenes::FindObject(thing)->Position());
        RunFrames(3);
    }

    /// Dismisses the reward that the quest's last step brings.
    void TakeTheReward() { ASSERT_TRUE(TapThroughReward()); }
};

// Each finished quest has paid once, is finished in the next run of the game too, and leaves nothing that would
// finish it again.
TEST_P(FinishedQuestsTest, PaysOnceAndStaysFinishedInTheNextRun) {
    const Quest& quest = GetParam();
    PlayEarlierRun([&] {
        Enter();
        const float before = Money(Ridoze);
        quest.finish(*this);
        EXPECT_FLOAT_EQ(Money(Ridoze) - before, quest.reward);
        EXPECT_EQ(Fired(quest.finishedFlag), 1);
        EXPECT_TRUE(Quests().CheckQuestCompleted(Item<Data_QuestItem>(quest.name)));
        State().SaveAll(false);
        RunSeconds(0.2f);
    });
    Enter();
    const float before = Money(Ridoze);
    EXPECT_GT(before, 0) << "the reward was saved";
    EXPECT_EQ(Fired(quest.finishedFlag), 1);
    // The log takes its finished quests back from their flags.
    const Ref<Data_QuestItem> logged = Quests().GetQuestActual(Item<Data_QuestItem>(quest.name));
    ASSERT_TRUE(logged) << "the quest is in the log";
    EXPECT_TRUE(logged->IsQuestCompleteViaEvent());
    for (const char* leftover : quest.leftovers) EXPECT_FALSE(Scenes::FindObject(leftover)) << leftover;
    RunSeconds(1);
    EXPECT_FALSE(PopUp().IsShowing());
    EXPECT_FLOAT_EQ(Money(Ridoze), before);
}

INSTANTIATE_TEST_SUITE_P(Quests, FinishedQuestsTest,
                         ::testing::Values(Quest{"ScaredyCats",
                                                 "flags/quests/ScaredyCatsComplete",
                                                 100,
                                                 [](FinishedQuestsTest& test) {
                                                     // Five cats have been found elsewhere in the city; the sixth sits
                                                     // on the bench.
                                                     for (int cat = 0; cat < 5; ++cat)
                                                         EventManager::instance()->CallEvent(
                                                             Assets::Load<TVX_Event>("flags/story/ScaredyCat"));
                                                     test.Pick("ScaredyCatBench");
                                                     test.TakeTheReward();
                                                 },
                                                 {"ScaredyCatBench"}},
                                           Quest{"MayorsStatue",
                                                 "flags/quests/MayorsStatueComplete",
                                                 60,
                                                 [](FinishedQuestsTest& test) {
                                                     for (const char* piece : {"Piece1", "Piece2", "Piece3"})
                                                         test.Pick(piece);
                                                     test.TakeTheReward();
                                                 },
                                                 {"Piece1", "Piece2", "Piece3"}}),
                         [](const ::testing::TestParamInfo<Quest>& info) { return std::string(info.param.name); });

} // namespace
} // namespace TVX
