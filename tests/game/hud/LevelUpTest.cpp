#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/hud/UI_LevelUpManager.h"

namespace TVX {
namespace {

using enum PlayerAttributeEnum;

class LevelUpTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        SkipOpeningConversation();
        EnterScene("World_1_Detention");
        manager = UI_LevelUpManager::Instance();
    }

    static std::string BarText(UI_LevelUpIndicator& panel, std::string_view bar) {
        return panel.GetObject()
            .FindChild(std::string("Bars/") + std::string(bar))
            ->GetComponentInChildren<Text>()
            ->GetText();
    }
    static float BarX(UI_LevelUpIndicator& panel, std::string_view bar) {
        return panel.GetObject().FindChild(std::string("Bars/") + std::string(bar))->LocalPosition().x;
    }

    Ref<UI_LevelUpManager> manager;
};

TEST_F(LevelUpTest, EachStatThatRoseGetsABarOnItsPlayersSide) {
    manager->ShowLevelUpIndicator(4, {{Stamina, 2}, {Agility, 1}, {Luck, 3}}, false);
    UI_LevelUpIndicator& right = *manager->Indicator(false);
    ASSERT_TRUE(RunUntil([&] { return right.IsOpen(); }));
    EXPECT_FALSE(manager->Indicator(true)->IsOpen());
    RunSeconds(1.5f);
    EXPECT_EQ(BarText(right, "Level"), "Lvl 4");
    EXPECT_EQ(BarText(right, "S0"), "ST +2");
    EXPECT_EQ(BarText(right, "S2"), "LK +3");
    EXPECT_FLOAT_EQ(BarX(right, "S2"), 0);
    EXPECT_FLOAT_EQ(BarX(right, "S3"), 520) << "a stat that did not rise stays out of sight";
    ASSERT_TRUE(RunUntil([&] { return !right.IsOpen(); }, 6)) << "it closes by itself";
}

TEST_F(LevelUpTest, ALevelWithoutARisenStatShowsItsLevelAlone) {
    UI_LevelUpIndicator& left = *manager->Indicator(true);
    manager->ShowLevelUpIndicator(2, {}, true);
    ASSERT_TRUE(RunUntil([&] { return left.IsOpen(); }));
    RunSeconds(1);
    EXPECT_EQ(left.ShownStatBars(), 0);
    EXPECT_EQ(BarText(left, "Level"), "Lvl 2");
    EXPECT_FLOAT_EQ(BarX(left, "S0"), -520);
}

TEST_F(LevelUpTest, ALevelGainedWhileTimeStandsStillShowsWhenItRunsAgain) {
    UI_LevelUpIndicator& left = *manager->Indicator(true);
    Time::SetScale(0);
    manager->ShowLevelUpIndicator(3, {{Attack, 1}}, true);
    RunSeconds(2);
    EXPECT_FALSE(left.IsOpen());
    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([&] { return left.IsOpen(); }, 1));
    manager->ShowLevelUpIndicator(4, {{Attack, 1}, {Luck, 1}}, true);
    RunSeconds(1);
    EXPECT_EQ(left.ShownStatBars(), 1) << "a second level-up during an opening only sounds";
}

} // namespace
} // namespace TVX
