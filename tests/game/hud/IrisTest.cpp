#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/hud/UI_Iris.h"

namespace TVX {
namespace {

class IrisTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        SkipOpeningConversation();
        EnterScene("World_1_Detention");
        iris = UI_Iris::instance();
    }

    Ref<UI_Iris> iris;
};

TEST_F(IrisTest, ClosingHoldsTheScreenBlackAndReportsOnceASecondLater) {
    int closed = 0;
    int ignored = 0;
    iris->StartZoom({0, 0}, [&] { ++closed; });
    iris->StartZoom({0, 0}, [&] { ++ignored; });
    ASSERT_TRUE(RunUntil([&] { return iris->Diameter() <= 0; }, 3));
    RunSeconds(0.9f);
    EXPECT_EQ(closed, 0);
    // The load that follows a closed iris shows its sign over the black from the start, not only at its own fade.
    const UI_SceneTransitioner& fader = *SceneLoader::instance()->GetLoadingCanvas();
    EXPECT_TRUE(fader.FadingOut());
    EXPECT_TRUE(fader.GetObject().FindChild("Bell")->ActiveSelf());
    EXPECT_EQ(fader.GetObject().FindChild("Label")->GetComponent<Text>()->GetColor().a, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(closed, 1);
    RunSeconds(2);
    EXPECT_EQ(ignored, 0) << "a wipe that comes while one runs is ignored";
    EXPECT_TRUE(iris->GetObject().ActiveSelf()) << "the screen stays closed until the next scene";
}

TEST_F(IrisTest, OpeningStandsStillWhileTimeDoesAndGoesAwayAtTheEnd) {
    Time::SetScale(0);
    iris->StartZoom_Reverse({1, 0}, [] { FAIL() << "an opening reports nothing"; });
    RunSeconds(1);
    EXPECT_EQ(iris->Diameter(), 0);
    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([&] { return !iris->GetObject().ActiveSelf(); }, 3));
    RunSeconds(1.5f);
}

} // namespace
} // namespace TVX
