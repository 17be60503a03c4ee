#pragma once

#include "game/core/Game.h"
#include "game/core/boot/GameOptions.h"
#include "support/EngineTest.h"

namespace TVX {

/// Runs the real game with its real content. The game has static state, so a process can boot it only once: run
/// these tests through CTest, or one at a time.
class GameTest : public EngineTest {
protected:
    GameTest() {
        const std::filesystem::path userFolder = options.userFolder;
        options = GameOptions();
        options.userFolder = userFolder;
    }

    /// From a cold start to the main menu, with every service running.
    void Boot() {
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
    }
};

} // namespace TVX
