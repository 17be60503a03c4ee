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

} // namespace
} // namespace TVX
