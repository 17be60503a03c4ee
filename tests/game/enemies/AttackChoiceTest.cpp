/*
 * Drives an enemy's choice of attack by hand and checks both the kind that comes out and the
 * tuning block the enemy is given for it. A chooser state that no state machine runs gets a live
 * enemy as its owner, the random draw is foretold, and the result is read from the chooser and
 * from the enemy. The weights sit in the tuning asset, so an edit to them changes what the next
 * draw sees. The later tests check where the chooser sends the enemy beside its target, and an
 * attack forced from outside.
 */
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "game/enemies/BrainTest.h"

namespace TVX {
namespace {

using AttackType = AI_MoveToAttackRange::AttackType;

class AttackChoiceTest : public BrainTest {
protected:
    void SetUp() override {
        BrainTest::SetUp();
        enemy = Enter({3, 0, -3});
        AssignRoles();
        // The owner is the chooser's only tie to the enemy, so it has to be set before any of the
        // chooser's methods is called.
        chooser.SetOwner(enemy);
    }

    /// The kind that a draw at this fraction of the weights' sum chooses.
    AttackType Choose(float fraction) {
        // The value must be queued first, since the draw happens inside the call that follows.
        Random.Foretell({fraction});
        chooser.GetRandomAttack();
        return chooser.mAttackType;
    }

    Ref<EnemyEnitity> enemy;
    AI_MoveToAttackRange chooser;
};

TEST_F(AttackChoiceTest, EachKindIsDrawnInProportionToItsWeight) {
    // Quick weighs 3 and Heavy 1, so Quick takes the first three quarters of the draws.
    const std::vector<std::pair<float, AttackType>> draws = {
        {0, AttackType::Quick},
        {0.74f, AttackType::Quick},
        {0.76f, AttackType::Heavy},
        // The whole sum belongs to the last kind with a weight, rather than to none.
        {1, AttackType::Heavy},
    };
    // With a sum of 4, 0.74 lands at 2.96, inside Quick's 3, while 0.76 lands at 3.04, just past
    // it.
    for (const auto& [fraction, kind] : draws) EXPECT_EQ(Choose(fraction), kind) << fraction;
    EXPECT_EQ(enemy->AI_GetAttackDetailToUse(), &Tuning().AIAttackDetails_Heavy);

    // A draw of 0 gave Quick above; with Quick ignored the same draw must fall to Heavy.
    enemy->mAllAttackToIgnore = {AttackType::Quick};
    EXPECT_EQ(Choose(0), AttackType::Heavy);
}

TEST_F(AttackChoiceTest, AGroggyTargetIsAlwaysHitHardAndAClimberAlwaysJabs) {
    // With a weight of 0 Heavy cannot come from the draw, so getting it shows that a groggy target
    // overrides the weights.
    Tuning().AIAttackDetails_Heavy.Weight = 0;
    player->IsGroggy = true;
    EXPECT_EQ(Choose(0), AttackType::Heavy);
    player->IsGroggy = false;
    enemy->Climb.IsClimbing = true;
    EXPECT_EQ(Choose(0.99f), AttackType::Quick);
}

TEST_F(AttackChoiceTest, ARunningKindHandsOverItsRunDetailsAndANegativeWeightCountsAsNone) {
    AISetting& tuning = Tuning();
    // The choice writes a negative weight back to the tuning as 0. Left at -2 it would drag the
    // sum down to -1; as 0 it leaves the run attack's 1 as the whole sum.
    tuning.AIAttackDetails_QuickCombo.Weight = -2;
    tuning.AIAttackDetails_Heavy.Weight = 0;
    tuning.AIAttackDetails_RunQuickAttack.Weight = 1;
    EXPECT_EQ(Choose(0.5f), AttackType::RunAttack_Quick);
    EXPECT_EQ(tuning.AIAttackDetails_QuickCombo.Weight, 0);
    // The cast succeeds only if the enemy was handed a block of the run attacks' own type.
    EXPECT_TRUE(dynamic_cast<const AISetting::RunAttackDetails*>(enemy->AI_GetAttackDetailToUse()));
}

TEST_F(AttackChoiceTest, WithNoWeightLeftNothingIsChosenAndTheAuthorIsTold) {
    Tuning().AIAttackDetails_QuickCombo.Weight = 0;
    Tuning().AIAttackDetails_Heavy.Weight = 0;
    EXPECT_EQ(Choose(0.5f), AttackType::None);
    EXPECT_FALSE(enemy->AI_GetAttackDetailToUse());
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("There are no Usable Moves!"));
}

TEST_F(AttackChoiceTest, ACloseCarrierSwingsALongCarrierThrowsAndTheRestRunIn) {
    AISetting& tuning = Tuning();
    chooser.GetRandomAttack();
    const std::vector<std::tuple<float, float, AttackType>> cases = {
        {1.5f, 0, AttackType::Quick},
        {4, 31, AttackType::Heavy},
        {4, 1, AttackType::RunAttack_Quick},
    };
    // At a distance of 1.5 the swing is the quick blow. At 4, a carry time of 31 gives the throw
    // and a carry time of 1 the run-in.
    for (const auto& [distance, carried, kind] : cases) {
        enemy->SetPosition(player->Position() + Vec3(distance, 0, 0));
        enemy->TimeSinceLastPickup = carried;
        chooser.PerformWeaponAttack();
        const auto* expected = kind == AttackType::Quick   ? &tuning.AIAttackDetails_QuickCombo
                               : kind == AttackType::Heavy ? &tuning.AIAttackDetails_Heavy
                                                           : &tuning.AIAttackDetails_RunQuickAttack;
        EXPECT_EQ(enemy->AI_GetAttackDetailToUse(), expected) << EnumName(kind);
    }
}

TEST_F(AttackChoiceTest, TheDestinationBesideTheTargetIsTheNearestPointOfTheBand) {
    // The player stands at x = 0. A band written the wrong way round gives its lower bound first.
    const std::vector<std::tuple<float, float, float, float>> cases = {
        {3, 1, 1.5f, 1.5f}, {1.2f, 1, 1.5f, 1.2f}, {0.5f, 1, 1.5f, 1}, {1.5f, 2, 1.25f, 2}, {3, 2, 1.25f, 1.25f},
    };
    // The enemy's own x is clamped: 3 comes back to 1.5, 1.2 stays, and 0.5 is pushed out to 1. In
    // the band from 2 to 1.25, 1.5 is below 2 and gives 2, while 3 passes that test and is cut to
    // 1.25.
    for (const auto& [own, min, max, expected] : cases) {
        enemy->SetPosition({own, 0, -3});
        EXPECT_FLOAT_EQ(chooser.GetDestinationOfNavmeshFromTarget(min, max).x, expected) << own << " " << min;
    }
}

TEST_F(AttackChoiceTest, AForcedAttackRunsOnItsOwnKindsTuningAndAKindWithoutOneChangesNothing) {
    // The brain last chose a heavy blow; the forced run-in must not measure itself by that.
    enemy->AI_SetAttackDetailToUse(&Tuning().AIAttackDetails_Heavy);
    enemy->ForceAttack(AttackType::RunAttack_Heavy);
    RunFrames();
    EXPECT_TRUE(enemy->AI_IsCurrentState<AI_DoAttack_Running_Heavy>());
    EXPECT_EQ(enemy->AI_GetAttackDetailToUse(), &Tuning().AIAttackDetails_RunHeavyAttack);
    RunSeconds(0.5f);
    EXPECT_TRUE(PadOf(*enemy).Run) << "it runs in rather than giving up";

    // A kind without tuning reports an error and leaves the last block in place, rather than
    // clearing it to null.
    enemy->ForceAttack(AttackType::None);
    EXPECT_EQ(enemy->AI_GetAttackDetailToUse(), &Tuning().AIAttackDetails_RunHeavyAttack);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("Cannot do attack for this: None"));
}

} // namespace
} // namespace TVX
