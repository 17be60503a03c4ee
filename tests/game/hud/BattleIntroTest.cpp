#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameTest.h"
#include "game/hud/UI_BattleIntroSequence.h"

namespace TVX {
namespace {

class BattleIntroTest : public GameTest {};

TEST_F(BattleIntroTest, TheBannerShowsOnceAndGoes) {
    Boot();
    SkipOpeningConversation();
    EnterScene("World_1_Detention");
    const Ref<CanvasGroup> banner = Get<CanvasGroup>("GameplayCanvas/BattleIntro");
    EXPECT_EQ(banner->Alpha(), 0);
    UI_BattleIntroSequence::PlayIntro();
    RunSeconds(0.3f);
    EXPECT_EQ(banner->Alpha(), 1);
    RunSeconds(1.2f);
    EXPECT_EQ(banner->Alpha(), 0);
    EXPECT_EQ(banner->GetComponent<Animator>()->StateName(), "Waiting");
}

} // namespace
} // namespace TVX
