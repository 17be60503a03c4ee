/*
 * Tests the developer tools in two layers. DeveloperBenchTest boots the game and tries single
 * components in tiny scenes written inline, or calls a parser directly. WorkbenchTest loads the
 * whole Workbench scene and mostly works it as a developer would: a button path or floor point
 * becomes a screen point, a virtual mouse taps it, and frames run until the effect can be read
 * from scene objects, shared singletons or captured pixels. Checks made before a tap matter, since
 * they show that the tap caused the change.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/input/Pointer.h"
#include "engine/input/VirtualDevices.h"
#include "engine/render/Rendering.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/util/FontAssetGenerator_DuplicateCharacterRemover.h"
#include "game/core/util/UI2DFloatyText.h"
#include "game/devtools/TestSceneTools.h"
#include "game/devtools/UI_Watermark.h"
#include "game/devtools/XboxOneLoaderDebug.h"
#include "game/persistence/inventory/PlayerInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/MusicManager.h"
#include "game/world/InteractEntity_DropV2.h"

namespace TVX {
namespace {

class DeveloperBenchTest : public GameTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(DeveloperBenchTest, TheLogPanelKeepsTheLatestTwentyTwoLinesOldestFirst) {
    LoadScene("Log: {Text: {}, XboxOneLoaderDebug: {_text: .}}");
    for (int i = 0; i < 30; ++i) Log::Info("line {}", i);
    std::string expected;
    for (int i = 8; i < 30; ++i) expected += fmt::format("line {}\n", i);
    EXPECT_EQ(Get<Text>("Log")->GetText(), expected);
}

TEST_F(DeveloperBenchTest, TheTestMoverPrefersRightAndBackWhenOppositeKeysAreHeld) {
    LoadScene("Body: {Player_test: {}}");
    struct Case {
        std::vector<Key> keys;
        Vec3 step;
    };
    // Opposite keys don't cancel out: D with A still gives +0.02 on x, and S with W gives -0.02 on
    // z. The case without keys shows that the step returns to zero rather than keeping its last
    // value.
    for (const auto& [keys, step] : {Case{{Key::D, Key::A}, {0.02f, 0, 0}}, Case{{Key::S, Key::W}, {0, 0, -0.02f}},
                                     Case{{Key::W}, {0, 0, 0.02f}}, Case{{}, {0, 0, 0}}}) {
        for (const Key key : keys) VirtualKeys::Hold(key);
        RunFrames();
        EXPECT_EQ(Player_test::Step(), step);
        // The extra frame after the release lets the mover see the keys go up, so that no case
        // inherits the keys of the one before it.
        for (const Key key : keys) VirtualKeys::Release(key);
        RunFrames();
    }
}

TEST_F(DeveloperBenchTest, TheMemoryCleanUpFollowsGameTimeOnly) {
    LoadScene("Bench: {DEBUG_ForceGarbageCollection: {_gcTime: 5}}");
    const Ref<DEBUG_ForceGarbageCollection> cleanUp = Get<DEBUG_ForceGarbageCollection>("Bench");
    // With a period of 5 seconds, clean-ups fall due at 5 and 10. The extra 0.05 seconds keeps the
    // second from being missed by a frame; the next would come only at 15.
    RunSeconds(10.05f);
    EXPECT_EQ(cleanUp->Collections(), 2);
    // At time scale zero the frames go on but game time stands still. Ten more seconds would bring
    // two more clean-ups if real time were counted.
    Time::SetScale(0);
    RunSeconds(10);
    EXPECT_EQ(cleanUp->Collections(), 2);
}

// Two date layouts are accepted, and the afternoon form is turned into a 24-hour value: 10:45 PM
// gives hour 22. A missing second line yields an empty number, while a first line that is no date
// fails the whole parse, even with a number after it.
TEST_F(DeveloperBenchTest, ARevisionFileNeedsItsDateAndMayLackItsNumber) {
    const auto both = ParseRevision("2026-12-28 22:45:00\n7654321\n");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->first.tm_mday, 28);
    EXPECT_EQ(both->second, "7654321");
    const auto dateOnly = ParseRevision("12/28/2026 10:45 PM\n");
    ASSERT_TRUE(dateOnly);
    EXPECT_EQ(dateOnly->first.tm_hour, 22);
    EXPECT_EQ(dateOnly->second, "");
    EXPECT_FALSE(ParseRevision("no date here\n1\n"));
}

/// The bench scene itself, as a developer loads it.
class WorkbenchTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        EnterScene("Workbench");
    }

    /// Clicks one of the bench's tool buttons.
    void TapButton(std::string_view path) {
        // Paths are relative to BenchCanvas/Tools, so buttons elsewhere on the canvas need Click
        // directly. The centre of the button's own area is converted to screen space because Click
        // takes screen points.
        RectTransform& button = RectTransform::Of(*Scenes::FindObject("BenchCanvas/Tools")->FindChild(path));
        Click(button.LocalToScreen(button.Area().Center()));
    }

    void Click(Vec2 screenPoint) {
        // The finger lives only for this call, and the frames run while it still exists, so the
        // tap can be handled before the caller checks anything.
        VirtualFinger mouse(Pointer::kMouse);
        mouse.Tap(screenPoint);
        RunFrames(2);
    }
};

TEST_F(WorkbenchTest, TheSpotlightStartsOutAndStaysOnOnceItsButtonIsPressed) {
    const auto roots = Scenes::Roots();
    const auto found =
        std::ranges::find_if(roots, [](const Ref<SceneObject>& root) { return root->Name() == "Spotlight"; });
    // This must stop the test on failure, because the end iterator can't be dereferenced on the
    // next line.
    ASSERT_NE(found, roots.end());
    const Ref<SceneObject> spotlight = *found;
    EXPECT_FALSE(spotlight->ActiveSelf());
    TapButton("Lower/Light");
    RunSeconds(0.5f);
    EXPECT_TRUE(spotlight->ActiveSelf());
}

TEST_F(WorkbenchTest, TheSparringButtonSwitchesToTheGymCornerBehindAFadeAndClearsAgain) {
    const Ref<UI_SceneTransitioner> fader = SceneLoader::instance()->GetLoadingCanvas();
    TapButton("Lower/Sparring");
    // The order of the waits is the point: the fade has to begin while the bench is still being
    // covered, then the scene changes, and only then may the fader come to rest. The fader is
    // fetched before the tap and used after the bench is unloaded, so it must outlive the scene.
    EXPECT_TRUE(RunUntil([&] { return fader->FadingOut(); }, 1)) << "it covers the bench first";
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Sparring"; }, 5));
    EXPECT_FALSE(Scenes::IsLoaded("Workbench"));
    EXPECT_TRUE(RunUntil([&] { return !fader->Fading && !fader->IsFadeRunning(); }, 5));
    EXPECT_TRUE(Scenes::FindObject("Partner"));
}

TEST_F(WorkbenchTest, TheReplayIntroButtonHasTheNextWayIntoTheDetentionPlayItsMovieAgain) {
    const Ref<SceneLoader> loader = SceneLoader::instance();
    // Asks the loader for the Detention scene and reports which scene is active two seconds later.
    // That is "Cinematics" when the movie steps in first, so the same call tells both outcomes
    // apart.
    const auto goToDetention = [&] {
        loader->SetActiveTVXScene("World_1_Detention");
        loader->LoadActiveScene(kAuthoredFadeTime, false);
        RunSeconds(2);
        return std::string(Scenes::ActiveName());
    };
    EXPECT_EQ(goToDetention(), "Cinematics");
    // Back to the bench from the movie: once seen, it would be passed by.
    EnterScene("Workbench");
    const auto detention = loader->GetTVXSceneByName("World_1_Detention");
    EXPECT_TRUE(detention->CinematicWatched);
    TapButton("Scenes/Intro");
    // The button does nothing but clear the watched mark as far as this test looks; the movie
    // itself plays on the next trip through the loader.
    EXPECT_FALSE(detention->CinematicWatched);
    EXPECT_EQ(goToDetention(), "Cinematics");
}

TEST_F(WorkbenchTest, TheFlashbackButtonStopsTheMusicAndFadesTheScreenToWhite) {
    // Music has to be heard first, or its silence after the tap would prove nothing.
    ASSERT_TRUE(RunUntil([] { return MusicManager::instance()->IsPlaying(); }, 2));
    TapButton("Scenes/Flashback");
    RunSeconds(1.5f);
    EXPECT_FALSE(MusicManager::instance()->IsPlaying());
    EXPECT_EQ(Rendering::Capture().At(5, 5).ToColor(), kWhite);
}

TEST_F(WorkbenchTest, TheKeysButtonTurnsTheLowerPageOverBehindAFadeAndItsOwnButtonTurnsItBack) {
    SceneObject& pages = *Scenes::FindObject("BenchCanvas/Pages");
    const Ref<SceneObject> log = pages.FindChild("Log");
    const Ref<SceneObject> keys = pages.FindChild("Keys");
    const Ref<UI_SceneTransitioner> fader = SceneLoader::instance()->GetLoadingCanvas();
    // Both conditions are needed for rest: no fade flagged on the fader and no fade still running.
    // The page turns in the middle of the fade, so checks made earlier could see the old page.
    const auto settled = [&] { return !fader->Fading && !fader->IsFadeRunning(); };
    EXPECT_TRUE(log->ActiveSelf());
    EXPECT_FALSE(keys->ActiveSelf());

    TapButton("Upper/Keys");
    EXPECT_TRUE(log->ActiveSelf()) << "the page turns once the screen is covered";
    ASSERT_TRUE(RunUntil(settled, 3));
    EXPECT_FALSE(log->ActiveSelf());
    EXPECT_TRUE(keys->ActiveSelf());

    // This button sits on the Keys page itself, outside the Tools group, so TapButton can't reach
    // it. It can be clicked only while that page is showing.
    RectTransform& back = RectTransform::Of(*keys->FindChild("Back"));
    Click(back.LocalToScreen(back.Area().Center()));
    ASSERT_TRUE(RunUntil(settled, 3));
    EXPECT_TRUE(log->ActiveSelf());
    EXPECT_FALSE(keys->ActiveSelf());
}

TEST_F(WorkbenchTest, TheTrapJabsWhoeverStandsOverItOnceEveryTwoSeconds) {
    const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
    ASSERT_TRUE(player);
    const Vec3 trap = Scenes::FindObject("SparTrap")->Position();
    const int full = player->Stamina();
    // Kept over the trap, whatever the jabs push.
    const auto hold = [&](float seconds) {
        // Seconds become frames at sixty to the second, so 0.5 is 30 frames. The player is put
        // back before each frame, which undoes any push from the frame before.
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            player->GetObject().SetPosition(trap);
            RunFrames();
        }
    };
    hold(0.5f);
    const int afterOne = player->Stamina();
    EXPECT_LT(afterOne, full) << "the first jab lands at once";
    hold(1);
    EXPECT_EQ(player->Stamina(), afterOne) << "one swing hits a victim once";
    // The three holds add up to 0.5, 1.5 and 2.7 seconds. The second reading falls inside the
    // first two-second round, the third well after the next swing is due.
    hold(1.2f);
    EXPECT_LT(player->Stamina(), afterOne) << "two seconds on, it swings anew";
}

TEST_F(WorkbenchTest, TheCartDrivesToWhereTheMouseClicksTheFloor) {
    const Ref<SceneObject> cart = Scenes::FindObject("PaceCart");
    const Camera& camera = *Camera::Main();
    // A floor point is drawn where its depth has raised it on the screen.
    const Vec3 goal{-6, 0, -1.5f};
    // The floor's z takes the place of height here: the goal (-6, 0, -1.5) is clicked at world
    // point (-6, -1.5, 0).
    Click(Vec2(camera.WorldToScreenPoint({goal.x, goal.z, 0})));
    ASSERT_TRUE(RunUntil([&] { return glm::distance(cart->Position(), goal) < 0.3f; }, 10));
    // Coming near the goal isn't enough, since a cart that drove past it would also get within
    // 0.3. The second check half a second later rules that out.
    RunSeconds(0.5f);
    EXPECT_LT(glm::distance(cart->Position(), goal), 0.3f) << "it stops there";
}

TEST_F(WorkbenchTest, AScorePopsUpOverAndOverAndEachDriftsAwayAndGoes) {
    const auto scores = [] { return Scenes::FindAll<UI2DFloatyText>().size(); };
    // The readings fall at 1.6, 2.1 and 3.1 seconds. The first score is measured twice while
    // alive; by the last reading its reference has become empty and exactly one successor is on
    // the screen.
    RunSeconds(1.6f);
    ASSERT_EQ(scores(), 1u);
    const Ref<UI2DFloatyText> first = Scenes::Find<UI2DFloatyText>();
    const float start = RectTransform::Of(first->GetObject()).AnchoredPosition().y;
    RunSeconds(0.5f);
    const float risen = RectTransform::Of(first->GetObject()).AnchoredPosition().y - start;
    EXPECT_GT(risen, 20) << "it rises";
    EXPECT_LT(risen, 300) << "and stays on the screen";
    RunSeconds(1);
    EXPECT_FALSE(first) << "it lives about a second";
    EXPECT_EQ(scores(), 1u) << "the next has come meanwhile";
}

TEST_F(WorkbenchTest, TheCoinButtonScattersARowAndTheRollButtonFillsTheBenchUntilItIsFull) {
    const auto coins = [] {
        std::vector<float> xs;
        for (const Ref<InteractEntity_DropV2>& coin : Scenes::FindAll<InteractEntity_DropV2>())
            xs.push_back(coin->GetObject().Position().x);
        // Sorting makes the comparison independent of the order in which the search returns the
        // coins.
        std::ranges::sort(xs);
        return xs;
    };
    const float x = Scenes::FindObject("CoinRow")->Position().x;
    const size_t before = coins().size();
    TapButton("Upper/Coins");
    const std::vector<float> scattered = coins();
    ASSERT_EQ(scattered.size(), before + 6) << "three coins, twice over";
    // One row has coins at offsets 0, 1 and 3 from the CoinRow object. Two rows on the same spots
    // give each position twice, hence six coins and sorted pairs.
    const std::vector<float> expected{x, x, x + 1, x + 1, x + 3, x + 3};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scattered[i], expected[i], 0.1f) << i;

    const PlayerInventory& bench = *Get<PlayerInventory>("Bench");
    const auto rolls = [&] {
        return std::ranges::count_if(bench.Items(), [](const auto& slot) { return slot != nullptr; });
    };
    // One press more than the bench can hold. With room for 4, the counts would be 1, 2, 3, 4 and
    // 4: the last press must neither add a slot nor drop a roll. Empty slots are null and are not
    // counted.
    for (int press = 1; press <= bench.MaxItemCount() + 1; ++press) {
        TapButton("Upper/Item");
        EXPECT_EQ(rolls(), std::min(press, bench.MaxItemCount())) << "after press " << press;
    }
}

TEST_F(WorkbenchTest, TheFontButtonBoilsTheCaptionsDownToEachCharacterOnce) {
    const Ref<FontAssetGenerator_DuplicateCharacterRemover> characters =
        Assets::Load<FontAssetGenerator_DuplicateCharacterRemover>("ui/bench/TitleCharacters");
    TapButton("Lower/Font");
    // Sixteen characters, the space among them and none repeated; the match is exact, so their
    // order counts too. The result is read from the asset loaded above, which relies on the button
    // working on that same shared instance.
    EXPECT_EQ(characters->_removedInfo, "PLAY OTINSCREDQU");
}

} // namespace
} // namespace TVX
