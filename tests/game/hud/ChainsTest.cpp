#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameTest.h"
#include "game/hud/UI_ScreenLockChains.h"

namespace TVX {
namespace {

using ChainsStates = UI_ScreenLockChains::ChainsStates;

class ChainsTest : public GameTest {
protected:
    void SetUp() override {
        BootInPlay();
        chains = UI_ScreenLockChains::Instance();
    }

    static Animator& Lock() { return *Get<Animator>("GameplayCanvas/Chains/Padlock"); }

    Ref<UI_ScreenLockChains> chains;
};

TEST_F(ChainsTest, ThePadlockLandsAfterTheChainsAndTheWholeFrameBreaksAway) {
    chains->ShowChains();
    RunSeconds(0.2f);
    EXPECT_EQ(Lock().StateName(), "Hidden") << "the padlock waits for the chains";
    ASSERT_TRUE(RunUntil([&] { return chains->State() == ChainsStates::Idle; }, 2)) << "its landing calls the chains";
    EXPECT_EQ(Get<CanvasGroup>("GameplayCanvas/Chains/ChainLeft")->Alpha(), 1);

    chains->HideChains(true);
    ASSERT_TRUE(RunUntil([&] { return chains->State() == ChainsStates::IdleHidden; }, 2));
    Time::SetScale(0);
    RunSeconds(1);
    for (const std::string_view chain : {"ChainTop", "ChainBottom", "ChainLeft", "ChainRight"}) {
        EXPECT_EQ(Get<CanvasGroup>("GameplayCanvas/Chains/" + std::string(chain))->Alpha(), 0) << chain;
    }
}

TEST_F(ChainsTest, EachDefeatCracksThePadlockByTheShareStillToBeat) {
    chains->ShowChains();
    ASSERT_TRUE(RunUntil([&] { return chains->State() == ChainsStates::Idle; }, 2));
    RunSeconds(0.3f);
    for (const auto& [left, state] : {std::pair{0.8f, "Hit1"}, {0.7f, "Hit2"}, {0.6f, "Hit2"}, {0.4f, "Hit3"}}) {
        chains->OnEnemyDied(left);
        RunFrames(2);
        EXPECT_EQ(Lock().StateName(), state) << left;
        RunSeconds(0.5f);
    }
}

} // namespace
} // namespace TVX
