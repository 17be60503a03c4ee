/*
 * Steps the sound system frame by frame and measures the samples it renders. The first tests build
 * an AudioSystem of their own over a small bank written as text here, and the later ones run
 * inside EngineTest's engine with baked or shipped data. Play reaches the running system through
 * AudioSystem::Get(), so a system has to exist before Play is called. Levels are compared as
 * peaks, and time is counted in steps of a sixtieth of a second.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/assets/ContentCheck.h"
#include "engine/audio/Audio.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/base/ContentError.h"
#include "engine/base/Log.h"
#include "engine/base/Node.h"
#include "engine/types/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// The broken event names this source file as its recording: the file exists but can't be decoded
// as sound.
constexpr std::string_view kBank = R"(
bank: test
events:
  beep: {seconds: 1, stems: [{file: fixtures/tone1s.ogg}]}
  broken: {seconds: 1, stems: [{file: AudioTest.cpp}]}
  tune: {seconds: 3, loop: true, fadeOut: 0.5, bus: "bus:/Music_mix", parameter: arcade,
         stems: [{file: fixtures/tone3s.ogg, blend: [10, 0]}]}
)";
constexpr float kSilent = 0.001f;
constexpr float kAudible = 0.1f;

SoundLibrary TestLibrary() {
    // Recordings are looked up relative to the folder of this source, so the tests don't depend on
    // the working directory.
    SoundLibrary library;
    library.Add(Node::ParseYaml(kBank, "test.bank"),
                [](std::string_view file) { return std::filesystem::path(__FILE__).parent_path() / file; });
    return library;
}

/// The left and right peaks of the last of the frames.
Vec2 Play(int frames) {
    // One step is 44100 / 60 = 735 sample frames, times 2 for interleaved stereo, so even indexes
    // are left and odd ones right.
    std::array<float, 2 * 44100 / 60> mix{};
    for (int i = 0; i < frames; ++i) {
        AudioSystem::Get().Update(1.0f / 60);
        AudioSystem::Get().Render(mix);
    }
    std::array<float, 2> peaks{};
    for (size_t i = 0; i < mix.size(); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(mix[i]));
    return {peaks[0], peaks[1]};
}

// The first update starts the sound without moving it on, so a one-second sound is still Playing
// after 60 updates and Stopping after 61. One more update frees the released instance; after that
// Start and Release on it have no effect and its state reads as Stopped.
TEST(Audio, AReleasedSoundEndsByTheClockWithOrWithoutADevice) {
    for (const AudioOutput output : {AudioOutput::None, AudioOutput::Loopback}) {
        const AudioSystem audio(TestLibrary(), output);
        const EventInstance beep = Audio::CreateInstance("beep");
        beep.Start();
        beep.Release();
        Play(60);
        EXPECT_EQ(beep.State(), PlaybackState::Playing);
        Play(1);
        EXPECT_EQ(beep.State(), PlaybackState::Stopping);
        Play(1);
        EXPECT_FALSE(beep.IsValid());
        beep.Start();
        beep.Release();
        EXPECT_EQ(beep.State(), PlaybackState::Stopped);
    }
}

TEST(Audio, StreamedMusicLoopsPausesBlendsAndFades) {
    const AudioSystem audio(TestLibrary(), AudioOutput::Loopback);
    const EventInstance tune = Audio::CreateInstance("tune");
    tune.Start();
    const float full = Play(5).x;
    // With the five before them these make 211 updates. The first takes no time, so 210 / 60 = 3.5
    // seconds have played: once across the seam of the three-second loop without a silent frame,
    // and 500 ms into the second round.
    for (int frame = 0; frame < 206; ++frame) ASSERT_GT(Play(1).x, kAudible) << frame;

    tune.SetPaused(true);
    EXPECT_LT(Play(10).x, kSilent);
    // The ten paused updates have not moved the position.
    EXPECT_EQ(tune.TimelinePositionMs(), 500);
    tune.SetPaused(false);
    tune.SetParameter("arcade", 5);
    Audio::GetBus("bus:/Music_mix").SetVolume(0.5f);
    // An arcade of 5 is halfway along the blend of 10 to 0 and gives half the level, and the bus
    // halves it again: 0.5 * 0.5 = 1/4.
    EXPECT_NEAR(Play(5).x, full / 4, 0.01f);

    tune.Stop(StopMode::FadeOut);
    // The fade lasts 0.5 seconds or 30 updates, so after 15 the quarter level has halved to an
    // eighth. The next 20 go past its end, and the state turns from Stopping to Stopped.
    EXPECT_NEAR(Play(15).x, full / 8, 0.01f);
    EXPECT_EQ(tune.State(), PlaybackState::Stopping);
    EXPECT_LT(Play(20).x, kSilent);
    EXPECT_EQ(tune.State(), PlaybackState::Stopped);
}

TEST(Audio, OneShotsLeanToTheirSideAndEndWithTheirBank) {
    const AudioSystem audio(TestLibrary(), AudioOutput::Loopback);
    Audio::SetListenerPosition({100, 0, 0});
    // The sound is seven units to the left of the listener, which must make the left channel at
    // least a fifth louder than the right.
    Audio::PlayOneShot("beep", {93, 0, 0});
    const Vec2 left = Play(5);
    EXPECT_GT(left.x, left.y * 1.2f);
    Audio::UnloadBank("test");
    EXPECT_LT(Play(3).x, kSilent);

    // The bank was unloaded just above, yet its event can be played again. Without a position it
    // comes equally from both sides.
    Audio::PlayOneShot("beep");
    const Vec2 everywhere = Play(5);
    EXPECT_GT(everywhere.x, kAudible);
    EXPECT_NEAR(everywhere.x, everywhere.y, kSilent);
}

TEST(Audio, ADamagedRecordingDoesNotKeepItsBankFromLoading) {
    const AudioSystem audio(TestLibrary(), AudioOutput::Loopback);
    std::string log;
    // The subscription writes into log by reference, so log is declared first and outlives it.
    const LogSubscription subscription([&](LogLevel, std::string_view message) { log += message; });
    EXPECT_NO_THROW(Audio::LoadBank("test", true));
    EXPECT_THAT(log, ::testing::HasSubstr("AudioTest.cpp: not a readable"));
}

TEST(Audio, FaultsInContentAreNamed) {
    const AudioSystem audio(TestLibrary(), AudioOutput::Loopback);
    std::string log;
    const LogSubscription subscription([&](LogLevel, std::string_view message) { log += message; });
    Audio::PlayOneShot("");
    EXPECT_EQ(log, "");
    Audio::PlayOneShot("broken");
    Play(2);
    EXPECT_TRUE(Contains(log, "AudioTest.cpp"));
    // A path that the library lacks is refused while content is read, before anything tries to
    // play it.
    EXPECT_THROW(EventPath::FromContent(Node::ParseYaml("bleep", "sign.yaml")), ContentError);
}

// Gives the content check a component with an EventPath field to look into; the files written
// below set it under the name "sound".
class Doorbell : public Component {
public:
    static void Describe(Type<Doorbell>& type) { type.Field("sound", &Doorbell::sound); }

    EventPath sound;
};
REGISTER_TYPE(Doorbell);

using AudioInEngine = EngineTest;

TEST_F(AudioInEngine, TheContentCheckFindsAnUnknownEventPath) {
    options.dataFolders.push_back(BakedFixtures());
    Write("good.yaml", "Doorbell: {sound: event:/SFX/beep}");
    Write("mute.yaml", "Doorbell: {sound: ''}");
    Write("bad.yaml", "Doorbell:\n  sound: event:/SFX/bleep");
    StartEngine();
    ContentCheck::Run();
    // ElementsAre with a single matcher demands exactly one error, so the good and mute files must
    // raise none. The 2 is the line of bad.yaml that holds the path.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(
                    "bad.yaml:2: unknown sound event 'event:/SFX/bleep'; did you mean 'event:/SFX/beep'?")));
}

TEST_F(AudioInEngine, AnAttachedSoundFollowsItsObjectAndOutlivesIt) {
    options.dataFolders.push_back(BakedFixtures());
    options.captureSound = true;
    const Ref<SceneObject> van = Spawn("position: [-9, 0]");
    const EventInstance beep = Audio::CreateInstance("event:/SFX/beep");
    beep.AttachTo(van);
    beep.Start();
    const Vec2 before = Play(2);
    EXPECT_GT(before.x, before.y);
    van->SetPosition({9, 0, 0});
    // This step lets the sound take up the new place on the right before the object is destroyed.
    // Afterwards it keeps playing from there.
    Play(1);
    van->DestroyNow();
    const Vec2 after = Play(2);
    EXPECT_LT(after.x, after.y);
}

TEST_F(AudioInEngine, ABakedStemFadesInWithItsParameter) {
    options.dataFolders.push_back(BakedFixtures());
    options.captureSound = true;
    StartEngine();
    const EventInstance duet = Audio::CreateInstance("event:/Music/duet");
    const auto levelsAt = [&](float arcade) {
        // The old sound is stopped and given five steps to die away, so that it can't leak into
        // the next measurement. The parameter is set before Start, and the level is read half a
        // second in.
        duet.Stop(StopMode::Immediate);
        Play(5);
        duet.SetParameter("arcade", arcade);
        duet.Start();
        return Play(30);
    };
    // The stem that always plays is on the left and the blended one on the right, but for some spill.
    const Vec2 alone = levelsAt(2);
    const Vec2 half = levelsAt(4);
    const Vec2 both = levelsAt(6);
    EXPECT_LT(alone.y, alone.x / 2);
    // The fade is linear between 2 and 6, so at 4 the right channel is midway between its two
    // ends. Values beyond the ends, such as -9 and 60, give the same levels as the ends.
    EXPECT_NEAR(half.y, (alone.y + both.y) / 2, both.y / 10);
    EXPECT_NEAR(levelsAt(-9).y, alone.y, kSilent);
    EXPECT_NEAR(both.y, both.x, both.x / 2);
    EXPECT_NEAR(levelsAt(60).y, both.y, kSilent);
}

TEST_F(AudioInEngine, BakedMusicPlaysByTheFrameWithoutADevice) {
    options.dataFolders.push_back(EngineOptions::ShippedData());
    StartEngine();
    for (const char* bank : {"Master Bank", "music", "movies"}) Audio::LoadBank(bank);
    Audio::PlayOneShot("event:/SFX/player/global/grab");
    const EventInstance music = Audio::CreateInstance("event:/Music/menu01");
    music.Start();
    // The first frame starts the music and the other 60 move it on by 1000 ms.
    RunFrames(61);
    EXPECT_EQ(music.State(), PlaybackState::Playing);
    EXPECT_EQ(music.TimelinePositionMs(), 1000);
}

} // namespace
} // namespace engine
