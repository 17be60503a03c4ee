/*
 * Runs the whole boss fight in a booted game and checks it from outside, through her state
 * machine, stamina, flags and the objects of her attacks. The fixture boots, enters the roof and
 * keeps handles to her and to player one, which the tests share. A typical test parks her with
 * StandAt, sets the health phase, starts a move with Perform or deals damage with Hit, then steps
 * frames until the expected state appears. The order matters: StandAt throws her back to idle, so
 * it comes before the move, and the player's stamina is noted before the attack that should lower
 * it.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/VirtualDevices.h"
#include "game/GameTest.h"
#include "game/bosses/roveru/RoveruEntity.h"
#include "game/bosses/roveru/RoveruForceField.h"
#include "game/bosses/roveru/RoveruMatterCrusher.h"
#include "game/bosses/roveru/RoveruStates.h"
#include "game/bosses/roveru/RoveruStorm.h"
#include "game/bosses/roveru/RoveruWormChi.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/UI_ContinueOrExit.h"

namespace TVX {
namespace {

/// The roof, once the opening conversation and the VS screen are over.
class RoveruTest : public GameTest {
protected:
    // The coop choice must be made before the roof is entered, because the players are looked up
    // as soon as the scene is up. An ASSERT that fails in EnterRoof leaves only that function, but
    // GoogleTest then skips the test body, since a fatal failure happened during SetUp.
    void SetUp() override {
        Boot();
        // The phone's tutorial cards have been read; a card up would hold a pause open.
        for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Moves", "Recruits", "Settings"})
            EventManager::instance()->CallEvent(
                Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
        // The flag is already settled here: GoogleTest constructs the fixture, and with it the
        // derived constructor that sets coop, before it calls SetUp.
        if (coop) GlobalSettings::instance()->SetSinglePlayer(false);
        EnterRoof();
    }

    // Kept apart from SetUp because a test that makes the game load the roof again has to call it
    // a second time: the old handles lead to destroyed objects, and this fetches new ones.
    void EnterRoof() {
        ASSERT_TRUE(EnterPastTheOpening("World_6_BossRoveru"));
        boss = Scenes::Find<RoveruEntity>();
        player = PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(boss && player);
    }

    /// Well above her first threshold.
    int Healthy() const { return boss->StartingStamina - 20; }

    /// Leaves her standing calm at that stamina, with her brain off so that only the test decides what she does.
    void StandAt(int stamina, Vec3 place = {3, RoveruEntity::kStandingHeight, -2.5f}) {
        // The brain goes off first, so that it cannot pick an attack while she is being moved. It
        // stays off afterwards; a test about the brain's return has to switch it on again itself.
        boss->AIBrain_SetEnable(false);
        boss->SetStamina(stamina);
        boss->PlaceBody(place);
        // Forces idle whatever she was doing, which lets loops call StandAt to clear away the
        // previous round's attack. The health phase is not set here, so tests that need a later
        // one write m_HealthPhase after this call.
        boss->ChangeState<EnemyIdle>(99999);
        RunFrames(2);
    }

    /// Starts one of her moves as her brain's button would.
    void Perform(std::string_view move) {
        // The move is set before the attack state is entered, since that state has to know which
        // move it plays. The view is turned into a std::string because a string literal cannot be
        // added to a string_view.
        boss->SetCurrentMove(Assets::Load<MoveDescription>("fighters/Roveru/moves/" + std::string(move)));
        boss->ChangeToAttackState();
    }

    /// A blow from player one of that many points, with the reaction that a knockdown gives.
    void Hit(int damage, ReactionType reaction = ReactionType::Knockdown) const {
        // The damage event is built by hand and handed straight to her, so no punch has to
        // connect: distance, facing and timing of the player play no part in whether the blow
        // arrives.
        auto info = std::make_shared<DamageInfo>(Ref<IAttacking>(player), damage, 0.0f);
        info->StandReaction.ReactionType = reaction;
        boss->DamageEvent(info);
    }

    // Reads player one's lock only. Phase changes take the controls away, so a lock still set
    // after one would leave the player unable to act.
    bool Locked() const { return player->CombatInput.As<PlayerInput>()->LockInput(); }

    // Asks about the current state only, at this very frame. A short state can pass between two
    // checks, which is why some waits also accept the state that follows it.
    template <class State>
    bool In() const {
        return boss->Fsm->IsCurrentState<State>();
    }

    // A handle turns false once its object is destroyed. Tests rely on this to see that walls, an
    // apple or the whole old scene are gone.
    Ref<RoveruEntity> boss;
    Ref<Player> player;
    // Read once, in SetUp; changing it in a test body has no effect on the players already there.
    bool coop = false;
};

// The same fixture with two players. Only the flag differs, and it is set in the constructor
// because SetUp would be too late.
class RoveruCoopTest : public RoveruTest {
protected:
    RoveruCoopTest() { coop = true; }
};

// The phase counts from zero while the state names count from one: m_HealthPhase 1 leads to the
// Phase2 state and 2 to the Phase3 state.
TEST_F(RoveruTest, HerQuickButtonTeleportsOnceInTheFirstPhaseTwiceInTheSecondAndThriceInTheLast) {
    player->GetObject().SetPosition({0, RoveruEntity::kStandingHeight, -2.5f});
    for (const int phase : {0, 1, 2}) {
        StandAt(Healthy());
        // Written directly instead of being earned by damage, so that no threshold is crossed and
        // no phase change gets in the way of the button.
        boss->m_HealthPhase = phase;
        boss->Input()->DoInput(EnemyInput::typeOfInput::Quick, 0);
        const bool entered = RunUntil(
            [&] {
                return phase == 0   ? In<RoveruTeleportOut_Normal>()
                       : phase == 1 ? In<RoveruTeleportOut_To_TK_Attack_Phase2>()
                                    : In<RoveruTeleportOut_To_TK_Attack_Phase3>();
            },
            1);
        EXPECT_TRUE(entered) << phase << boss->Fsm->GetCurrentState();
        // The last phase's strike comes in once, goes out again, and comes in as the second phase's does.
        if (phase > 0) {
            // Both later phases are expected to arrive in the same Phase2 state, because the third
            // phase's strike joins the second's for its final appearance.
            EXPECT_TRUE(RunUntil([&] { return In<RoveruTeleportIn_To_TK_Attack_Phase2>(); }, 3))
                << phase << boss->Fsm->GetCurrentState();
        }
    }
}

TEST_F(RoveruTest, WhileAPhaseOpenerIsDueHerQuickAndHeavyButtonsStrikeNoPlainBlow) {
    player->GetObject().SetPosition({0, RoveruEntity::kStandingHeight, -2.5f});
    for (const auto button : {EnemyInput::typeOfInput::Quick, EnemyInput::typeOfInput::Heavy}) {
        StandAt(Healthy());
        // Marks a special attack as due. As long as it is, the plain buttons must be swallowed;
        // otherwise a quick blow could take the place of the attack that opens the phase.
        boss->ForceAttackOnIdle(EnemyAttackType::Special);
        boss->Input()->DoInput(button, 0);
        RunSeconds(0.5f);
        EXPECT_TRUE(In<EnemyIdle>()) << boss->Fsm->GetCurrentState();

        // Clearing the due attack and pressing the same button again shows that the silence before
        // came from the due attack and not from a button that does nothing.
        boss->ForceAttackOnIdle(EnemyAttackType::None);
        boss->Input()->DoInput(button, 0);
        EXPECT_TRUE(RunUntil([&] { return !In<EnemyIdle>(); }, 1)) << "once nothing is due, the button answers";
    }
}

// Checks the order in which things are given back: first the players' controls, then her being
// open to blows, and last her brain, which must not act while she still cannot be hit.
TEST_F(RoveruTest, EachThresholdFloorsHerAndItsPhaseChangeGivesTheControlsBackAndThenHerBrain) {
    struct Case {
        int phase;
        bool storm;
    };
    // The rows must stay in this order. The first leaves her in phase 1, and only from there does
    // crossing the second threshold lead to phase 2 and the storm.
    for (const Case row : {Case{1, false}, Case{2, true}}) {
        // Row 1 uses threshold 0 and row 2 threshold 1. She starts 5 above it, so the blow of 20
        // is enough to cross it by 15.
        StandAt(boss->healthByValue()[static_cast<size_t>(row.phase - 1)] + 5);
        // StandAt turned the brain off. It has to be on before the blow, or its being off during
        // the phase change would prove nothing.
        boss->AIBrain_SetEnable(true);
        Hit(20);
        ASSERT_EQ(boss->m_HealthPhase, row.phase);
        EXPECT_TRUE(boss->m_bPhaseChange);
        EXPECT_TRUE(boss->mCannotGetHit) << "out of reach until her phase change is over";
        // The limit is long because she first has to be knocked down and get up again before the
        // phase change proper begins.
        ASSERT_TRUE(RunUntil([&] { return row.storm ? In<RoveruPhaseChangeStorm>() : In<RoveruPhaseChange>(); }, 8))
            << boss->Fsm->GetCurrentState();
        EXPECT_TRUE(Locked()) << row.phase;
        EXPECT_FALSE(boss->FsmAIBrain->IsEnabled());
        ASSERT_TRUE(
            RunUntil([&] { return row.storm ? In<RoveruPhaseChangeStormWait>() : In<RoveruPhaseChangeWait>(); }, 4));
        EXPECT_FALSE(Locked()) << "the players have theirs back first";
        EXPECT_FALSE(boss->FsmAIBrain->IsEnabled());
        // Either sign will do, since idle and the end of her protection need not fall on the same
        // frame. The brain is then waited for separately.
        ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>() || !boss->mCannotGetHit; }, 4))
            << boss->Fsm->GetCurrentState();
        ASSERT_TRUE(RunUntil([&] { return boss->FsmAIBrain->IsEnabled(); }, 2));
        EXPECT_FALSE(boss->mCannotGetHit);
        EXPECT_FALSE(player->mCannotGetHit);
    }
    EXPECT_EQ(boss->_roveruStormController->animator()->StateName(), "RoveruStorm")
        << "the last phase brings the storm";
}

// The expected lists follow a pattern: the first slot holds Special in phase 0, and in phases 1
// and 2 only while the ring is up; the second holds ForwardHeavy in phase 0 alone; the third holds
// ForwardSpecial until phase 2.
TEST_F(RoveruTest, HerBrainsIgnoredAttacksFollowThePhaseAndTheRing) {
    using A = EnemyAttackType;
    const Ref<RoveruForceFieldObjectCircle> ring = boss->_roveruForceFieldObjectCircle;
    struct Case {
        int phase;
        bool ringUp;
        std::vector<A> ignored;
    };
    // Phase 3 lies beyond what two thresholds can produce. There nothing is ignored, even with the
    // ring up.
    for (const Case& row :
         {Case{0, false, {A::Special, A::ForwardHeavy, A::ForwardSpecial}},
          Case{1, false, {A::None, A::None, A::ForwardSpecial}},
          Case{1, true, {A::Special, A::None, A::ForwardSpecial}}, Case{2, true, {A::Special, A::None, A::None}},
          Case{2, false, {A::None, A::None, A::None}}, Case{3, true, {A::None, A::None, A::None}}}) {
        boss->m_HealthPhase = row.phase;
        // The ring is set for each row, because it would otherwise stay as the row before left it
        // and change the first slot.
        row.ringUp ? ring->SummonObjects(true) : ring->ForceStop();
        boss->SetAttackToIgnore();
        EXPECT_EQ(std::vector<A>(boss->mAllAttackToIgnore.begin(), boss->mAllAttackToIgnore.begin() + 3), row.ignored)
            << row.phase << row.ringUp;
    }
}

TEST_F(RoveruTest, SheTauntsAfterFiveFinishedAttacksAndAfterFourOnceHurtAndCanBeFlooredWhileSheDoes) {
    // The pair is the phase and the number of finished attacks that brings on a taunt.
    for (const auto& [phase, attacks] : {std::pair{0, 5}, std::pair{1, 4}}) {
        StandAt(Healthy());
        boss->m_HealthPhase = phase;
        boss->nNumberOfTaunts = 0;
        // Stops one short: four calls in phase 0 and three in phase 1. She must not taunt yet, and
        // the single call further down tips the count.
        for (int attack = 1; attack < attacks; ++attack) boss->AttackFinish();
        RunFrames(2);
        EXPECT_FALSE(In<RoveruTauntAfterAttack>()) << phase;
        boss->AttackFinish();
        ASSERT_TRUE(RunUntil([&] { return In<RoveruTauntAfterAttack>(); }, 1)) << phase;
        // The count starts again from zero when she taunts, so the next taunt takes a full round
        // of attacks.
        EXPECT_EQ(boss->nNumberOfTaunts, 0);
    }
    // The second round has left her taunting. Her stamina is far above the threshold, so a blow of
    // 5 can floor her only because of the taunt and not because of a phase change.
    Hit(5);
    ASSERT_TRUE(RunUntil([&] { return In<EnemyKnockdown>(); }, 1)) << boss->Fsm->GetCurrentState();
}

// The counterpart to the taunt: the same blow of 5, asking for a knockdown, reaches her in idle
// and must turn into an ordinary stagger.
TEST_F(RoveruTest, OutsideHerTauntAndHerPhaseChangesAKnockdownOnlyStaggersHer) {
    StandAt(Healthy());
    Hit(5);
    RunFrames(2);
    EXPECT_FALSE(In<EnemyKnockdown>()) << boss->Fsm->GetCurrentState();
    EXPECT_TRUE(In<EnemyGetHit>()) << boss->Fsm->GetCurrentState();
}

TEST_F(RoveruTest, TeleportsLandBesideALivingPlayerOnTheSideThatFitsOrInTheMiddleWithNobodyLeft) {
    struct Case {
        Vec3 player;
        float expectX;
        float expectZ;
    };
    // At a distance of 3 from x 6.5 the right side would be 9.5, off the roof, so she lands at
    // 3.5. From x -6.5 it is the mirror image. In the last row both sides fit, and only the depth
    // is of interest.
    for (const Case& row : {Case{{6.5f, RoveruEntity::kStandingHeight, -6}, 3.5f, -6},
                            Case{{-6.5f, RoveruEntity::kStandingHeight, -0.6f}, -3.5f, -0.6f},
                            // Beyond both edges in depth: brought inside the band.
                            Case{{0, RoveruEntity::kStandingHeight, -7}, 0, -5.9f}}) {
        player->GetObject().SetPosition(row.player);
        RunFrames(1);
        const Vec3 at = boss->WhereToLand_Teleport(3);
        // An expected x of 0 means "not checked", because from the middle either side is a valid
        // landing.
        if (row.expectX != 0) EXPECT_FLOAT_EQ(at.x, row.expectX) << row.player.x;
        EXPECT_NEAR(at.z, row.expectZ, 1e-4f) << row.player.z;
        EXPECT_FLOAT_EQ(at.y, RoveruEntity::kStandingHeight);
        // Landing left of the player, as at 3.5 with the player at 6.5, makes her face right,
        // which is sign 1.
        EXPECT_EQ(boss->Facing.FacingSign(), at.x <= row.player.x ? 1 : -1) << "she faces the player";
    }
    // Too wide for either side: she lands on the player's own x.
    player->GetObject().SetPosition({0, RoveruEntity::kStandingHeight, -3});
    EXPECT_FLOAT_EQ(boss->WhereToLand_Teleport(20).x, 0);
    // Exactly one error is expected, from the landing that was too wide. The three landings before
    // it must have logged nothing.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Having trouble finding teleportation area"});
    // A player without stamina no longer counts as a target, even though the object still stands
    // there; so she falls back to the centre.
    player->SetStamina(0);
    EXPECT_EQ(boss->WhereToLand_Teleport(3), RoveruEntity::kCentre);
    // An x of -7 is accepted at depth -6, while -6.9 is refused at depth -0.5: x alone does not
    // decide. At -0.4 even the middle of the roof is refused.
    EXPECT_TRUE(boss->CanTeleportTo({-7, 0, -6}));
    EXPECT_FALSE(boss->CanTeleportTo({-6.9f, 0, -0.5f}));
    EXPECT_FALSE(boss->CanTeleportTo({0, 0, -0.4f}));
}

TEST_F(RoveruTest, HerDropHangsOverAPlayerThenLandsOnThemAndHurts) {
    StandAt(Healthy());
    player->GetObject().SetPosition({-2, RoveruEntity::kStandingHeight, -3});
    RunFrames(2);
    const int before = player->Stamina();
    Perform("RoveruDrop");
    ASSERT_TRUE(RunUntil([&] { return In<RoveruSuperHeroLandingAttack_Start>(); }, 1));
    // Two frames let the start state move her above the player; before that she still stands where
    // StandAt put her, at x 3.
    RunFrames(2);
    EXPECT_NEAR(boss->Position().x, -2, 0.01f);
    EXPECT_NEAR(boss->Position().y, RoveruSuperHeroLandingAttack_Start::kHangHeight, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return In<RoveruSuperHeroLandingAttack_Landed>(); }, 5)) << boss->Fsm->GetCurrentState();
    EXPECT_NEAR(boss->Position().y, RoveruEntity::kStandingHeight, 0.05f);
    EXPECT_TRUE(RunUntil([&] { return player->Stamina() < before; }, 1));
    ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>(); }, 3));
}

TEST_F(RoveruTest, HerTeleportStrikeHurtsThePlayerSheAppearsBeside) {
    StandAt(Healthy());
    player->GetObject().SetPosition({-1, RoveruEntity::kStandingHeight, -3});
    RunFrames(2);
    const int before = player->Stamina();
    Perform("RoveruStrike");
    ASSERT_TRUE(RunUntil([&] { return In<RoveruTeleportIn_Normal>(); }, 2));
    // The player stands at x -1, so adding 1 gives her distance from them. The absolute value
    // accepts a landing on either side.
    EXPECT_NEAR(std::abs(boss->Position().x + 1), boss->_Teleport_XDistanceAway_Normal, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return In<EnemyAttack>(); }, 2));
    // The strike is two moves in a row: the one performed only carries the teleport, and a
    // different move is current when she hits.
    EXPECT_EQ(boss->CurrentMove()->MoveName(), "RoveruTKAttack");
    // The strike reaches the player she faces, at the distance she teleports to.
    player->GetObject().SetPosition(boss->Position() + Vec3(boss->Facing.FacingSign() * 1.0f, 0, 0));
    EXPECT_TRUE(RunUntil([&] { return player->Stamina() < before; }, 2));
}

TEST_F(RoveruTest, BlowsRainedOnHerGetupOrHerVanishingNeverHoldBackHerTeleportStrike) {
    player->GetObject().SetPosition({-1, RoveruEntity::kStandingHeight, -3});
    // Lands a blow every six frames for up to three seconds' worth of frames. The goal is tested
    // before each blow, so she is not struck again once it is reached, and once more at the end
    // for the last six frames.
    const auto pummelledUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 3 * kFramesPerSecond; frame += 6) {
            if (done()) return true;
            // A normal reaction, the kind that would usually stagger her out of what she is doing.
            // If it did so here, a player could keep her from ever striking back.
            Hit(5, ReactionType::Normal);
            RunFrames(6);
        }
        return done();
    };
    StandAt(Healthy());
    boss->ChangeState<EnemyGetup>(99999);
    EXPECT_TRUE(pummelledUntil([&] { return In<RoveruTeleportIn_Normal>(); })) << boss->Fsm->GetCurrentState();
    // Begins afresh for the second half, where the blows must start only after she has begun to
    // vanish.
    StandAt(Healthy());
    Perform("RoveruStrike");
    ASSERT_TRUE(RunUntil([&] { return In<RoveruTeleportOut_Normal>(); }, 1));
    EXPECT_TRUE(pummelledUntil([&] { return In<RoveruTeleportIn_Normal>(); })) << boss->Fsm->GetCurrentState();
}

TEST_F(RoveruTest, TheRingSpinsHurtsOnceAPieceBreaksAtABlowAndStopsWhenNothingIsLeft) {
    const Ref<RoveruForceFieldObjectCircle> ring = boss->_roveruForceFieldObjectCircle;
    StandAt(Healthy(), {0, RoveruEntity::kStandingHeight, -2.5f});
    boss->m_HealthPhase = 1;
    Perform("RoveruRing");
    ASSERT_TRUE(RunUntil([&] { return ring->CurrentState() == RoveruForceFieldObjectCircle::State::Spinning; }, 3));
    EXPECT_EQ(ring->GetNumberOfActiveObjects(), 3);
    // The tray is the last of the seven objects, index 6, yet it takes the first spot. The tests
    // about the apple count on finding it there.
    EXPECT_EQ(ring->Spots()[0], ring->_allSingleObjects[6]) << "the lunch tray always comes first";
    // A second summon while it spins does nothing.
    ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>(); }, 3));
    Perform("RoveruRing");
    RunFrames(2);
    EXPECT_TRUE(In<EnemyIdle>());
    // A player standing in the way of a harmful piece is hurt by it, and it is gone.
    const Ref<RoveruForceFieldObject_Single_Damage> piece = ring->Spots()[1];
    const int before = player->Stamina();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The piece keeps circling, so the player is moved under it again at every check until
            // the harm is done. Placing them once could miss it.
            player->GetObject().SetPosition(piece->Position() - Vec3(0, 1.2f, 0));
            return player->Stamina() < before;
        },
        2));
    RunFrames(1);
    EXPECT_FALSE(piece->GetObject().ActiveSelf());
    // Blows break the rest; with nothing left the ring rests and cannot be fired.
    boss->_ForceField_TimeSinceLastSummon = 100;
    for (const auto& spot : ring->Spots()) {
        // Spots may be empty, or hold a piece that is already broken, so both are skipped. The
        // direct call stands in for a player's blow on each remaining piece.
        if (spot && spot->GetObject().ActiveSelf()) spot->ReactGetHit();
    }
    RunFrames(2);
    EXPECT_EQ(ring->CurrentState(), RoveruForceFieldObjectCircle::State::Nothing);
    // The time since the last summon was set high above, so that the refusal comes from the empty
    // ring and not from a wait that is still running.
    EXPECT_FALSE(boss->CanFireForceField());
}

TEST_F(RoveruTest, TheLunchTraysAppleHealsWhoeverTakesItAndTheTrayGoesWithIt) {
    const Ref<RoveruForceFieldObjectCircle> ring = boss->_roveruForceFieldObjectCircle;
    StandAt(Healthy(), {0, RoveruEntity::kStandingHeight, -2.5f});
    ring->SummonObjects(true);
    const Ref<RoveruForceFieldObject_Single_Damage> tray = ring->Spots()[0];
    const Ref<RoveruForceFieldObject_Apple> lunch = tray->GetComponent<RoveruForceFieldObject_Apple>();
    ASSERT_TRUE(lunch && lunch->ActiveApple());
    const Ref<SceneObject> apple = lunch->ActiveApple();
    // At full stamina the healing could not show, so the player is brought down to half first.
    player->SetStamina(player->StartingStamina / 2);
    const int before = player->Stamina();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Follows the tray as it circles. The loop ends when the tray is switched off, which
            // is the sign that the apple was taken.
            player->GetObject().SetPosition(tray->Position() - Vec3(0, 1.1f, 0));
            return !tray->GetObject().ActiveSelf();
        },
        4));
    EXPECT_GT(player->Stamina(), before);
    RunFrames(2);
    // The two vanish in different ways: the tray is merely inactive, while the apple's object is
    // destroyed and its handle turns false.
    EXPECT_FALSE(apple) << "the apple is gone with its tray";
    EXPECT_EQ(ring->GetNumberOfActiveObjects(), 2);
}

TEST_F(RoveruTest, TheRingFiresOnlyAfterItHasSpunLongEnoughAndThenFliesOutUntilFarAway) {
    const Ref<RoveruForceFieldObjectCircle> ring = boss->_roveruForceFieldObjectCircle;
    StandAt(Healthy(), {0, RoveruEntity::kStandingHeight, -2.5f});
    // The player is kept in a far corner, because a piece that touches them is used up and the
    // count of six would no longer hold.
    player->GetObject().SetPosition({-6, RoveruEntity::kStandingHeight, -5.5f});
    boss->m_HealthPhase = 2;
    Perform("RoveruRing");
    ASSERT_TRUE(RunUntil([&] { return ring->CurrentState() == RoveruForceFieldObjectCircle::State::Spinning; }, 3));
    EXPECT_EQ(ring->GetNumberOfActiveObjects(), 6) << "six in her last phase";
    EXPECT_FALSE(boss->CanFireForceField());
    // The limit is her own waiting time plus one, so the test keeps working when that value is
    // tuned.
    ASSERT_TRUE(RunUntil([&] { return boss->CanFireForceField(); }, boss->_ForceField_HowLongUntilFire + 1));
    // The summoning move has to be over before the next one starts, or the shot would cut into it.
    ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>(); }, 3));
    Perform("RoveruRingShot");
    ASSERT_TRUE(RunUntil([&] { return ring->CurrentState() == RoveruForceFieldObjectCircle::State::Firing; }, 3));
    // She is protected for as long as the shot flies. The last check makes sure that the
    // protection ends with the move.
    EXPECT_TRUE(boss->mCannotGetHit);
    ASSERT_TRUE(RunUntil([&] { return ring->CurrentState() == RoveruForceFieldObjectCircle::State::Nothing; }, 5));
    EXPECT_EQ(ring->GetNumberOfActiveObjects(), 0);
    ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>(); }, 3));
    EXPECT_FALSE(boss->mCannotGetHit);
}

TEST_F(RoveruTest, TheWallsCloseOnThePlayerAndHurtWhereTheyMeet) {
    const Ref<RoveruMatterCrusherController> crusher = boss->_roveruMatterCrusherController;
    StandAt(Healthy(), {5, RoveruEntity::kStandingHeight, -2.5f});
    player->GetObject().SetPosition({-2, RoveruEntity::kStandingHeight, -3});
    RunFrames(2);
    const int before = player->Stamina();
    boss->m_HealthPhase = 1;
    Perform("RoveruCrusher");
    ASSERT_TRUE(RunUntil([&] { return crusher->IsActive(); }, 2));
    ASSERT_TRUE(crusher->Wall(0, true) && crusher->Wall(0, false));
    // The walls are placed around the player and not around her: the true wall stands the
    // crusher's distance to the left of x -2.
    EXPECT_NEAR(crusher->Wall(0, true)->Position().x, -2 - crusher->MatterCrusherDistance, 0.01f);
    EXPECT_FALSE(crusher->Wall(1, true)) << "one pair before her last phase";
    ASSERT_TRUE(
        RunUntil([&] { return crusher->CrusherState() == RoveruMatterCrusherController::eCrusherState::Slam; }, 2));
    ASSERT_TRUE(RunUntil([&] { return !crusher->IsActive(); }, 3));
    EXPECT_LT(player->Stamina(), before);
    EXPECT_FALSE(crusher->Wall(0, true)) << "the walls go once they have met";
}

TEST_F(RoveruTest, WallsWhoseTargetIsGoneAndWallsLeftFromAnEarlierAttackAreRemoved) {
    const Ref<RoveruMatterCrusherController> crusher = boss->_roveruMatterCrusherController;
    const Ref<Player> second = PlayerManager::FindInstance()->PlayerTwo();
    player->GetObject().SetPosition({-3, RoveruEntity::kStandingHeight, -3});
    crusher->StartMatterCrusher(0);
    // Keeps a handle to this very wall. After the second start the crusher's slot holds a new
    // wall, so only this handle can show that the old one was removed.
    const Ref<RoveruMatterCrusherHandler> first = crusher->Wall(0, true);
    ASSERT_TRUE(first);
    // Starting again takes the first walls away.
    crusher->StartMatterCrusher(0);
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(crusher->Wall(0, true));
    // The player they close on leaves the room before they meet: they go, and nothing is left to hurt anyone.
    crusher->SlamMatterCrusher();
    // Taken away after the slam has begun, when the walls are already on their way and have lost
    // what they were closing on.
    player->GetObject().Destroy();
    RunFrames(2);
    EXPECT_FALSE(crusher->Wall(0, true));
    EXPECT_FALSE(crusher->Wall(0, false));
    EXPECT_FALSE(crusher->IsActive());
    // Confirms that the second slot was empty from the start, so with player one destroyed there
    // is truly nobody left for the next start to aim at.
    EXPECT_FALSE(second);
    // With nobody in either slot the crusher creates nothing.
    crusher->StartMatterCrusher(2);
    EXPECT_FALSE(crusher->Wall(0, true));
    EXPECT_FALSE(crusher->IsActive());
}

TEST_F(RoveruTest, TheWormsMinesBurstOneAfterAnotherFromTheOneTouchedAndHurtWhoeverStandsThere) {
    const Ref<RoveruWormChiController> worm = boss->_roveruWormChiController;
    StandAt(Healthy(), {-5, RoveruEntity::kStandingHeight, -2.5f});
    // Ten units lie between her and the player, which gives the worm room to lay at least six
    // mines before it arrives.
    player->GetObject().SetPosition({5, RoveruEntity::kStandingHeight, -2.5f});
    boss->m_HealthPhase = 2;
    Perform("RoveruWorm");
    ASSERT_TRUE(RunUntil([&] { return worm->IsActive(); }, 2));
    ASSERT_TRUE(RunUntil([&] { return worm->Mines().size() >= 6; }, 3));
    ASSERT_TRUE(worm->IsActive());
    // Stepping onto the third mine sets off the chain both ways from it.
    const int before = player->Stamina();
    // Index 2 has mines on both sides, so the chain has to run in two directions. The worm itself
    // stops at once, while the mines go on bursting for a while.
    player->GetObject().SetPosition(worm->Mines()[2]->Position());
    ASSERT_TRUE(RunUntil([&] { return !worm->IsActive(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return worm->Mines().empty(); }, 3));
    EXPECT_LT(player->Stamina(), before);
    EXPECT_TRUE(RunUntil([&] { return In<RoveruWormChi_End>() || In<EnemyIdle>(); }, 2))
        << boss->Fsm->GetCurrentState();
    EXPECT_FALSE(boss->mCannotGetHit);
}

TEST_F(RoveruTest, ABurstBeforeAnyMineIsLaidStillEndsHerWormAtOnce) {
    const Ref<RoveruWormChiController> worm = boss->_roveruWormChiController;
    StandAt(Healthy());
    boss->ChangeState<RoveruWormChi_Loop>(99999);
    RunFrames(2);
    // No frame runs between this call and the burst, so the worm is active but has had no time to
    // lay a mine.
    worm->StartWormChi(boss->Position(), 0);
    ASSERT_TRUE(worm->IsActive());
    ASSERT_TRUE(worm->Mines().empty());
    worm->BurstWormChi();
    EXPECT_FALSE(worm->IsActive());
    // With no mine to burst, no last explosion can tell her that the worm is over. She must still
    // be released from her loop, or she would stay in it.
    ASSERT_TRUE(RunUntil([&] { return In<RoveruWormChi_End>() || In<EnemyIdle>(); }, 1))
        << boss->Fsm->GetCurrentState();
    // A second burst, with the chain over, asks for nothing more.
    worm->BurstWormChi();
    EXPECT_FALSE(worm->IsExploding());
}

TEST_F(RoveruTest, TheWormsLateEndNeverPullsHerOutOfHerDefeatOrHerPhaseChange) {
    const Ref<RoveruWormChiController> worm = boss->_roveruWormChiController;
    for (const bool beaten : {false, true}) {
        // The first round puts her 5 above her first threshold, so a blow of 20 starts a phase
        // change; the second leaves her 50 points in the last phase, so 2000 defeats her.
        StandAt(beaten ? 50 : boss->healthByValue()[0] + 5, {-5, RoveruEntity::kStandingHeight, -2.5f});
        boss->m_HealthPhase = beaten ? 2 : 0;
        player->GetObject().SetPosition({5, RoveruEntity::kStandingHeight, -2.5f});
        worm->StartWormChi(boss->Position(), 0);
        ASSERT_TRUE(RunUntil([&] { return worm->Mines().size() >= 4; }, 3));
        Hit(beaten ? 2000 : 20);
        // The knockdown must have begun before the worm bursts: the case is an ending that arrives
        // when she is already busy with something more important.
        ASSERT_TRUE(RunUntil([&] { return In<EnemyKnockdown>(); }, 2)) << boss->Fsm->GetCurrentState();
        worm->BurstWormChi();
        ASSERT_TRUE(RunUntil([&] { return worm->Mines().empty(); }, 3));
        // Gives the worm's ending a few frames to act on her, in case it still would.
        RunFrames(3);
        EXPECT_FALSE(In<RoveruWormChi_End>()) << beaten;
        if (beaten) {
            EXPECT_TRUE(RunUntil([&] { return boss->IsCurrentlyLieState(); }, 5)) << boss->Fsm->GetCurrentState();
        } else {
            EXPECT_TRUE(RunUntil([&] { return In<RoveruPhaseChange>(); }, 8)) << boss->Fsm->GetCurrentState();
        }
    }
}

TEST_F(RoveruTest, WithoutATargetTheWormsHeadKeepsItsWay) {
    const Ref<RoveruWormChiController> worm = boss->_roveruWormChiController;
    player->GetObject().SetPosition({5, RoveruEntity::kStandingHeight, -2.5f});
    worm->StartWormChi({-5, RoveruEntity::kStandingHeight, -2.5f}, 0);
    ASSERT_TRUE(worm->Trail());
    RunFrames(10);
    player->GetObject().Destroy();
    // One frame passes after the player is gone, so that x is read when the worm no longer has a
    // target.
    RunFrames(1);
    const float x = worm->Trail()->Position().x;
    RunSeconds(0.5f);
    // It started at x -5 for a player at x 5, so keeping its way means that x goes on growing.
    EXPECT_GT(worm->Trail()->Position().x, x + 1) << "it goes on towards where the player was";
}

TEST_F(RoveruTest, EachBoltOfTheStormCracklesWhereItWillFallThenKnocksDownWhoeverStaysThere) {
    const Ref<RoveruStormController> storm = boss->_roveruStormController;
    StandAt(Healthy(), {6.5f, RoveruEntity::kStandingHeight, -5.8f});
    std::vector<Ref<SceneObject>> onThePad;
    // The points are gathered before the loop below replaces the controller's list. Those at
    // another height than the floor are left out, since no player could stand there.
    for (const Ref<SceneObject>& point : storm->_lightningSpawnPoints) {
        if (point && std::abs(point->Position().y - RoveruEntity::kStandingHeight) < 0.01f) onThePad.push_back(point);
    }
    ASSERT_GE(onThePad.size(), 4u) << "most bolts fall where the players fight";
    for (const Ref<SceneObject>& point : onThePad) {
        // With a single point in the list the bolt has only one place to fall, which takes chance
        // out of the test.
        storm->_lightningSpawnPoints = {point};
        for (const bool stays : {false, true}) {
            // The bolt of the round before may have floored the player. A player still lying or in
            // the air would spoil the next round.
            ASSERT_TRUE(RunUntil([&] { return !player->IsLying && player->IsGrounded; }, 5));
            player->GetObject().SetPosition(point->Position());
            RunFrames(2);
            const int before = player->Stamina();
            storm->PlayLightning(1);
            // During this half second the bolt only shows its mark. A player who is going to move
            // has this time to see it.
            RunSeconds(0.5f);
            EXPECT_EQ(player->Stamina(), before) << "the mark comes first";
            if (!stays) {
                player->GetObject().SetPosition(point->Position() + Vec3(1.5f, 0, 0));
                // Watches until 1.5 seconds after the start. A player who stays must be hurt by
                // 1.1 seconds, so the bolt falls well within this time.
                RunSeconds(1);
                EXPECT_EQ(player->Stamina(), before) << "a step aside is enough";
                continue;
            }
            EXPECT_TRUE(RunUntil([&] { return player->Stamina() < before; }, 0.6f)) << point->Name();
        }
    }
}

TEST_F(RoveruTest, APitFallDropsHerBackFromTheSkyAndCostsNothingDuringAPhaseChange) {
    StandAt(Healthy());
    boss->FallIntoPit(1, 50);
    // The fall costs its 50 points: from 20 below full she goes to 70 below full.
    EXPECT_EQ(boss->Stamina(), Healthy() - 50);
    ASSERT_TRUE(RunUntil([&] { return In<RoveruSuperHeroLandingAttack_Start>(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>(); }, 6));
    // Set by hand to show that the flag alone waives the cost; her stamina has to stay 70 below
    // full.
    boss->m_bPhaseChange = true;
    boss->FallIntoPit(1, 50);
    EXPECT_EQ(boss->Stamina(), Healthy() - 50);

    // A fall in the middle of a phase change cuts it short, and gives back what its last state would have.
    StandAt(boss->healthByValue()[0] + 5);
    boss->AIBrain_SetEnable(true);
    Hit(20);
    ASSERT_TRUE(RunUntil([&] { return In<RoveruPhaseChange>(); }, 8)) << boss->Fsm->GetCurrentState();
    boss->FallIntoPit(1, 50);
    ASSERT_TRUE(RunUntil([&] { return In<RoveruSuperHeroLandingAttack_Start>(); }, 1));
    // The phase change was cut off before its own ending could switch the brain on and unlock the
    // controls, so the fall has to do both.
    EXPECT_TRUE(boss->FsmAIBrain->IsEnabled()) << "her brain is back";
    EXPECT_FALSE(Locked());
    ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>(); }, 6));
    EXPECT_FALSE(boss->mCannotGetHit);
}

TEST_F(RoveruTest, BeatenSheGetsUpOnceMoreInTheMiddleAndTheFightEndsByTheLift) {
    StandAt(50);
    boss->m_HealthPhase = 2;
    // The storm is started on purpose. Without it, the calm checked at the end would be there from
    // the beginning and prove nothing.
    boss->_roveruStormController->BeginStorm();
    Hit(200);
    ASSERT_TRUE(RunUntil([&] { return In<RoveruDefeatGetup>(); }, 12))
        << boss->Fsm->GetCurrentState() << boss->IsCurrentlyLieState() << Time::Scale() << boss->Stamina();
    // Accepts either state, since the start may already have passed into the loop when the check
    // comes.
    ASSERT_TRUE(RunUntil([&] { return In<Boss_DefeatStart>() || In<Boss_DefeatLoop>(); }, 4));
    EXPECT_NEAR(boss->Position().x, 0, 0.01f);
    EXPECT_EQ(EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>("flags/story/RoveruDefeated")), 1);
    EXPECT_EQ(boss->_roveruStormController->animator()->StateName(), "RoveruCalm") << "her storm passes with her";
    const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
    ASSERT_TRUE(RunUntil([&] { return portraits->IsPlaying; }, 12));
    // Skips the closing conversation; the way to the next scene opens only after it.
    portraits->FullSkip();
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "World_6_LaserVault"; }, 12));

    // Back on the roof she is not there to fight again.
    EnterScene("World_6_BossRoveru");
    RunSeconds(0.5f);
    // The defeat was recorded by an event, and the scene reads that record when it is entered
    // again.
    EXPECT_FALSE(Scenes::Find<RoveruEntity>());
    EXPECT_TRUE(Scenes::FindObject("AfterFight")->ActiveSelf());
}

TEST_F(RoveruTest, LosingAndContinuingStartsTheWholeFightAgain) {
    VirtualPad pad(0);
    // Deep into her last phase, ring up and walls out.
    StandAt(boss->healthByValue()[1] + 5);
    boss->m_HealthPhase = 1;
    Hit(20);
    ASSERT_TRUE(RunUntil([&] { return In<RoveruPhaseChangeStorm>(); }, 8));
    // The ring and the walls are put up by hand, so that anything surviving the reload would show
    // in the checks at the end.
    boss->_roveruForceFieldObjectCircle->SummonObjects(false);
    boss->_roveruMatterCrusherController->StartMatterCrusher(2);
    PlayerDeathManager::instance()->Die(player);
    ASSERT_TRUE(RunUntil([] { return UI_ContinueOrExit::instance()->IsEnabled(); }, 3));
    RunSeconds(0.3f);
    pad.Press("Jump");
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1 && GameState::CurrentState == GameStates::Playing; }, 3));
    // The old boss must be gone before the roof is looked at again; otherwise the search could
    // return her and the checks would be made on the old fight.
    ASSERT_TRUE(RunUntil([&] { return !boss; }, 5)) << "the roof is loaded afresh";
    EnterRoof();
    EXPECT_EQ(boss->Stamina(), boss->StartingStamina);
    EXPECT_EQ(boss->m_HealthPhase, 0);
    EXPECT_FALSE(boss->m_bPhaseChange);
    EXPECT_FALSE(boss->_roveruForceFieldObjectCircle->IsCurrentlyActive());
    EXPECT_FALSE(boss->_roveruMatterCrusherController->IsActive());
    EXPECT_EQ(boss->_roveruStormController->animator()->StateName(), "RoveruCalm");
    // The player died during a phase change, when the controls are locked. The new fight must not
    // inherit that lock.
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(player->mCannotGetHit);
}

TEST_F(RoveruTest, APauseDuringAPhaseChangeHoldsItAndItEndsAsUsualAfterwards) {
    VirtualPad pad(0);
    StandAt(boss->healthByValue()[0] + 5);
    boss->AIBrain_SetEnable(true);
    Hit(20);
    // The pause comes in the waiting state, where only the passing of time leads on. If that wait
    // ignored the pause, she would move on behind the menu.
    ASSERT_TRUE(RunUntil([&] { return In<RoveruPhaseChangeWait>(); }, 8));
    pad.Press("Start");
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 2));
    RunSeconds(3);
    EXPECT_TRUE(In<RoveruPhaseChangeWait>()) << "no game time passes while paused";
    pad.Press("Start");
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1 && GameState::CurrentState == GameStates::Playing; }, 4));
    ASSERT_TRUE(RunUntil([&] { return boss->FsmAIBrain->IsEnabled() && !boss->mCannotGetHit; }, 4))
        << boss->Fsm->GetCurrentState();
    EXPECT_FALSE(Locked());
}

TEST_F(RoveruCoopTest, APlayerWhoQuitsWhileTheWallsAndTheWormCloseOnThemLeavesNothingBehind) {
    const Ref<Player> second = PlayerManager::FindInstance()->PlayerTwo();
    ASSERT_TRUE(second);
    const Ref<RoveruMatterCrusherController> crusher = boss->_roveruMatterCrusherController;
    const Ref<RoveruWormChiController> worm = boss->_roveruWormChiController;
    StandAt(Healthy(), {0, RoveruEntity::kStandingHeight, -5});
    player->GetObject().SetPosition({-4, RoveruEntity::kStandingHeight, -2});
    second->GetObject().SetPosition({4, RoveruEntity::kStandingHeight, -3});
    crusher->StartMatterCrusher(2);
    ASSERT_TRUE(crusher->Wall(1, true)) << "a pair for each player in her last phase";
    // The worm goes for the second player.
    Random.Foretell({0.99f});
    // The target is drawn at the start, so the foretold number has to be in place before this
    // call. With two players, a draw of 0.99 falls on the second.
    worm->StartWormChi({-6, RoveruEntity::kStandingHeight, -5}, 2);
    ASSERT_EQ(worm->TargetPlayer(), second);
    RunFrames(10);
    crusher->SlamMatterCrusher();
    // Players are counted from zero here, so 1 is the second player, the target of both the second
    // pair of walls and the worm.
    PlayerManager::FindInstance()->PlayerQuit(1);
    RunSeconds(0.5f);
    EXPECT_FALSE(crusher->Wall(1, true));
    EXPECT_FALSE(crusher->Wall(1, false));
    EXPECT_TRUE(worm->IsActive()) << "the worm goes on the way it was going";
    // The first pair still has its player and closes as usual. The crusher counts as active until
    // that is done.
    ASSERT_TRUE(RunUntil([&] { return !crusher->IsActive(); }, 3));
    worm->BurstWormChi();
    ASSERT_TRUE(RunUntil([&] { return worm->Mines().empty(); }, 3));
    // A second player who joins in the middle of her ring is simply in the next attack.
    Assets::Load<BoolVariable>("boot/variables/MultiplayerActive")->SetValue(true);
    boss->m_HealthPhase = 2;
    boss->_roveruForceFieldObjectCircle->SummonObjects(false);
    VirtualPad padTwo(1);
    padTwo.Press("QuickAttack");
    ASSERT_TRUE(RunUntil([] { return PlayerManager::FindInstance()->PlayerTwo() != nullptr; }, 2));
    // The ring was summoned directly and not through her move, so the step to spinning has to be
    // made by hand too.
    boss->_roveruForceFieldObjectCircle->StartSpinning();
    RunSeconds(0.5f);
    crusher->StartMatterCrusher(2);
    EXPECT_TRUE(crusher->Wall(1, true));
    // All six pieces of the last phase are still there: a player joining neither adds to the ring
    // nor resets it.
    EXPECT_EQ(boss->_roveruForceFieldObjectCircle->GetNumberOfActiveObjects(), 6);
}

TEST_F(RoveruTest, TheContentCheckRefusesWhatWouldHangHerFight) {
    // The real content has to pass first. Otherwise a check that refuses everything would satisfy
    // the cases below.
    EXPECT_NO_THROW(boss->Check());
    EXPECT_NO_THROW(boss->_roveruForceFieldObjectCircle->Check());
    EXPECT_NO_THROW(boss->_roveruMatterCrusherController->Check());
    EXPECT_NO_THROW(boss->_roveruStormController->Check());
    // The content is what is laid over the real fighter, and the refusal is a part of the message,
    // so the rest of the wording may change freely.
    struct Case {
        std::string_view content;
        std::string_view refusal;
    };
    for (const Case& row :
         {Case{"RoveruEntity: {m_PercentageOfHealth: [75, 50, 25], sfx_PhaseChange: [event:/SFX/boss/roveru/start, "
               "event:/SFX/boss/roveru/phase, event:/SFX/boss/roveru/phase, "
               "event:/SFX/boss/roveru/storm, event:/SFX/boss/roveru/defeat]}",
               "exactly two health thresholds"},
          Case{"RoveruEntity: {mAllAttackToIgnore: [Special]}", "three entries"}}) {
        // Doubled braces become single ones in fmt, so the second row gives {extends:
        // fighters/Roveru, RoveruEntity: {mAllAttackToIgnore: [Special]}}. Everything not
        // overridden stays valid, and only the one setting can be the cause of the refusal.
        const Ref<SceneObject> copy = Spawn(fmt::format("{{extends: fighters/Roveru, {}}}", row.content));
        EXPECT_THAT([&] { copy->GetComponent<RoveruEntity>()->Check(); },
                    ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr(std::string(row.refusal))))
            << row.content;
        copy->Destroy();
    }
    const Ref<SceneObject> ring = Spawn(R"({RoveruForceFieldObjectCircle: {_ScaleExpand: [1, 1, 1]}})");
    EXPECT_THAT([&] { ring->GetComponent<RoveruForceFieldObjectCircle>()->Check(); },
                ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr("seven objects")));
    // The object's name is itself part of what is checked, so a wrong one is given here on
    // purpose.
    const Ref<SceneObject> crusher = Spawn(R"({name: Crusher, RoveruMatterCrusherController: {}})");
    EXPECT_THAT([&] { crusher->GetComponent<RoveruMatterCrusherController>()->Check(); },
                ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr("named RoveruMatterCrusher")));
    // The effect named here exists but carries no Hazard, so a bolt made from it would flash
    // without hurting anyone.
    const Ref<SceneObject> storm = Spawn(R"({RoveruStormController: {_lightningVFX: effects/fight/HitHeavy}})");
    EXPECT_THAT([&] { storm->GetComponent<RoveruStormController>()->Check(); },
                ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr("needs a Hazard")));
}

} // namespace
} // namespace TVX
