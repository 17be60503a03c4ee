#include "game/GameTest.h"

namespace TVX {
namespace {

/// The flashback outside Vodazaze Tower, which the shore's end unlocks.
class FlashbackTest : public GameTest {
protected:
    static void Fire(std::string_view flag) { EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(flag)); }
    static bool Fired(std::string_view flag) {
        return EventManager::instance()->GetEventCalled(Assets::Load<TVX_Event>(flag));
    }
    static void Load(std::string_view scene) {
        SceneLoader::instance()->SetActiveTVXScene(scene);
        SceneLoader::instance()->LoadActiveScene(kAuthoredFadeTime, false);
    }
    static bool At(std::string_view scene) {
        return Scenes::ActiveName() == scene && !SceneLoader::instance()->_isSceneLoading;
    }
};

TEST_F(FlashbackTest, TheTowerFlashbackWaitsForTheShoreThenPlaysOnceInItsOwnLook) {
    Boot();
    Load("World_6_TowerEntrance");
    ASSERT_TRUE(RunUntil([] { return At("World_6_TowerEntrance"); }));
    EXPECT_FALSE(Fired("flags/story/TowerFlashbackSeen")) << "not before the shore is won";

    Fire("flags/story/Act5Complete");
    EXPECT_TRUE(SceneLoader::instance()->FindTVXScene("World_6_TowerEntrance")->IsFlashback());
    Load("World_6_TowerEntrance");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Cinematics"; }));
    EXPECT_TRUE(Fired("flags/story/TowerFlashbackSeen"));
    ASSERT_TRUE(RunUntil([] { return At("World_6_TowerEntrance"); }, 20)) << "the movie ends at the tower";

    Load("World_6_Lobby");
    ASSERT_TRUE(RunUntil([] { return At("World_6_Lobby"); }));
    Load("World_6_TowerEntrance");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() != "World_6_Lobby"; }));
    EXPECT_EQ(Scenes::ActiveName(), "World_6_TowerEntrance") << "seen once, it does not come again";
}

/// Back at the main menu after a save and quit, the menu's first page change is overtaken by the loader's reveal. When
/// the tower is entered from there before the shore is won, the screen whitens and stays covered until the tower is in,
/// and then clears: the page change that was overtaken must not uncover the load.
TEST_F(FlashbackTest, ATowerLoadFromTheMainMenuStaysCoveredInItsLookUntilTheTowerIsIn) {
    Boot();
    Load("MainMenu");
    ASSERT_TRUE(RunUntil([] { return At("MainMenu"); }));
    RunSeconds(1);
    const UI_SceneTransitioner& fader = *SceneLoader::instance()->GetLoadingCanvas();
    ASSERT_FALSE(fader.FadingOut());

    Load("World_6_TowerEntrance");
    ASSERT_TRUE(RunUntil([&] { return fader.FadingOut(); }, 2)) << "the screen is covered";
    bool uncoveredEarly = false;
    ASSERT_TRUE(RunUntil([&] {
        if (Scenes::ActiveName() != "World_6_TowerEntrance" && !fader.FadingOut()) uncoveredEarly = true;
        return At("World_6_TowerEntrance") && !fader.FadingOut();
    }));
    EXPECT_FALSE(uncoveredEarly) << "nothing uncovers the screen while the tower loads";
    EXPECT_FALSE(Fired("flags/story/TowerFlashbackSeen")) << "no movie before the shore is won";
}

} // namespace
} // namespace TVX
