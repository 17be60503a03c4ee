#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/InPlay.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "playtest/TravelBot.h"

namespace playtest {
namespace {

class TravelBotTest : public ::testing::Test {
protected:
    void SetUp() override {
        BootToTheMainMenu(game);
        // The shuttle steps to the tower open once the fifth act is done.
        for (int act = 1; act <= 5; ++act)
            TVX::EventManager::instance()->CallEvent(
                Assets::Load<TVX::TVX_Event>(fmt::format("flags/story/Act{}Complete", act)));
    }

    void TearDown() override { EXPECT_EQ(game.Finish()["ok"], true); }

    /// Walks to that room by its doors, for two game minutes at most; true once there.
    bool TravelTo(const std::string& scene) {
        travel.SetGoals({scene});
        for (int frame = 0; frame < 2 * kFramesPerMinute && Scenes::ActiveName() != scene; ++frame) {
            travel.Step();
            game.RunFrames();
        }
        return Scenes::ActiveName() == scene;
    }

    Playtest game{Settings{}};
    TravelBot travel{game, 1};
};

// Making for the shuttle steps by the back wall, it walks up into the front of the bin by the pier gate, which its
// blows do not reach. Its detours across the floor move it along, until the other half of the floor is the hole in
// the boards: the hole's edge ends the detour there, rather than holding it at the edge for good.
TEST_F(TravelBotTest, ADetourThatAPitCutsShortGoesOnToTheDoor) {
    EnterInPlay(game, "World_5_Boardwalk");
    Scenes::FindObject("Spawner")->SetActive(false);
    TVX::PlayerManager::Instance()->Players().at(0)->SetPosition({11.1f, 0, -2});
    game.RunFrames();
    EXPECT_TRUE(TravelTo("World_6_TowerEntrance"));
}

} // namespace
} // namespace playtest
