#include "engine/input/VirtualDevices.h"
#include "game/GameTest.h"
#include "game/hud/cinematics/CinematicManager.h"
#include "game/hud/cinematics/UI_HoldSkipSystem.h"

namespace TVX {
namespace {

using testing::HasSubstr;

/// The intro movie, set to stand in front of the detention.
class CinematicTest : public GameTest {
protected:
    void SetUp() override {
        WriteSceneList({"{SceneName: MainMenu, IsFrontEnd: true}", "{SceneName: Boot, IsFrontEnd: true}",
                        "{SceneName: World_1_Detention, HasIntroCinematic: true, CinematicName: intro_bell}"});
        Boot();
        SceneLoader& loader = *SceneLoader::instance();
        loader.SetActiveTVXScene("World_1_Detention");
        loader.LoadActiveScene(kAuthoredFadeTime, false);
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Cinematics"; }));
    }

    static bool InDetention() {
        return Scenes::ActiveName() == "World_1_Detention" && !SceneLoader::instance()->_isSceneLoading;
    }
};

TEST_F(CinematicTest, TheMovieEndsInTheSceneItStoodBefore) {
    RunSeconds(5);
    EXPECT_EQ(Scenes::ActiveName(), "Cinematics");
    ASSERT_TRUE(RunUntil(InDetention, 15));
}

TEST_F(CinematicTest, HoldingAButtonSkipsIt) {
    RunSeconds(1);
    VirtualPad pad(0);
    pad.Hold("Jump");
    RunSeconds(0.6f);
    EXPECT_EQ(Scenes::ActiveName(), "Cinematics") << "not before the gauge is full";
    ASSERT_TRUE(RunUntil(InDetention, 3));
    pad.Release("Jump");
}

TEST_F(CinematicTest, AClipWithoutANameGoesOnAsAtItsEnd) {
    EXPECT_EQ(CinematicManager::GetCinematicPath({}), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("doesn't have a MovieName")));
    const auto manager = Scenes::Find<CinematicManager>();
    EXPECT_EQ(CinematicManager::GetCinematicPath(*manager->currentCinematic()), "Movies/intro_bell.mp4");
    EXPECT_EQ(&manager->GetCinematicFromName("nothing"), manager->currentCinematic());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("No clip found called \"nothing\"")));
}

} // namespace
} // namespace TVX
