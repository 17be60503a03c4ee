/*
 * Plays the iris wipe in a running game and checks when it reports, what it covers and how it
 * ends. A closing wipe shrinks the diameter to zero, keeps the screen black and calls back later,
 * while an opening one ends by switching its object off. Time is stepped by the tests, so each
 * wait decides which side of a deadline is read.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/variables/BoolVariable.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/UI_Iris.h"
#include "game/hud/player/UI_HUD_Player.h"

namespace TVX {
namespace {

class IrisTest : public GameTest {
protected:
    void SetUp() override {
        BootInPlay();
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
    // A late callback from the second wipe would still arrive within this extra time.
    RunSeconds(2);
    EXPECT_EQ(ignored, 0) << "a wipe that comes while one runs is ignored";
    EXPECT_TRUE(iris->GetObject().ActiveSelf()) << "the screen stays closed until the next scene";
}

/// Nothing of the room's interface shows through a closed iris: neither the players' panels nor the touch controls,
/// which have a canvas of their own.
TEST_F(IrisTest, AClosedIrisCoversThePanelsAndTheTouchControls) {
    // Without an active gamepad the touch controls are in use, so the stick is there to be
    // covered.
    Assets::Load<BoolVariable>("boot/variables/GamepadActive")->SetValue(false);
    RunSeconds(1);
    const auto middleOf = [](SceneObject& object) {
        RectTransform& rect = RectTransform::Of(object);
        return Vec2i(rect.LocalToScreen(rect.Area().Center()));
    };
    // The points are worked out once, before the wipe, so both captures are compared at the same
    // pixels.
    const std::vector<std::pair<std::string, Vec2i>> places{
        {"player one's face", middleOf(*UI_HUDManager::Instance()->GetPlayerHud(0)->GetObject().FindChild("Face"))},
        {"player two's panel", middleOf(UI_HUDManager::Instance()->GetPlayerHud(1)->GetObject())},
        {"the touch stick", middleOf(*Scenes::FindObject("Controls/Fight")->FindChild("Stick"))},
    };
    const Screenshot before = Rendering::Capture();
    // A place that was black from the start would prove nothing about the iris.
    for (const auto& [name, at] : places) ASSERT_NE(before.At(at.x, at.y), Color32(kBlack)) << name << " shows first";
    iris->StartZoom({0, 0}, [] {});
    ASSERT_TRUE(RunUntil([&] { return iris->Diameter() <= 0; }, 3));
    RunFrames(2);
    const Screenshot closed = Rendering::Capture();
    for (const auto& [name, at] : places) EXPECT_EQ(closed.At(at.x, at.y), Color32(kBlack)) << name;
}

TEST_F(IrisTest, OpeningStandsStillWhileTimeDoesAndGoesAwayAtTheEnd) {
    Time::SetScale(0);
    // The callback fails the test if it is called at all, now or later.
    iris->StartZoom_Reverse({1, 0}, [] { FAIL() << "an opening reports nothing"; });
    RunSeconds(1);
    EXPECT_EQ(iris->Diameter(), 0);
    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([&] { return !iris->GetObject().ActiveSelf(); }, 3));
    // Waits longer than the one second after which a closing wipe reports, so that a delayed
    // report would be caught too.
    RunSeconds(1.5f);
}

} // namespace
} // namespace TVX
