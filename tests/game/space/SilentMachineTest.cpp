#include <cstdlib>

#include "engine/input/VirtualDevices.h"
#include "game/GameTest.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/LevelMusic.h"

namespace TVX {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// The game in its window, on a machine whose sound library finds no device to play on.
class SilentMachineTest : public GameTest {
protected:
    SilentMachineTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // A back end that no machine has: the sound library opens nothing.
        setenv("ALSOFT_DRIVERS", "no-such-device", 1);
        options.window = true;
    }

    std::vector<std::string> warnings;
    LogSubscription log{[this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    }};
};

TEST_F(SilentMachineTest, WithoutASoundDeviceTheGameSaysSoAndPlaysOnInSilence) {
    Boot();
    EXPECT_THAT(warnings, Contains(HasSubstr("No sound device")));
    ChooseSlot(0);
    SkipOpeningConversation();
    EnterScene("World_1_Detention");
    EXPECT_TRUE(MusicManager::instance()->IsPlaying()) << "the music keeps its time without a device";
    EnterScene("World_1_Practice");
    RunSeconds(0.5f);
    VirtualPad pad(0);
    ASSERT_TRUE(PlayerManager::Instance()->PlayerOne());
    EXPECT_TRUE(WalksWhenPushed(pad, *PlayerManager::Instance()->PlayerOne()));
}

} // namespace
} // namespace TVX
