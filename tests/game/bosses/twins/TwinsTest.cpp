/*
 * Drives the twins' boss fight through the scene World_2_BossTwins and checks how the shared
 * health pool, the two bodies and the angel answer. A fixture boots the game, enters the room and
 * keeps references to the fight's parts, and its helpers put the pool at a chosen phase or
 * fraction so that a test can begin in the middle of the fight. A test then deals a blow or starts
 * an attack and lets frames run until a state machine reaches the expected state or a limit ends
 * the wait. OpenPhase holds the joint attacks back through a debug flag, so a test that wants one
 * clears the flag after that call. Reloading the room replaces its objects, so EnterTankRoom has
 * to run again before the references are used.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/VirtualDevices.h"
#include "game/GameTest.h"
#include "game/bosses/veduzo/FishRain.h"
#include "game/bosses/zudove/DeravaDizUdavAngel.h"
#include "game/bosses/zudove/DeravaDizUdavAngelStates.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/bosses/zudove/ZudoveStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/boss/UI_HUD_Boss.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/UI_ContinueOrExit.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

using Twin = DeravaDizUdavBossEntity::Twin;

/// The tank room, once its opening conversation and the VS screen are over.
class TwinsTest : public GameTest {
protected:
    // A derived fixture that needs other boot data has to write it before calling this, because
    // Boot comes first here.
    void SetUp() override {
        Boot();
        EnterTankRoom();
    }

    // Separate from SetUp so that a test can call it again after the room reloads and swap the old
    // references for those of the new scene. A failed ASSERT ends only this helper; when it
    // happens inside SetUp, gtest skips the test body.
    void EnterTankRoom() {
        ASSERT_TRUE(EnterPastTheOpening("World_2_BossTwins"));
        twins = Scenes::Find<DeravaDizUdavBossEntity>();
        player = PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(twins && player);
        zudove = twins->Body(Twin::Zudove);
        duza = twins->Body(Twin::Duza);
        angel = twins->Angel();
        ASSERT_TRUE(zudove && duza && angel);
    }

    // Names player one as the attacker and makes a new DamageInfo for each call, so no two blows
    // share one object.
    SharedDamageInfo Blow(int damage) const {
        return std::make_shared<DamageInfo>(Ref<IAttacking>(player), damage, 0.0f);
    }

    /// Sets the pool to the top of a fight phase (counted from 1), as if its threshold had just been crossed.
    void OpenPhase(int fightPhase) {
        // The flag stays set when this returns. Without it, a blow that only serves to reach a
        // phase or a pool value could also start a joint attack.
        twins->_Debug_DoNotUseSpecialAttack = true;
        const std::vector<int>& thresholds = twins->healthByValue();
        // m_HealthPhase counts from 0 while fightPhase counts from 1. Phase 1 starts at
        // StartingStamina, phase 2 at thresholds[0] and phase 3 at thresholds[1], hence the index
        // fightPhase - 2 below.
        twins->m_HealthPhase = fightPhase - 1;
        twins->SetStamina(fightPhase == 1 ? twins->StartingStamina
                                          : thresholds.at(static_cast<size_t>(fightPhase - 2)));
    }

    /// The pool at a fraction of the current phase.
    int PoolAt(float fraction) const {
        // A phase runs from the threshold that opened it down to the next one, or down to 0 when
        // no threshold is left. If a phase went from 600 to 400, a fraction of 0.25 would give 400
        // + 0.25 * 200 = 450. The cast drops any decimals, so the result can lie just under the
        // exact fraction.
        const std::vector<int>& t = twins->healthByValue();
        const int phase = twins->FightPhase();
        const float high =
            static_cast<float>(phase == 1 ? twins->StartingStamina : t.at(static_cast<size_t>(phase - 2)));
        const float low =
            static_cast<float>(phase - 1 < static_cast<int>(t.size()) ? t.at(static_cast<size_t>(phase - 1)) : 0);
        return static_cast<int>(low + fraction * (high - low));
    }

    /// Leaves the pool at that fraction of its phase, as a blow on Zudove would, and runs the twins' reactions.
    void StrikeTo(float fraction) {
        // The pool is moved first and the blow carries 0 points, so the reactions run with the
        // pool at the chosen value. SetStamina alone would skip DoDamage, where those reactions
        // are started.
        twins->SetStamina(PoolAt(fraction));
        twins->DoDamage(Blow(0), *zudove);
    }

    /// Drops the pool to the third threshold by a blow on that twin, and waits for the last phase to begin.
    void FellAtThirdThreshold(SubBossBaseEntity& struck) {
        // The pool starts at the second threshold and the blow is the exact gap to the third, so
        // it lands on the threshold itself: reaching the value is enough to change the phase. On
        // return the angel is up and flying to its first place, which the last-phase tests take as
        // their starting point.
        OpenPhase(3);
        twins->DoDamage(Blow(twins->Stamina() - twins->healthByValue().at(2)), struck);
        ASSERT_EQ(twins->FightPhase(), 4);
        ASSERT_TRUE(RunUntil([&] { return twins->IsOnPhase4() && !twins->IsCoDeathing(); }, 15));
        // The bar has swapped once the angel takes wing.
        ASSERT_TRUE(RunUntil([&] { return angel->Fsm->IsCurrentState<ZADAngel_GoToLocation>(); }, 20))
            << angel->Fsm->GetCurrentState();
    }

    // These belong to the loaded room. EnterTankRoom fills them all, and they go out of date when
    // the scene is loaded again.
    Ref<DeravaDizUdavBossEntity> twins;
    Ref<SubBossBaseEntity> zudove;
    Ref<SubBossBaseEntity> duza;
    Ref<DeravaDizUdavAngel> angel;
    Ref<Player> player;
};

TEST_F(TwinsTest, ABlowOnEitherTwinComesOffTheSharedHealthAndNeverOffTheirOwn) {
    twins->_Debug_DoNotUseSpecialAttack = true;
    // Both bodies are struck through their own DamageEvent, so the test covers the forwarding from
    // a body to the pool and not just the pool's arithmetic. Duza comes second, which the last
    // check of this test relies on.
    for (const Ref<SubBossBaseEntity>& body : {zudove, duza}) {
        const int before = twins->Stamina();
        body->DamageEvent(Blow(12));
        EXPECT_EQ(twins->Stamina(), before - 12) << body->ClassName;
        EXPECT_EQ(body->Stamina(), SubBossBaseEntity::kBodyStamina) << body->ClassName;
        EXPECT_EQ(twins->BossThatGotHitLast(), body);
    }
    // A body already down to nothing forwards nothing at all.
    zudove->SetStamina(0);
    // The 50 points must vanish completely: the pool keeps its value, and the twin remembered as
    // hit last is still Duza from the loop above.
    const int before = twins->Stamina();
    twins->DoDamage(Blow(50), *zudove);
    EXPECT_EQ(twins->Stamina(), before);
    EXPECT_EQ(twins->BossThatGotHitLast(), duza);
}

// One row of the crossing test. strikes and attacksAfterEach run in parallel and need the same
// length. The counts are running totals, so {0, 1, 1} means that the second strike started an
// attack and the third did not.
struct CrossingCase {
    std::string_view name;
    int phase;
    std::vector<float> fractions;
    std::vector<float> strikes;
    std::vector<int> attacksAfterEach;
};

class TwinsCrossingTest : public TwinsTest, public testing::WithParamInterface<CrossingCase> {};

TEST_P(TwinsCrossingTest, AJointAttackStartsOnlyWhenAHitPassesBelowOneOfThePhasesFractions) {
    // A phase other than 2 writes to the third phase's list, so rows may use only phases 2 and 3.
    const CrossingCase& c = GetParam();
    OpenPhase(c.phase);
    (c.phase == 2 ? twins->_Phase2_DoubleTeam : twins->_Phase3_DoubleTeam) = c.fractions;
    // A joint attack that starts shows in the alternation's marker, or in the tornado under way.
    int started = 0;
    // A marker of 1 stands for a rage wheel as the last joint attack, which makes the tornado next
    // in the third phase. Special attacks are allowed again here because OpenPhase has just turned
    // them off.
    twins->lastDoubleTeamAttack = 1;
    twins->_Debug_DoNotUseSpecialAttack = false;
    for (size_t i = 0; i < c.strikes.size(); ++i) {
        // Both signs are read before the strike, so a tornado still running from an earlier strike
        // is not counted again. A strike adds at most one, even when both signs change.
        const int marker = twins->lastDoubleTeamAttack;
        const bool tornadoBefore = twins->IsDoubleTornadoRunning();
        StrikeTo(c.strikes[i]);
        if (twins->lastDoubleTeamAttack != marker || (twins->IsDoubleTornadoRunning() && !tornadoBefore)) ++started;
        EXPECT_EQ(started, c.attacksAfterEach[i]) << c.name << ", strike " << i;
    }
}

// In the first row 0.6 is still above 0.5, 0.4 passes it and 0.3 finds it already used. In the
// second, 0.4 passes 0.7 and 0.5 together, yet one attack starts. In the third, 1 and 0.995 both
// stay above 0.99. In the last, 0.5 passes 0.66 and 0.2 passes 0.33, which gives two attacks.
INSTANTIATE_TEST_SUITE_P(
    Phases, TwinsCrossingTest,
    testing::Values(CrossingCase{"one fraction crossed, then not again", 2, {0.5f}, {0.6f, 0.4f, 0.3f}, {0, 1, 1}},
                    CrossingCase{"two fractions passed by one hit", 2, {0.7f, 0.5f}, {0.8f, 0.4f}, {0, 1}},
                    CrossingCase{"the hit that opens a phase starts nothing", 2, {0.99f}, {1, 0.995f}, {0, 0}},
                    // The third phase alternates: after a rage wheel a tornado, then a rage wheel again.
                    CrossingCase{"in the third phase, in turn", 3, {0.66f, 0.33f}, {0.7f, 0.5f, 0.2f}, {0, 1, 2}}));

TEST_F(TwinsTest, TheThirdPhaseOpensWithTheRageWheelAndThenAlternatesWithTheTornado) {
    // The pool starts at the first threshold, and the blow below takes it exactly to the second.
    // The marker is reset to 0 so that its change to 1 can only come from the rage wheel that
    // opens the third phase.
    OpenPhase(2);
    twins->lastDoubleTeamAttack = 0;
    twins->_Debug_DoNotUseSpecialAttack = false;
    twins->DoDamage(Blow(twins->Stamina() - twins->healthByValue().at(1)), *duza);
    ASSERT_EQ(twins->FightPhase(), 3);
    EXPECT_EQ(twins->lastDoubleTeamAttack, 1) << "the phase opens with the rage wheel";
    ASSERT_TRUE(RunUntil([&] { return duza->Fsm->IsCurrentState<ZAD_RageWheel_JumpToLocation>(); }, 5));
}

TEST_F(TwinsTest, TheDoubleTornadoHopsAtThePlayerAndHurtsAndThenTheTwinsLandApartDazed) {
    twins->_Debug_DoNotUseSpecialAttack = false;
    // Puts the player on the open floor as a target for the hops. The health is read before the
    // attack starts, so a hit at any point of the tornado counts.
    player->GetObject().SetPosition({-3, 0, -3});
    const int health = player->Stamina();
    twins->StartDoubleTornado();
    EXPECT_TRUE(zudove->mCannotGetHit && duza->mCannotGetHit) << "nobody strikes them while they gather";
    ASSERT_TRUE(RunUntil([&] { return zudove->Fsm->IsCurrentState<Zudove_DoubleTornado_Attacking>(); }, 15))
        << zudove->Fsm->GetCurrentState();
    EXPECT_FALSE(duza->GetObject().ActiveSelf()) << "Duza spins inside her brother";
    // Layer 0 of the animator tells the two wind-ups apart. The name is read in the frame in which
    // the attacking state is first seen, so a first hop that used the shorter clip would fail
    // here.
    const Ref<Animator> animator = zudove->GetAnimator();
    EXPECT_EQ(animator->StateName(0), "ZudoveDoubleTornadoAttacking_first") << "the first hop winds up longer";
    EXPECT_TRUE(RunUntil([&] { return animator->StateName(0) == "ZudoveDoubleTornadoAttacking"; }, 4))
        << "and the later ones wind up again, shorter";
    ASSERT_TRUE(RunUntil([&] { return player->Stamina() < health; }, 8)) << "a player in its way is hurt";
    // The twins part at this point: Duza is visible again and the tornado no longer counts as
    // running, although both still have to land and sit dazed.
    ASSERT_TRUE(RunUntil([&] { return zudove->Fsm->IsCurrentState<ZAD_DoubleTornado_TwirlEnd>(); }, 10));
    EXPECT_TRUE(duza->GetObject().ActiveSelf());
    EXPECT_FALSE(twins->IsDoubleTornadoRunning());
    ASSERT_TRUE(RunUntil([&] { return zudove->Fsm->IsCurrentState<EnemyGroggy>(); }, 6))
        << zudove->Fsm->GetCurrentState();
    // Zudove has to land on the side with the smaller x, facing with sign 1. Both twins can be hit
    // again by the time he is dazed, which gives the players their opening.
    EXPECT_LT(zudove->Position().x, duza->Position().x);
    EXPECT_EQ(zudove->Facing.FacingSign(), 1);
    EXPECT_FALSE(zudove->mCannotGetHit || duza->mCannotGetHit);
}

TEST_F(TwinsTest, ABlowThatCutsTheTwirlApartShortLeavesTheTwinFacingItsFoesAgain) {
    twins->_Debug_DoNotUseSpecialAttack = false;
    twins->StartDoubleTornado();
    ASSERT_TRUE(RunUntil([&] { return zudove->Fsm->IsCurrentState<ZAD_DoubleTornado_TwirlEnd>(); }, 20));
    // Waits until the twirl is well under way, so that the blow interrupts it rather than meeting
    // its first frame.
    RunSeconds(0.5f);
    zudove->DamageEvent(Blow(1));
    ASSERT_TRUE(RunUntil([&] { return !zudove->Fsm->IsCurrentState<ZAD_DoubleTornado_TwirlEnd>(); }, 1));
    EXPECT_FALSE(zudove->Fsm->IsCurrentState<ZAD_DoubleTornado_TwirlLanding>())
        << "the blow, not the landing, ended it";
    // The twirl has a normal way out through the landing and an early one through a blow. Facing
    // the target has to come back on both, or the twin would go on fighting turned the wrong way.
    EXPECT_TRUE(zudove->_AlwaysFaceTarget);
}

TEST_F(TwinsTest, ATornadoHopAimedOutsideTheFloorEndsOnItsBorder) {
    // An aim and the place where the hop must end. The first three aims lie outside the floor and
    // the last lies inside, so it has to come back unchanged.
    struct Case {
        Vec3 aim;
        Vec3 end;
    };
    for (const Case& c : {Case{{9, 0, -4.27f}, {7, 0, -4.27f}}, Case{{-9, 0, 0}, {-4.3f, 0, -1.83f}},
                          Case{{0, 0, -9}, {0, 0, -4.27f}}, Case{{1, 0, -3}, {1, 0, -3}}}) {
        // The aim (-9, 0, 0) changes in both coordinates and ends at x -4.3, z -1.83. The near
        // border is z -4.27, and the right one at that depth is x 7.
        const Vec3 end = Zudove_DoubleTornado_Attacking::ClampToArena(c.aim);
        EXPECT_NEAR(end.x, c.end.x, 1e-4f);
        EXPECT_NEAR(end.z, c.end.z, 1e-4f);
    }
}

TEST_F(TwinsTest, TheRageWheelRollsItsLapsFlatteningWhoeverIsOnItsPathAndThrowsTheTwinsApart) {
    twins->_Debug_DoNotUseSpecialAttack = false;
    // A single lap keeps the roll short enough for the waits below.
    duza->_RageWheel_LoopAmount = 1;
    // Takes a point on the spline that the ball follows and uses only its x and z, so the player
    // stands on the floor whatever height the curve has there.
    const Vec3 onThePath = twins->RageWheelSpline()->Evaluate(0.3f);
    player->GetObject().SetPosition({onThePath.x, 0, onThePath.z});
    const int health = player->Stamina();
    twins->StartRageWheel();
    ASSERT_TRUE(RunUntil([&] { return duza->Fsm->IsCurrentState<Duza_RageWheel_BallRolling>(); }, 15))
        << duza->Fsm->GetCurrentState();
    EXPECT_FALSE(zudove->GetObject().ActiveSelf()) << "Zudove is curled up inside the ball";
    EXPECT_TRUE(duza->_sceneObject_agro_loop->ActiveSelf()) << "the ball drones while it rolls";
    ASSERT_TRUE(RunUntil([&] { return player->Stamina() < health; }, 15)) << "the ball runs the player down";
    // Leaving the rolling state has to undo what the attack changed: Zudove is shown, the drone
    // stops, and both twins can be hit and face their targets again.
    ASSERT_TRUE(RunUntil([&] { return !duza->Fsm->IsCurrentState<Duza_RageWheel_BallRolling>(); }, 15));
    EXPECT_TRUE(zudove->GetObject().ActiveSelf());
    EXPECT_FALSE(duza->_sceneObject_agro_loop->ActiveSelf());
    EXPECT_FALSE(zudove->mCannotGetHit || duza->mCannotGetHit);
    EXPECT_TRUE(zudove->_AlwaysFaceTarget && duza->_AlwaysFaceTarget);
}

TEST_F(TwinsTest, TheRollingBallThrowsPairsOfFishAtTheFloorsPointsByItsPlaceInTheRound) {
    twins->_Debug_DoNotUseSpecialAttack = false;
    duza->_RageWheel_LoopAmount = 1;
    const int fullHealth = player->Stamina();
    const Ref<FishRainController> rain = duza->_FishRainController;
    ASSERT_TRUE(rain);
    // Out of the way of the ball and of the points that the fish are thrown at.
    player->GetObject().SetPosition({-6, 0, -3});
    twins->StartRageWheel();
    ASSERT_TRUE(RunUntil([&] { return duza->Fsm->IsCurrentState<Duza_RageWheel_BallRolling>(); }, 15));
    EXPECT_TRUE(RunUntil([&] { return rain->IsAnyBulletsActive(); }, 3)) << "the rolling clip throws a volley";
    ASSERT_TRUE(RunUntil([&] { return !duza->Fsm->IsCurrentState<Duza_RageWheel_BallRolling>(); }, 15));
    // Lets the thrown fish finish before the rest are stopped. The cases below ask whether a fish
    // is active after each throw, and one left over from the roll would answer for them.
    RunSeconds(4);
    rain->StopAllBullets();

    // Thrown from the middle of the floor, where she stands, each pair lands on two of the four points around her and
    // hurts whoever stands there.
    struct Case {
        // Seconds into the round, the point that must be hit at that time and the opposite point
        // that must not.
        float roundTime;
        std::string_view struck;
        std::string_view spared;
    };
    // The attack has to be completely over before Duza is moved and made to throw by hand. After
    // that the enemies' AI is switched off, so that a loss of health can be put down to the fish.
    ASSERT_TRUE(RunUntil([&] { return duza->Fsm->IsCurrentState<EnemyIdle>(); }, 10)) << duza->Fsm->GetCurrentState();
    CombatEnitityMainManager::GetInstance(false)->TurnEnableAllAIOnEnemies(false, true);
    for (const Case& c :
         {Case{0.1f, "Fight/Rain/Top", "Fight/Rain/Bottom"}, Case{0.25f, "Fight/Rain/Right", "Fight/Rain/Left"},
          Case{0.6f, "Fight/Rain/Left", "Fight/Rain/Right"}, Case{0.8f, "Fight/Rain/Bottom", "Fight/Rain/Top"}}) {
        // Each row throws twice, once with the player on the struck point and once on the spared
        // one. Hits alone would not show that the volley leaves the other side free.
        for (const bool standsThere : {true, false}) {
            // The player is moved around her between throws. With this off she does not turn after
            // him, and her place is set again in case the last throw moved her.
            duza->_AlwaysFaceTarget = false;
            duza->GetObject().SetPosition({0, 0, -3});
            const Vec3 spot = Scenes::FindObject(standsThere ? c.struck : c.spared)->Position();
            // Restores full health each time, so that damage does not add up over the eight throws
            // and kill the player.
            player->SetStamina(fullHealth);
            player->GetObject().SetPosition(spot);
            RunFrames(2);
            const int health = player->Stamina();
            // Sets the round's time by hand and calls the throwing method directly, so the choice
            // of points depends on this value and not on where an animation happens to be.
            duza->_RageWheel_CurrentTime = c.roundTime;
            duza->Duza_FireWaterRain();
            EXPECT_TRUE(rain->IsAnyBulletsActive());
            // RunUntil gives false when its limit passes, so on the spared point the expected
            // result is two seconds without any loss.
            EXPECT_EQ(RunUntil([&] { return player->Stamina() < health; }, 2), standsThere)
                << c.roundTime << (standsThere ? ": a fish lands on " : ": no fish lands on ")
                << (standsThere ? c.struck : c.spared);
            RunSeconds(2);
            rain->StopAllBullets();
        }
    }
}

class TwinsFallTest : public TwinsTest, public testing::WithParamInterface<Twin> {};

TEST_P(TwinsFallTest, TheTwinStruckAtTheThirdThresholdFallsItsAngelRisesAndTheOtherFightsOnUntouchable) {
    const Ref<SubBossBaseEntity> struck = twins->Body(GetParam());
    const Ref<SubBossBaseEntity> other = twins->GetOtherBoss(struck.Get());
    // Strikes the twin that the parameter names; the rest of the test then follows the two roles
    // rather than the two names.
    FellAtThirdThreshold(*struck);
    EXPECT_EQ(twins->GetBossThatGotHitLast_Died(), struck);
    EXPECT_EQ(angel->_IndexOfWhichAngel, GetParam() == Twin::Zudove ? 0 : 1);
    EXPECT_TRUE(struck->Fsm->IsCurrentState<EnemyLie>()) << struck->Fsm->GetCurrentState();
    EXPECT_TRUE(other->_NoDamageTaken);
    // The pool itself is not refilled for the last phase. The bar shows a fixed share instead, and
    // that share has to be in place once the angel flies.
    EXPECT_NEAR(twins->BossStaminaPercentage(), twins->FinalBossToFinalPhaseOnGUI, 1e-4f);
    ASSERT_TRUE(
        RunUntil([&] { return other->Fsm->IsCurrentState<EnemyIdle>() || other->Fsm->IsCurrentState<EnemyWalk>(); }, 5))
        << other->Fsm->GetCurrentState();

    // Whatever the blow, the survivor gives nothing to the pool.
    const int pool = twins->Stamina();
    // The blow goes through the body's own DamageEvent and is far larger than the pool, so even a
    // small share getting through would show.
    other->DamageEvent(Blow(100000));
    EXPECT_EQ(twins->Stamina(), pool);
    EXPECT_GT(twins->Stamina(), 0);
}

INSTANTIATE_TEST_SUITE_P(EitherTwin, TwinsFallTest, testing::Values(Twin::Zudove, Twin::Duza));

TEST_F(TwinsTest, TheBlowThatFellsATwinAsksNoRecoilOfAnAngelThatHasNotRisen) {
    // Does without FellAtThirdThreshold, which returns only when the angel is already flying. The
    // blows here have to land before and during its rise.
    OpenPhase(3);
    twins->DoDamage(Blow(twins->Stamina() - twins->healthByValue().at(2)), *duza);
    // A second blow on the fallen twin while the angel is still rising, as the knock-out's slow motion allows.
    twins->DoDamage(Blow(1), *duza);
    ASSERT_TRUE(RunUntil([&] { return angel->GetObject().ActiveSelf(); }, 15));
    // It appears where the players' swings at the fallen twin may still be landing, and none reaches it there.
    EXPECT_FALSE(angel->CanGetHit()) << "in the frame that it appears";
    // This blow meets the angel in the middle of its spawn. If it were passed on as a recoil, the
    // spawn state would be cut off and the swap of the bar that ends it would not come.
    twins->DoDamage(Blow(1), *duza);
    RunFrames(2);
    EXPECT_TRUE(angel->Fsm->IsCurrentState<ZADAngel_Spawn>()) << angel->Fsm->GetCurrentState();
    // Its rise ends in the bar's swap, and the last phase begins.
    EXPECT_TRUE(RunUntil([&] { return angel->Fsm->IsCurrentState<ZADAngel_GoToLocation>(); }, 20))
        << angel->Fsm->GetCurrentState();
}

TEST_F(TwinsTest, EveryFourthBlowOnTheFallenTwinSendsTheAngelDivingAtItsMouthLaserButBlowsOnTheAngelDoNot) {
    FellAtThirdThreshold(*zudove);
    const Ref<SubBossBaseEntity> fallen = twins->GetBossThatGotHitLast_Died();
    // Three blows on the angel must leave the countdown at its full value; otherwise the blows on
    // the body below would reach the dive too early.
    for (int blow = 0; blow < 3; ++blow) angel->DamageEvent(Blow(1));
    EXPECT_EQ(twins->AmountLeftToGoAttackBody(), angel->_HowManyGoundhitDeadEnemyUntilFireLaserMouth);
    for (int blow = 0; blow < 3; ++blow) twins->DoDamage(Blow(1), *fallen);
    EXPECT_FALSE(angel->mCannotGetHit) << "three blows are not yet enough";
    // The fourth blow makes the angel unhittable within the call itself, as no frame runs before
    // the next check. The change of state may come later, hence the wait.
    twins->DoDamage(Blow(1), *fallen);
    EXPECT_TRUE(angel->mCannotGetHit);
    ASSERT_TRUE(RunUntil([&] { return angel->Fsm->IsCurrentState<ZADAngel_FireLaserMouth_GoToLocation>(); }, 12))
        << angel->Fsm->GetCurrentState();
    ASSERT_TRUE(RunUntil([&] { return angel->Fsm->IsCurrentState<ZADAngel_FireLaserMouth>(); }, 5));
    // The dive lines the angel up with the fallen body in x before the mouth fires.
    EXPECT_NEAR(angel->Position().x, fallen->Position().x, 0.05f);
}

TEST_F(TwinsTest, TheAngelRecoilsFromABlowAndAfterItsFlightsLasersWhoeverIsNearWithItsMouthAndOthersWithItsEyes) {
    FellAtThirdThreshold(*duza);
    angel->DamageEvent(Blow(1));
    ASSERT_TRUE(RunUntil([&] { return angel->Fsm->IsCurrentState<ZADAngel_GetHit_Fly>(); }, 1));
    // The first hover after a recoil leads straight to an attack.
    ASSERT_TRUE(RunUntil([&] { return angel->Fsm->IsCurrentState<ZADAngel_WaitAtLocation>(); }, 8));
    // A count of 1 right after the recoil shows that the flight away from a blow is counted as a
    // move.
    EXPECT_EQ(angel->_currentMoveCount, 1);
    // The first offset is about 2.102 long and the second exactly 2.1, yet the longer one counts
    // as near. No plain radius sorts them this way, so the pair guards the shape of the range as
    // well as its size.
    struct Case {
        Vec3 apart;
        bool mouth;
    };
    for (const Case& c : {Case{{1.9f, 0, 0.9f}, true}, Case{{2.1f, 0, 0}, false}}) {
        // The second row needs the first laser to be over and the angel hovering again. Its place
        // is read afresh because it may have moved.
        ASSERT_TRUE(RunUntil([&] { return angel->Fsm->IsCurrentState<ZADAngel_WaitAtLocation>(); }, 15));
        const Vec3 at = angel->Position();
        player->GetObject().SetPosition({at.x + c.apart.x, 0, at.z + c.apart.z});
        // One short of the count at which it attacks, so the FindNextMove call below has to choose
        // a laser rather than another flight.
        angel->_currentMoveCount = angel->_whenToAttack - 1;
        angel->FindNextMove();
        const auto fired = [&] {
            return c.mouth ? angel->Fsm->IsCurrentState<ZADAngel_FireLaserMouth>()
                           : angel->Fsm->IsCurrentState<ZADAngel_FireLaserEyes>();
        };
        EXPECT_TRUE(RunUntil(fired, 1)) << c.apart.x << ": " << angel->Fsm->GetCurrentState();
    }
}

TEST_F(TwinsTest, TheEyeLaserHurtsThePlayerItAimsAtAndAimsInsideTheFloorWhateverThePlayersPlace) {
    // KeepInArea needs nothing from the fight, so it is checked first. An aim of x 20, z -9 is
    // pulled to x 5, z -3.75, and an x of -20 to -3.6.
    EXPECT_NEAR(DeravaDizUdavAngel::KeepInArea({20, 1, -9}).z, -3.75f, 1e-4f);
    EXPECT_NEAR(DeravaDizUdavAngel::KeepInArea({20, 1, -9}).x, 5, 1e-4f);
    EXPECT_NEAR(DeravaDizUdavAngel::KeepInArea({-20, 1, 0}).x, -3.6f, 1e-4f);
    // The angel rises out in the open, clear of the display tanks in the back corners.
    duza->GetObject().SetPosition({1, 0, -3});
    FellAtThirdThreshold(*duza);
    // To the side of it and inside the band that it aims into.
    const float x = angel->Position().x;
    // Picks the side that leads back to the middle: an angel at x 1 puts the player at -1.5, one
    // at -1 puts him at 1.5. Both lie inside the band from -3.6 to 5.
    player->GetObject().SetPosition({x > 0 ? x - 2.5f : x + 2.5f, 0, -3});
    RunFrames(2);
    const int health = player->Stamina();
    // Fires through the method that the animation calls, so the beam is tested without waiting for
    // the angel to choose it.
    angel->_ANIMATION_FireLaserEyes();
    EXPECT_TRUE(RunUntil([&] { return player->Stamina() < health; }, 2)) << "the beam strikes the player below";
}

TEST_F(TwinsTest, TheMouthLaserHurtsAPlayerStandingUnderTheAngel) {
    FellAtThirdThreshold(*duza);
    ASSERT_TRUE(RunUntil([&] { return angel->Fsm->IsCurrentState<ZADAngel_WaitAtLocation>(); }, 10));
    const Vec3 at = angel->Position();
    player->GetObject().SetPosition({at.x + 0.3f, 0, at.z});
    RunFrames(2);
    const int health = player->Stamina();
    angel->DoLaserMouth(false);
    ASSERT_TRUE(RunUntil([&] { return angel->Fsm->IsCurrentState<ZADAngel_FireLaserMouth>(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return player->Stamina() < health; }, 2)) << "the beam strikes the player below";
}

TEST_F(TwinsTest, EmptyingThePoolSendsTheAngelHomeRecordsTheDefeatAndTheClosingTalkLeadsOut) {
    FellAtThirdThreshold(*zudove);
    const Ref<SubBossBaseEntity> fallen = twins->GetBossThatGotHitLast_Died();
    // A blow on the angel comes off the twins' shared pool, so one as large as what is left ends
    // the fight.
    angel->DamageEvent(Blow(twins->Stamina()));
    ASSERT_TRUE(RunUntil([&] { return angel->Fsm->IsCurrentState<ZADAngel_GoBackIntoBody>(); }, 20))
        << angel->Fsm->GetCurrentState();
    const Ref<EventManager> events = EventManager::instance();
    ASSERT_TRUE(RunUntil([&] { return events->GetEventTimesFired(twins->_TVXEvent_OnDeath) > 0; }, 10));
    EXPECT_GT(events->GetEventTimesFired(Assets::Load<TVX_Event>("flags/story/TwinsDefeatedFinal")), 0);
    EXPECT_FALSE(angel->GetObject().ActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
    const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
    ASSERT_TRUE(RunUntil([&] { return portraits->IsPlaying; }, 30)) << fallen->Fsm->GetCurrentState();
}

TEST_F(TwinsTest, WhenEveryPlayerIsDownTheTwinsTauntAndFightOnOnceOneIsBack) {
    // Setting the health by hand skips the usual death handling, so each body is told through its
    // callback that the player is down.
    player->SetStamina(0);
    for (const Ref<SubBossBaseEntity>& body : {zudove, duza}) body->OnPlayerDeathCallback();
    ASSERT_TRUE(zudove->AllPlayerDead());
    ASSERT_TRUE(RunUntil([&] { return zudove->Fsm->IsCurrentState<BossTauntAfterAllPlayerDeath>(); }, 5))
        << zudove->Fsm->GetCurrentState();
    // Back on their feet without the room reloading, as a revive does.
    player->SetStamina(50);
    ASSERT_TRUE(RunUntil([&] { return !zudove->Fsm->IsCurrentState<BossTauntAfterAllPlayerDeath>(); }, 5));
    EXPECT_FALSE(zudove->AllPlayerDead()) << "or idle would start the taunt again";
    RunSeconds(2);
    EXPECT_FALSE(zudove->Fsm->IsCurrentState<BossTauntAfterAllPlayerDeath>());
}

TEST_F(TwinsTest, TheContentCheckRefusesATornadoWindUpThatNeverMovesOnByItself) {
    // The untouched controller has to pass first. That ties the exception below to the removed
    // transitions.
    EXPECT_NO_THROW(zudove->Check());
    const Ref<AnimatorController> controller = zudove->GetComponent<Animator>()->Controller();
    for (AnimatorController::StateLayer& layer : controller->layers) {
        // Not every layer needs to hold the state, so layers without it are skipped. The index
        // found is the state's place in the layer's list.
        const auto found = layer.indices.find("ZudoveDoubleTornadoAttacking");
        if (found != layer.indices.end()) layer.states[static_cast<size_t>(found->second)].transitions.clear();
    }
    EXPECT_THAT([&] { zudove->Check(); }, ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr(
                                              "'ZudoveDoubleTornadoAttacking' must pass by itself")));
}

TEST_F(TwinsTest, ASecondPlayerJoiningOrQuittingMidTornadoBreaksNothing) {
    twins->_Debug_DoNotUseSpecialAttack = false;
    twins->StartDoubleTornado();
    ASSERT_TRUE(RunUntil([&] { return zudove->Fsm->IsCurrentState<Zudove_DoubleTornado_Attacking>(); }, 15));
    // Two-player mode is switched on before the second player is spawned. He then takes part for a
    // second, so the tornado meets both his arrival and his leaving.
    GlobalSettings::instance()->SetSinglePlayer(false);
    PlayerManager::Instance()->SpawnPlayer(PlayerCharacters::Zodir, 1);
    RunSeconds(1);
    PlayerManager::Instance()->PlayerQuit(1);
    ASSERT_TRUE(RunUntil([&] { return zudove->Fsm->IsCurrentState<EnemyGroggy>(); }, 15))
        << zudove->Fsm->GetCurrentState();
    EXPECT_FALSE(twins->IsDoubleTornadoRunning());
}

TEST_F(TwinsTest, LosingInTheLastPhaseAndContinuingStartsTheWholeFightAgain) {
    FellAtThirdThreshold(*duza);
    PlayerDeathManager::instance()->Die(player);
    ASSERT_TRUE(RunUntil([] { return UI_ContinueOrExit::instance()->IsEnabled(); }, 5));
    UI_ContinueOrExit::instance()
        ->GetComponentInChildren<UI_ContinueOrExit_Main>(Inactive::Include)
        ->OnContinueTapped();
    // Waits for the reload to begin before entering the room again, so that the new references are
    // not taken from the scene that is on its way out.
    ASSERT_TRUE(RunUntil([] { return SceneLoader::instance()->_isSceneLoading; }, 10));
    EnterTankRoom();
    EXPECT_EQ(twins->FightPhase(), 1);
    EXPECT_EQ(twins->Stamina(), twins->StartingStamina);
    EXPECT_FALSE(angel->GetObject().ActiveSelf()) << "the angel waits in the fallen twin again";
    EXPECT_TRUE(zudove->GetObject().ActiveSelf() && duza->GetObject().ActiveSelf());
    EXPECT_FALSE(zudove->_NoDamageTaken || duza->_NoDamageTaken);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TwinsTest, PausingAsAPhaseChangeGathersTheTwinsLeavesTheirTornadoAndTimeRight) {
    OpenPhase(1);
    twins->_Debug_DoNotUseSpecialAttack = false;
    // The blow is the gap from StartingStamina to the first threshold. The tornado must be running
    // as soon as the call returns, so the pause below falls while the twins are gathering.
    twins->DoDamage(Blow(twins->Stamina() - twins->healthByValue().at(0)), *duza);
    ASSERT_EQ(twins->FightPhase(), 2);
    ASSERT_TRUE(twins->IsDoubleTornadoRunning());
    // The phone's pages have been read before: no tutorial card comes up with it.
    for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Moves", "Recruits", "Settings"})
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
    VirtualPad pad(0);
    pad.Press("Start");
    RunSeconds(0.5f);
    ASSERT_EQ(GameState::CurrentState, GameStates::Paused) << "the phone is up";
    // The place is compared for exact equality after three seconds, so even a tiny drift during
    // the pause fails the test.
    const Vec3 held = zudove->Position();
    RunSeconds(3);
    EXPECT_EQ(zudove->Position(), held) << "nothing moves while the game is paused";
    pad.Press("Start");
    ASSERT_TRUE(RunUntil([] { return GameState::CurrentState == GameStates::Playing && Time::Scale() == 1; }, 5));
    ASSERT_TRUE(RunUntil([&] { return zudove->Fsm->IsCurrentState<Zudove_DoubleTornado_Attacking>(); }, 15))
        << zudove->Fsm->GetCurrentState();
    ASSERT_TRUE(RunUntil([&] { return !twins->IsDoubleTornadoRunning(); }, 15));
    EXPECT_EQ(Time::Scale(), 1);
}

/// The tank room with a firecracker badge on, which blows up whatever it hits, every time.
class TwinsBadgeTest : public TwinsTest {
protected:
    void SetUp() override {
        Write("boot/PlayerAttributes.yaml", R"(PlayerAttributes:
  AttributeData: progression/PlayerLevels
PlayerEquipEffectManager:
  _MusicPlayer_VocalSongName: [ringthebell, afterhours]
  _BombBra_Chance: 100
PlayerUseableEffectManager: {}
)");
        // The file above is written before the base SetUp boots the game, so the changed values
        // are there when the game starts.
        TwinsTest::SetUp();
        PlayerAttributes::Instance()->Players.at(static_cast<size_t>(player->ClassNameToPlayerCharacter())).Equips[0] =
            Assets::Load<Data_EquipItem>("items/equips/FirecrackerBadge");
    }
};

TEST_F(TwinsBadgeTest, AnExplodingBlowNeitherFellsATwinByItselfNorTakesTheSharedHealthAtOnce) {
    twins->_Debug_DoNotUseSpecialAttack = true;
    const int pool = twins->Stamina();
    // The badge's explosion comes on top of the 5 points. Neither may touch the body's own
    // stamina, since a body at zero would stop passing blows on.
    zudove->DamageEvent(Blow(5));
    EXPECT_EQ(zudove->Stamina(), SubBossBaseEntity::kBodyStamina);
    EXPECT_FALSE(zudove->IsDead);
    EXPECT_GT(twins->Stamina(), pool / 2) << "the shared health is a boss's: no badge empties it";
}

using TwinsBeatenTest = GameTest;

TEST_F(TwinsBeatenTest, OnceBeatenTheTankRoomIsQuietAndTheWayBackIsOpen) {
    EnterOnceBeaten("Twins", "World_2_BossTwins");
    RunSeconds(0.5f);
    EXPECT_FALSE(Scenes::Find<DeravaDizUdavBossEntity>()) << "they are not there to fight again";
    EXPECT_FALSE(UI_DialogSystem::instance()->PortraitDialogSystem()->IsPlaying);
    // The door may refuse entry for a moment after the room loads, so the check allows it a few
    // seconds.
    EXPECT_TRUE(RunUntil([] { return Get<Door>("ToFreezer")->CanEnter(); }, 3));
}

TEST_F(TwinsBeatenTest, TheFreezersFarDoorLeadsIntoTheTankRoom) {
    Boot();
    EnterScene("World_2_Freezer");
    const Ref<Door> door = Get<Door>("ToTankRoom");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->GetDoorData().ToScene, "World_2_BossTwins");
    EXPECT_EQ(door->GetDoorData().ToDoor, "ToFreezer") << "the tank room's way back";
}

} // namespace
} // namespace TVX
