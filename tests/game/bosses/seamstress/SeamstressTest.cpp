/*
 * Plays the Seamstress boss fight in its own scene, frame by frame, and checks what she, her
 * projectiles and the player do. The fixture boots the game, enters the atelier and keeps
 * references to her entity, her controller and player one. A test first brings her to a known
 * condition, either with her own routines still running or stopped in mid-air. It then starts an
 * attack, a fall or a blow directly, or presses buttons on a virtual pad. After that it runs the
 * game until a state, flag or position appears within a time limit.
 */
#include <set>

#include "engine/input/VirtualDevices.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/seamstress/NeedleStichs.h"
#include "game/bosses/seamstress/SeamstressController.h"
#include "game/bosses/seamstress/SeamstressEntity.h"
#include "game/bosses/seamstress/SeamstressProps.h"
#include "game/bosses/seamstress/SeamstressStates.h"
#include "game/combat/projectiles/BulletReflectiveController.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/enemies/hazards/FloatingChasingEntity.h"
#include "game/enemies/hazards/FloatingChasingObjectManager.h"
#include "game/enemies/hazards/FloatingChasingObjectStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/player/ContinueTest.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

/// The atelier, once its opening conversation and the VS screen are over.
class SeamstressTest : public ContinueTest {
protected:
    // Entering is kept apart from booting because the test that loses and continues has to enter
    // again without a second boot.
    void SetUp() override {
        Boot();
        EnterAtelier();
    }

    // Looks up all three references afresh, so a test that enters the scene again must call it
    // before touching boss, fight or player. It returns void because the ASSERT macros leave a
    // function with a plain return.
    void EnterAtelier() {
        ASSERT_TRUE(EnterPastTheOpening("World_4_BossSeamstress"));
        boss = Scenes::Find<SeamstressEnitity>();
        // The controller is reached through the entity, so a missing boss gives a null here and is
        // reported by the assertion below instead of being dereferenced.
        fight = boss ? boss->seamstressController : nullptr;
        player = PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(boss && fight && player);
    }

    /// Her main loop has flown her to her first corner, where she can be hit.
    void UntilSheCanBeHit() {
        // Both flags are needed: the first ends her opening protection, the second says that no
        // flight is under way at this moment. Her routines keep running afterwards, so a test that
        // needs her own loop uses this and not Hover().
        ASSERT_TRUE(RunUntil([&] { return !boss->_StartOfFight_CanNotBeHit && !fight->m_AI_FlytoTop; }, 10));
    }

    /// Her routines stopped, hovering where she is, open to blows.
    void Hover() {
        // The wait has to come first. Stopping her routines during the opening flight would leave
        // her short of her corner with that flight unfinished. The attack phase has a handle of
        // its own and is stopped separately.
        UntilSheCanBeHit();
        fight->StopAI();
        fight->HitStart_StopCorutine();
        fight->m_CurrentAttackPhase.Stop();
        RunFrames(2);
    }

    /// A blow from player one of that many points, taken as any blow is.
    void Hit(int damage) const {
        // Every blow asks for a knockdown, whatever its damage. What she does with it therefore
        // depends on her own condition: in the air she reels or falls, on the floor she is knocked
        // down.
        auto info = std::make_shared<DamageInfo>(Ref<IAttacking>(player), damage, 0.0f);
        info->StandReaction.ReactionType = ReactionType::Knockdown;
        boss->DamageEvent(info);
    }

    // Clears the velocity as well, so that a jump or a knockback from before does not carry the
    // player away from the new place.
    void PutPlayer(Vec3 at) const {
        player->GetObject().SetPosition(at);
        player->EntityPhysics.Velocity = {};
    }

    template <class State>
    bool In() const {
        return boss->Fsm->IsCurrentState<State>();
    }

    // Used in the failure messages, so that a wait that runs out tells which state she was stuck
    // in.
    std::string State() const { return boss->Fsm->GetCurrentState(); }

    // Filled by EnterAtelier() and valid for the scene it entered last.
    Ref<SeamstressEnitity> boss;
    Ref<SeamstressController> fight;
    Ref<Player> player;
};

TEST_F(SeamstressTest, SheTakesNoHitUntilHerFirstFlightEndsAndAPlayerReachesHerFromAJump) {
    EXPECT_FALSE(boss->CanGetHit()) << "the opening flight is hers alone";
    Hover();
    const Vec3 at = boss->Position();
    EXPECT_NEAR(at.z, SeamstressController::kLaneDepth, 0.01f);
    EXPECT_NEAR(player->Position().z, SeamstressController::kLaneDepth, 0.01f) << "everyone fights in one lane";
    // One unit to her left, on the floor and facing her, so that the jump goes up beside her and
    // the blows point at her.
    PutPlayer({at.x - 1, 0, at.z});
    player->Facing.FaceRight();
    RunFrames(5);
    VirtualPad pad(0);
    // Taken just before the jump, as the loop below ends on the first change from this value.
    const int before = boss->Stamina();
    pad.Press("Jump");
    // The frames run before each press, so the attack button goes down after frames 5, 11, 17, 23,
    // 29 and 35: up to six tries spread over the jump, since the frame at which she comes within
    // reach is not fixed.
    for (int frame = 0; frame < 40 && boss->Stamina() == before; ++frame) {
        RunFrames(1);
        if (frame % 6 == 5) pad.Press("QuickAttack");
    }
    EXPECT_LT(boss->Stamina(), before) << "she hovers at " << at.y;
    EXPECT_TRUE(RunUntil([&] { return In<SeamstressGetHit_InAir>(); }, 1)) << State();
    EXPECT_TRUE(RunUntil([&] { return In<SeamstressIdle>(); }, 3)) << "she reels and hovers on: " << State();
}

// The sum is what matters, not the single blow: 10 and 10 make 20 and she only reels, the third
// makes 30 and she falls. The frames between the blows let each one be taken before the next
// arrives.
TEST_F(SeamstressTest, BlowsInTheAirAddUpToAFallAndOnTheFloorSheIsHitLikeAnyone) {
    Hover();
    Hit(10);
    RunFrames(2);
    Hit(10);
    RunFrames(2);
    EXPECT_TRUE(In<SeamstressGetHit_InAir>()) << "twenty is not enough: " << State();
    EXPECT_TRUE(boss->_LastHitwasStillInAir());
    Hit(10);
    RunFrames(2);
    ASSERT_TRUE(In<SeamstressGetHit_HitInAirToFall>()) << "the third makes thirty: " << State();
    EXPECT_TRUE(fight->_InDamageGroundPhase);
    // The dazed state comes at the end of the whole fall, landing and getting up included, hence
    // the longer limit.
    ASSERT_TRUE(RunUntil([&] { return In<SeamstressStandingDazed>(); }, 6)) << State();
    EXPECT_TRUE(fight->bStunned);
    EXPECT_TRUE(fight->m_hurtBox->GetObject().ActiveSelf()) << "only now do ordinary blows reach her";

    // On the floor a knockdown is a knockdown, and never a second fall.
    Hit(10);
    RunFrames(1);
    // One frame after the blow she may still be going down or lie already, so either state is
    // right. What must not appear is another fall from the air.
    EXPECT_TRUE(In<SeamstressKnockdown>() || In<SeamstressLie>()) << State();
    EXPECT_FALSE(boss->_LastHitwasStillInAir());
    EXPECT_TRUE(RunUntil([&] { return In<SeamstressLie>(); }, 3)) << State();
    EXPECT_TRUE(RunUntil([&] { return In<SeamstressStandingDazed>(); }, 4)) << State();
}

TEST_F(SeamstressTest, AfterHerStunSheSpinsHerCycloneAndFliesBackToTheTopCentre) {
    Hover();
    // Starts the fall of a reflected needle directly, without a needle in flight and without
    // taking any stamina from her.
    fight->HitByBulletReflect_OnCall();
    ASSERT_TRUE(RunUntil([&] { return In<SeamstressGetHit_HitInAirToFall_Getup>(); }, 8)) << State();
    ASSERT_TRUE(RunUntil([&] { return In<SeamstressStandingDazed>(); }, 3)) << State();
    const float stunned = Time::Now();
    // The limit catches a stun that lasts more than a second too long, and the comparison below
    // catches one that ends too early.
    ASSERT_TRUE(RunUntil([&] { return !fight->bStunned; }, fight->m_fGroundStundAfterFalling + 1));
    EXPECT_NEAR(Time::Now() - stunned, fight->m_fGroundStundAfterFalling, 1);
    EXPECT_TRUE(RunUntil([&] { return boss->CurrentAnimName == "needlecyclone"; }, 1));
    EXPECT_EQ(boss->_HP_LastFall, boss->Stamina());
    // The two flags clear in this order: the fall is over once the cyclone clip has played, the
    // ground phase only when she has arrived at the top. Her position is therefore checked after
    // the second.
    ASSERT_TRUE(RunUntil([&] { return !fight->b_FallingFromHitByBulletReflect; }, 3)) << "the clip flies her back";
    ASSERT_TRUE(RunUntil([&] { return !fight->_InDamageGroundPhase; }, 4));
    EXPECT_NEAR(glm::distance(boss->Position(), fight->m_transfromFlyTowardsLocation_TopCenter->Position()), 0, 0.05f);
    // Place 1 is the top centre, the same spot that the distance above was measured to.
    EXPECT_EQ(fight->nCurrentLocation, 1);
    // The next cycle flies to a corner, never to where she is.
    fight->StartAI();
    // During a flight nCurrentLocation already names the destination, so both conditions together
    // mean that she has set off for somewhere other than the top centre.
    ASSERT_TRUE(RunUntil([&] { return fight->m_AI_FlytoTop && fight->nCurrentLocation != 1; }, 5));
}

TEST_F(SeamstressTest, AFallCutShortByABlowInTheAirStillEndsInHerCycloneAndTheFlightBack) {
    // Not Hover(), because the last check here needs her own schedule to start another flight.
    UntilSheCanBeHit();
    fight->HitByBulletReflect_OnCall();
    ASSERT_TRUE(RunUntil([&] { return In<SeamstressGetHit_HitInAirToFall_Landing>(); }, 8)) << State();
    // A flight that her schedule starts while she is down lifts her off the floor, and its end takes her out of the
    // ground phase: a blow now is a blow in the air, which ends in her hover.
    fight->AI_FlyToTheTopCenter(fight->Anchor(2), 0.3f, SeamstressController::MoveAnimationType::Normal);
    ASSERT_TRUE(RunUntil([&] { return !fight->m_AI_FlytoTop; }, 2));
    // A single point is far from the thirty that bring her down by themselves, so when she comes
    // down again it is because the needle's fall is still pending.
    Hit(1);
    ASSERT_TRUE(RunUntil([&] { return In<SeamstressIdle>(); }, 3)) << State();
    EXPECT_TRUE(
        RunUntil([&] { return !fight->b_FallingFromHitByBulletReflect; }, fight->m_fGroundStundAfterFalling + 8))
        << "she comes down again, and the fall plays out: " << State();
    EXPECT_TRUE(RunUntil([&] { return fight->m_AI_FlytoTop && !fight->_InDamageGroundPhase; }, 8))
        << "and her fight goes on: " << State();
}

TEST_F(SeamstressTest, AnAttackUnderWayWhenSheFallsFliesHerNowhereUntilSheHasSpunHerCyclone) {
    Hover();
    // The attack is started by hand, as Hover() has stopped her schedule, and kept in the
    // controller's own handle, so that whatever stops her current attack can find it.
    fight->mCorutine_CurrentAI_Attack = fight->StartRoutine(fight->AI_Attack_FiveSeakersV3());
    RunFrames(2);
    fight->HitByBulletReflect_OnCall();
    // The height is measured only from the landing on. Otherwise the descent itself would count as
    // being in the air.
    ASSERT_TRUE(RunUntil([&] { return In<SeamstressGetHit_HitInAirToFall_Landing>(); }, 8)) << State();
    float highest = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Returns before the height is taken, because the cyclone clip is what lifts her again
            // and its frames must not count against her.
            if (boss->CurrentAnimName == "needlecyclone") return true;
            highest = std::max(highest, boss->Position().y);
            return false;
        },
        fight->m_fGroundStundAfterFalling + 6))
        << State();
    EXPECT_LT(highest, 0.2f) << "she stays down";
    EXPECT_TRUE(RunUntil([&] { return !fight->b_FallingFromHitByBulletReflect; }, 3)) << "the clip flies her back";
}

TEST_F(SeamstressTest, AThresholdGivesTheNextPhaseAfterHerFlightEvenThroughAPause) {
    UntilSheCanBeHit();
    // Five points above her first threshold, so the blow of 20 carries her 15 below it and sets
    // off the change of phase.
    boss->SetStamina(boss->healthByValue().front() + 5);
    Hit(20);
    RunFrames(1);
    ASSERT_TRUE(boss->mCannotGetHit);
    // The laugh comes after her flight, which is why the limit is so much longer than a clip.
    ASSERT_TRUE(RunUntil([&] { return boss->CurrentAnimName == "laugh"; }, 20)) << State();
    const UI_DialogSystem& ticker = *UI_DialogSystem::instance();
    // The text has to be really there: an empty message or the word ERROR does not count as a
    // gloat.
    const auto gloats = [&](const DialogMessage& message) {
        return message.Narrator == "Rezore" && !message.Message.empty() && message.Message != "ERROR";
    };
    // Her message may be on show already or still wait behind another one, so both places are
    // searched.
    EXPECT_TRUE((ticker.CurrentMessage() && gloats(*ticker.CurrentMessage())) ||
                std::ranges::any_of(ticker.Queue(), gloats))
        << "she gloats on the ticker";
    // Players pause in the middle of her laugh, on a phone whose cards they have read.
    for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Moves", "Recruits", "Settings"})
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
    VirtualPad pad(0);
    pad.Press("Start");
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 2));
    RunSeconds(1);
    RunSeconds(0.6f);
    pad.Press("Start");
    RunSeconds(0.6f);
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }))
        << "time goes on after the pause " << static_cast<int>(GameState::CurrentState);
    // She stays out of reach through the flight, the laugh and the pause. The end of that
    // protection marks the point at which the new phase's values can be read.
    ASSERT_TRUE(RunUntil([&] { return !boss->mCannotGetHit; }, 5));
    EXPECT_EQ(fight->mPhase, 1);
    EXPECT_EQ(fight->nCurrentAttack, 0) << "the new phase's cycle starts from its first attack";
    EXPECT_EQ(fight->_NormalAttackUsed, 1);
    // The new phase opens with its first attack: stitches and pincushions.
    EXPECT_TRUE(RunUntil([&] { return fight->m_AI_NeedleStichs; }, 8));
}

// Each case pairs an attack with a spot where it must hurt. Calling start both launches the attack
// and returns the spot, so it runs only when its turn comes and uses her position at that moment.
TEST_F(SeamstressTest, EachOfHerAttacksHurtsAPlayerWhoStandsInIt) {
    Hover();
    const Ref<NeedleStichsController> stitches = fight->m_needleStichsController;
    struct Case {
        std::string_view name;
        std::function<Vec3()> start;
    };
    const float lane = SeamstressController::kLaneDepth;
    const std::vector<Case> cases{
        {"a blast of beads",
         [&] {
             fight->AI_FireAttackPattern(0, 0);
             // Taking her own height away leaves y at 0, the floor right below her.
             return boss->Position() + Vec3(0, -boss->Position().y, 0);
         }},
        {"a needle in flight",
         [&] {
             stitches->StartShooting({}, false, 0, {});
             return Vec3(-8, 0, lane);
         }},
        {"a burning thread",
         [&] {
             // The thread is set alight straight after the launch, without going through the
             // earlier stages of a stitch run.
             stitches->StartShooting({}, false, 0, {});
             stitches->GetAllNeedleStichBullet().front()->SetOnFire();
             return Vec3(-8, 0, lane);
         }},
        {"a pincushion",
         [&] {
             fight->m_FloatingChasingObjectManager->SpawnOnAllPosition();
             return Vec3(-8, 0, lane);
         }},
        {"her needle",
         [&] {
             // The two calls belong together: the first readies the needle, the second lets it go.
             fight->AI_FireReflector();
             fight->AI_FireReflector_Now();
             return Vec3(boss->Position().x + 3, 0, lane);
         }},
        {"her cyclone",
         [&] {
             // Puts her on the floor next to the player. This case stands last because the ones
             // before it need her in the air.
             boss->SetPosition({0, 0, lane});
             fight->DoNeedleCycloneAttack();
             return Vec3(1, 0, lane);
         }},
    };
    for (const Case& row : cases) {
        PutPlayer(row.start());
        // Full stamina and no protection left over from the case before, so that any value below
        // 100 comes from this attack alone.
        player->SetStamina(100);
        player->mCannotGetHit = false;
        if (row.name == "a burning thread") {
            // The thread has had no time to be drawn out by a flight, so its movable part is set
            // out by hand.
            stitches->GetAllNeedleStichBullet().front()->m_transformMovable->SetLocalPosition({9, 0, 0});
        }
        EXPECT_TRUE(RunUntil([&] { return player->Stamina() < 100; }, 6)) << row.name;
        // Clears the field and lets the player recover before the next case. A stitch or
        // pincushion left over could hurt the player and make the wrong attack pass.
        stitches->EndShooting();
        FloatingChasingObjectManager::DestroyAllProjectiles();
        ASSERT_TRUE(RunUntil([&] { return player->Stamina() > 0 && !player->IsGettingHit; }, 6)) << row.name;
        RunSeconds(1.5f);
    }
}

TEST_F(SeamstressTest, APincushionSwellsBeforeItBurstsSoThatAPlayerWhoBacksAwayIsSpared) {
    Hover();
    for (const bool backsAway : {true, false}) {
        fight->m_FloatingChasingObjectManager->SpawnOnAllPosition();
        RunFrames(2);
        const std::vector<Ref<FloatingChasingEntity>> cushions = Scenes::FindAll<FloatingChasingEntity>();
        ASSERT_FALSE(cushions.empty());
        PutPlayer({-3, 0, SeamstressController::kLaneDepth});
        player->SetStamina(100);
        const Ref<FloatingChasingEntity> cushion = cushions.front();
        // Close enough to set it off: the player stands at x -3, the pincushion is put at -2.6 and
        // one unit up.
        cushion->GetObject().SetPosition(player->Position() + Vec3(0.4f, 1, 0));
        ASSERT_TRUE(RunUntil([&] { return cushion->Fsm->IsCurrentState<FCO_Explode>(); }, 0.5f));
        // A moment to see it swell.
        RunSeconds(0.2f);
        // No harm yet, although the pincushion is already in its exploding state. This delay is
        // the player's chance to get away.
        EXPECT_EQ(player->Stamina(), 100);
        // A step of 1.5 to the left takes the player from -3 to -4.5, so a pincushion left at -2.6
        // is then 1.9 away instead of 0.4.
        if (backsAway) PutPlayer(player->Position() - Vec3(1.5f, 0, 0));
        RunSeconds(1);
        // One check for both rounds: the player must be hurt exactly when staying put.
        EXPECT_EQ(player->Stamina() < 100, !backsAway) << "backs away: " << backsAway;
        FloatingChasingObjectManager::DestroyAllProjectiles();
        ASSERT_TRUE(RunUntil([&] { return !player->IsGettingHit && !player->IsLying; }, 4));
        RunSeconds(1);
    }
}

TEST_F(SeamstressTest, AStitchRunThatCannotFinishStillEndsAndReleasesHer) {
    Hover();
    const Ref<NeedleStichsController> stitches = fight->m_needleStichsController;
    const auto full = stitches->m_GroupOfSingleStichData;
    // A copy cut to two stitches per group, while full keeps the complete data for the run at the
    // end.
    auto shortGroup = full;
    for (auto& group : shortGroup) group.mSitchData.resize(2);
    // The two kinds of incomplete data: no groups at all, and groups with too few entries. In
    // both, her flag must clear, because a schedule that waits for it would otherwise hang.
    for (const auto& groups : {std::vector<GroupOfStichBulletPositionAndRotation>{}, shortGroup}) {
        stitches->m_GroupOfSingleStichData = groups;
        fight->AI_FireNeedleStich();
        EXPECT_TRUE(RunUntil([&] { return !fight->m_AI_NeedleStichs; }, 6)) << groups.size();
        EXPECT_FALSE(stitches->GetObject().ActiveSelf());
        TakeErrors();
    }
    // With every entry there, a run goes through warning, flight, colour, fire and burn-away.
    stitches->m_GroupOfSingleStichData = full;
    fight->AI_FireNeedleStich();
    // Taken right after the start, while the run still has its bullets, and then followed through
    // to the burn-away.
    const Ref<NeedleStichBullet> last = stitches->GetAllNeedleStichBullet().back();
    EXPECT_TRUE(RunUntil([&] { return last->CurrentState() == NeedleStichBullet::State::CurrentlyOnFire; }, 20));
    EXPECT_TRUE(last->m_SceneObject_Thread_Collision->ActiveSelf()) << "the thread hurts while it burns";
    EXPECT_TRUE(last->m_boxCollider_line->IsEnabled()) << "and its line is laid";
    EXPECT_TRUE(RunUntil([&] { return !fight->m_AI_NeedleStichs; }, 8));
    EXPECT_FALSE(last->m_SceneObject_Thread_Collision->ActiveSelf());
}

TEST_F(SeamstressTest, ANeedleThatMissesEndsTheShotWithTheShieldDownAndNoFall) {
    Hover();
    fight->AI_FireReflector();
    EXPECT_TRUE(fight->m_sceneObject_ProjectileReflectionCollider_Blocker->ActiveSelf());
    // The needle has not been released yet, so a touch reported now must not count as a reflected
    // one.
    fight->HitByBulletReflect_Callback();
    RunFrames(2);
    EXPECT_FALSE(In<SeamstressGetHit_HitInAirToFall>()) << "straight from her hands it does nothing to her";
    fight->AI_FireReflector_Now();
    // On the floor two units to her right, where the player does not send the needle back.
    PutPlayer({boss->Position().x + 2, 0, SeamstressController::kLaneDepth});
    ASSERT_TRUE(RunUntil([&] { return !fight->m_AI_FireReflector; }, 10));
    EXPECT_FALSE(fight->m_AI_FireReflector_finish_Hit);
    EXPECT_FALSE(fight->m_sceneObject_ProjectileReflectionCollider_Blocker->ActiveSelf());
    EXPECT_FALSE(fight->m_sceneObject_ProjectileReflectionCollider->ActiveSelf());
    EXPECT_FALSE(fight->_InDamageGroundPhase);
}

TEST_F(SeamstressTest, HerSchedulesRunInOrderAndHerSpiralNeverStopsTwiceAtOnePlace) {
    Hover();
    std::vector<int> order;
    for (int attack = 0; attack < 4; ++attack) {
        // Four rounds show the wrap: the three attacks have numbers 0, 1 and 2, and the fourth
        // round begins with 0 again.
        fight->m_CurrentAttackPhase = fight->StartRoutine(fight->AI_Attack_Random_Phase1());
        order.push_back(fight->nCurrentAttack);
        ASSERT_TRUE(RunUntil([&] { return !fight->m_CurrentAttackPhase.IsRunning(); }, 15)) << attack;
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));

    // Started from several places, because the spiral's choice of stops depends on where she
    // already is.
    for (int start : {0, 1, 4}) {
        fight->nCurrentLocation = start;
        std::set<int> stops;
        fight->mCorutine_Spiral = fight->StartRoutine(fight->AI_Attack_SpiralV1(false));
        while (fight->mCorutine_Spiral.IsRunning()) {
            RunFrames(1);
            // A flight lasts many frames and reports the same destination in each. The set keeps
            // it once, so its size is the number of different places visited.
            if (fight->m_AI_FlytoTop) stops.insert(fight->nCurrentLocation);
        }
        EXPECT_EQ(stops.size(), 4) << start;
        EXPECT_FALSE(stops.contains(start)) << start;
    }
}

TEST_F(SeamstressTest, EveryAttackOfHerLaterPhasesEndsAndLetsHerGoOn) {
    Hover();
    // The player cannot be hurt, so a long row of attacks does not end in a defeat that would
    // break off the test.
    player->mCannotGetHit = true;
    SeamstressController& she = *fight;
    // Functions and not routines, so that each attack is created only when its turn comes, after
    // the one before has ended.
    const std::vector<std::pair<std::string_view, std::function<Routine()>>> attacks{
        {"stitches and pincushions", [&] { return she.AI_Attack_NeedleTheadingV1(true, true); }},
        {"snake", [&] { return she.AI_Attack_SnakeV1(true); }},
        {"blast on the wing", [&] { return she.AI_Attack_BlastV2(true); }},
        {"spiral", [&] { return she.AI_Attack_SpiralV1(true); }},
        {"two volleys of seekers", [&] { return she.AI_Attack_FiveSeakersV2(true); }},
        {"stitches and four pincushions", [&] { return she.AI_Attack_NeedleTheadingV2(); }},
        {"flower", [&] { return she.AI_Attack_FlowerV2(); }},
        {"spiral and pincushions", [&] { return she.AI_Attack_SpiralV2(); }},
        {"blasts over stitches", [&] { return she.AI_Attack_BlastV3(); }},
        {"seekers", [&] { return she.AI_Attack_FiveSeakersV3(); }},
        {"three snakes", [&] { return she.AI_Attack_SnakeV2(); }},
        {"burst on the wing", [&] { return she.AI_Attack_BurstV2(); }},
        {"sweep", [&] { return she.AI_Attack_SpiralV2_A(); }},
    };
    for (const auto& [name, attack] : attacks) {
        she.mCorutine_CurrentAI_Attack = she.StartRoutine(attack());
        EXPECT_TRUE(RunUntil([&] { return !she.mCorutine_CurrentAI_Attack.IsRunning(); }, 60)) << name;
        // An attack that ends with one of these flags still set would leave the next one waiting
        // for something that is no longer running.
        EXPECT_FALSE(she.m_AI_FlytoTop || she.m_AI_FireBulletHellPattern || she.m_AI_NeedleStichs) << name;
        FloatingChasingObjectManager::DestroyAllProjectiles();
    }
}

TEST_F(SeamstressTest, SchoolgirlsComeInPairsEveryFewAttacksAndNeverWhileOneIsLeft) {
    Seamstress_SchoolgirlSpawning& spawner = *fight->_schoolgirlSpawning;
    const auto girls = [] {
        int count = 0;
        for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>())
            count += enemy->ClassName == "SchoolGirl";
        return count;
    };
    // Starts the count from nothing, whatever the fight has added so far. With a limit of 3, for
    // example, two calls bring nobody and the third brings the pair.
    spawner._currentSpawnCount = 0;
    for (int call = 1; call < spawner._HowManyToCallBeforeSpawning; ++call) spawner.SpawnSchoolGirl_FromSeamstress();
    RunFrames(2);
    EXPECT_EQ(girls(), 0);
    spawner.SpawnSchoolGirl_FromSeamstress();
    RunFrames(2);
    EXPECT_EQ(girls(), 2);
    for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>()) {
        if (enemy->ClassName == "SchoolGirl") EXPECT_NEAR(enemy->Position().z, SeamstressController::kLaneDepth, 0.01f);
    }
    // Asks for girls directly, without the count of calls, and is still refused because the first
    // pair is there.
    spawner.SpawnSchoolGirl();
    RunFrames(2);
    EXPECT_EQ(girls(), 2) << "not while one is left";
    EXPECT_EQ(spawner._currentSpawnCount, 0);
}

TEST_F(SeamstressTest, APlayerWhoJoinsOrQuitsInTheMiddleOfAnAttackBreaksNothing) {
    UntilSheCanBeHit();
    // Set before the second pad appears, so that its button press can bring in player two.
    Assets::Load<BoolVariable>("boot/variables/MultiplayerActive")->SetValue(true);
    // Waits for a pattern to be under way, so that the second player joins in the middle of it.
    ASSERT_TRUE(RunUntil([&] { return fight->m_AI_FireBulletHellPattern; }, 15));
    {
        // This pad exists only inside the block. Player two stays in the game after it is gone,
        // until PlayerQuit() below.
        VirtualPad second(1);
        second.Press("QuickAttack");
        ASSERT_TRUE(RunUntil([] { return PlayerManager::Instance()->PlayerTwo(); }, 2));
    }
    const Ref<Player> two = PlayerManager::Instance()->PlayerTwo();
    RunFrames(3);
    EXPECT_NEAR(two->Position().z, SeamstressController::kLaneDepth, 0.05f) << "locked to her lane as it joins";
    // The quit is timed to a flight or a needle shot, another moment at which she is busy.
    ASSERT_TRUE(RunUntil([&] { return fight->m_AI_FlytoTop || fight->m_AI_FireReflector; }, 20));
    PlayerManager::Instance()->PlayerQuit(1);
    // The fight goes on: the next flights and attacks come and go.
    const int location = fight->nCurrentLocation;
    EXPECT_TRUE(RunUntil([&] { return fight->nCurrentLocation != location; }, 30));
    EXPECT_TRUE(fight->m_Corutine_AI.IsRunning());
}

TEST_F(SeamstressTest, LosingAndContinuingStartsHerFightAfresh) {
    UntilSheCanBeHit();
    boss->SetStamina(boss->healthByValue().front() + 5);
    Hit(20);
    // The entity's phase changes with the blow itself, before any frame runs. The controller's
    // mPhase follows later, after her flight.
    ASSERT_EQ(boss->m_HealthPhase, 1);
    VirtualPad pad(0);
    // A failed assertion inside a helper returns only from that helper, so this macro is needed to
    // stop the test as well.
    ASSERT_NO_FATAL_FAILURE(DieAndContinue(*player, pad));
    EnterAtelier();
    EXPECT_EQ(boss->Stamina(), boss->StartingStamina);
    EXPECT_EQ(boss->m_HealthPhase, 0);
    EXPECT_EQ(fight->mPhase, 0);
    EXPECT_TRUE(RunUntil([&] { return fight->m_Corutine_AI.IsRunning(); }, 5));
}

TEST_F(SeamstressTest, OutOfTheAirHerDefeatPlaysOutOnceAndSheStaysBeaten) {
    Hover();
    // With all thresholds counted as passed there is no further phase to start, so a blow of 10
    // against 1 point of stamina is her defeat.
    boss->m_HealthPhase = Count(boss->healthByValue());
    boss->SetStamina(1);
    Hit(10);
    RunFrames(2);
    EXPECT_TRUE(In<SeamstressGetHit_HitInAirToFall>()) << "the last blow brings her down: " << State();
    EXPECT_LT(Time::Scale(), 1);
    ASSERT_TRUE(RunUntil([&] { return In<SeamstressLie>(); }, 10))
        << "a beaten Seamstress does not get up: " << State();
    ASSERT_TRUE(RunUntil([&] { return In<SeamstressBoss_DefeatLoop>(); }, 10)) << State();
    // The slow motion of the last blow has to be over by the time she reaches her defeat loop.
    EXPECT_EQ(Time::Scale(), 1);
    const Ref<TVX_Event> flag = Assets::Load<TVX_Event>("flags/story/SeamstressDefeated");
    ASSERT_TRUE(RunUntil([&] { return EventManager::instance()->GetEventTimesFired(flag) > 0; }, 8));
    // Waits on after the first firing, so that a second one would show in the count below.
    RunSeconds(3);
    EXPECT_EQ(EventManager::instance()->GetEventTimesFired(flag), 1);
    const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
    ASSERT_TRUE(RunUntil([&] { return portraits->IsPlaying; }, 8)) << "her closing conversation";
    portraits->FullSkip();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "World_4_FashionHouse"; }, 15)) << "and the way out";

    // Entered plainly, without the helper that waits for the opening, since a beaten boss has no
    // opening conversation.
    EnterScene("World_4_BossSeamstress");
    RunSeconds(0.5f);
    EXPECT_FALSE(Scenes::Find<SeamstressEnitity>()) << "she is not there to fight again";
    EXPECT_TRUE(Scenes::FindObject("AfterFight")->ActiveSelf());
    EXPECT_FALSE(UI_DialogSystem::instance()->PortraitDialogSystem()->IsPlaying);
}

TEST_F(SeamstressTest, APausePressedDuringHerSlowMotionKnockOutLeavesTimeRight) {
    for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Moves", "Recruits", "Settings"})
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
    Hover();
    boss->m_HealthPhase = Count(boss->healthByValue());
    boss->SetStamina(1);
    Hit(10);
    RunFrames(2);
    ASSERT_LT(Time::Scale(), 1);
    // The players' controls are off for the knock-out, so a press of the pause button changes nothing.
    VirtualPad pad(0);
    pad.Press("Start");
    RunSeconds(0.6f);
    EXPECT_GT(Time::Scale(), 0);
    // Two presses, because a first one that did open the pause would be followed by one that
    // closes it. The check between them tells the two cases apart.
    pad.Press("Start");
    ASSERT_TRUE(RunUntil([&] { return In<SeamstressBoss_DefeatLoop>(); }, 20)) << State();
    EXPECT_EQ(Time::Scale(), 1) << "normal speed once she has landed";
}

TEST_F(SeamstressTest, TheStatesThatNoPathReachesStillPlayOutWhenEntered) {
    Hover();
    // A hit taken during a pattern stops the pattern.
    fight->AI_FireAttackPattern(0, 0);
    boss->ChangeState<SeamstressGetHit_Air_DuringBulletHell>(100);
    RunFrames(2);
    EXPECT_TRUE(In<SeamstressGetHit_Air_DuringBulletHell>());
    RunSeconds(3);
    EXPECT_TRUE(fight->m_AI_FireBulletHellPattern) << "stopped, the pattern never calls its end";
    // Cleared by hand, as the stopped pattern will not do it and the steps below should not run
    // with it set.
    fight->m_AI_FireBulletHellPattern = false;

    // The plain defeat turns her hurt boxes off and ends in its loop.
    boss->ChangeState<SeamstressDefeat_start>(100);
    RunFrames(2);
    EXPECT_FALSE(fight->m_hurtBox->IsEnabled());
    EXPECT_TRUE(RunUntil([&] { return In<SeamstressDefeat_loop>(); }, 3)) << State();

    // A fall takes away her rise, and an attack on the floor leaves her dazed.
    boss->EntityPhysics.Velocity.y = 5;
    boss->ChangeState<SeamstressFall>(100);
    RunFrames(2);
    EXPECT_LE(boss->EntityPhysics.Velocity.y, 0);
    // On the floor, with gravity to hold her there, because how the attack ends depends on whether
    // she stands on the ground.
    boss->SetPosition({0, 0, SeamstressController::kLaneDepth});
    boss->EntityPhysics.Gravity = {0, -9.8f, 0};
    RunFrames(2);
    // The move is chosen before the state is entered, since the attack state plays whichever move
    // is current.
    boss->SetCurrentMove(boss->GetMoveDescription("needlecyclone"));
    boss->ChangeState<SeamstressAttack>(100);
    RunFrames(2);
    EXPECT_TRUE(In<SeamstressAttack>());
    EXPECT_EQ(boss->CurrentAnimName, "needlecyclone");
    EXPECT_TRUE(RunUntil([&] { return In<SeamstressStandingDazed>(); }, 4)) << State();
}

} // namespace
} // namespace TVX
