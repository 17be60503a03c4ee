/*
 * Checks the battle banner alone and then in its place in the opening of the first room:
 * conversation, banner, controls card. The later test waits for each stage to begin before it ends
 * it, so a stage that never comes fails at its own line. Visibility is read from the banner's
 * alpha and from the card's Open flag.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/input/VirtualDevices.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/TextField.h"
#include "game/GameTest.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/hud/UI_BattleIntroSequence.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

class BattleIntroTest : public GameTest {};

TEST_F(BattleIntroTest, TheBannerShowsOnceAndGoes) {
    BootInPlay();
    const Ref<CanvasGroup> banner = Get<CanvasGroup>("GameplayCanvas/BattleIntro");
    EXPECT_EQ(banner->Alpha(), 0);
    UI_BattleIntroSequence::PlayIntro();
    // Fully shown at 0.3 s and gone by 1.5 s.
    RunSeconds(0.3f);
    EXPECT_EQ(banner->Alpha(), 1);
    RunSeconds(1.2f);
    EXPECT_EQ(banner->Alpha(), 0);
    // Back in its waiting state, and not merely transparent in the middle of the animation.
    EXPECT_EQ(banner->GetComponent<Animator>()->StateName(), "Waiting");
}

TEST_F(BattleIntroTest, TheOpeningConversationThenItsFanfareThenTheControlsCard) {
    Boot();
    // As character select leaves for the first room, whose conversation has not been had.
    PlayerManager::TriggerBattleStartSequence(0.1f, 2);
    SceneLoader& loader = *SceneLoader::instance();
    loader.ActiveScene = loader.RowForAnyScene("World_1_Detention");
    loader.LoadActiveScene(kAuthoredFadeTime, false);
    const Ref<CanvasGroup> banner = Get<CanvasGroup>("GameplayCanvas/BattleIntro");
    // These ask for the instance at each call, because the waits below go on while scenes and
    // their objects change.
    const auto talking = [] { return UI_PortraitDialogSystem::instance()->IsPlaying; };
    const auto carded = [] { return UI_TutorialSlideIn::Instance()->Open; };
    ASSERT_TRUE(RunUntil(talking, 40));
    RunSeconds(2);
    EXPECT_EQ(banner->Alpha(), 0) << "nothing shouts over the conversation";
    // Ends the conversation at once, so that the banner's turn does not depend on how long the
    // lines are.
    UI_PortraitDialogSystem::instance()->FullSkip();
    ASSERT_TRUE(RunUntil([&] { return !talking(); }, 3));
    EXPECT_TRUE(RunUntil([&] { return banner->Alpha() == 1; }, 2)) << "the fanfare follows it";
    // The banner is still at full strength here: the card must wait for it to go.
    EXPECT_FALSE(carded());
    EXPECT_TRUE(RunUntil([&] { return banner->Alpha() == 0; }, 3));

    ASSERT_TRUE(RunUntil(carded, 3)) << "then the controls";
    SceneObject& card = *Scenes::FindObject("TutorialCard");
    EXPECT_EQ(card.FindChild("Panel/Header")->GetComponent<TextField>()->GetText(), "Get Out of Detention!");
    // An opening brace left in the text would be a button's placeholder that was never replaced.
    EXPECT_THAT(card.FindChild("Panel/Body")->GetComponent<TextField>()->GetText(),
                testing::Not(testing::HasSubstr("{")))
        << "every button is drawn";
    RunSeconds(1);
    VirtualPad(0).Press("Jump");
    ASSERT_TRUE(RunUntil([&] { return !carded(); }, 2));

    // Leaves the room and returns in the same slot; four seconds give the card time to open again
    // if it were going to.
    EnterScene("World_1_Corridor");
    EnterScene("World_1_Detention");
    RunSeconds(4);
    EXPECT_FALSE(carded()) << "once a slot";
}

} // namespace
} // namespace TVX
