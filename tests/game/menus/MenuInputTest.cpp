/*
 * Puts the yes/no popup and the repeat of a held direction through their paces in the real main
 * menu, steered by a virtual gamepad. SetUp leaves each test on the "Mode" screen; from there
 * popup answers gather in _heard in the order they come, and _moves counts the steps the router
 * reports.
 */
#include <vector>

#include "game/menus/MenuFixture.h"
#include "game/menus/UI_PopupAYS.h"

namespace TVX {
namespace {

class MenuInputTest : public MenuTest {
protected:
    void SetUp() override {
        Boot();
        ASSERT_TRUE(ReachScreen("Title"));
        Start(Device::Gamepad);
        ASSERT_TRUE(ReachScreen("Mode"));
        RunSeconds(0.3f);
    }

    // Player is the index whose input may answer; the fixture's pad is player 0. The callback
    // keeps a pointer to this fixture, and the frames run before the test presses anything.
    void Ask(int answers, int player) {
        UI_PopupAYS::Instance()->ShowPopup(
            "?", answers, [this](bool yes) { _heard.push_back(yes); }, player, Menu().InputSystem());
        RunFrames(2);
    }

    std::vector<bool> _heard;
    int _moves = 0;
};

TEST_F(MenuInputTest, OnlyTheAskedPlayerAnswersAndEachAnswerIsHeardOnce) {
    UI_PopupAYS& question = *UI_PopupAYS::Instance();

    // Asked twice before an answer: one press still gives one answer.
    Ask(2, 0);
    Ask(2, 0);
    EXPECT_TRUE(question.Open);
    EXPECT_TRUE(question.YesSelected());
    Step(Device::Gamepad, {1, 0});
    EXPECT_FALSE(question.YesSelected());
    Accept(Device::Gamepad);
    EXPECT_EQ(_heard, std::vector<bool>{false});
    EXPECT_FALSE(question.Open);

    // With one answer left and right change nothing.
    Ask(1, 0);
    Step(Device::Gamepad, {1, 0});
    Step(Device::Gamepad, {-1, 0});
    EXPECT_TRUE(question.YesSelected());
    Accept(Device::Gamepad);
    // _heard is not cleared between questions, so the false from the first one still stands in
    // front.
    EXPECT_EQ(_heard, (std::vector<bool>{false, true}));

    // Another player's presses are not the answer.
    Ask(2, 1);
    Accept(Device::Gamepad);
    EXPECT_TRUE(question.Open);
    EXPECT_EQ(_heard.size(), 2u);
    // No press here answers player 1's question, so it is closed by hand.
    question.ClosePopup();
}

TEST_F(MenuInputTest, AnAnswerMayAskTheNextQuestionAndBackAnswersNo) {
    UI_PopupAYS& question = *UI_PopupAYS::Instance();
    question.ShowPopup(
        "?", 2,
        [this, &question](bool) {
            // Runs while the first answer is still being delivered, so closing the first question
            // must not take this one down. The first answer is not recorded: a lone false in
            // _heard can only come from the second.
            question.ShowPopup(
                "?", 2, [this](bool yes) { _heard.push_back(yes); }, 0, Menu().InputSystem());
        },
        0, Menu().InputSystem());
    RunFrames(2);
    Accept(Device::Gamepad);
    EXPECT_TRUE(question.Open) << "the second question stays up";
    RunSeconds(0.2f);
    Back(Device::Gamepad);
    EXPECT_EQ(_heard, std::vector<bool>{false});
    EXPECT_FALSE(question.Open);
}

TEST_F(MenuInputTest, AHeldDirectionRepeatsAfterTheHoldDelayAndStartsOverWhenPressedAgain) {
    // A volume slider takes every step, so the list never ends under the held stick.
    Menu().GotoScreen("Options", kAuthoredFadeTime);
    ASSERT_TRUE(ReachScreen("Options"));
    Router().OnPlayerMovedDoubleCheck.Add([this](int, Vec2, Ref<UI_InputSelectable>&, bool&, bool&) { ++_moves; });
    Pad().Move({-1, 0});
    RunFrames(2);
    EXPECT_EQ(_moves, 1) << "at the press";
    RunSeconds(0.3f);
    EXPECT_EQ(_moves, 1) << "nothing within the hold delay";
    RunSeconds(0.16f);
    EXPECT_EQ(_moves, 2) << "the first repeat just after it";
    RunSeconds(0.5f);
    // Half a second holds four eighths, and 2 + 4 = 6.
    EXPECT_GE(_moves, 6) << "then one about every eighth of a second";
    Pad().Move({});
    RunFrames(3);
    // Taken once the stick is centred, so only the new press counts from here.
    const int before = _moves;
    Pad().Move({1, 0});
    RunFrames(2);
    RunSeconds(0.3f);
    EXPECT_EQ(_moves, before + 1) << "a new press waits out the delay again";
    Pad().Move({});
}

} // namespace
} // namespace TVX
