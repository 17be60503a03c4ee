/*
 * Checks what an enemy does about a hit: block it, dodge after it, beg, or answer with a counter.
 * The chances in its AI settings are set to 0 or 100, so that the tests do not depend on luck.
 * Most tests let the attacker land a real jab; where a second strike must arrive in an exact
 * state, ValidateHit is called directly with the attacker's hit box and the enemy's hurt box.
 */
#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/ai/AISetting.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

class EnemyDefenceTest : public EnemyTest {
protected:
    // Applies to the current enemy only as long as it stays: after a Bring the chances have to be
    // set again.
    void AlwaysBlock(float holdFor) {
        enemy->_AISetting->Blocking_Percentage = 100;
        enemy->_AISetting->Blocking_HowLongToBlock = holdFor;
    }
};

TEST_F(EnemyDefenceTest, AnEnemyBlocksOnlyWhatComesFromTheFront) {
    AlwaysBlock(1);
    // The attacker stands to the enemy's left, so facing right turns its back to the jab.
    enemy->Facing.FaceRight();
    LandJab();
    EXPECT_EQ(enemy->Stamina(), AfterOneJab()) << "hit from behind";
    ASSERT_TRUE(WaitFor<EnemyIdle>());

    enemy->Facing.FaceLeft();
    RunSeconds(1.5f);
    LandJab();
    // The same level as after the first jab, so the second one cost nothing.
    EXPECT_EQ(enemy->Stamina(), AfterOneJab()) << "blocked";
    EXPECT_TRUE(In<EnemyBlockedHit>() || In<EnemyBlock>()) << enemy->Fsm->GetCurrentState();
    EXPECT_TRUE(WaitFor<EnemyIdle>());
}

TEST_F(EnemyDefenceTest, AGuardDroppedDuringABlockedHitIsNotKeptInIdle) {
    // The guard is held for only 0.05 s, so it runs out while the body is still reacting to the
    // blocked hit. The flag must be gone by the time the body is idle.
    AlwaysBlock(0.05f);
    LandJab();
    ASSERT_TRUE(WaitFor<EnemyIdle>());
    EXPECT_FALSE(enemy->IsBlocking);

    // Now the next hit comes from behind, where no guard can be.
    enemy->_AISetting->Blocking_Percentage = 0;
    enemy->Facing.FaceRight();
    LandJab();
    // One jab's worth is missing in total: the blocked hit took nothing and this one took its full
    // damage.
    EXPECT_EQ(enemy->Stamina(), AfterOneJab());
}

TEST_F(EnemyDefenceTest, EachDodgerHopsOutOfReachAfterAHitAndCanBeHitAgainAfter) {
    for (const char* kind : {"Cheerleader", "Nuvela", "SchoolGirl", "YakuzaF"}) {
        Bring(kind);
        enemy->_AISetting->Blocking_Percentage = 0;
        enemy->_AISetting->DodgeAttack_Percentage = 100;
        const Vec3 place = enemy->Position();
        // The hit that makes up its mind still lands; the dodge is what comes after.
        int stamina = enemy->Stamina();
        LandJab();
        EXPECT_LT(enemy->Stamina(), stamina) << kind;
        EXPECT_TRUE(RunUntil([&] { return enemy->CurrentAnimName == std::string(kind) + "Dodge"; }, 1)) << kind;
        ASSERT_TRUE(WaitFor<EnemyIdle>()) << kind;
        EXPECT_FALSE(enemy->IsDodging) << kind;
        EXPECT_GT(enemy->Position().x, place.x + 0.5f) << kind << " moved away from the jab";

        // The dodge carried the enemy more than half a unit away, so it is put back where the jab
        // can reach it. Dodging is then turned off to leave only the question of whether the hit
        // counts.
        enemy->GetObject().SetPosition(place);
        enemy->_AISetting->DodgeAttack_Percentage = 0;
        stamina = enemy->Stamina();
        LandJab();
        EXPECT_LT(enemy->Stamina(), stamina) << kind << " is hit once it has dodged";
    }
}

TEST_F(EnemyDefenceTest, ADodgerReelingFromTheHitThatMadeUpItsMindTakesTheRestOfTheChain) {
    Bring("Cheerleader");
    enemy->_AISetting->Blocking_Percentage = 0;
    enemy->_AISetting->DodgeAttack_Percentage = 100;
    // Pressed by hand, so that the test can stop in the first frames of the reel instead of after
    // the whole jab.
    Press(&CombatInput::Quick);
    ASSERT_TRUE(RunUntil([&] { return In<EnemyGetHit>(); }, 1));
    // The decision to dodge is already marked while she still reels. The mark alone must not
    // protect her, which the strike below shows.
    ASSERT_TRUE(enemy->IsDodging);

    // The chain's next strike, while she still reels.
    const int stamina = enemy->Stamina();
    // A new hit ID makes the coming strike a separate one, not a repeat of the hit she has already
    // taken.
    attacker->AnimEvent_NewHitID();
    Collider& strike = *attacker->GetObject().FindChild("HitBox")->GetComponent<Collider>();
    Collider& hurt = *enemy->GetObject().FindChild("HurtBox")->GetComponent<Collider>();
    EXPECT_TRUE(enemy->ValidateHit(strike, hurt, *attacker));
    EXPECT_LT(enemy->Stamina(), stamina);
    EXPECT_TRUE(RunUntil([&] { return enemy->CurrentAnimName == "CheerleaderDodge"; }, 2)) << "and dodges after";
}

TEST_F(EnemyDefenceTest, ADodgerFlooredStunnedOrSplattedByTheBlowThatMadeUpItsMindCanStillBeHit) {
    // Where the deciding blow may send her besides a plain reel: none of these is on her feet yet.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"bouncing off the floor", [&] { enemy->ChangeState<EnemyKnockdownBounce>(999); }},
        {"getting up", [&] { enemy->ChangeState<EnemyGetup>(999); }},
        {"stunned", [&] { enemy->ChangeState<EnemyGroggy>(999); }},
        {"against a wall", [&] { enemy->ChangeState<EnemyWallHitIntro>(999); }},
    };
    // The calls in the table reach the enemy through the fixture, so each acts on the one brought
    // in for its row.
    for (const auto& [where, send] : cases) {
        // The attacker must have finished the jab of the last row, or the new press would not
        // start a fresh one.
        ASSERT_TRUE(RunUntil([&] { return attacker->CurrentAnimName == "SchoolBoyIdle"; })) << where;
        Bring("Cheerleader");
        enemy->_AISetting->Blocking_Percentage = 0;
        enemy->_AISetting->DodgeAttack_Percentage = 100;
        Press(&CombatInput::Quick);
        ASSERT_TRUE(RunUntil([&] { return In<EnemyGetHit>(); }, 1)) << where;
        ASSERT_TRUE(enemy->IsDodging) << where;
        send();
        RunFrames(1);
        // Makes sure the forced state has replaced the reel; otherwise the row would only repeat
        // the test above.
        ASSERT_FALSE(In<EnemyGetHit>()) << where;

        const int stamina = enemy->Stamina();
        attacker->AnimEvent_NewHitID();
        Collider& strike = *attacker->GetObject().FindChild("HitBox")->GetComponent<Collider>();
        Collider& hurt = *enemy->GetObject().FindChild("HurtBox")->GetComponent<Collider>();
        EXPECT_TRUE(enemy->ValidateHit(strike, hurt, *attacker)) << where;
        EXPECT_LT(enemy->Stamina(), stamina) << where;
    }
}

TEST_F(EnemyDefenceTest, TheLastEnemyBegsOnceNearlyBeatenAndStandsUpWhenNobodyTakesIt) {
    enemy->_AISetting->Blocking_Percentage = 0;
    // Just above a quarter of its stamina, which the jab takes it below.
    enemy->SetStamina(enemy->StartingStamina / 4 + JabRecord().DamageAmount / 2);
    // With 100 stamina and a jab of 10, for example, it starts at 30 and drops to 20, below the
    // quarter of 25 but still alive.
    LandJab();
    ASSERT_TRUE(WaitFor<EnemyBegging>());
    EXPECT_TRUE(enemy->_CanBeRecruted);
    EXPECT_TRUE(enemy->IsGroggy);
    // Nobody recruits it in this time, so it stands up by itself and the offer ends with the
    // begging.
    ASSERT_TRUE(WaitFor<EnemyIdle>(8));
    EXPECT_FALSE(enemy->_CanBeRecruted);

    RunSeconds(1);
    LandJab();
    EXPECT_FALSE(RunUntil([&] { return In<EnemyBegging>() || In<EnemyGroggy>(); }, 2)) << "it begs only once";
}

TEST_F(EnemyDefenceTest, ZombiesAndEnemiesWithCompanyNeverBeg) {
    for (const bool zombie : {true, false}) {
        Bring(zombie ? "ZombieSchoolBoy" : "MaleThug");
        // One more enemy anywhere in the room is company enough. The zombie is left alone, so only
        // its kind can be what keeps it from begging.
        if (!zombie) Spawn("extends: fighters/Cheerleader\nposition: [-4, 0, -3]");
        enemy->_AISetting->Blocking_Percentage = 0;
        RunFrames(3);
        enemy->SetStamina(20);
        LandJab();
        EXPECT_FALSE(RunUntil([&] { return In<EnemyBegging>(); }, 2)) << (zombie ? "zombie" : "with company");
    }
}

TEST_F(EnemyDefenceTest, AJabRepeatedThreeTimesIsAnsweredWithTheKindsCounter) {
    Bring("YakuzaMale");
    enemy->_AISetting->Blocking_Percentage = 0;
    for (int jab = 0; jab < 3; ++jab) {
        LandJab();
        RunSeconds(0.2f);
    }
    // State and clip are checked in the same frame, since an ordinary attack also uses the attack
    // state.
    const bool countered =
        RunUntil([&] { return In<EnemyAttack>() && enemy->CurrentAnimName == "YakuzaMaleCounter"; }, 2);
    EXPECT_TRUE(countered) << enemy->Fsm->GetCurrentState() << " " << enemy->CurrentAnimName;
}

TEST_F(EnemyDefenceTest, ALungeFarFromTheRoomsMiddleStaysWithinItsReach) {
    // Two starts at different distances from the room's middle must give the same reach. From -15
    // the lunge has to end between -14.5 and -13.4, well short of the target at -11; a distance
    // measured from the middle would miss that range.
    for (const float startX : {-15.0f, -4.0f}) {
        Bring("MaleThug", "", {startX, 0, -2});
        attacker->SetPosition({startX + 4, 0.02f, -2});
        RunFrames(2);
        enemy->mTarget = attacker;
        enemy->Facing.FaceRight();
        Pad().Heavy = true;
        RunFrames(2);
        Pad().Heavy = false;
        ASSERT_EQ(enemy->CurrentAnimName, "MaleThugHaymaker");
        ASSERT_TRUE(WaitFor<EnemyIdle>());
        EXPECT_LE(enemy->Position().x - startX, 1.6f) << startX;
        EXPECT_GT(enemy->Position().x - startX, 0.5f) << startX;
    }
}

} // namespace
} // namespace TVX
