/*
 * Drives a three-screen phone through switches, returns along its back stack and a fade started
 * from elsewhere. A request makes the new screen current at once, but the screen objects swap only
 * when the fader has covered the view, so the tests let the fades settle before they look for the
 * new screen. A counter hooked to OnScreenChanged tells one swap from two.
 */
#include "game/GameTest.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/menus/UI_ScreenManager_CellPhone.h"

namespace TVX {
namespace {

/// The plainer screen manager over three screens, behind the game's real fader.
class CellPhoneScreensTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        Spawn(R"(
            name: Phone
            UI_InputSystem: {}
            UI_ScreenManager_CellPhone: {_startScreen: 0, _screens: [Map, Options, Moves]}
            children:
              Map: {UI_MenuScreen: {_screenName: Map, _screenObject: ., _inputSystem: ..}}
              Options: {UI_MenuScreen: {_screenName: Options, _screenObject: ., _inputSystem: ..}}
              Moves: {UI_MenuScreen: {_screenName: Moves, _screenObject: ., _inputSystem: ..}}
        )");
        manager = Scenes::Find<UI_ScreenManager_CellPhone>();
        transitioner = SceneLoader::instance()->GetLoadingCanvas();
        // Hooked up after the spawn: showing the start screen must not count as a change.
        manager->OnScreenChanged.Add(manager.Get(), [this] { ++changes; });
    }

    std::string Current() const { return manager->CurrentScreen()->ScreenName(); }
    /// Which screens' objects are shown, in order.
    std::string Shown() const {
        // The names are joined, so one comparison covers all three: two screens left on together
        // would read "MapOptions", none at all an empty string.
        std::string shown;
        for (const char* name : {"Map", "Options", "Moves"}) {
            if (manager->GetObject().FindChild(name)->ActiveSelf()) shown += name;
        }
        return shown;
    }
    [[nodiscard]] bool SettleFades() {
        return RunUntil([&] { return !transitioner->Fading && !transitioner->IsFadeRunning(); });
    }

    Ref<UI_ScreenManager_CellPhone> manager;
    Ref<UI_SceneTransitioner> transitioner;
    int changes = 0;
};

TEST_F(CellPhoneScreensTest, SwitchesBehindTheFadeAndReturnsAlongTheBackStack) {
    EXPECT_EQ(Shown(), "Map") << "the start screen shows at once, without a fade";
    EXPECT_EQ(changes, 0);

    manager->GotoScreen("OPTIONS");
    EXPECT_EQ(Current(), "Options") << "current as soon as it is asked for";
    EXPECT_EQ(Shown(), "Map") << "shown only once the screen is covered";
    ASSERT_TRUE(SettleFades());
    EXPECT_EQ(Shown(), "Options");
    EXPECT_EQ(changes, 1);

    // An unknown name falls back to the first screen and is recorded like a known one: Map, then
    // Options lie on the stack.
    manager->GotoScreen("no such screen");
    ASSERT_TRUE(SettleFades());
    EXPECT_EQ(Current(), "Map");
    EXPECT_EQ(manager->BackStackDepth(), 2);

    EXPECT_EQ(manager->PopScreen()->ScreenName(), "Options");
    ASSERT_TRUE(SettleFades());
    EXPECT_EQ(Shown(), "Options");
    EXPECT_EQ(manager->BackStackDepth(), 1) << "a pop pushes nothing";
    // Options is not recorded here, so the stack still holds Map alone and the next pop skips
    // Options.
    manager->GotoScreenNoRecord(2);
    ASSERT_TRUE(SettleFades());
    EXPECT_EQ(manager->CurrentScreenIdx(), 2);
    EXPECT_EQ(manager->BackStackDepth(), 1);
    EXPECT_EQ(manager->PopScreen()->ScreenName(), "Map");
    ASSERT_TRUE(SettleFades());
    EXPECT_FALSE(manager->PopScreen()) << "an empty back stack does nothing";
    // Options, Map, Options again, Moves and Map make five; the refused pop adds none.
    EXPECT_EQ(changes, 5);

    manager->GetObject().SetActive(false);
    manager->GetObject().SetActive(true);
    EXPECT_EQ(manager->BackStackDepth(), 0);
}

TEST_F(CellPhoneScreensTest, ALaterCoveringFadeDoesNotSwitchAgain) {
    manager->GotoScreen(1);
    // The count rises while the screen is covered, so the fade-in is still to come when the test
    // goes on.
    ASSERT_TRUE(RunUntil([&] { return changes == 1; }));
    // Another part of the game covers the screen before the fade-in has ended.
    transitioner->FadeToColor(kBlack, kAuthoredFadeTime, false);
    ASSERT_TRUE(SettleFades());
    EXPECT_EQ(changes, 1);
    transitioner->FadeToColor(kClear, kAuthoredFadeTime, false);
    ASSERT_TRUE(SettleFades());
}

} // namespace
} // namespace TVX
