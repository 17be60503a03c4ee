#include "engine/scene/Scenes.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/menus/MenuFixture.h"
#include "game/menus/screens/UI_ScreenCredits.h"
#include "game/space/audio/MusicManager.h"

namespace TVX {
namespace {

class CreditsTest : public MenuTest {
protected:
    UI_ScreenCredits& Credits() const { return *Scenes::Find<UI_ScreenCredits>(); }

    void Open(bool extras) {
        Boot();
        UI_ScreenCredits::ShowExtras = extras;
        EnterScene("Credits");
        RunFrames(3);
    }
};

TEST_F(CreditsTest, ScrollOverTheMusicAndBackLeavesAtOnceFromTheOptions) {
    Open(false);
    ASSERT_EQ(Credits().State(), UI_ScreenCredits::CreditsState::Scrolling);
    const float length = static_cast<float>(MusicManager::instance()->GetLength()) * 0.001f;
    EXPECT_FLOAT_EQ(Credits().ScrollSpeed(), 21500 / (length > 0 ? length : 111.3f));
    const float before = Credits().ScrollDist;
    RunSeconds(1);
    EXPECT_NEAR(Credits().ScrollDist - before, Credits().ScrollSpeed(), Credits().ScrollSpeed() * 0.05f);

    Back(Device::Gamepad);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
}

TEST_F(CreditsTest, AfterTheLastDoorBackWaitsTwoSecondsInEachState) {
    Open(true);
    RunSeconds(1);
    Back(Device::Gamepad);
    EXPECT_EQ(Credits().State(), UI_ScreenCredits::CreditsState::Scrolling);
    RunSeconds(1.5f);
    Back(Device::Gamepad);
    EXPECT_EQ(Credits().State(), UI_ScreenCredits::CreditsState::PostCredits);
    Back(Device::Gamepad);
    EXPECT_EQ(Credits().State(), UI_ScreenCredits::CreditsState::PostCredits);
}

} // namespace
} // namespace TVX
