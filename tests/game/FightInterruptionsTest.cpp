#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/InPlay.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "playtest/FightingBot.h"

namespace playtest {
namespace {

bool CanteenCleared() {
    return TVX::EventManager::instance()->GetEventCalled(Assets::Load<TVX::TVX_Event>("flags/story/CanteenCleared"));
}

/// The bot wins the canteen's arena alone, though its pad is pulled out in the thick of the fight and another plugged
/// in a second later, and the window is resized twice while the fight goes on.
TEST(FightInterruptionsTest, TheBotWinsAnArenaThroughAnUnpluggedPadAndAResizedWindow) {
    Playtest game(Settings{.seed = 1});
    BootToTheMainMenu(game);
    EnterInPlay(game, "World_1_Canteen");
    FightingBot bot(game, 0);
    constexpr int kUnplugAt = 6 * kFramesPerSecond;
    constexpr int kReplugAt = kUnplugAt + kFramesPerSecond;
    constexpr int kMostFrames = 4 * kFramesPerMinute;
    int frame = 0;
    for (; frame < kMostFrames && !CanteenCleared(); ++frame) {
        if (frame == kUnplugAt) {
            ASSERT_TRUE(bot.Foe()) << "the fight is over before the pad comes out";
            game.Unplug(0);
        }
        if (frame == kReplugAt) {
            EXPECT_TRUE(Input::Player(0).Gamepads().empty());
            bot.LetGo();
        }
        if (frame == kReplugAt + 2 * kFramesPerSecond) Screen::SetResolution(960, 540, false);
        if (frame == kReplugAt + 4 * kFramesPerSecond) Screen::SetResolution(1280, 720, false);
        if (frame < kUnplugAt || frame >= kReplugAt) bot.Step();
        game.RunFrames();
    }
    EXPECT_GT(frame, kReplugAt + 4 * kFramesPerSecond) << "the fight ended before everything was tried";
    EXPECT_TRUE(CanteenCleared());
    EXPECT_TRUE(bot.Self()) << "the player fell";
    EXPECT_EQ(game.Finish()["ok"], true);
}

} // namespace
} // namespace playtest
