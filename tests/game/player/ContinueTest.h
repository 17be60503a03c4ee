#pragma once

#include "engine/input/VirtualDevices.h"
#include "game/GameTest.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/UI_ContinueOrExit.h"

namespace TVX {

/// A game in which the player loses and plays on.
class ContinueTest : public GameTest {
protected:
    /// Lets the player die for good, and answers the prompt that comes up with "Continue" as a player does: the stick
    /// to the left and the accept button.
    void DieAndContinue(Player& player, VirtualPad& pad) {
        PlayerDeathManager::instance()->Die(player);
        ASSERT_TRUE(RunUntil([] { return UI_ContinueOrExit::instance()->IsEnabled(); }, 5));
        ASSERT_TRUE(RunUntil(
            [&] {
                pad.Move({-1, 0});
                pad.Press("Jump");
                return !UI_ContinueOrExit::instance()->IsEnabled();
            },
            10));
        pad.ReleaseAll();
    }
};

} // namespace TVX
