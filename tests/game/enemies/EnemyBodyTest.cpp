/*
 * Drives one enemy through its pad and checks which body state follows, either after a set number
 * of frames or within a waiting time. A pad value keeps acting until the test writes it again, so
 * a short press is true, two frames, then false. Tests that need another kind, place or setting
 * replace the enemy with Bring, and those about being hit let the attacker land its jab. Several
 * checks bracket a moment from both sides, so a changed duration in a state can break them.
 */
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/spawning/EnemyDataActStats.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

using EnemyBodyTest = EnemyTest;

// The rows with two buttons show the order in which idle weighs them: block comes before jump, and
// jump before run. The jump row also accepts a fall, in case the body is already past the rise.
TEST_F(EnemyBodyTest, ThePadChoosesTheFirstMoveOfIdle) {
    struct Case {
        const char* held;
        std::function<void(EnemyInput&)> press;
        std::function<bool(const Fsm&)> entered;
    };
    const std::vector<Case> cases{
        {"block and jump", [](EnemyInput& pad) { pad.Block = pad.Jump = true; },
         [](const Fsm& body) { return body.IsCurrentState<EnemyBlock>(); }},
        {"jump and run", [](EnemyInput& pad) { pad.Jump = pad.Run = true; },
         [](const Fsm& body) { return body.IsCurrentState<EnemyJump>() || body.IsCurrentState<EnemyFall>(); }},
        {"run", [](EnemyInput& pad) { pad.Run = true; },
         [](const Fsm& body) { return body.IsCurrentState<EnemyRun>(); }},
        {"a direction", [](EnemyInput& pad) { pad.Move(0, 1); },
         [](const Fsm& body) { return body.IsCurrentState<EnemyWalk>(); }},
    };
    for (const Case& row : cases) {
        // A fresh enemy for each row keeps the state reached by the last one from deciding this
        // one.
        Bring("MaleThug", "", {3, 0, -2});
        row.press(Pad());
        RunFrames(3);
        EXPECT_TRUE(row.entered(*enemy->Fsm)) << row.held << ": " << enemy->Fsm->GetCurrentState();
    }
}

TEST_F(EnemyBodyTest, AWalkOutlivesItsDirectionByAFifthOfASecond) {
    Pad().Move(-1, 0);
    ASSERT_TRUE(WaitFor<EnemyWalk>());
    const float startX = enemy->Position().x;
    RunSeconds(0.5f);
    EXPECT_LT(enemy->Position().x, startX - 1) << "it walks at its own speed";

    // The count is 0.2 s without a direction. After 0.1 s a new direction clears it, so 0.15 s
    // later the walk still holds, although about 0.25 s have passed since the first release.
    // Another 0.1 s makes 0.25 s since the second release, and the body is idle.
    Pad().Move(0, 0);
    RunSeconds(0.1f);
    Pad().Move(1, 0);
    RunFrames(2);
    Pad().Move(0, 0);
    RunSeconds(0.15f);
    EXPECT_TRUE(In<EnemyWalk>()) << "a new direction restarts the count";
    RunSeconds(0.1f);
    EXPECT_TRUE(In<EnemyIdle>());
}

TEST_F(EnemyBodyTest, ARunEndsWhenThePadTurnsBackOrOnlyAlongTheDepth) {
    for (const Vec2& direction : {Vec2(1, 0), Vec2(0, 1)}) {
        Bring("MaleThug", "", {-2, 0, -2.5f});
        enemy->Facing.FaceLeft();
        Pad().Move(-1, 0);
        Pad().Run = true;
        ASSERT_TRUE(WaitFor<EnemyRun>());
        Pad().Run = false;
        // The direction stays held, so the run has to give way to a walk and not to idle. The run
        // goes left: (1, 0) turns it back, (0, 1) leaves only depth.
        Pad().Move(static_cast<int>(direction.x), static_cast<int>(direction.y));
        RunFrames(2);
        EXPECT_TRUE(In<EnemyWalk>()) << direction.x << ", " << direction.y;
    }
}

TEST_F(EnemyBodyTest, AJumpLandsInTheLandingDecision) {
    Pad().Jump = true;
    RunFrames(2);
    Pad().Jump = false;
    EXPECT_TRUE(In<EnemyJump>());
    EXPECT_GT(enemy->EntityPhysics.Velocity.y, 0);
    ASSERT_TRUE(WaitFor<EnemyFall>());
    // Block goes down during the fall and is still held at touchdown, where the landing turns it
    // into a guard.
    Pad().Block = true;
    EXPECT_TRUE(WaitFor<EnemyBlock>()) << "it lands still holding block";
}

TEST_F(EnemyBodyTest, AQuickPressPlaysTheKindsJabAndHandsBackToIdle) {
    Pad().Quick = true;
    RunFrames(2);
    Pad().Quick = false;
    EXPECT_TRUE(In<EnemyAttack>());
    EXPECT_EQ(enemy->CurrentAnimName, "MaleThugJab");
    // Read two frames into the jab, before its strike lands. A jab that struck sooner would
    // already be missing from this number.
    const int before = attacker->Stamina();
    EXPECT_TRUE(WaitFor<EnemyIdle>());
    const int jab = Assets::Load<EnemyDataActStats>("enemies/stats/MaleThug")->GetActStat(1)->Attack1Damage;
    EXPECT_EQ(before - attacker->Stamina(), jab) << "its jab lands as hard as the first act's stats say";
    EXPECT_TRUE(enemy->HasHitTarget) << "so that its brain may press on with the combo";
}

TEST_F(EnemyBodyTest, AThugGetsHisBreathBackAfterAHaymakerBeforeHeThrowsTheNext) {
    Bring("MaleThug", "", {3, 0, -2});
    // Presses heavy for two frames and tells whether the haymaker's clip is showing, so a refused
    // press gives false.
    const auto heavy = [&] {
        Pad().Heavy = true;
        RunFrames(2);
        Pad().Heavy = false;
        return enemy->CurrentAnimName == "MaleThugHaymaker";
    };
    ASSERT_TRUE(heavy());
    ASSERT_TRUE(WaitFor<EnemyIdle>());
    EXPECT_FALSE(heavy()) << "straight after the last one";
    RunSeconds(0.8f);
    EXPECT_TRUE(heavy()) << "once he has stood for a moment";
    ASSERT_TRUE(WaitFor<EnemyIdle>());
    // The second haymaker has only just ended, so this press falls into the same pause that
    // refused a heavy one.
    Pad().Quick = true;
    RunFrames(2);
    Pad().Quick = false;
    EXPECT_EQ(enemy->CurrentAnimName, "MaleThugJab") << "his jab is not held back";
}

TEST_F(EnemyBodyTest, AKnockedDownEnemyBouncesLiesAndGetsUp) {
    // The record is changed in place before the jab is thrown, so this jab floors the enemy
    // instead of making it flinch.
    JabRecord().StandReaction = {.ReactionType = ReactionType::Knockdown, .PushImpulse = {3, 8}};
    LandJab();
    EXPECT_TRUE(In<EnemyKnockdown>() || In<EnemyKnockdownBounce>()) << enemy->Fsm->GetCurrentState();
    ASSERT_TRUE(WaitFor<EnemyLie>());
    EXPECT_TRUE(enemy->IsLying);
    // Ordinary enemies lie 1.25 s, whatever their own lying time says.
    EXPECT_FALSE(RunUntil([&] { return In<EnemyGetup>(); }, 1.1f));
    // Together with the 1.1 s above this allows 1.5 s, which brackets the 1.25 s of lying.
    EXPECT_TRUE(WaitFor<EnemyGetup>(0.4f));
    EXPECT_TRUE(WaitFor<EnemyIdle>());
    EXPECT_FALSE(enemy->IsLying);
}

TEST_F(EnemyBodyTest, AFlinchThatEndsOnTheGroundReturnsToIdle) {
    LandJab();
    // The flinch may already be over when the jab has been landed, so idle is accepted too.
    EXPECT_TRUE(In<EnemyGetHit>() || In<EnemyIdle>());
    EXPECT_EQ(enemy->Stamina(), AfterOneJab());
    EXPECT_TRUE(WaitFor<EnemyIdle>());
    EXPECT_FALSE(enemy->IsGettingHit);
}

TEST_F(EnemyBodyTest, ADiveFromAJumpHeadsDownAtThePlayerAheadAndLands) {
    Bring("Rozim", "", {4, 0, -2});
    Pad().Jump = true;
    RunFrames(2);
    Pad().Jump = false;
    RunSeconds(0.2f);
    Pad().Heavy = true;
    RunFrames(2);
    Pad().Heavy = false;
    ASSERT_TRUE(In<EnemyJumpAttack>()) << enemy->Fsm->GetCurrentState();
    // Taken once the dive has begun, so the jump's own rise does not count in the comparison.
    const Vec3 start = enemy->Position();
    RunFrames(4);
    EXPECT_LT(enemy->Position().x, start.x - 0.1f) << "towards the attacker, on its left";
    EXPECT_LT(enemy->Position().y, start.y);
    EXPECT_TRUE(WaitFor<EnemyIdle>());
}

TEST_F(EnemyBodyTest, AWalkOffALedgeFalls) {
    Bring("MaleThug", "", {-19.6f, 0, -2});
    Pad().Move(-1, 0);
    ASSERT_TRUE(WaitFor<EnemyFall>(1)) << enemy->Fsm->GetCurrentState();
    EXPECT_TRUE(enemy->CanAirAttack);
}

TEST_F(EnemyBodyTest, APassiveEnemyWaitsInPosesOfTheirOwnAndWakesIntoItsKindsClips) {
    Bring("Cheerleader", "EnemyEnitity: {_StartAsPassiveIdle: true, _PassiveAnimationIndex: 1}");
    const auto controller = [&] { return enemy->GetComponent<Animator>()->Controller(); };
    const auto shown = [&] { return enemy->CharacterSprite->sprite->Name(); };
    RunFrames(2);
    EXPECT_EQ(controller(), Assets::Load<AnimatorController>("fighters/enemies/Passives/Cheerleader"));
    EXPECT_TRUE(shown().starts_with("PassiveIdle_Loop1_")) << shown();
    enemy->TransitionToActiveIdle();
    ASSERT_TRUE(WaitFor<EnemyIdle>());
    RunFrames(2);
    EXPECT_EQ(controller(), Assets::Load<AnimatorController>("fighters/Cheerleader/Clips"));
    EXPECT_TRUE(shown().starts_with("Idle_")) << shown();
}

TEST_F(EnemyBodyTest, APassiveEnemyIgnoresHitsUntilItWakesOfItsOwnAccord) {
    Bring("MaleThug", "EnemyEnitity: {_StartAsPassiveIdle: true, _PassiveAnimationIndex: 2}");
    ASSERT_TRUE(In<EnemyPassiveIdle_Loop>());
    EXPECT_EQ(enemy->CurrentAnimName, "MaleThugPassiveIdle_Loop2");
    LandJab();
    EXPECT_EQ(enemy->Stamina(), enemy->StartingStamina);
    // It must sleep on for 8.5 s after the jab and begin to wake within the 3 s after that.
    EXPECT_FALSE(RunUntil([&] { return !In<EnemyPassiveIdle_Loop>(); }, 8.5f));
    EXPECT_TRUE(WaitFor<EnemyPassiveIdle_Transition>(3));
    EXPECT_EQ(enemy->CurrentAnimName, "MaleThugPassiveIdle_Transition2");
    ASSERT_TRUE(WaitFor<EnemyIdle>());
    enemy->TransitionToActiveIdle();
    RunFrames(2);
    EXPECT_TRUE(In<EnemyIdle>()) << "it wakes once";
}

} // namespace
} // namespace TVX
