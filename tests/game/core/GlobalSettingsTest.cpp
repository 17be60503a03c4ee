/*
 * Boots the game, in one case from settings written beforehand, and checks the settings singleton
 * after start-up, after a reset and after a sync with the saved data. One case never calls Boot:
 * its start-up has to stay unfinished so that the content check can report it.
 */
#include "engine/assets/ContentCheck.h"
#include "game/GameTest.h"

namespace TVX {
namespace {

using GlobalSettingsTest = GameTest;

TEST_F(GlobalSettingsTest, StartUpPairsTheIdleSlotWithTheActiveCharacter) {
    Write("boot/GlobalSettings.yaml", "GlobalSettings: {_activePlayer: PlayerTwoOnly, _player1Character: Tobiru}");
    Boot();
    EXPECT_TRUE(GlobalSettings::instance()->FinishInit);
    // The main menu's intro may have put the default characters back first; the pairing holds either way.
    const GlobalSettings& settings = *GlobalSettings::instance();
    EXPECT_EQ(settings.Player0Character(), GlobalSettings::GetSinglePlayerPartner(settings.Player1Character()));
}

TEST_F(GlobalSettingsTest, TheCheckFindsAStartUpThatCouldNeverFinish) {
    Write("boot/MusicManager.yaml", "SteamInit: {}");
    RunFrames(2);
    EXPECT_FALSE(GlobalSettings::instance()->FinishInit);
    ContentCheck::Run();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("start-up would wait for ever")));
}

TEST_F(GlobalSettingsTest, DefaultsLeaveTheSavedOptionsToComeBack) {
    Boot();
    GlobalSettings& settings = *GlobalSettings::instance();
    settings.SetGameDifficulty(GameDifficulties::Hard);
    settings.SetRumble(false);
    settings.SetToDefaults();
    // The reset changes the live values and leaves the saved ones: friendly fire and rumble read
    // true here, and the sync then brings back Hard with both off.
    EXPECT_TRUE(settings.FriendlyFire() && settings.RumbleOn());
    settings.SyncWithPersistentData();
    EXPECT_EQ(settings.GameDifficulty(), GameDifficulties::Hard);
    EXPECT_FALSE(settings.FriendlyFire() || settings.RumbleOn());
}

} // namespace
} // namespace TVX
