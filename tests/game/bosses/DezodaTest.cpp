/*
 * Runs the Dezoda boss fight in its real scene and checks her charge, her leap, her phase changes,
 * her defeat and the hall afterwards. Most tests put phase, stamina and positions where they need
 * them, start one move, then poll her state machine, Fsm, and the flags mbCurrentlyTackle and
 * mbMeteorAttack until a time limit runs out. The fixture boots the game and enters the hall
 * first, so boss and player are set when a test body starts. Fired story flags outlive the scene,
 * which the pillar test uses when it enters the hall a second time.
 */
#include "engine/camera/TargetGroup.h"
#include "engine/input/VirtualDevices.h"
#include "game/GameTest.h"
#include "game/bosses/BossAttackProps.h"
#include "game/bosses/dezoda/DezodaEntity.h"
#include "game/bosses/dezoda/DezodaStates.h"
#include "game/bosses/durgan/DurganProjectileController.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

/// From a pillar's middle to where a fighter beside it no longer covers it or its stump: half of each one's width.
constexpr float kClearOfPillar = 1.2f;

/// The sports hall, once its opening conversation and the VS screen are over.
class DezodaTest : public GameTest {
protected:
    void SetUp() override {
        // The game has to be booted before a scene can be entered. A failed ASSERT inside
        // EnterHall returns only from that helper, but GoogleTest then skips the test body, so a
        // test does not run with a null boss.
        Boot();
        EnterHall();
    }

    // May be called again within a test. The scene is then entered afresh and boss and player are
    // looked up again, so anything taken from the earlier visit, a pillar for instance, has to be
    // fetched anew.
    void EnterHall() {
        ASSERT_TRUE(EnterPastTheOpening("World_1_BossDezoda"));
        boss = Scenes::Find<DezodaEntity>();
        player = PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(boss && player);
    }

    /// The hall's pillars, in her order.
    std::vector<Ref<SceneObject>> Pillars() const { return boss->tackle_SceneObjectOfBreakablePillar; }

    /// Leaves her standing at exactly that stamina, and calm.
    void StandAt(int stamina, Vec3 place) {
        // Setting the stamina does not by itself stand for crossing a threshold here: a test that
        // wants the phase change calls CheckForHealthChange afterwards. The high number given to
        // the idle state lets it replace what she is doing, and the two frames let the new place
        // and state settle.
        boss->SetStamina(stamina);
        boss->PlaceBody(place);
        boss->ChangeState<EnemyIdle>(99999);
        RunFrames(2);
    }

    template <class State>
    bool In() const {
        return boss->Fsm->IsCurrentState<State>();
    }

    /// Starts one of her brain's moves, as its button would.
    void Perform(std::string_view move) {
        // The move has to be set first, because ChangeToAttackState takes no argument and can only
        // go by what she already holds.
        boss->SetCurrentMove(Assets::Load<MoveDescription>("fighters/Dezoda/moves/" + std::string(move)));
        boss->ChangeToAttackState();
    }

    Ref<DezodaEntity> boss;
    Ref<Player> player;
};

// Both special attacks are made as likely as they can be: the player is far off, the charge's
// countdown runs out after half a second, and the leap's percentage is 100. What is left to hold
// her back is the phase, which is still 0.
TEST_F(DezodaTest, InTheFirstPhaseSheNeitherChargesNorLeapsHoweverFarThePlayersStay) {
    player->GetObject().SetPosition({-11, 0, -4});
    boss->mfTackle_TackleIntermission_Countdown = 0.5f;
    boss->mfPercentageOfMeteorAttackWhenFarAwayFromPlayer = 100;
    bool special = false;
    // 300 frames are five seconds at 60 frames a second. The flags are read after each single
    // frame, so an attack that starts and ends within the five seconds is still noticed.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        RunFrames(1);
        special = special || boss->mbCurrentlyTackle || boss->mbMeteorAttack;
    }
    EXPECT_FALSE(special);
    // Had the phase moved on, the result above would say nothing about the first phase.
    EXPECT_EQ(boss->m_HealthPhase, 0);
}

TEST_F(DezodaTest, AThresholdCrossedWhileSheIsHeldStillFloorsHerAndSheRoarsBackIntoTheFight) {
    // The first entry is the threshold that ends phase 0. Her stamina is put at exactly that
    // number, so the test also shows that reaching the threshold counts as crossing it.
    const int threshold = boss->healthByValue().front();
    StandAt(threshold, {6, 0, -2.25f});
    boss->CheckForHealthChange();
    ASSERT_TRUE(boss->m_bChangingPhase());
    ASSERT_TRUE(boss->mCannotGetHit) << boss->m_HealthPhase << boss->Stamina() << threshold;
    // A hold's release puts her on her feet without knocking her down.
    boss->ChangeState<EnemyIdle>(99999);
    // Idle was forced upon her in the middle of the change, so reaching the roar shows that the
    // change finds its own way on from a state it did not choose.
    ASSERT_TRUE(RunUntil([&] { return In<Dezoda_GetupRoar>(); }, 3)) << boss->Fsm->GetCurrentState();
    ASSERT_TRUE(RunUntil([&] { return !boss->m_bChangingPhase(); }, 10)) << boss->Fsm->GetCurrentState();
    // Her protection has to end together with the phase change. If it stayed, the fight could not
    // be finished.
    EXPECT_FALSE(boss->mCannotGetHit) << "she can be hit again";
    EXPECT_TRUE(RunUntil([&] { return boss->mbCurrentlyTackle; }, 3)) << "and she charges next";
}

TEST_F(DezodaTest, HerChargeBreaksThePillarThatSheRunsIntoAndHerDefeatRecordsIt) {
    // Counting starts at 0, so this is the third pillar, the one whose story flag below ends in 3.
    const Ref<SceneObject> pillar = Pillars().at(2);
    const Vec3 at = pillar->Position();
    // Phase 1 is set by hand because in phase 0 she does not charge at all.
    boss->m_HealthPhase = 1;
    // 1 stands for a charge towards greater x: she is placed 1.3 short of the pillar on that axis,
    // and the player 4 beyond it.
    boss->mnDirectionToChase_SholderTackle = 1;
    // Against the pillar already as she sets off, so that only her body pressing on it can break it.
    StandAt(600, {at.x - 1.3f, 0, at.z + 0.25f});
    // Ahead of her, just clear of the pillar's shadow: she sees her and charges, and the pillar is in the way.
    player->GetObject().SetPosition({at.x + 4, 0, at.z - 2});
    boss->StartSholderTackle();
    ASSERT_TRUE(RunUntil([&] { return In<Dezoda_ShoulderTackle_Running>(); }, 4)) << boss->Fsm->GetCurrentState();
    // A broken pillar is one whose object has been switched off. It stays in her list, which is
    // why the tests can still ask for it by the same index.
    ASSERT_TRUE(RunUntil([&] { return !pillar->ActiveSelf(); }, 3)) << boss->Fsm->GetCurrentState();
    EXPECT_EQ(boss->HowManyBreakablePillarAreLeft(), 3);
    ASSERT_TRUE(RunUntil([&] { return In<Dezoda_ShoulderTackle_CollideWithPillarLie>(); }, 4));
    // The limit is built from her own lying time plus three seconds, so a change to that tuning
    // value does not break the test.
    ASSERT_TRUE(RunUntil([&] { return !boss->mbCurrentlyTackle; }, boss->mfTackle_LieDownTime + 3));

    // Called directly instead of beating her, so that the test covers just the recording: a
    // switched-off pillar fires its flag once, and the first pillar, still standing, fires none.
    boss->OnDefeated_SaveBrokenPillars();
    const Ref<TVX_Event> flag = Assets::Load<TVX_Event>("flags/story/DezodaPillar3");
    EXPECT_EQ(EventManager::instance()->GetEventTimesFired(flag), 1);
    EXPECT_EQ(EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>("flags/story/DezodaPillar1")), 0);

    // Back in the hall, the broken pillar is still broken and the others stand.
    EnterHall();
    // Pillars() now reads the boss of the second visit. The variable pillar above still belongs to
    // the first one and would prove nothing about the hall as it was loaded again.
    EXPECT_FALSE(Pillars().at(2)->ActiveSelf());
    EXPECT_TRUE(Pillars().at(0)->ActiveSelf());
}

TEST_F(DezodaTest, WithEveryPillarDownSheNoLongerCharges) {
    // Switching the pillars off is enough, since that is the same condition a charge leaves them
    // in.
    for (const Ref<SceneObject>& pillar : Pillars()) pillar->SetActive(false);
    boss->m_HealthPhase = 1;
    // The request is already made and the countdown ends after 0.1 seconds, so the two seconds
    // that follow give her ample time to charge if missing pillars did not stop her.
    boss->mbAI_AttemptSholderTackle = true;
    boss->mfTackle_TackleIntermission_Countdown = 0.1f;
    RunSeconds(2);
    EXPECT_FALSE(boss->mbCurrentlyTackle);
    EXPECT_FALSE(boss->mbAI_AttemptSholderTackle) << "the request is dropped";
}

TEST_F(DezodaTest, AMissedMeteorLeavesHerSittingDazedAndThenSheGetsUp) {
    boss->m_HealthPhase = 1;
    StandAt(600, {4, 0, -2.25f});
    player->GetObject().SetPosition({-10, 0, -4});
    boss->StartMeteor();
    ASSERT_TRUE(RunUntil([&] { return In<Dezoda_Meteor_ChaseInAir>(); }, 4)) << boss->Fsm->GetCurrentState();
    // The height is compared with the state's own constant, so a new jump height needs no change
    // here.
    EXPECT_NEAR(boss->Position().y, Dezoda_Meteor_JumpUpLoop::kJumpHeight, 0.05f) << "just under the ceiling";
    // Out of her way before she lands.
    player->GetObject().SetPosition({10, 0, -0.5f});
    ASSERT_TRUE(RunUntil([&] { return In<Dezoda_Meteor_Landing_Missed_Loop>(); }, 10)) << boss->Fsm->GetCurrentState();
    EXPECT_NEAR(boss->Position().y, 0, 0.05f);
    // The flag and the state are both waited for, because the attack is over only when she has
    // also returned to idle. The limit is her dazed time plus three seconds.
    ASSERT_TRUE(RunUntil([&] { return !boss->mbMeteorAttack && In<EnemyIdle>(); }, boss->mfMeteor_MissDizzyTime + 3))
        << boss->Fsm->GetCurrentState();
    // The whole vector is compared, so gravity left at zero, weakened or turned would fail.
    EXPECT_EQ(boss->EntityPhysics.Gravity, Vec3(0, -9.8f, 0)) << "her gravity comes back";
}

TEST_F(DezodaTest, AChargeOrALeapThatAStrongerStateOutranksIsGivenUpWithHerBrainAndGravityBack) {
    boss->m_HealthPhase = 1;
    StandAt(600, {4, 0, -2.25f});
    for (const bool leap : {false, true}) {
        // A blow lands in the very frame in which she would set off.
        boss->ChangeState<EnemyGetHit>(9999);
        // False starts the charge and true the leap, while the blow's state, entered with 9999, is
        // in the way. Two frames later there must be no trace of the attempt: no attack flag, a
        // running brain and normal gravity. Otherwise she would stand idle for good or float.
        leap ? boss->StartMeteor() : boss->StartSholderTackle();
        RunFrames(2);
        EXPECT_FALSE(boss->mbCurrentlyTackle || boss->mbMeteorAttack) << leap;
        EXPECT_TRUE(boss->FsmAIBrain->IsEnabled()) << leap;
        EXPECT_EQ(boss->EntityPhysics.Gravity, Vec3(0, -9.8f, 0)) << leap;
        // The blow has to wear off before the next pass, so that the leap is tried from the same
        // calm start as the charge.
        ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>() || In<EnemyWalk>(); }, 3)) << boss->Fsm->GetCurrentState();
    }
}

// Two players and the boss meet on clear floor, away from every pillar or what is left of it, and stay where their
// marks put them: three fighters level in depth would be pushed apart.
TEST_F(DezodaTest, BehindTheOutroWipeEveryoneTakesTheirMarkAndOnlyThenDoesTheClosingTalkBegin) {
    // Two-player mode is switched on before the second player is spawned at index 1; index 0 is
    // player one.
    GlobalSettings::instance()->SetSinglePlayer(false);
    const Ref<Player> two = PlayerManager::Instance()->SpawnPlayer(PlayerCharacters::Zodir, 1);
    boss->m_HealthPhase = 2;
    // With 5 stamina left the blow of 50 is more than enough, and phase 2 makes it the end of the
    // fight instead of another phase change.
    StandAt(5, {3, 0, -2.25f});
    boss->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(player), 50, 0.0f));
    ASSERT_TRUE(boss->IsDead);
    const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance();
    bool covered = false;
    // The announcer reports the moment of full cover itself, so the test does not have to guess it
    // from a timer. The callback writes the local variable that the wait below reads.
    announcer->OnOutroScreenFilledUp.Add([&] { covered = true; });
    const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
    ASSERT_TRUE(RunUntil([&] { return covered; }, 15)) << "the wipe never covered the screen";
    // The order of these checks matters: in the frame of full cover no talk may play yet, one
    // frame later she is in her post-battle state, and the talk starts after that.
    EXPECT_FALSE(portraits->IsPlaying) << "the closing talk waits for the wipe";
    RunFrames(1);
    EXPECT_TRUE(In<BossPostBattle>()) << boss->Fsm->GetCurrentState();
    ASSERT_TRUE(RunUntil([&] { return portraits->IsPlaying; }, 3)) << "the closing talk follows the wipe";

    const Ref<SceneObject> marks = Scenes::FindObject("Outro");
    const std::pair<const CombatEntity*, std::string_view> onMarks[] = {
        {&*player, "One"}, {&*two, "Two"}, {&*boss, "Boss"}};
    for (const auto& [fighter, mark] : onMarks) {
        const Vec3 at = fighter->Position();
        const Vec3 wanted = marks->FindChild(mark)->Position();
        // The marks are children of one object and are found by name. Depth is held ten times
        // tighter than x, so even a slight push apart in depth is noticed.
        EXPECT_NEAR(at.x, wanted.x, 0.01f) << mark;
        EXPECT_NEAR(at.z, wanted.z, 0.001f) << mark;
        // Only the distance along x counts, and broken pillars are included. With a pillar at x 4,
        // a fighter at 5.3 is 1.3 away and passes, while one at 5.1 is 1.1 away and still covers
        // it.
        for (const Ref<SceneObject>& pillar : Pillars())
            EXPECT_GT(std::abs(at.x - pillar->Position().x), kClearOfPillar) << mark << " by " << pillar->Name();
    }
}

TEST_F(DezodaTest, EachOfHerAttacksHurtsAPlayerWhoStandsInIt) {
    // One row per attack. An empty follow means that the player is held at stand, and seconds is
    // how long the attack may take to hurt.
    struct Case {
        const char* attack;
        Vec3 stand;
        std::function<void()> start;
        /// Where the player stands each frame while the attack runs: on the spot, or where it comes down.
        std::function<Vec3()> follow;
        float seconds;
    };
    // The place from which she starts each row. The players' places are given relative to it, so
    // moving it shifts the whole table.
    const Vec3 open{1, 0, -3.2f};
    const Ref<DurganProjectileController> shot =
        boss->GetObject().FindChild("Shot")->GetComponent<DurganProjectileController>();
    const std::vector<Case> cases{
        {"the slap", {open.x + 0.9f, 0, open.z}, [&] { Perform("DezodaSlap"); }, {}, 2},
        {"the shot put",
         {open.x + 3, 0, open.z},
         [&] { Perform("DezodaShotPut"); },
         [&]() -> Vec3 {
             // Before the throw there is no ball and the player waits at x 4, which is 1 plus 3.
             // Once it flies, the player is kept below it at its x and z, so the test does not
             // depend on where the throw comes down.
             const Ref<SceneObject> ball = shot->MyCreatedBullet();
             return ball ? Vec3{ball->Position().x, 0, ball->Position().z} : Vec3{open.x + 3, 0, open.z};
         },
         4},
        {"the charge", {open.x + 6, 0, open.z}, [&] { boss->StartSholderTackle(); }, {}, 5},
        {"the meteor", {open.x + 3, 0, open.z}, [&] { boss->StartMeteor(); }, {}, 10},
        {"the floor wave",
         {open.x + 4, 0, open.z},
         [&] { boss->GetComponent<FireMultipleProjectile>()->FireProjectiles(); },
         {},
         3},
    };
    // The rows share one scene, so what an earlier row may have changed is set back at the start
    // of each pass.
    for (const Case& row : cases) {
        // Only the row's attack: her brain starts nothing of its own meanwhile.
        boss->mfTackle_TackleIntermission_Countdown = 999;
        boss->mfPercentageOfMeteorAttackWhenFarAwayFromPlayer = 0;
        boss->m_HealthPhase = 1;
        StandAt(600, open);
        boss->AIBrain_SetEnable(false);
        // The places in the table lie at a greater x than hers, so she has to face right to hit
        // them.
        boss->Facing.FaceRight();
        player->SetStamina(player->StartingStamina);
        player->GetObject().SetPosition(row.stand);
        RunFrames(1);
        row.start();
        const bool hurt = RunUntil(
            [&] {
                const Vec3 at = row.follow ? row.follow() : row.stand;
                // x and z are pinned each frame so that the player cannot be pushed out of the
                // attack, while the height is left to the game.
                player->GetObject().SetPosition({at.x, player->Position().y, at.z});
                return player->Stamina() < player->StartingStamina;
            },
            row.seconds);
        // An EXPECT, so that one harmless attack does not keep the remaining rows from being
        // tried.
        EXPECT_TRUE(hurt) << row.attack << " " << boss->Fsm->GetCurrentState();
        // Her attack over, and the player up again past the blink that follows a fall.
        ASSERT_TRUE(RunUntil([&] { return !boss->mbCurrentlyTackle && !boss->mbMeteorAttack; }, 15)) << row.attack;
        player->GetObject().SetPosition({-10, 0, -1});
        RunSeconds(3);
    }
}

TEST_F(DezodaTest, APauseDuringHerPhaseChangeHoldsItAndSheRoarsBackAtFullSpeed) {
    // These flags mark the phone's first-time cards as seen, so that Start leads straight to the
    // pause.
    for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Moves", "Recruits", "Settings"})
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
    // She starts 5 above the first threshold, so the blow of 50 carries her past it by the normal
    // path of damage, with no call to CheckForHealthChange.
    StandAt(boss->healthByValue().front() + 5, {4, 0, -2.25f});
    boss->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(player), 50, 0.0f));
    ASSERT_TRUE(boss->m_bChangingPhase());
    RunSeconds(0.5f);
    VirtualPad pad(0);
    pad.Press("Start");
    RunSeconds(0.5f);
    ASSERT_EQ(GameState::CurrentState, GameStates::Paused) << "the phone is up";
    // The state's name is copied once the pause is up. Finding the same name three seconds later
    // shows that her phase change did not run on behind the phone.
    const std::string held = boss->Fsm->GetCurrentState();
    RunSeconds(3);
    EXPECT_EQ(boss->Fsm->GetCurrentState(), held) << "nothing goes on while the game is paused";
    pad.Press("Start");
    // Both are waited for, because the game state and the time scale need not return in the same
    // frame.
    ASSERT_TRUE(RunUntil([] { return GameState::CurrentState == GameStates::Playing && Time::Scale() == 1; }, 5));
    ASSERT_TRUE(RunUntil([&] { return In<Dezoda_GetupRoar>(); }, 15)) << boss->Fsm->GetCurrentState();
    ASSERT_TRUE(RunUntil([&] { return !boss->m_bChangingPhase(); }, 10)) << boss->Fsm->GetCurrentState();
    EXPECT_FALSE(boss->mCannotGetHit);
    // A slow motion that the pause had interrupted and nobody ended would show here.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DezodaTest, APartnerWhoJoinsOrQuitsDuringHerChargeOrHerLeapBreaksNothing) {
    GlobalSettings::instance()->SetSinglePlayer(false);
    // Set before the second pad is first used, as the partner joins by a button press and not by a
    // direct spawn.
    Assets::Load<BoolVariable>("boot/variables/MultiplayerActive")->SetValue(true);
    for (const bool leap : {false, true}) {
        boss->m_HealthPhase = 1;
        StandAt(600, {4, 0, -2.25f});
        player->GetObject().SetPosition({-10, 0, -4});
        {
            // The pad exists only within this block. It is gone before the partner quits, and a
            // new one can take index 1 when the partner comes back.
            VirtualPad second(1);
            second.Press("QuickAttack");
            ASSERT_TRUE(RunUntil([] { return PlayerManager::FindInstance()->PlayerTwo() != nullptr; }, 2));
        }
        const Ref<Player> two = PlayerManager::FindInstance()->PlayerTwo();
        // She stands at x 4, so the partner at -4 is 8 away along x and player one at -10 is 14
        // away: the partner is the nearer target.
        two->GetObject().SetPosition({-4, 0, -1});
        leap ? boss->StartMeteor() : boss->StartSholderTackle();
        // The partner leaves 0.8 seconds into the attack and presses to rejoin half a second
        // later, so both changes fall into its course.
        RunSeconds(0.8f);
        // The partner she went for leaves, then comes back in the middle of it.
        PlayerManager::FindInstance()->PlayerQuit(1);
        RunSeconds(0.5f);
        {
            VirtualPad second(1);
            second.Press("QuickAttack");
            ASSERT_TRUE(RunUntil([] { return PlayerManager::FindInstance()->PlayerTwo() != nullptr; }, 2));
        }
        ASSERT_TRUE(RunUntil([&] { return !boss->mbCurrentlyTackle && !boss->mbMeteorAttack; }, 20))
            << leap << " " << boss->Fsm->GetCurrentState();
        ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>() || In<EnemyWalk>(); }, 10)) << boss->Fsm->GetCurrentState();
        EXPECT_TRUE(boss->FsmAIBrain->IsEnabled()) << leap;
        EXPECT_EQ(boss->EntityPhysics.Gravity, Vec3(0, -9.8f, 0)) << leap;
        // The second pass has to begin with player one alone, or its button press would not be a
        // join.
        PlayerManager::FindInstance()->PlayerQuit(1);
        RunSeconds(0.5f);
    }
}

using DezodaBeatenTest = GameTest;

// Built on the plain GameTest, because the other fixture's SetUp demands a boss, and here there
// must be none.
TEST_F(DezodaBeatenTest, OnceBeatenTheHallIsQuietAndItsCameraFollowsOnlyThePlayers) {
    EnterOnceBeaten("Dezoda", "World_1_BossDezoda");
    RunSeconds(0.5f);
    EXPECT_FALSE(Scenes::Find<DezodaEntity>()) << "she is not there to fight again";
    EXPECT_FALSE(UI_DialogSystem::instance()->PortraitDialogSystem()->IsPlaying);
    EXPECT_TRUE(Scenes::FindObject("AfterFight")->ActiveSelf());
    const TargetGroup& group = *Scenes::Find<TargetGroup>();
    // The third member is still in the group, but with weight 0 it no longer pulls the camera.
    EXPECT_EQ(group.members.at(2).weight, 0);
    EXPECT_TRUE(RunUntil([] { return Get<Door>("ToFrontGate")->CanEnter(); }, 3)) << "the way out is open";
}

} // namespace
} // namespace TVX
