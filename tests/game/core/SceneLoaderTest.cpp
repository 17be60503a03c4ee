/*
 * Follows the scene loader, the screen fader and the iris through whole loads, using small scenes
 * whose camera colours show in a captured pixel what is visible. The fixture writes its scenes and
 * scene list before booting, then adds listeners that record each stage by name in one shared
 * list. A normal load reads fade, started, covered, the scene names, finished, fade, clear. Cases
 * then interrupt, replace or fail parts of that order, or send it through a cinematic.
 */
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/render/Rendering.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTest.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/SimpleSceneLoad.h"
#include "game/core/scenes/UI_RectMover.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/hud/UI_Iris.h"

namespace TVX {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneLoaderTest : public GameTest {
protected:
    void SetUp() override {
        // Red marks a room and blue the cinematic, so a test can tell them apart, and from a black
        // or white cover, by one pixel.
        for (const std::string name : {"World_12_Yard", "Props", "Crowd"}) {
            // Rooms the players can stand in.
            Write("scenes/" + name + ".yaml",
                  "objects: {" + name +
                      ": {Camera: {backgroundColor: red}}, Registry: {CombatEnitityMainManager: "
                      "{}}, Start: {PlayerSpawnPoint: {}, children: {A: {}, B: {}}}}");
        }
        // The loader's own steps are under test, not the movie that the real scene would play.
        Write("scenes/Cinematics.yaml",
              "objects: {Camera: {tag: MainCamera, position: [0, 0, -20], Camera: {backgroundColor: blue}}}");
        // The four flags differ in role: the first must have fired for the cinematic to play, the
        // second is fired by it, the third must have fired for it to count as watched, and the
        // fourth skips it altogether.
        constexpr std::string_view kProps =
            "{SceneName: Props, HasIntroCinematic: true, CinematicName: manga_02_props, "
            "EventRequiredToWatch: flags/story/Act1Complete, EventOnCinematic: flags/story/Act2Complete, "
            "SkipCinematicWatchedIfEventIsntFired: flags/story/Act3Complete, "
            "SkipCinematicIfEventFired: flags/story/Act4Complete}";
        WriteSceneList(
            {"{SceneName: MainMenu}", "{SceneName: Boot}", "{SceneName: Crowd}", "{SceneName: World_12_Yard}", kProps});
        // Files are written before the boot and listeners added after it, so the boot's own loads
        // do not appear in the recorded events.
        Boot();
        loader = SceneLoader::instance();
        fader = loader->GetLoadingCanvas();
        loader->OnLoadingSceneStarted.Add([this] { events.emplace_back("started"); });
        loader->OnLoadingSceneFinished.Add([this] { events.emplace_back("finished"); });
        fader->OnFadeStart.Add([this] { events.emplace_back("fade"); });
        fader->OnFadeOutComplete.Add([this] { events.emplace_back("covered"); });
        fader->OnFadeInComplete.Add([this] { events.emplace_back("clear"); });
        // Owned by the loader, so the listener goes with this test's engine and never outlives the fixture.
        Scenes::OnLoaded.Add(loader.Get(), [this](const std::string& scene, LoadMode) { events.push_back(scene); });
    }

    /// The scene that is showing once the loader has come to rest.
    std::string GoTo(std::string_view scene) {
        // The target is chosen first, as the load takes no scene name. The name returned may
        // differ from the one asked for, when a cinematic or the main menu comes instead.
        loader->SetActiveTVXScene(scene);
        loader->LoadActiveScene(kAuthoredFadeTime, false);
        RunSeconds(2);
        return Scenes::ActiveName();
    }

    static Ref<TVX_Event> Flag(const std::string& name) { return Assets::Load<TVX_Event>("flags/story/" + name); }

    // Reads one pixel near the corner, away from whatever stands in the middle of the picture.
    static Color Corner() { return Rendering::Capture().At(5, 5).ToColor(); }

    Ref<SceneLoader> loader;
    Ref<UI_SceneTransitioner> fader;
    std::vector<std::string> events;
};

TEST_F(SceneLoaderTest, LoadsTheTargetAndEachSecondarySceneOnceBehindTheFaderEvenFromAPause) {
    EXPECT_TRUE(Scenes::IsLoaded("GameplayUI"));
    EXPECT_EQ(SceneLoader::GetCurrentWorld(), 0);
    // With the time scale at 0, the fades and the load must run on real time or never end.
    Time::SetScale(0);
    loader->SecondaryScenes = {loader->GetTVXSceneByName("Props"), loader->GetTVXSceneByName("Crowd")};
    loader->SetActiveTVXScene("World_12_Yard");
    loader->LoadActiveScene(kAuthoredFadeTime, false);
    // Stops at the moment the last secondary scene is in, while the cover must still be fully
    // black.
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Crowd"); }));
    EXPECT_TRUE(loader->_isSceneLoading);
    EXPECT_EQ(Corner(), kBlack);

    RunSeconds(2);
    // Fade appears twice, once for covering and once for revealing. Finished comes before the
    // second, so its listeners run behind the cover.
    EXPECT_THAT(events, ElementsAre("fade", "started", "covered", "World_12_Yard", "Props", "Crowd", "finished", "fade",
                                    "clear"));
    EXPECT_EQ(Corner(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(loader->_isSceneLoading);
    EXPECT_EQ(loader->TotalScenesLoaded.size(), 3u);
    // The world number comes from the scene's name: World_12_Yard gives 12, and it was 0 before
    // the load.
    EXPECT_EQ(SceneLoader::GetCurrentWorld(), 12);

    loader->UnloadScene("Props");
    RunFrames();
    EXPECT_FALSE(Scenes::IsLoaded("Props"));
    EXPECT_EQ(loader->TotalScenesLoaded.size(), 2u);

    // A name that is not in the list leads to the main menu, and that load also removes the
    // secondary scene left from before.
    EXPECT_EQ(GoTo("Nowhere"), "MainMenu");
    EXPECT_FALSE(Scenes::IsLoaded("Crowd"));
}

TEST_F(SceneLoaderTest, AnIntroCinematicFollowsItsFourFlags) {
    EventManager& flags = *EventManager::instance();
    EXPECT_EQ(GoTo("Props"), "Props") << "its required flag has not fired";

    flags.CallEvent(Flag("Act1Complete"));
    loader->SecondaryScenes = {loader->GetTVXSceneByName("Crowd")};
    events.clear();
    EXPECT_EQ(GoTo("Props"), "Cinematics");
    // Finished is absent because the cinematic is only a stop on the way: the load stays open, and
    // the secondary scene arrives with the real target.
    EXPECT_THAT(events, ElementsAre("fade", "started", "covered", "Cinematics", "fade", "clear"));
    EXPECT_TRUE(flags.GetEventCalled(Flag("Act2Complete")));
    EXPECT_TRUE(loader->_isSceneLoading);
    EXPECT_EQ(GoTo("Props"), "Props") << "the cinematic's end leads on";
    EXPECT_TRUE(Scenes::IsLoaded("Crowd"));

    EXPECT_EQ(GoTo("Props"), "Cinematics") << "it does not count as watched yet";
    flags.CallEvent(Flag("Act3Complete"));
    // This first call only leads on from the cinematic above. The second is a new visit, and shows
    // that the cinematic now counts as watched.
    EXPECT_EQ(GoTo("Props"), "Props");
    EXPECT_EQ(GoTo("Props"), "Props");

    Spawn("SceneLoader_ResetSceneCinematic: {SceneName: Props}")
        ->GetComponent<SceneLoader_ResetSceneCinematic>()
        ->ResetCinematic();
    EXPECT_EQ(GoTo("Props"), "Cinematics");
    EXPECT_EQ(GoTo("Props"), "Props");

    // Clearing makes the cinematic unwatched again, so only the fourth flag can be what keeps it
    // away.
    loader->ClearCinematics();
    flags.CallEvent(Flag("Act4Complete"));
    EXPECT_EQ(GoTo("Props"), "Props") << "its skip flag has fired";
}

TEST_F(SceneLoaderTest, ALoadBegunAtAnyStageOfAnotherTakesOverFromIt) {
    const auto begin = [this](std::string_view scene) {
        loader->SetActiveTVXScene(scene);
        loader->LoadActiveScene(kAuthoredFadeTime, false);
    };
    const auto expectOneArrival = [this] {
        RunSeconds(2);
        EXPECT_EQ(Scenes::ActiveName(), "World_12_Yard");
        // Exactly one arrival is allowed: if the interrupted load went on as well, the room would
        // load twice or the last event would be missing.
        EXPECT_THAT(events, testing::Contains("World_12_Yard").Times(1));
        EXPECT_EQ(events.back(), "clear");
        EXPECT_FALSE(loader->_isSceneLoading);
        events.clear();
    };
    // The stages cover the time before the screen is dark, the dark screen, the loaded scene and
    // the finished load, so each step of the loader is interrupted once.
    for (const std::string stage : {"started", "covered", "Crowd", "finished"}) {
        SCOPED_TRACE(stage);
        begin("Crowd");
        ASSERT_TRUE(RunUntil([&] { return Contains(events, stage); }));
        begin("World_12_Yard");
        expectOneArrival();
    }

    // Here the new load begins inside the finished callback itself. The name check keeps the
    // second load's own finish from starting another.
    loader->OnLoadingSceneFinished.Add([begin] {
        if (Scenes::ActiveName() == "Crowd") begin("World_12_Yard");
    });
    begin("Crowd");
    expectOneArrival();
}

TEST_F(SceneLoaderTest, AListenersFaultIsReportedAndTheLoadGoesOn) {
    // Calling through an empty reference is the fault. Each of the two listeners fails once, which
    // gives the two reports.
    const auto fail = [] { Ref<SceneObject>()->SetActive(true); };
    loader->OnLoadingSceneStarted.Add(fail);
    loader->OnLoadingSceneFinished.Add(fail);
    EXPECT_EQ(GoTo("Crowd"), "Crowd");
    EXPECT_EQ(events.back(), "clear");
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(SceneLoaderTest, AFlashbackFadesThroughWhiteAndAnIrisRevealsAtOnce) {
    loader->SetActiveTVXScene("Props");
    loader->LoadActiveScene(0.1f, true);
    // The fade takes 0.1 seconds, so by now the cover is complete and white, where a normal load
    // shows black.
    RunSeconds(0.15f);
    EXPECT_EQ(Corner(), kWhite);
    ASSERT_TRUE(RunUntil([&] { return !loader->_isSceneLoading; }));
    // No fade follows: the iris opens on the player, and leaves the room in plain sight.
    ASSERT_TRUE(RunUntil([] { return !UI_Iris::FindInstance()->GetObject().ActiveSelf(); }, 3));
    RunFrames();
    EXPECT_EQ(Corner(), (Color{1, 0, 0, 1}));
}

TEST_F(SceneLoaderTest, AMovieThatAClosedIrisLeadsIntoIsInPlainSight) {
    EventManager::instance()->CallEvent(Flag("Act1Complete"));
    EXPECT_EQ(GoTo("World_12_Yard"), "World_12_Yard");
    UI_Iris& iris = *UI_Iris::FindInstance();
    // The load begins only when the iris has closed. As the first flag has fired, the target gives
    // way to the cinematic, where an iris left closed would hide the picture.
    iris.StartZoom({0, 0}, [this] {
        loader->SetActiveTVXScene("Props");
        loader->LoadActiveScene(0, true);
    });
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Cinematics"; }, 10));
    RunSeconds(0.5f);
    EXPECT_FALSE(iris.GetObject().ActiveSelf());
    EXPECT_EQ(Corner(), (Color{0, 0, 1, 1}));
}

TEST_F(SceneLoaderTest, AFadeThatReplacesAnotherHasOnlyTheRestOfItsTime) {
    fader->FadeToColor({1, 0, 0, 1}, 1, false);
    RunSeconds(0.5f);
    EXPECT_TRUE(fader->Fading);
    EXPECT_FALSE(fader->FadingOut());
    // Half of the first fade's second is used up, so the second fade has 0.5 seconds left and not
    // the full second it asks for. It is still going at 0.45 and over at 0.55.
    fader->FadeToColor(kClear, 1, false);
    RunSeconds(0.45f);
    EXPECT_TRUE(fader->FadingOut());
    RunSeconds(0.1f);
    // Covered is missing because the first fade was replaced before it was complete.
    EXPECT_THAT(events, ElementsAre("fade", "fade", "clear"));
    EXPECT_FALSE(fader->Fading);
    EXPECT_FALSE(fader->FadingOut());
}

TEST_F(SceneLoaderTest, ASimpleLoadFadesWithoutTheLoader) {
    Spawn("SimpleSceneLoad: {}")->GetComponent<SimpleSceneLoad>()->LoadScene("Crowd");
    RunSeconds(2);
    // Neither started nor finished appears, as those are the loader's events. The revealing fade
    // begins before the scene reports itself loaded.
    EXPECT_THAT(events, ElementsAre("fade", "covered", "fade", "Crowd", "clear"));
    EXPECT_EQ(Scenes::ActiveName(), "Crowd");
}

TEST_F(SceneLoaderTest, ARectMoverSlidesInRealTimeAndCanStartOver) {
    Time::SetScale(0);
    const Ref<SceneObject> slider = Spawn(R"(
        RectTransform: {at: [10, 20]}
        UI_RectMover: {_animationTime: 1, _animationCurve: [[0, 0], [1, 1]], _moveAmount: [100, 0]}
    )");
    const Ref<RectTransform> rect = slider->GetComponent<RectTransform>();
    RunSeconds(2);
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(110, 20));
    slider->GetComponent<UI_RectMover>()->ResetAnimation();
    RunSeconds(0.5f);
    // The restart goes back to the authored place, not the place reached: 10 + 100 × 0.5 = 60.
    EXPECT_NEAR(rect->AnchoredPosition().x, 60, 0.01f);
}

TEST_F(SceneLoaderTest, TheCheckFindsARoomThatTheTableLacks) {
    // The fixture's short list has five rows, so a room outside it is enough to raise the report.
    ContentCheck::Run();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("has no row in _allScenes")));
}

} // namespace
} // namespace TVX
