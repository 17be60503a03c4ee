/*
 * Follows a state machine through the trace its states write on entering and leaving. ChangeState
 * merely files a request; Switch runs the frame that carries it out and returns what was traced.
 * The two planned functions let a test file requests in the middle of a switch.
 */
#include "game/core/fsm/Fsm.h"
#include "support/EngineTest.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;

std::string trace;
std::function<void()> onNextEnter;
std::function<void()> onNextExit;

/// Traces "+A" on entering and "-A" on leaving.
template <char Letter>
struct Traced : EmptyState {
    void OnEnter() override { Note('+', onNextEnter); }
    void OnExit() override { Note('-', onNextExit); }

    static void Note(char sign, std::function<void()>& plan) {
        trace += {sign, Letter};
        // The plan is emptied before it runs, so it runs once.
        if (plan) std::exchange(plan, {})();
    }
};
using A = Traced<'A'>;
using B = Traced<'B'>;
using C = Traced<'C'>;

class FsmTest : public EngineTest {
protected:
    void SetUp() override {
        fsm = Fsm::Init(*Spawn("Fsm: {}")->GetComponent<Fsm>());
        fsm->ChangeState<A>();
        // Enters A and throws its trace away, so each test starts in A with an empty trace.
        Switch();
    }

    std::string Switch() {
        RunFrames();
        return std::exchange(trace, {});
    }

    Ref<Fsm> fsm;
};

TEST_F(FsmTest, TheHighestRequestWinsOrTheLastOfEquals) {
    // B beats the later C because it asks with 999 against the default. With 10 against 10 below,
    // the later one wins.
    fsm->ChangeState<B>(999);
    fsm->ChangeState<C>();
    EXPECT_EQ(Switch(), "-A+B");
    fsm->ChangeState<A>(10);
    fsm->ChangeState<C>(10);
    EXPECT_EQ(Switch(), "-B+C");
    EXPECT_TRUE(fsm->IsPreviousState<B>());
    // C derives from EmptyState, yet the answer is no: the exact type counts.
    EXPECT_FALSE(fsm->IsCurrentState<EmptyState>());
}

TEST_F(FsmTest, AskingForTheCurrentStateEntersTheSameObjectAgain) {
    RunSeconds(1);
    EXPECT_NEAR(fsm->StateTime, 1, 1e-4);
    EXPECT_EQ(fsm->ChangeState<A>(), fsm->CurrentState());
    EXPECT_EQ(Switch(), "-A+A");
    EXPECT_EQ(fsm->StateTime, 0);
}

TEST_F(FsmTest, RequestsMadeDuringASwitchReplaceThePendingState) {
    // C gets in with the default priority, although B had asked with 999.
    onNextExit = [this] { fsm->ChangeState<C>(); };
    fsm->ChangeState<B>(999);
    EXPECT_EQ(Switch(), "-A+C");

    onNextEnter = [this] {
        EXPECT_TRUE(fsm->IsCurrentState<C>() && fsm->IsNextState<A>());
        fsm->ChangeState<B>();
    };
    fsm->ChangeState<A>();
    EXPECT_EQ(Switch(), "-C+A");
    // B is current without having been entered: the trace has no "+B", and the next frame adds
    // none.
    EXPECT_TRUE(fsm->IsCurrentState<B>());
    EXPECT_EQ(Switch(), "");
}

TEST_F(FsmTest, AMachineWithoutAnOwnerServesNoRequest) {
    EXPECT_FALSE(Spawn("{name: Stray, Fsm: {}}")->GetComponent<Fsm>()->ChangeState<A>());
    EXPECT_THAT(TakeErrors(), ElementsAre("FSM has not been initialized properly. Call Init(): Stray(Clone)"));
}

} // namespace
} // namespace TVX
