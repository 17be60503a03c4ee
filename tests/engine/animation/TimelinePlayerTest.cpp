/*
 * Plays a ten frame timeline that moves an actor, switches a curtain and calls a method, then
 * checks that it leaves its actors alone.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TimelinePlayerTest = EngineTest;

TEST_F(TimelinePlayerTest, DirectsItsActorsAndThenLetsGo) {
    const auto stage = Spawn(R"(
        TimelinePlayer:
          timeline:
            Actor.position: {smooth: {0: [0, 0], 10: [3, 0]}}
            Curtain.active: {0: false, 10: true}
            events: {5: Actor.Play(Bow)}
        children:
          Actor: {Animator: {controller: {states: {Stand: {}, Bow: {}}}}}
          Curtain: {}
    )");
    const auto actor = stage->GetComponentInChildren<Animator>();
    // Six frames reach frame 5, halfway, where the smooth curve stands at 1.5 and the event fires.
    RunFrames(6);
    EXPECT_EQ(actor->Position().x, 1.5f);
    EXPECT_EQ(actor->StateName(), "Bow");
    EXPECT_FALSE(stage->FindChild("Curtain")->ActiveSelf());
    RunFrames(5);
    EXPECT_FALSE(stage->GetComponent<TimelinePlayer>()->IsPlaying());
    EXPECT_EQ(actor->Position().x, 3);
    // The finished player must neither pull the actor back to 3 nor undo the curtain.
    actor->SetPosition({9, 0, 0});
    RunFrames(2);
    EXPECT_EQ(actor->Position().x, 9);
    EXPECT_TRUE(stage->FindChild("Curtain")->ActiveSelf());
}

} // namespace
} // namespace engine
