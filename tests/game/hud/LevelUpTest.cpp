/*
 * Raises level-ups in a running game and checks what the side panels show, and that they keep
 * clear of everything else in the top band. The first tests read bar texts and positions. The
 * later ones turn rectangles into screen pixels and look for overlaps on a 16:9, a 4:3 and a wider
 * screen, frame by frame where something moves. A panel ignores a new level-up while it is
 * opening, so tests that repeat the call first wait for the panels to close or end them.
 */
#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/UI_LevelUpManager.h"
#include "game/hud/UI_MapIndicator.h"
#include "game/hud/UI_ScreenLockChains.h"

namespace TVX {
namespace {

using enum PlayerAttributeEnum;

// The boolean passed to the manager picks the side: true is the left panel, false the right one.
class LevelUpTest : public GameTest {
protected:
    void SetUp() override {
        BootInPlay();
        manager = UI_LevelUpManager::Instance();
    }

    static std::string BarText(UI_LevelUpIndicator& panel, std::string_view bar) {
        return panel.GetObject()
            .FindChild(std::string("Bars/") + std::string(bar))
            ->GetComponentInChildren<Text>()
            ->GetText();
    }
    // The local x tells whether a bar has slid in: 0 is in place, while an unused bar rests 300
    // units out, at -300 in the Left column and 300 in the Right one.
    static float BarX(UI_LevelUpIndicator& panel, std::string_view bar) {
        return panel.GetObject().FindChild(std::string("Bars/") + std::string(bar))->LocalPosition().x;
    }

    // Maps two opposite corners to the screen and sorts them, so the result is a proper rectangle
    // whichever way the mapping turns the axes. Position and scale at that moment are included,
    // which is why it is taken again for each frame that is checked.
    static Rect ScreenArea(RectTransform& rect) {
        const Vec2 a = rect.LocalToScreen(rect.Area().Min());
        const Vec2 b = rect.LocalToScreen(rect.Area().Max());
        return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    }
    // The path starts below the gameplay canvas, so objects on other canvases cannot be measured
    // with it.
    static Rect OnScreen(std::string_view path) {
        return ScreenArea(*Scenes::FindObject("GameplayCanvas")->FindChild(path)->GetComponent<RectTransform>());
    }

    Ref<UI_LevelUpManager> manager;
};

// Bars fill the rows from left to right: the third stat, S2, starts the second row on the left.
// Three stats leave S3 without one, so it has to stay parked at 300.
TEST_F(LevelUpTest, EachStatThatRoseGetsABarOnItsPlayersSide) {
    manager->ShowLevelUpIndicator(4, {{Stamina, 2}, {Agility, 1}, {Luck, 3}}, false);
    UI_LevelUpIndicator& right = *manager->Indicator(false);
    ASSERT_TRUE(RunUntil([&] { return right.IsOpen(); }));
    EXPECT_FALSE(manager->Indicator(true)->IsOpen());
    RunSeconds(1.5f);
    EXPECT_EQ(BarText(right, "Level"), "Lvl 4");
    EXPECT_EQ(BarText(right, "Left/S0"), "ST +2");
    EXPECT_EQ(BarText(right, "Left/S2"), "LK +3") << "two to a row";
    EXPECT_FLOAT_EQ(BarX(right, "Left/S2"), 0);
    EXPECT_FLOAT_EQ(BarX(right, "Right/S3"), 300) << "a stat that did not rise stays out of sight";
    ASSERT_TRUE(RunUntil([&] { return !right.IsOpen(); }, 6)) << "it closes by itself";
}

TEST_F(LevelUpTest, ALevelWithoutARisenStatShowsItsLevelAlone) {
    UI_LevelUpIndicator& left = *manager->Indicator(true);
    manager->ShowLevelUpIndicator(2, {}, true);
    ASSERT_TRUE(RunUntil([&] { return left.IsOpen(); }));
    RunSeconds(1);
    EXPECT_EQ(left.ShownStatBars(), 0);
    EXPECT_EQ(BarText(left, "Level"), "Lvl 2");
    EXPECT_FLOAT_EQ(BarX(left, "Left/S0"), -300);
}

// The request made while time stands still must be kept, not dropped: the panel stays shut for two
// seconds and opens once time runs.
TEST_F(LevelUpTest, ALevelGainedWhileTimeStandsStillShowsWhenItRunsAgain) {
    UI_LevelUpIndicator& left = *manager->Indicator(true);
    Time::SetScale(0);
    manager->ShowLevelUpIndicator(3, {{Attack, 1}}, true);
    RunSeconds(2);
    EXPECT_FALSE(left.IsOpen());
    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([&] { return left.IsOpen(); }, 1));
    // This call carries two stats, but the panel is still busy with the first one, so the count
    // has to stay at one bar.
    manager->ShowLevelUpIndicator(4, {{Attack, 1}, {Luck, 1}}, true);
    RunSeconds(1);
    EXPECT_EQ(left.ShownStatBars(), 1) << "a second level-up during an opening only sounds";
}

// No level-up is raised here. The places of the panels are compared as they are laid out, so a
// clash shows up even between pieces that seldom appear together.
TEST_F(LevelUpTest, ThePanelsKeepToTheTopBandClearOfThePlayersPanelsAndMoveCardsOnEveryShape) {
    constexpr std::string_view kPanels[] = {"LevelUps/LevelUpLeft", "LevelUps/LevelUpRight"};
    // With the pieces that a level-up may come together with: a move card, a line in the ticker.
    constexpr std::string_view kOthers[] = {
        "HUD/PanelOne",  "HUD/PanelTwo",         "MoveCards/MoveCardLeft", "MoveCards/MoveCardRight",
        "Dialog/Ticker", "LevelUps/LevelUpLeft", "LevelUps/LevelUpRight"};
    for (const Vec2i& shape : {Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{1560, 720}}) {
        Screen::SetResolution(shape.x, shape.y, false);
        // Gives the layout time to follow the new resolution before anything is measured.
        RunFrames(2);
        // The room's view, which the letterbox bars may make smaller than the screen.
        const Rect view = Camera::Main()->PixelRect();
        for (const std::string_view panel : kPanels) {
            const Rect area = OnScreen(panel);
            const std::string where = fmt::format("{} at {}x{}", panel, shape.x, shape.y);
            // Screen y grows upwards and area.y is the lower edge, so the panel must lie within
            // the top 35 percent of the view. If the view filled 1280x720, the edge would have to
            // be above 720 - 252 = 468.
            EXPECT_GT(area.y, view.Max().y - view.height * 0.35f) << where << ": above the floor";
            EXPECT_TRUE(Rect::FromCorners({}, Vec2(shape)).Contains(area.Center())) << where;
            for (const std::string_view other : kOthers) {
                if (other != panel) EXPECT_FALSE(area.Overlaps(OnScreen(other))) << where << " and " << other;
            }
        }
    }
}

TEST_F(LevelUpTest, TheMapNoticeStepsBelowTheLevelUpPanelsWhileTheyShowOnEveryShape) {
    UI_MapIndicator& notice = *UI_MapIndicator::Instance();
    RectTransform& badge = RectTransform::Of(*notice.GetObject().FindChild("Badge"));
    // Remembered before any panel opens. It is an anchored position and not a pixel one, so the
    // same value can be expected on each shape.
    const Vec2 home = badge.AnchoredPosition();
    for (const Vec2i& shape : {Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{1560, 720}}) {
        Screen::SetResolution(shape.x, shape.y, false);
        // The notice is opened first, so it already holds its usual place when the panels arrive
        // and has to give way.
        notice.ShowIndicator({});
        manager->ShowLevelUpIndicator(2, {{Attack, 1}}, true);
        manager->ShowLevelUpIndicator(2, {{Luck, 1}}, false);
        ASSERT_TRUE(
            RunUntil([&] { return manager->Indicator(true)->IsOpen() && manager->Indicator(false)->IsOpen(); }));
        // Leaves the badge time to finish its step down before it is measured.
        RunSeconds(0.5f);
        const Rect shown = ScreenArea(badge);
        const std::string where = fmt::format("at {}x{}", shape.x, shape.y);
        EXPECT_TRUE(Rect::FromCorners({}, Vec2(shape)).Contains(shown.Center())) << where;
        for (const std::string_view other : {"LevelUps/LevelUpLeft", "LevelUps/LevelUpRight", "HUD/PanelOne",
                                             "HUD/PanelTwo", "MoveCards/MoveCardLeft", "MoveCards/MoveCardRight"}) {
            EXPECT_FALSE(shown.Overlaps(OnScreen(other))) << "the map notice and " << other << " " << where;
        }
        // Both panels must have closed before the return is checked, and the second that follows
        // lets the badge travel back. It also leaves the panels free to open for the next shape.
        ASSERT_TRUE(
            RunUntil([&] { return !manager->Indicator(true)->IsOpen() && !manager->Indicator(false)->IsOpen(); }, 8));
        RunSeconds(1);
        EXPECT_EQ(badge.AnchoredPosition(), home) << "back between the players' panels " << where;
        notice.CloseIndicator();
    }
}

/// The shout that pops out of the banner swells and fades on the player's side of the top band: in the longest
/// language, on every shape of screen, all of it stays on the screen and clear of the player's own panel.
TEST_F(LevelUpTest, TheShoutStaysOnTheScreenAndClearOfThePlayersPanel) {
    // Setting the language alone is not enough: the event makes the listeners take it up before
    // the first shout is built.
    GlobalSettings::instance()->SetSubtitleLanguage(LocalizationLanguages::Russian);
    GlobalSettings::instance()->OnSettingsChanged.Invoke();
    SceneObject& banner = *manager->Indicator(true)->GetObject().FindChild("Banner");
    // Looks the shout up anew each time, because it exists only while it is popping. It is the
    // first child of the banner that has a Word below it, and the result is null when there is
    // none.
    const auto shout = [&]() -> Ref<SceneObject> {
        for (const Ref<SceneObject>& child : banner.Children()) {
            if (child->FindChild("Word")) return child->FindChild("Word");
        }
        return nullptr;
    };
    for (const Vec2i& shape : {Vec2i{1920, 1080}, Vec2i{1440, 1080}, Vec2i{2340, 1080}}) {
        Screen::SetResolution(shape.x, shape.y, false);
        manager->ShowLevelUpIndicator(5, {{Attack, 1}, {Luck, 1}}, true);
        ASSERT_TRUE(RunUntil([&] { return shout() != nullptr; }, 3));
        const std::string where = fmt::format("at {}x{}", shape.x, shape.y);
        int frames = 0;
        // Fetches the word again after each frame and ends when it has gone, so its whole swell
        // and fade is checked and not just one moment.
        for (Ref<SceneObject> word = shout(); word; word = shout(), ++frames) {
            const Rect drawn = ScreenArea(RectTransform::Of(*word));
            // All four edges are checked here, since a word whose centre is on the screen could
            // still be cut off at its largest.
            ASSERT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.Max().x <= static_cast<float>(shape.x) &&
                        drawn.Max().y <= static_cast<float>(shape.y))
                << where << " after " << frames;
            ASSERT_FALSE(drawn.Overlaps(OnScreen("HUD/PanelOne"))) << where << " after " << frames;
            RunFrames(1);
        }
        // Shows that the loop really followed the shout over a number of frames.
        EXPECT_GT(frames, 10) << where;
        // Ends the panel early and gives it half a second, so that the next shape's level-up is
        // not ignored as one that comes during an opening.
        manager->Indicator(true)->ExitGameplay();
        RunSeconds(0.5f);
    }
}

/// A level-up in an arena's fight: the panels open while the padlock holds the middle of the top band, and the
/// padlock steps below them from their first frame to their last, then goes back.
TEST_F(LevelUpTest, TheArenasPadlockStepsBelowTheLevelUpPanelsWhileTheyShowOnEveryShape) {
    UI_ScreenLockChains& chains = *UI_ScreenLockChains::Instance();
    RectTransform& padlock = RectTransform::Of(chains.GetObject());
    for (const Vec2i& shape : {Vec2i{1920, 1080}, Vec2i{1440, 1080}, Vec2i{2340, 1080}}) {
        Screen::SetResolution(shape.x, shape.y, false);
        const std::string where = fmt::format("at {}x{}", shape.x, shape.y);
        chains.ShowChains();
        // The padlock's resting place is read only after it has arrived and had another half
        // second to settle. It is read for each shape, since it is in pixels.
        ASSERT_TRUE(RunUntil([&] { return chains.State() == UI_ScreenLockChains::ChainsStates::Idle; }, 2));
        RunSeconds(0.5f);
        const Rect home = ScreenArea(padlock);
        manager->ShowLevelUpIndicator(2, {{Attack, 1}}, true);
        manager->ShowLevelUpIndicator(2, {{Luck, 1}}, false);
        int shownFrames = 0;
        // These 360 frames have to cover the panels' opening, their stay and their closing,
        // because the padlock is expected to be home again right after the loop.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            RunFrames(1);
            const Rect lock = ScreenArea(padlock);
            for (const bool left : {true, false}) {
                UI_LevelUpIndicator& panel = *manager->Indicator(left);
                // A panel that cannot be seen may share its place with the padlock, so only
                // visible ones are compared.
                if (panel.GetObject().GetComponent<CanvasGroup>()->Alpha() <= 0) continue;
                // Counts each visible panel by itself: with both showing, a frame adds two, and 31
                // such frames are enough to pass the limit of 60.
                ++shownFrames;
                ASSERT_FALSE(lock.Overlaps(ScreenArea(RectTransform::Of(panel.GetObject()))))
                    << "the padlock and the " << (left ? "left" : "right") << " panel on frame " << frame << " "
                    << where;
            }
            EXPECT_TRUE(Rect::FromCorners({}, Vec2(shape)).Contains(lock.Center())) << where;
        }
        EXPECT_GT(shownFrames, 60) << where;
        // The whole rectangle is compared, so the padlock must have its size back as well as its
        // place.
        EXPECT_EQ(ScreenArea(padlock), home) << "back at the top once the panels have gone " << where;
        chains.HideChains(false);
        // The chains have to be fully hidden before the next shape shows them again and waits for
        // them to come to rest.
        ASSERT_TRUE(RunUntil([&] { return chains.State() == UI_ScreenLockChains::ChainsStates::IdleHidden; }, 2));
    }
}

/// The panels open while the padlock is still arriving, drawn larger than at rest: it steps below them all the same.
TEST_F(LevelUpTest, ThePadlockStepsClearOfThePanelsWhileItArrivesLargerThanAtRest) {
    UI_ScreenLockChains& chains = *UI_ScreenLockChains::Instance();
    RectTransform& padlock = RectTransform::Of(chains.GetObject());
    chains.ShowChains();
    // There is no wait for the idle state here, unlike in the test above: the panels are called in
    // the same frame as the chains, so that both arrive together.
    manager->ShowLevelUpIndicator(2, {{Attack, 1}}, true);
    manager->ShowLevelUpIndicator(2, {{Luck, 1}}, false);
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        // Measured anew on each frame, because the padlock changes both size and place while it
        // arrives.
        const Rect lock = ScreenArea(padlock);
        for (const bool left : {true, false}) {
            UI_LevelUpIndicator& panel = *manager->Indicator(left);
            if (panel.GetObject().GetComponent<CanvasGroup>()->Alpha() <= 0) continue;
            ASSERT_FALSE(lock.Overlaps(ScreenArea(RectTransform::Of(panel.GetObject()))))
                << "the padlock and the " << (left ? "left" : "right") << " panel on frame " << frame;
        }
    }
}

} // namespace
} // namespace TVX
