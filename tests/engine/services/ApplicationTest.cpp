/*
 * Checks that progress reported in one engine run is read back in the next, from a user folder
 * that did not exist beforehand.
 */
#include <array>

#include "engine/services/Application.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, AchievementsOutliveAQuitInTheChosenUserFolder) {
    options.userFolder /= "not/made/yet";
    StartEngine();
    EXPECT_EQ(Application::UserFolder(), options.userFolder);
    EXPECT_TRUE(Application::Achievements().Report("TenParries", 0.5));
    // Quit only raises a request; StopEngine ends the run.
    Application::Quit();
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
    StopEngine();

    StartEngine();
    const std::array<std::string_view, 1> ids{"TenParries"};
    EXPECT_EQ(Application::Achievements().Load(ids).at(0).percent, 0.5);
}

} // namespace
} // namespace engine
