/*
 * Enters the credits scene directly and checks how it scrolls, when Back lets the player on, what
 * shows after the reward and how the skip hint follows the device in use. ShowExtras picks the
 * route: without it Back leads to the main menu, with it a state holds Back off for a while first.
 * The flag is static and is set before the scene is entered, so the new screen finds it in place.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/TextField.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/hud/prompts/ButtonPromptText.h"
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
    // The length comes in milliseconds. The scroll covers 21500 in the track's seconds; with no
    // length to go by it uses 111.3 s, which makes about 193 a second.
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
    // One second was too early; now about 2.5 s have passed, so Back counts. The new state starts
    // its own wait, which is why the press right after it changes nothing.
    RunSeconds(1.5f);
    Back(Device::Gamepad);
    EXPECT_EQ(Credits().State(), UI_ScreenCredits::CreditsState::PostCredits);
    Back(Device::Gamepad);
    EXPECT_EQ(Credits().State(), UI_ScreenCredits::CreditsState::PostCredits);
}

TEST_F(CreditsTest, TheNewFriendsShowAfterTheRewardHasFadedTheCreditsOut) {
    Open(true);
    Credits().ShowRewards();
    Credits().ShowUnlocks(true);
    RunFrames(2);
    const Ref<SceneObject> unlock = Scenes::FindObject("Unlock");
    ASSERT_TRUE(unlock && unlock->ActiveInHierarchy());
    // Each canvas group above it, up to its canvas, dims it.
    float opacity = 1;
    // Starts at the object itself and reads a group before testing for the canvas, so a group on
    // the canvas object counts too. One group at 0.5 would bring the product to 0.5.
    for (Ref<SceneObject> object = unlock; object; object = object->Parent()) {
        if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>()) opacity *= group->Alpha();
        if (object->GetComponent<Canvas>()) break;
    }
    EXPECT_EQ(opacity, 1);
}

TEST_F(CreditsTest, SkipShowsBothFaceButtonsWithAPadAndTheWordAloneOnATouchScreen) {
    Open(false);
    SceneObject& skip = *Credits().GetObject().FindChild("Skip");
    const std::string word = Localizer::instance()->GetTranslatedKey("LBL_SKIP");
    EXPECT_TRUE(skip.FindChild("TouchLabel")->ActiveSelf());
    EXPECT_FALSE(skip.FindChild("Label")->ActiveSelf());
    EXPECT_FALSE(skip.FindChild("Glyph")->ActiveSelf());

    // A push and release of the stick is enough to make the pad the device in use, which swaps the
    // touch label for the two glyph texts.
    Pad().Move({0, 1});
    RunFrames(2);
    Pad().Move({});
    RunFrames(2);
    EXPECT_FALSE(skip.FindChild("TouchLabel")->ActiveSelf());
    ASSERT_TRUE(skip.FindChild("Label")->ActiveSelf());
    ASSERT_TRUE(skip.FindChild("Glyph")->ActiveSelf());
    EXPECT_THAT(skip.FindChild("Glyph")->GetComponent<TextField>()->GetText(),
                testing::StartsWith(ButtonPromptText::GetPromptKey(PromptType::Accept)));
    EXPECT_THAT(skip.FindChild("Label")->GetComponent<TextField>()->GetText(),
                testing::StartsWith(ButtonPromptText::GetPromptKey(PromptType::Cancel) + word));
}

} // namespace
} // namespace TVX
