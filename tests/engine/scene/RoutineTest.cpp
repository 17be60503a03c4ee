/*
 * Checks when routines resume, what ends them and where their errors go. The fixture loads a room
 * with one object that carries a Ticker, which hosts the routines, and a HookProbe, whose notes
 * mark the place in the frame. Elapsed time is measured in whole frames and surviving routines by
 * the Ticker's count, so the expected numbers depend on a frame of 1/60 s.
 */
#include "engine/base/ScopeExit.h"
#include "engine/scene/HookProbe.h"
#include "engine/types/Type.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Ticker : public Component {
public:
    static void Describe(Type<Ticker>& type) { type.Method("Tick", &Ticker::Tick); }

    // Adds its step as soon as it is started and again after each frame, and never finishes by
    // itself. Creating the routine without starting it adds nothing.
    Routine Tick(int step) {
        for (;;) {
            ticks += step;
            co_await NextFrame();
        }
    }

    int ticks = 0;
};
REGISTER_TYPE(Ticker);

class RoutineTest : public HookProbeTest {
protected:
    void SetUp() override {
        LoadScene("Room: {children: {A: {Ticker: {}, HookProbe: {}}}}");
        host = Get<Ticker>("A");
        HookProbe::TakeNotes();
    }

    // Both parameters are taken by value, because the coroutine keeps its own copies while it is
    // suspended; references to a caller's temporaries would dangle by then.
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        HookProbe::notes.push_back(note);
    }

    /// How many frames a wait lasts, or -1 for more than a second.
    int FramesOf(const std::function<Wait()>& makeWait) {
        const int64_t start = Time::FrameCount();
        const RoutineHandle handle = host->StartRoutine(NoteAfter(makeWait(), ""));
        // A wait that is already over finishes inside StartRoutine, before the frame count moves,
        // and so gives 0.
        return RunUntil([&] { return !handle.IsRunning(); }, 1) ? static_cast<int>(Time::FrameCount() - start) : -1;
    }

    Ref<Ticker> host;
};

TEST_F(RoutineTest, WaitsBegunInAPhysicsStepResumeAtTheirPlaceInTheFrame) {
    // All three waits begin in the first physics step. "step" resumes after that step, "end" after
    // LateUpdate of the same frame, and "frame" only after the next Update. The plan fires once,
    // so the second frame starts no new waits.
    HookProbe::plans["A.FixedUpdate"] = [this](HookProbe& probe) {
        probe.StartRoutine(NoteAfter(NextFrame(), "frame"));
        probe.StartRoutine(NoteAfter(EndOfFrame(), "end"));
        probe.StartRoutine(NoteAfter(NextPhysicsStep(), "step"));
    };
    RunFrames(2);
    EXPECT_THAT(HookProbe::notes, ElementsAre("A.FixedUpdate", "step", "A.Update", "A.LateUpdate", "end",
                                              "A.FixedUpdate", "A.Update", "frame", "A.LateUpdate"));
}

TEST_F(RoutineTest, TimedWaitsFollowTheirOwnClock) {
    // At 60 frames a second, 0.2 s takes 12 frames and at half speed 24; 0.025 s is one and a half
    // frames and rounds up to 2. A wait of zero seconds still costs one frame. At a tenth of the
    // speed, it takes 10 frames to fill a physics step, and at scale 0 only the real clock moves
    // on.
    const struct {
        float scale;
        std::function<Wait()> wait;
        int frames;
    } cases[] = {
        {1, [] { return Seconds(0.2f); }, 12},
        {1, [] { return Seconds(0); }, 1},
        {1, [] { return Seconds(0.025f); }, 2},
        {0.5f, [] { return Seconds(0.2f); }, 24},
        {0, [] { return Seconds(0.01f); }, -1},
        {0, [] { return RealSeconds(0.2f); }, 12},
        {0, NextPhysicsStep, -1},
        {0.1f, NextPhysicsStep, 10},
        {0, [] { return Until([] { return true; }); }, 0},
    };
    for (const auto& [scale, wait, frames] : cases) {
        Time::SetScale(scale);
        EXPECT_EQ(FramesOf(wait), frames) << "at scale " << scale;
    }
}

TEST_F(RoutineTest, AFinishedRoutineResumesThoseWaitingForItInTheSameFrame) {
    const RoutineHandle outer = host->StartRoutine([this]() -> Routine {
        co_await NoteAfter(NextFrame(), "nested");
        co_await host->StartRoutine(NoteAfter(NextFrame(), "started"));
    });
    // The first frame ends the nested routine and at once starts the second one, whose own wait
    // ends in the next frame. If handing over cost a frame, the outer routine would still be
    // running after two.
    RunFrames();
    EXPECT_TRUE(outer.IsRunning());
    RunFrames();
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(RoutineTest, RoutinesSurviveDisablingButNotDeactivation) {
    bool cleanedUp = false;
    host->StartRoutine([&]() -> Routine {
        const ScopeExit cleanUp([&] { cleanedUp = true; });
        co_await host->Tick(1);
    });
    host->SetEnabled(false);
    RunFrames(2);
    const Ref<SceneObject> room = host->GetObject().Parent();
    room->SetActive(false);
    // The clean-up runs within SetActive itself, since ending the routine destroys its locals.
    // Switching off the parent is enough.
    EXPECT_TRUE(cleanedUp);
    EXPECT_FALSE(host->StartRoutine(host->Tick(1)).IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("while the object is inactive")));
    room->SetActive(true);
    RunFrames(2);
    // One tick at the start and one in each of the two frames while the component was disabled
    // make 3. Nothing is added later: the refused routine never began, and the old one does not
    // come back with the object.
    EXPECT_EQ(host->ticks, 3);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsHostRunsToItsNextWait) {
    int reached = 0;
    host->StartRoutine([&]() -> Routine {
        co_await NextFrame();
        // The routine destroys its host from within, so its own frame must last until it next
        // suspends. After that it is never resumed, and reached stays at 1.
        host->GetObject().DestroyNow();
        reached = 1;
        co_await NextFrame();
        reached = 2;
    });
    RunFrames(3);
    EXPECT_EQ(reached, 1);
}

TEST_F(RoutineTest, StoppingByNameOrHandleLeavesTheOthersRunning) {
    host->StartRoutineByName("Tick", std::array{ViewOf(100)});
    const RoutineHandle tens = host->StartRoutine(host->Tick(10));
    host->StartRoutine(host->Tick(1));
    host->StopRoutinesByName("Tick");
    RunFrames();
    tens.Stop();
    tens.Stop();
    RunFrames();
    // Starting adds 100 + 10 + 1 = 111. Only the routine started by name is stopped by name, so
    // the next frame adds 11 for 122, and with the tens stopped, the last frame adds 1.
    EXPECT_EQ(host->ticks, 123);
}

TEST_F(RoutineTest, AFailureInANestedRoutineOrAConditionEndsTheRoutineAndIsLogged) {
    Ref<SceneObject> target = SceneObject::Create("Target");
    // The condition reads the target in each check. Once the target is destroyed, the check itself
    // throws, and that must end the wait instead of repeating the error in every frame.
    const RoutineHandle polling = host->StartRoutine(NoteAfter(Until([&] { return !target->ActiveSelf(); }), "never"));
    const auto touch = [&]() -> Routine {
        co_await NextFrame();
        target->SetActive(false);
    };
    host->StartRoutine([&]() -> Routine {
        // The error rises from the nested routine into this one, so the line after the wait must
        // not be reached.
        co_await touch();
        ADD_FAILURE();
    });
    target->DestroyNow();
    RunFrames(3);
    EXPECT_FALSE(polling.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing reference"), HasSubstr("missing reference")));
}

TEST_F(RoutineTest, DelayedCallsOutlastDeactivationButNotDestruction) {
    int calls = 0;
    // The two equal delays must both fire, within the first 0.2 s and although the object is
    // inactive. The third would be due at 0.3 s, after the host is destroyed.
    for (const float delay : {0.1f, 0.1f, 0.3f}) host->CallLater(delay, [&] { ++calls; });
    host->GetObject().SetActive(false);
    RunSeconds(0.2f);
    host->GetObject().Destroy();
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutineTest, ACleanUpThatMeetsADestroyedObjectIsLogged) {
    const Ref<SceneObject> target = SceneObject::Create("Target");
    host->StartRoutine([&]() -> Routine {
        // Destroying the host ends the wait and runs this clean-up, which calls through an empty
        // reference. The error must reach the log and not escape from DestroyNow.
        const ScopeExit cleanUp([&] { target->SetActive(true); });
        co_await Seconds(1);
    });
    target->DestroyNow();
    host->GetObject().DestroyNow();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing reference")));
}

} // namespace
} // namespace engine
