/*
 * Tests how one fighter takes hold of another and how that hold ends: by time, hits, a throw, an
 * interruption or the loss of a partner. Grab sets up a victim that can be held, lets the test
 * spoil the setup, and plays the reach clip whose grab box makes the catch. IsFree is the common
 * check that a fighter has fully left a hold.
 */
#include <functional>

#include "game/combat/FightTest.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;

class GrabsTest : public FightTest {
protected:
    /// Reaches for a groggy victim, and settles into the hold if it takes.
    bool Grab(const std::function<void()>& arrange = [] {}) {
        victim->IsGroggy = true;
        victim->SetPosition({1, 0.02f, -2.1f});
        // The arrangement runs after the defaults, so an obstacle overrides the groggy flag or
        // position set just above.
        arrange();
        attacker->PlayAnimation("SchoolBoyReach");
        RunFrames(3);
        // The reach lasts only 5 frames, and Sparrer::Update would then return the master to its
        // standing idle. The looping hold clip prevents that.
        if (attacker->Puppet.IsMaster) attacker->PlayAnimation("SchoolBoyMasterIdle");
        RunFrames();
        return attacker->Puppet.IsMaster;
    }

    static bool IsFree(Sparrer& fighter) {
        // Leaving the puppet state is not enough: the fighter must also be open to hits and back
        // on its normal layer.
        return !fighter.Puppet.InPuppet() && fighter.CanGetHit() &&
               fighter.GetObject().GetLayer() == Layer("EntityCollision");
    }
};

TEST_F(GrabsTest, OnlyAGroggyFighterStandingFaceToFaceInLaneIsGrabbed) {
    const std::vector<std::function<void()>> obstacles{
        [&] { victim->IsGroggy = false; },
        [&] { victim->IsLying = true; },
        [&] { victim->Facing.FaceRight(); },
        [&] {
            // The attacker stands at z = -2, so this is 0.55 out of lane, against 0.1 in the
            // default setup.
            victim->SetPosition({1, 0.02f, -2.55f});
        },
    };
    for (const auto& obstacle : obstacles) {
        EXPECT_FALSE(Grab(obstacle)) << &obstacle - obstacles.data();
        StartRound();
    }
    ASSERT_TRUE(Grab());
    attacker->Facing.FaceLeft();
    RunFrames(2);
    EXPECT_NEAR(victim->Position().x, attacker->Position().x - 0.8f, 0.001f);
    EXPECT_EQ(victim->Facing.FacingSign(), 1);
    EXPECT_FALSE(victim->CanGetHit());
}

TEST_F(GrabsTest, AHoldEndsAfterThreeSecondsOrFiveHits) {
    ASSERT_TRUE(Grab());
    RunSeconds(2.9f);
    EXPECT_TRUE(victim->Puppet.IsSlave);
    // 2.9 + 0.3 = 3.2 seconds, just past the limit of three.
    RunSeconds(0.3f);
    EXPECT_TRUE(IsFree(*victim));

    ASSERT_TRUE(Grab());
    for (int hit = 0; hit < 5; ++hit) {
        // Checked before each hit, so a hold that broke after four or fewer would fail here.
        EXPECT_EQ(attacker->CurrentAnimName, "SchoolBoyMasterIdle");
        attacker->Puppet.AddGrabHit();
        RunFrames();
    }
    EXPECT_EQ(attacker->CurrentAnimName, "SchoolBoyMasterBreak");
}

TEST_F(GrabsTest, AThrowHurtsAndLaunchesFromTheMarker) {
    ASSERT_TRUE(Grab());
    attacker->PlayAnimation("SchoolBoyMasterThrow");
    victim->PlayAnimation("SchoolBoySlaveThrow");
    ASSERT_TRUE(RunUntil([&] { return IsFree(*victim); }, 1));
    EXPECT_EQ(victim->Stamina(), 975);
    EXPECT_THAT(victim->reactions, ElementsAre("blownback"));
    EXPECT_GT(victim->Position().y, 0.9f);
    EXPECT_EQ(victim->Puppet.Master, attacker);
    EXPECT_TRUE(IsFree(*attacker));
    // No box struck: the spark flies from the hands it leaves, not where the victim was last hit.
    const Vec3 spark = victim->LastHitPosition.Get();
    EXPECT_GT(spark.x, attacker->Position().x);
    EXPECT_LT(spark.x, attacker->Position().x + attacker->Puppet.MasterOffsetX);
    EXPECT_GT(spark.y, 0.5f);
}

// The thrower is struck out of the throw before the one thrown leaves its hands: the throw is off, and both are free.
TEST_F(GrabsTest, AThrowBrokenOffBeforeTheLaunchLetsTheSlaveGoUnhurt) {
    ASSERT_TRUE(Grab());
    attacker->PlayAnimation("SchoolBoyMasterThrow");
    victim->PlayAnimation("SchoolBoySlaveThrow");
    RunFrames();
    // The throw is left after one frame, long before the slave's launch marker at frame 8, so its
    // 25 damage is not dealt.
    attacker->PlayAnimation("SchoolBoyJab");
    ASSERT_TRUE(RunUntil([&] { return IsFree(*victim); }, 2));
    EXPECT_EQ(victim->Stamina(), 1000);
}

TEST_F(GrabsTest, AFormerSlaveCannotDisturbItsMastersNextHold) {
    ASSERT_TRUE(Grab());
    attacker->ThrowBreak();
    // The new fighter is created before victim is overwritten, so the old slave stays reachable as
    // former.
    const Ref<Sparrer> former = std::exchange(victim, Enter("Enemy", {4, 0, -3}));
    former->SetPosition({-4, 0, -3});
    victim->Facing.FaceLeft();
    ASSERT_TRUE(Grab());
    // A released slave can still refer to its old master, as the throw test shows, so a late break
    // must not reach the new hold.
    former->Puppet.Break(true);
    EXPECT_TRUE(attacker->Puppet.IsMaster && victim->Puppet.IsSlave);
}

TEST_F(GrabsTest, AHitOnTheMasterOrTheLossOfEitherSideFreesTheOther) {
    ASSERT_TRUE(Grab());
    // The newcomer strikes the attacker from the far side. Eight frames cover the jab's active
    // span.
    Enter("Enemy", {-1.2f, 0, -2.1f})->PlayAnimation("SchoolBoyJab");
    RunFrames(8);
    EXPECT_TRUE(IsFree(*victim));

    for (const bool masterGoes : {true, false}) {
        StartRound();
        ASSERT_TRUE(Grab());
        (masterGoes ? attacker : victim)->GetObject().Destroy();
        RunFrames(2);
        EXPECT_TRUE(IsFree(*(masterGoes ? victim : attacker)));
    }
}

} // namespace
} // namespace TVX
