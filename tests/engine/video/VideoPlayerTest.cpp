/*
 * Plays a short baked movie through VideoPlayer and checks its pictures, sound, ending and
 * failures one frame at a time. Tests call Start, which plays over a camera and wires the player's
 * callbacks to the fixture's finish count and failure list. They then step frames and sample
 * pixels with Look or audio with Listen. Expected positions are counted in frames since Start,
 * which has already run one, so adding or removing a frame shifts the later checks. Spoiled copies
 * of the movie go to a temporary folder that is also a data folder.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/internal/AudioSystem.h"
#include "engine/base/Time.h"
#include "engine/render/PictureTest.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Baked from tests/fixtures/sources: a pan from red to green under a blue sky, a zoom into white, and a fade to black.
/// A beep starts with the zoom.
constexpr const char* kMovie = "Movies/test.mp4";
constexpr int kMovieFrames = 150;
constexpr float kSilent = 0.002f;

// Allows each colour channel to be off by up to 15, since encoding a movie shifts colours
// slightly. Pixels the movie does not cover are compared exactly instead.
MATCHER_P(LooksLike, color, "") {
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 16;
}

class VideoPlayerTest : public PictureTest {
protected:
    // Members are built before this body runs, so the temporary folder already has its path here.
    VideoPlayerTest() { options.dataFolders.insert(options.dataFolders.end(), {BakedFixtures(), _spoiled.Path()}); }

    void Start(std::string url = kMovie) {
        const Ref<Camera> camera = AddCamera();
        player = Spawn("{VideoPlayer: {}}")->GetComponent<VideoPlayer>();
        // Both callbacks are attached before Play, so that even an immediate failure is recorded.
        player->onFinished.Add(player.Get(), [this] { ++finishes; });
        player->onFailed.Add(player.Get(), [this](const std::string& error) { failures.push_back(error); });
        player->SetTarget(camera);
        player->url = std::move(url);
        player->Play();
        RunFrames();
    }

    /// The peak of the last of these frames.
    float Listen(int frames) {
        // Two channels at 44100 Hz for a sixtieth of a second: 2 * 44100 / 60 = 1470 samples,
        // overwritten on each pass so that sound and frames advance together.
        std::array<float, 2 * 44100 / 60> mix{};
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            AudioSystem::Get().Render(mix);
        }
        return std::ranges::max(mix);
    }

    static std::string MovieBytes() { return ReadFile(BakedFixtures() / kMovie); }
    void WriteMovie(const std::string& name, const std::string& bytes) {
        WriteFileAtomically(_spoiled.Path() / name, bytes);
    }

    Ref<VideoPlayer> player;
    int finishes = 0;
    std::vector<std::string> failures;

private:
    TemporaryFolder _spoiled;
};

TEST_F(VideoPlayerTest, ABakedStoryboardPansZoomsAndFadesOverTheCamera) {
    Start();
    Camera::Main()->backgroundColor = kGreen.ToColor();
    Screenshot shot = Look();
    EXPECT_THAT(shot.At(60, 10), LooksLike(kRed));
    EXPECT_THAT(shot.At(60, 55), LooksLike(kBlue));
    // The left edge is dark rather than the green background, so the movie's surround hides the
    // camera's clear colour too.
    EXPECT_EQ(shot.At(2, 30), kDark);

    RunFrames(29);
    shot = Look();
    EXPECT_THAT(shot.At(30, 10), LooksLike(kRed));
    EXPECT_THAT(shot.At(90, 10), LooksLike(kGreen));

    RunFrames(27);
    EXPECT_THAT(Look().At(30, 10), LooksLike(kGreen));
    EXPECT_THAT(Look().At(30, 10), LooksLike(kBlue));
    RunFrames(59);
    EXPECT_THAT(Look().At(30, 10), LooksLike(kLit));
    RunFrames(15);
    EXPECT_NEAR(Look().At(30, 10).g, 128, 20);
    // This runs past the movie's 150 frames: 1 + 29 + 27 + 59 + 15 + 30 = 161. The last dark
    // picture must stay up until Stop uncovers the green background.
    RunFrames(30);
    EXPECT_THAT(Look().At(30, 10), LooksLike(kDark));

    player->Stop();
    EXPECT_EQ(Look().At(30, 10), kGreen);
}

TEST_F(VideoPlayerTest, AMovieOnARendererLeavesOtherUsersOfItsMaterialAlone) {
    Start();
    const auto screen = Spawn("{scale: [40, 40, 1], SpriteRenderer: {sprite: art/White}}");
    Spawn("{position: [60, 0, 0], scale: [40, 40, 1], SpriteRenderer: {sprite: art/White}}");
    player->SetTarget(screen->GetComponent<Renderer>(), "_MainTex");
    const Screenshot shot = Look();
    EXPECT_THAT(shot.At(20, 10), LooksLike(kRed));
    EXPECT_THAT(shot.At(20, 36), LooksLike(kBlue));
    // The second sprite shares the first one's picture and sits 60 units to the right, so x = 80
    // is the counterpart of x = 20 and must stay plain.
    EXPECT_EQ(shot.At(80, 10), kLit);

    player->GetObject().Destroy();
    EXPECT_EQ(Look().At(20, 10), kLit);
}

TEST_F(VideoPlayerTest, ItEndsOnceByTheFrameCountAndNeverOnStop) {
    Start();
    // With game time stopped the movie must still advance, one picture a frame.
    Time::SetScale(0);
    RunFrames(100);
    player->Pause();
    RunFrames(200);
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    // Start ran 1 frame and the loop above 100, and the paused 200 do not count, so 49 more make
    // 150. The finish comes on the next one.
    RunFrames(kMovieFrames - 101);
    EXPECT_EQ(finishes, 0);
    RunFrames();
    EXPECT_EQ(finishes, 1);
    RunFrames(2 * kMovieFrames);
    EXPECT_EQ(finishes, 1);

    // Replaying from inside the finish callback must work, and gives the second and last finish
    // counted below.
    player->onFinished.Add(player.Get(), [this] { player->Play(); });
    player->Prepare();
    RunFrames(10);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_EQ(player->Seconds(), 0);
    player->Play();
    RunFrames(kMovieFrames + 10);
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    RunFrames(kMovieFrames);
    EXPECT_EQ(finishes, 2);
}

TEST_F(VideoPlayerTest, ItsSoundKeepsTimeAndFollowsPauseVolumeAndStop) {
    options.captureSound = true;
    Start();
    // Silencing this bus must not silence the movie, whose beep is still expected below.
    Audio::GetBus("bus:/SFX_mix").SetVolume(0);
    EXPECT_LT(Listen(58), kSilent);
    EXPECT_GT(Listen(3), 0.1f);
    player->Pause();
    EXPECT_LT(Listen(60), kSilent);
    player->Play();
    const float full = Listen(3);
    EXPECT_GT(full, 0.1f);
    player->SetVolume(0.5f);
    // Only the second frame is measured, which leaves one frame for the new volume to take effect.
    EXPECT_NEAR(Listen(2), full / 2, 0.01f);
    player->Stop();
    EXPECT_LT(Listen(3), kSilent);
}

TEST_F(VideoPlayerTest, AMissingOrTruncatedMovieFailsByName) {
    const std::string whole = MovieBytes();
    WriteMovie("empty.mp4", "");
    WriteMovie("text.mp4", "not a movie");
    WriteMovie("head.mp4", whole.substr(0, 600));
    WriteMovie("half.mp4", whole.substr(0, whole.size() / 2));
    WriteMovie("nearly.mp4", whole.substr(0, whole.size() - 1));
    // A good movie is already playing, so the first bad url must also stop it and clear its
    // picture from the camera.
    Start();
    for (const char* url : {"missing.mp4", "../fixture-data/Movies/test.mp4", "", "empty.mp4", "text.mp4", "head.mp4",
                            "half.mp4", "nearly.mp4"}) {
        player->url = url;
        player->Prepare();
        player->Play();
        RunFrames(3);
        EXPECT_FALSE(player->IsPlaying() || player->IsPrepared() || Camera::Main()->nearPlaneTexture) << url;
        EXPECT_THAT(failures, ElementsAre(AllOf(HasSubstr(url), HasSubstr("movie"))));
        // The logged errors must equal those given to the callback, and the exchange empties the
        // list so that the next url starts from none.
        EXPECT_EQ(TakeErrors(), std::exchange(failures, {}));
    }
    EXPECT_EQ(finishes, 0);
}

TEST_F(VideoPlayerTest, DamagedPicturesAreReportedOnlyWhenDrawnAndTheMovieStillEnds) {
    std::string bytes = MovieBytes();
    // Adding 4 skips the tag itself, so everything before the picture and sound data stays
    // readable and the movie still opens.
    std::fill(bytes.begin() + static_cast<int>(bytes.find("mdat")) + 4, bytes.end(), '\xff');
    WriteMovie("noise.mp4", bytes);
    Start("noise.mp4");
    RunFrames(10);
    EXPECT_THAT(TakeErrors(), ElementsAre());
    // Several looks at damaged pictures must produce one report, not one for each look.
    for (int i = 0; i < 6; ++i) Look();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("noise.mp4: the movie is damaged")));
    EXPECT_TRUE(RunUntil([this] { return finishes == 1; }));
}

} // namespace
} // namespace engine
