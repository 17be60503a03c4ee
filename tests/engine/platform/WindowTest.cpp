/*
 * Runs the engine with a window, checks how it ends, fails and resizes, and tests the frame pacer
 * on a clock that the test moves itself. Options and environment variables are set before the
 * engine starts. The variables stay set for the whole process, so the tests that ask for a window
 * choose their own driver.
 */
#include <csignal>
#include <cstdlib>

#include "engine/platform/FramePacer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/types/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using WindowTest = EngineTest;

class TerminatedSoon : public Component {
public:
    // Static, so that it can still be read after StopEngine, when the component may be gone.
    static inline bool toldToQuit = false;

    void Update() override {
        if (Time::FrameCount() == 5) std::raise(SIGTERM);
    }
    void OnApplicationQuit() override { toldToQuit = true; }
};
REGISTER_TYPE(TerminatedSoon);

TEST_F(WindowTest, ASignalEndsTheRunThroughTheQuitHooks) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    options.window = true;
    Spawn("{Camera: {backgroundColor: red}, TerminatedSoon: {}}");
    Engine::Get().Run();
    EXPECT_EQ(Rendering::Capture().At(5, 5), Color32(Color{1, 0, 0}));
    StopEngine();
    EXPECT_TRUE(TerminatedSoon::toldToQuit);
}

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DISPLAY");
    options.window = true;
    EXPECT_THAT([this] { StartEngine(); },
                ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr("no display")));
}

TEST_F(WindowTest, ResizingIsAnnouncedAndDrawn) {
    Spawn("Camera: {backgroundColor: red}");
    int resizes = 0;
    Screen::OnResized().Add([&] { ++resizes; });
    for (const Vec2i& size : {Vec2i(64, 48), Vec2i(300, 500)}) {
        Screen::SetResolution(size.x, size.y, false);
        RunFrames();
        // The far corner is red only if the drawing has grown or shrunk with the screen.
        EXPECT_EQ(Rendering::Capture().At(size.x - 1, size.y - 1), Color32(Color{1, 0, 0}));
    }
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyDisplayAndSlowsDownOnlyWhenHopeless) {
    struct Case {
        std::chrono::microseconds drawing;
        int frames;
        int mostAtOnce;
    };
    // At 60 frames a second, 10 seconds make 600. Drawing that takes two frames' time is made up
    // for by two frames a turn. At 200ms there are about 50 turns, and with no more than 4 frames
    // in each the game falls behind.
    for (const Case& test :
         {Case{1ms, 600, 1}, Case{6944us, 600, 1}, Case{16667us, 600, 1}, Case{33334us, 600, 2}, Case{200ms, 197, 4}}) {
        FramePacer::Instant now;
        FramePacer pacer(now);
        int frames = 0;
        int mostAtOnce = 0;
        // The waver changes sign each turn, so drawing times are uneven but keep their average.
        for (auto waver = 2ms; now.time_since_epoch() < 10s; waver = -waver) {
            const FramePacer::Turn turn = pacer.Next(now);
            frames += turn.frames;
            mostAtOnce = std::max(mostAtOnce, turn.frames);
            // Plays the part of the sleep: if the turn starts later than now, time jumps there
            // before drawing begins.
            now = std::max(now, turn.start) + test.drawing + waver;
        }
        EXPECT_NEAR(frames, test.frames, 3) << test.drawing.count();
        EXPECT_EQ(mostAtOnce, test.mostAtOnce) << test.drawing.count();
    }
}

} // namespace
} // namespace engine
