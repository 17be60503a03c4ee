/*
 * Checks what the music manager plays, and when, as levels, flags and trigger boxes ask it for
 * pieces. Every test starts with the menu piece that SetUp() switched on without delay, then looks
 * at the song name, the timeline in milliseconds or the volume of the music bus. A switch can
 * carry a delay, so which song is chosen and whether it is playing yet are separate questions.
 */
#include "engine/assets/Assets.h"
#include "game/GameTest.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/LevelMusic.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

const std::string kMenu = "event:/Music/menu01";
const std::string kFight = "event:/Music/fight01";

class MusicTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        LoadScene("Room: {}");
        music = MusicManager::instance();
        music->SwitchLevelMusic(kMenu, 0);
    }

    static float BusVolume() { return Audio::GetBus(TVXAudio::kMusicBusName).Volume(); }

    Ref<MusicManager> music;
};

TEST_F(MusicTest, ADelayedSwitchWaitsInGameTimeButThePlayingPieceIsLeftAlone) {
    RunSeconds(1);
    music->SwitchLevelMusic(kMenu, 2);
    EXPECT_GE(music->GetTimelinePosition(), 950);

    const EventInstance old = music->GetCurrentMusicEvent();
    music->SwitchLevelMusic(kFight, 2);
    EXPECT_EQ(old.State(), PlaybackState::Stopping);
    // The clock stops after 1.9 of the 2 seconds. The next second passes at scale 0 and must not
    // count, or the piece would already be playing; the last 0.2 seconds bring the wait to 2.1.
    RunSeconds(1.9f);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_FALSE(music->IsPlaying());
    Time::SetScale(1);
    RunSeconds(0.2f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->SongName(), "fight01");

    music->SwitchLevelMusic("null", 0);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(MusicTest, ASecondSwitchCancelsTheWaitAndFreesTheFadingPiece) {
    const EventInstance fading = music->GetCurrentMusicEvent();
    music->SwitchLevelMusic(kFight, 2);
    music->SwitchLevelMusic(kMenu, 2);
    RunSeconds(4);
    // The menu piece has to start at once, in spite of its own delay of 2: after 4 seconds the
    // timeline is near 4000, where a wait would leave it near 2000.
    EXPECT_GE(music->GetTimelinePosition(), 3950);
    EXPECT_FALSE(fading.IsValid());
}

TEST_F(MusicTest, PausingAndMutingReturnToThePlayersVolume) {
    GlobalSettings::instance()->SetVolumes(0.8f, 1, 1);
    music->OnPause();
    EXPECT_FLOAT_EQ(BusVolume(), 0.24f);
    music->Mute(true);
    // Pausing took the bus to 0.3 of the player's 0.8, which is 0.24. The unpause arrives while
    // muted, so it must stay silent now and yet be remembered: unmuting gives 0.8, not 0.24.
    music->OnUnpause();
    EXPECT_EQ(BusVolume(), 0);
    music->Mute(false);
    EXPECT_EQ(BusVolume(), 0.8f);
}

TEST_F(MusicTest, ARoomPlaysItsOtherPieceOnceTheFlagHasFired) {
    LoadScene(R"(
        Music:
          LevelMusic:
            m_levelMusicEventSFX: event:/Music/fight01
            TVXEvent_ToUseOtherSFX: flags/story/Act1Complete
            m_levelMusicEventSFX_WithTVXEventCalled: event:/Music/menu01
            StopOnSceneUnLoad: true)");
    EXPECT_EQ(music->SongName(), "fight01");
    // Firing the flag is followed by an explicit PlayMusic(), which is where the choice between
    // the two pieces is made again.
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/Act1Complete"));
    Get<LevelMusic>("Music")->PlayMusic();
    EXPECT_EQ(music->SongName(), "menu01");
    LoadScene("Room: {}");
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(MusicTest, TheSchoolsRoomsPlayTheirOwnTunesAndTheCanteenCalmsDownOnceWon) {
    SkipOpeningConversation();
    const std::vector<std::pair<std::string, std::string>> rooms = {{"World_1_Detention", "school01"},
                                                                    {"World_1_Corridor", "corridor01"},
                                                                    {"World_1_Canteen", "fight01"},
                                                                    {"World_1_Practice", "school01"}};
    // Neighbours in the list have different songs, so each room after the first has to make a real
    // switch.
    for (const auto& [room, song] : rooms) {
        EnterScene(room);
        EXPECT_TRUE(music->IsPlaying()) << room;
        EXPECT_EQ(music->SongName(), song) << room;
    }
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/CanteenCleared"));
    EnterScene("World_1_Canteen");
    EXPECT_EQ(music->SongName(), "school01");
}

TEST_F(MusicTest, OnTheRoadOutOfTheFrontGateTheSchoolsTuneGivesWayToMidtowns) {
    EnterScene("World_1_FrontGate");
    EXPECT_EQ(music->SongName(), "school01");
    const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
    const auto walkTo = [&](float x) {
        player->SetPosition({x, 0, -2.5f});
        RunFrames(3);
    };
    // SetPosition() jumps, so the stop at 11.5 gives the game frames between the two sides; going
    // straight from 10.5 to 12.8 would show it nothing in between.
    for (const float x : {10.5f, 11.5f, 12.8f}) walkTo(x);
    RunSeconds(1.5f);
    EXPECT_EQ(music->SongName(), "midtown01");
    for (const float x : {11.5f, 10.2f}) walkTo(x);
    RunSeconds(1.5f);
    EXPECT_EQ(music->SongName(), "school01");
}

TEST_F(MusicTest, ASwapBoxPlaysEachSideWithItsOwnDelay) {
    LoadScene(R"(
        Stairs:
          BoxCollider2D: {size: [2, 2], isTrigger: true}
          MusicTransition:
            {m_type: Swap, m_transitionCheck: TopBottom, m_topMusicEvent: event:/Music/fight01,
             m_bottomMusicEvent: event:/Music/menu01, m_bottomTransitionDelay: 5}
        Walker: {layer: Character, BoxCollider2D: {size: [1, 1]}})");
    const auto walkTo = [this](float y) {
        Scenes::FindObject("Walker")->SetPosition({0, y, 0});
        RunFrames(2);
    };
    walkTo(5);
    EXPECT_TRUE(music->SongName() == "fight01" && music->IsPlaying());
    walkTo(0);
    // Leaving by the bottom selects menu01 with a delay of 5 seconds. Only two frames have run, so
    // the name has changed already while nothing is playing.
    walkTo(-5);
    EXPECT_TRUE(music->SongName() == "menu01" && !music->IsPlaying());
}

} // namespace
} // namespace TVX
