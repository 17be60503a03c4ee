/*
 * Plays the foreman's fight inside the loaded yard and checks how his states, timers, rocks and
 * the players react. The fixture boots the game, enters the scene and shares references to him,
 * player one and the debris controller. A typical test fixes his phase and place with StandAt,
 * calls a trigger or raises a flag by hand, then steps the game until a condition holds or time
 * runs out. RunUntilKeepingPlayer refills player one's stamina and resets their place at each
 * check, so tests about hurting or dragging a player use plain RunUntil. The last two tests use
 * the bare GameTest fixture, as they enter by other routes.
 */
#include <optional>

#include "engine/assets/Template.h"
#include "engine/input/VirtualDevices.h"
#include "engine/physics/RigidBody.h"
#include "game/GameTest.h"
#include "game/bosses/durgan/DurganDebrisController.h"
#include "game/bosses/durgan/DurganEntity.h"
#include "game/bosses/durgan/DurganGroundProjectile.h"
#include "game/bosses/durgan/DurganRock.h"
#include "game/bosses/durgan/DurganRockObjects.h"
#include "game/bosses/durgan/DurganStates.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/UI_ContinueOrExit.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

/// The foreman's yard, once its opening conversation and the VS screen are over.
class DurganTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        // The mode has to be chosen before the yard is entered, so that the scene starts with the
        // right number of players.
        if (coop) {
            GlobalSettings::instance()->SetSinglePlayer(false);
            Assets::Load<BoolVariable>("boot/variables/MultiplayerActive")->SetValue(true);
        }
        EnterYard();
    }

    // Fetches every shared reference anew, so a test that enters the yard a second time must come
    // through here. The old references belong to the scene that was left.
    void EnterYard() {
        ASSERT_TRUE(EnterPastTheOpening("World_3_BossDurgan"));
        boss = Scenes::Find<DurganEntity>();
        player = PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(boss && player);
        // The tests keep their own reference to the controller, which lets LandRockUnseen take his
        // away and still drop rocks.
        debris = boss->m_DebrisController;
        ASSERT_TRUE(debris);
    }

    /// Leaves him standing calm at that place, in that phase.
    void StandAt(int phase, Vec3 place) {
        boss->m_HealthPhase = phase;
        // Phase 0 starts from full stamina, and a later phase from the threshold that opened it:
        // phase 1 reads healthByValue()[0] and phase 2 reads healthByValue()[1]. Ten below that
        // value puts him just inside the phase, so that the phase number and the stamina agree.
        const int top = phase == 0 ? boss->StartingStamina : boss->healthByValue()[static_cast<size_t>(phase - 1)];
        boss->SetStamina(top - 10);
        boss->PlaceBody(place);
        boss->ChangeState<EnemyIdle>(999999);
        RunFrames(2);
    }

    /// Keeps player one standing, far from him, while the fight runs.
    bool RunUntilKeepingPlayer(const std::function<bool()>& done, float seconds, Vec3 keep = {-8, 0, -5.5f}) {
        // The player is restored before done() is asked. A condition such as "stamina below the
        // starting value" can therefore never come true in here, and neither can one that needs
        // the player to move away from the given place.
        return RunUntil(
            [&] {
                player->SetStamina(player->StartingStamina);
                player->GetObject().SetPosition(keep);
                return done();
            },
            seconds);
    }

    template <class State>
    bool In() const {
        return boss->Fsm->IsCurrentState<State>();
    }

    // Collects the rocks that are switched on at this moment. Lifting or removing a rock takes it
    // out of the next call's result, so a test that needs positions must read them while the rocks
    // are still in play.
    std::vector<Ref<DurganRock>> RocksInPlay() const {
        std::vector<Ref<DurganRock>> on;
        for (const Ref<DurganRock>& rock : debris->Rocks()) {
            if (rock->IsOn()) on.push_back(rock);
        }
        return on;
    }

    /// A big rock dropped on that site, and lying there once it has landed.
    Ref<DurganRock> LandRock(Vec3 site) {
        // The pool's first rock is used each time, so a second call drops the same rock again and
        // does not add another.
        const Ref<DurganRock> rock = debris->Rocks().front();
        rock->StartDrop(site, true, true);
        // An expectation is used here because the fatal ASSERT macros can't stand in a function
        // that returns a value. The rock is returned even if it never landed.
        EXPECT_TRUE(RunUntilKeepingPlayer([&] { return rock->HasLanded(); }, 8));
        return rock;
    }

    /// Like LandRock, with him kept off the rock until it lies there.
    Ref<DurganRock> LandRockUnseen(Vec3 site) {
        // Without the controller he can't learn of the rock while it falls. LandRock works through
        // the fixture's own reference, so it isn't affected, and he gets the controller back once
        // the wait is over.
        boss->m_DebrisController = nullptr;
        const Ref<DurganRock> rock = LandRock(site);
        boss->m_DebrisController = debris;
        return rock;
    }

    // Read by SetUp after booting, so a derived fixture must set it before it calls the base
    // SetUp.
    static inline bool coop = false;
    Ref<DurganEntity> boss;
    Ref<Player> player;
    Ref<DurganDebrisController> debris;
};

TEST_F(DurganTest, BeforeHisFirstPhaseChangeHeNeitherSlamsNorInhalesHoweverLongTheFightLasts) {
    StandAt(0, {4, 0, -3});
    // A tenth of a second would run out early in the six seconds below, so a timer that counted in
    // phase 0 would show itself as a slam or an inhale.
    boss->m_Durgan_SpecialAttackTimer_Counter = 0.1f;
    bool special = false;
    EXPECT_FALSE(RunUntilKeepingPlayer(
        [&] {
            // The flag keeps what was seen at an earlier check, so an attack counts even if it is
            // over by the end.
            special = special || boss->IsDoingWorldBreaker() || boss->bBigBreath_Operating;
            return special;
        },
        6));
    EXPECT_FALSE(special);
    EXPECT_FALSE(boss->bWorldBreaker_UpdateChecking);
}

TEST_F(DurganTest, HisSpecialTimerCountsOnlyWhileHeIsOnScreen) {
    // The player is held at x -7. At x -4 he is 3 units away and in the picture, while at x 8.5 he
    // is 15.5 units away and out of it.
    for (const bool onScreen : {false, true}) {
        // The camera follows player one; he stands beside them or at the yard's far end.
        const Vec3 keep{-7, 0, -3};
        StandAt(1, onScreen ? Vec3{-4, 0, -3} : Vec3{8.5f, 0, -3});
        boss->bWorldBreaker_UpdateChecking = true;
        boss->m_Durgan_SpecialAttackTimer_Counter = 0.3f;
        // The condition is never true, so this simply lets 1.5 seconds pass with the player held.
        // That is far more than the 0.3 left on the timer.
        RunUntilKeepingPlayer([] { return false; }, 1.5f, keep);
        // He may have walked during the wait, so he is put back before the camera check.
        boss->PlaceBody(onScreen ? Vec3{-4, 0, -3} : Vec3{8.5f, 0, -3});
        EXPECT_EQ(boss->DurganInCamera(), onScreen);
        const bool slammed = RunUntilKeepingPlayer([&] { return boss->IsDoingWorldBreaker(); }, 1, keep);
        EXPECT_EQ(slammed, onScreen) << boss->m_Durgan_SpecialAttackTimer_Counter;
    }
}

TEST_F(DurganTest, AThresholdStartsTheShowUnhittableAndItEndsInTheSlamWithTheTimerRunning) {
    StandAt(0, {4, 0, -3});
    // One point above the threshold, a blow of 5 carries him past it: threshold + 1 - 5 is
    // threshold - 4.
    boss->SetStamina(boss->healthByValue()[0] + 1);
    auto hit = std::make_shared<DamageInfo>(Ref<IAttacking>(player), 5, 0.0f);
    boss->DamageEvent(hit);
    EXPECT_EQ(boss->m_HealthPhase, 1);
    EXPECT_FALSE(boss->CanGetHit()) << "from the threshold on";
    ASSERT_TRUE(RunUntilKeepingPlayer([&] { return In<Durgan_PhaseChange>(); }, 3)) << boss->Fsm->GetCurrentState();
    bool hittable = false;
    ASSERT_TRUE(RunUntilKeepingPlayer(
        [&] {
            // Only frames in the wait or end state count, and only while mCannotGetHit is down.
            // The slam is kept out of the tally, as the show is over once it starts.
            hittable = hittable || (!boss->mCannotGetHit && !In<Durgan_PhaseChange>() && !In<EnemyIdle>() &&
                                    !In<Durgan_WorldBreaker>() && boss->IsDoingWorldBreaker() == false &&
                                    (In<Durgan_PhaseChangeWait>() || In<Durgan_PhaseChangeEnd>()));
            return In<Durgan_WorldBreaker>();
        },
        8))
        << boss->Fsm->GetCurrentState();
    EXPECT_FALSE(hittable) << "he stays unhittable through the whole show";
    EXPECT_TRUE(boss->bWorldBreaker_UpdateChecking) << "and the special timer runs from now on";
}

TEST_F(DurganTest, HisSlamRainsRubbleThenDropsTwoRocksApartWhichHeLiftsAndThrowsUntilNoneIsLeft) {
    StandAt(1, {6.5f, 0, -3.1f});
    boss->Start_WorldBreaker();
    // The order matters: first all thirty pieces of rubble have to be up together, and only after
    // that are two big rocks awaited.
    ASSERT_TRUE(RunUntilKeepingPlayer([&] { return Count(boss->lstSmallRock) == 30; }, 4));
    ASSERT_TRUE(RunUntilKeepingPlayer([&] { return Count(RocksInPlay()) == 2; }, 8));
    // The two rocks are noted while both are in play, because he soon lifts them and they drop out
    // of RocksInPlay.
    const std::vector<Ref<DurganRock>> rocks = RocksInPlay();
    const Vec3 a = rocks[0]->GetObject().Position();
    const Vec3 b = rocks[1]->GetObject().Position();
    EXPECT_NE(a.x, b.x) << "never two in one column";
    EXPECT_NE(a.z, b.z) << "nor in one row";
    for (const Vec3& site : {a, b}) EXPECT_NE(site.z, -3.1f) << "nor on his own lane, which he stands on";

    bool carried = false;
    bool thrown = false;
    ASSERT_TRUE(RunUntilKeepingPlayer(
        [&] {
            // Both flags gather evidence over the whole cycle. He must have had something in his
            // hands at some check, and some big rock object must have been without an owner, which
            // is taken as thrown.
            carried = carried || boss->IsCarryingPickupObject();
            for (const Ref<DurganStage_BigRockObject>& rock : Scenes::FindAll<DurganStage_BigRockObject>())
                thrown = thrown || !rock->HasOwner();
            return !boss->IsDoingWorldBreaker();
        },
        60))
        << boss->Fsm->GetCurrentState() << " " << boss->FsmAIBrain->GetCurrentState();
    EXPECT_TRUE(carried && thrown);
    EXPECT_TRUE(RocksInPlay().empty());
    EXPECT_TRUE(boss->GetEnableAIChangeState()) << "the ordinary fight goes on";
}

TEST_F(DurganTest, ARockCycleWithNothingToComeEndsInsteadOfLeavingHimWaiting) {
    struct Case {
        const char* why;
        bool breakTheSlam;
    };
    // Two ways for a cycle to end up without rocks. The one flag drives both: true leaves each
    // site open and breaks the slam with a blow, while false closes each site and lets the slam
    // run its course.
    for (const Case& row : {Case{"a blow before the slam lands", true}, Case{"no site left open", false}}) {
        StandAt(1, {4, 0, -3});
        for (const auto& lane : debris->Grid()) {
            for (const Ref<DurganRockFallLocation>& site : lane.m_RockFallLocation)
                site->mCanBeDropOn_Start = row.breakTheSlam;
        }
        boss->Start_WorldBreaker();
        // A few frames let him enter the slam state first, so that the blow interrupts a slam
        // which has really begun.
        RunFrames(3);
        ASSERT_TRUE(In<Durgan_WorldBreaker>()) << row.why;
        if (row.breakTheSlam) boss->ChangeState<EnemyGetHit>(9999999);
        ASSERT_TRUE(RunUntilKeepingPlayer([&] { return !boss->IsDoingWorldBreaker(); }, 12))
            << row.why << " " << boss->FsmAIBrain->GetCurrentState();
        EXPECT_TRUE(RocksInPlay().empty()) << row.why;
        EXPECT_TRUE(boss->GetEnableAIChangeState()) << row.why;
        // The wait for rocks must be left behind as well, or his brain would stay in it with
        // nothing due to fall.
        EXPECT_FALSE(boss->AI_IsCurrentState<AI_Durgan_WaitUntilRocks>()) << row.why;
    }
}

TEST_F(DurganTest, APhaseChangeOrHisDefeatDuringTheRainDropsNoRockAfterwardsAndEmptiesThePlayersHands) {
    for (const bool defeat : {false, true}) {
        // The first round has already moved him to the next phase, so the defeat round starts in a
        // freshly entered yard with new references.
        if (defeat) EnterYard();
        // The threshold round starts in phase 1 because crossing healthByValue()[1] leads to phase
        // 2, whose inhale is timed below. The defeat round starts in phase 2.
        StandAt(defeat ? 2 : 1, {4, 0, -3});
        const Ref<DurganRock> lying = LandRock({-6, 0, -4.6f});
        // The pickup is called directly, so the player holds a rock without needing any input or
        // being near it.
        lying->m_RockPickupLocation->GetComponent<DurganRockLocationPickup>()->Pickup(*player);
        ASSERT_TRUE(player->IsCarryingPickupObject());
        boss->Start_WorldBreaker();
        // Waiting for the first rubble makes sure that the interruption falls within the rain and
        // before the big rocks are due.
        ASSERT_TRUE(RunUntil([&] { return !boss->lstSmallRock.empty(); }, 4));
        if (defeat) {
            boss->SetStamina(1);
            // Through the slam's armour.
            boss->SetToAnimArmorHitPoint(-1);
            boss->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(player), 5, 0.0f));
            ASSERT_LE(boss->Stamina(), 0);
        } else {
            // Stamina is set exactly on the threshold and the check is called by hand, so reaching
            // the value is enough to change phase.
            boss->SetStamina(boss->healthByValue()[1]);
            boss->CheckForHealthChange();
        }
        EXPECT_FALSE(player->IsCarryingPickupObject()) << defeat;
        // Carrying a big rock halves the speed, so emptying the hands must also put the modifier
        // back to 1.
        EXPECT_FLOAT_EQ(player->MovementSpeedModifier, 1) << defeat;
        bool dropped = false;
        // Stays at -1 until the show's end state is seen, is held at 0 while that state lasts,
        // then counts the frames after it.
        int sinceShow = -1;
        int framesToInhale = -1;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            RunFrames(1);
            dropped = dropped || !RocksInPlay().empty();
            if (In<Durgan_PhaseChangeEnd>())
                sinceShow = 0;
            else if (sinceShow >= 0)
                ++sinceShow;
            // If the inhale is first seen two frames after the show's last frame, this records 2,
            // which passes the limit of 3. An inhale that comes before the show's end only stores
            // -1 again, which still counts as not found.
            if (framesToInhale < 0 && In<Durgan_BigBreathStart>()) framesToInhale = sinceShow;
        }
        EXPECT_FALSE(dropped) << defeat;
        // The cycle that the threshold broke off holds nothing up: the new phase's inhale follows the show at once.
        if (!defeat) EXPECT_TRUE(framesToInhale >= 0 && framesToInhale <= 3) << framesToInhale;
    }
}

TEST_F(DurganTest, DropWavesKeepOffHisLaneAndApartAndOnlyAFreshWaveReopensTheGrid) {
    StandAt(1, {8.5f, 0, -3.1f});
    for (int wave = 0; wave < 5; ++wave) {
        // Each round starts from bare ground, which is what lets a wave reopen the sites that the
        // wave before it closed.
        debris->RemoveAllRocksOnGround();
        debris->Durgan_DropRocks_Version1();
        const std::vector<Ref<DurganRock>> rocks = RocksInPlay();
        ASSERT_EQ(Count(rocks), 2);
        const Vec3 a = rocks[0]->GetObject().Position();
        const Vec3 b = rocks[1]->GetObject().Position();
        EXPECT_NE(a.z, -3.1f);
        EXPECT_NE(b.z, -3.1f);
        EXPECT_NE(a.z, b.z);
        EXPECT_NE(a.x, b.x);
        // Diagonal neighbours are closed too, so the second is two or more columns from the first.
        EXPECT_GE(std::abs(a.x - b.x), 8);
    }
    // With a rock still down, the next wave does not reopen what the last one closed, and here nothing is left.
    RocksInPlay().front()->RemoveRock(false);
    debris->Durgan_DropRocks_Version3();
    // One of the two rocks was removed, so a count of 1 means that the new wave added nothing.
    EXPECT_EQ(Count(RocksInPlay()), 1);
}

TEST_F(DurganTest, TheClosestGrabSpotCountsOnlyTheSidesHeMayUse) {
    StandAt(1, {0, 0, -3.1f});
    const Ref<DurganRock> rock = debris->Rocks().front();
    rock->StartDrop({2, 0, -3.1f}, true, false);
    // No frame has run since StartDrop, so the grab spots are already on offer while the rock is
    // still on its way down.
    const Ref<SceneObject> spot = debris->GetClosestLocation(boss->Position());
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->Name(), "Left") << "the right spot, though nearer, is barred to him";
    rock->RemoveRock(false);
    // Once the rock is gone there is no spot to give, and the result is empty. Callers must be
    // ready for that.
    EXPECT_FALSE(debris->GetClosestLocation(boss->Position()));
}

TEST_F(DurganTest, RubbleIsNeverMadeWhereNoFloorPointWasFound) {
    // The area is moved to around 100 to 110, far from the yard, where the places used in these
    // tests lie within about ten units of the origin. The search for a floor point then has
    // nothing to find.
    debris->mWhereNotToDropFarFromPlayer_RoomArea_Min = {100, 100, 110, 110};
    EXPECT_FALSE(debris->RandomSmallRock());
    // Two frames pass before the scene is searched, so that a piece made a little late would be
    // found too.
    RunFrames(2);
    EXPECT_TRUE(Scenes::FindAll<DurganStage_SmallRockObject>().empty());
}

TEST_F(DurganTest, APlayerCarriesABigRockAtHalfSpeedAndThrowsItLevelAlongTheirLane) {
    StandAt(0, {6, 0, -3});
    // He must not notice the rock, or he might go for it before the player has lifted it.
    const Ref<DurganRock> lying = LandRockUnseen({-4, 0, -4.6f});
    player->GetObject().SetPosition({-5, 0, -4.6f});
    lying->m_RockPickupLocation->GetComponent<DurganRockLocationPickup>()->Pickup(*player);
    const auto rock = player->PickupObject().As<DurganStage_BigRockObject>();
    ASSERT_TRUE(rock);
    EXPECT_FALSE(lying->IsOn()) << "a lying rock is lifted once";
    EXPECT_FLOAT_EQ(player->MovementSpeedModifier, 0.5f);
    EXPECT_EQ(BigRockWatcher::FindInstance()->GetTotalObjectCount(), 1);
    RunSeconds(1);

    player->Facing.FaceLeft();
    rock->Throw(false, false);
    RunFrames(1);
    EXPECT_FLOAT_EQ(player->MovementSpeedModifier, 1);
    EXPECT_FLOAT_EQ(rock->ThrowGravityScale, 5);
    // Read one frame after the throw, so the speed may already differ slightly from ThrowSpeed,
    // hence the tolerance of half a unit. The sign is negative because the player faces left.
    const Vec3 launch = rock->GetRigidBody()->Velocity();
    EXPECT_NEAR(launch.x, -rock->ThrowSpeed, 0.5f) << "level along the facing";
    const float depth = rock->Position().z;
    RunFrames(6);
    // The reference tests false once its object is destroyed, so this makes sure that the rock is
    // still in flight before it is read.
    ASSERT_TRUE(rock);
    EXPECT_FLOAT_EQ(rock->Position().z, depth) << "in the thrower's lane";
    EXPECT_LT(rock->GetRigidBody()->Velocity().y, launch.y) << "and falling";
}

TEST_F(DurganTest, HeThrowsABigRockDownAtWhereHisTargetIsHeading) {
    StandAt(0, {4, 0, -3});
    const Ref<DurganStage_BigRockObject> rock =
        Instantiate(Assets::Load<Template>("props/yard/CarriedRock"), Vec3{4, 3, -3})
            ->GetComponent<DurganStage_BigRockObject>();
    rock->SetTargetBeforeThrow(player);
    player->GetObject().SetPosition({-2, 0, -3});
    RunFrames(2);
    // From the rock at (4, 3, -3) to the player at (-2, 0, -3) the way is -6 in x, down in y and 0
    // in z. Only the signs and the unit length are checked, not the exact angle.
    const Vec3 still = rock->GetDirectionOfWhereItShouldFlyTowards();
    EXPECT_NEAR(glm::length(still), 1, 1e-4f);
    EXPECT_LT(still.y, 0) << "down at the floor";
    EXPECT_LT(still.x, 0) << "towards the player";
    EXPECT_NEAR(still.z, 0, 1e-4f);

    // Running across the lanes, she is aimed at ahead of where she stands.
    VirtualPad pad(0);
    pad.Move({0, 1});
    RunSeconds(0.3f);
    // Back on the same spot as before, so any sideways aim now comes from her speed and not from
    // where she stands.
    player->GetObject().SetPosition({-2, 0, -3});
    RunFrames(1);
    const Vec3 running = rock->GetDirectionOfWhereItShouldFlyTowards();
    const float heading = player->EntityPhysics.PredragVelocity.z;
    pad.ReleaseAll();
    ASSERT_GT(std::abs(heading), 0.5f) << "she runs";
    // The product is positive only when both have the same sign, so the check holds whichever way
    // the pad's direction makes her run. A heading of -2 with an aim of -0.3 gives 0.6, for
    // example.
    EXPECT_GT(running.z * heading, 0) << "ahead of her";
    EXPECT_GT(std::abs(running.z), 0.05f);
    rock->GetObject().Destroy();
}

TEST_F(DurganTest, EachOfHisAttacksHurtsAPlayerStandingInIt) {
    struct Case {
        const char* attack;
        std::function<void()> start;
        float seconds;
    };
    const Vec3 spot{-2, 0, -3.1f};
    const std::vector<Case> cases{
        {"rubble", [&] { debris->CreateAndFireSmallRock(spot); }, 3},
        {"the stomp's ripple", [&] { boss->_Animation_FireGroundProjectile(); }, 3},
        {"the slam", [&] { boss->Start_WorldBreaker(); }, 3},
        {"a falling rock", [&] { debris->Rocks().front()->StartDrop(spot, true, true); }, 6},
    };
    for (const Case& row : cases) {
        // He stands 1.6 units to the right of the spot, at x -0.4, and faces left towards the
        // player, which brings his own attacks within reach.
        StandAt(1, {spot.x + 1.6f, 0, spot.z});
        boss->Facing.FaceLeft();
        debris->RemoveAllRocksOnGround();
        player->SetStamina(player->StartingStamina);
        player->GetObject().SetPosition(spot);
        row.start();
        // Plain RunUntil is needed, since the keeping version would refill the stamina before the
        // comparison below could see the loss.
        const bool hurt = RunUntil(
            [&] {
                // Only x and z are held. The height is left to the game, so a player who is
                // knocked up can still fall and land.
                player->GetObject().SetPosition({spot.x, player->Position().y, spot.z});
                return player->Stamina() < player->StartingStamina;
            },
            row.seconds);
        EXPECT_TRUE(hurt) << row.attack;
        // The slam opens a whole rock cycle, which would otherwise run on into the next attack's
        // turn.
        boss->EndRockCycle();
        // Up again, and past the blink that follows a fall.
        RunSeconds(3);
    }
}

TEST_F(DurganTest, HisRippleTurnsAtTheYardsWallsAndHurtsOnlyThoseInItsLane) {
    StandAt(0, {8, 0, -5});
    const auto launch = [&](Vec3 at, Vec3 velocity) {
        const Ref<DurganGroundProjectile> wave =
            Instantiate(Assets::Load<Template>("props/yard/RubbleWave"), at)->GetComponent<DurganGroundProjectile>();
        wave->bInit = true;
        wave->SetVelocity(velocity.x, velocity.y, velocity.z);
        return wave;
    };
    // Towards the front wall and back: whatever its sign, each wall sends it away from itself.
    const Ref<DurganGroundProjectile> deep = launch({0, 0, -4.5f}, {0, 0, -3});
    // Heading for -z at 3 units a second, the wave covers up to 6 units in the time allowed. A
    // velocity above zero can only mean that the wall has turned it.
    ASSERT_TRUE(RunUntilKeepingPlayer([&] { return deep->Velocity().z > 0; }, 2));
    EXPECT_FLOAT_EQ(deep->Velocity().z, 3);
    ASSERT_TRUE(RunUntilKeepingPlayer([&] { return deep->Velocity().z < 0; }, 3));
    EXPECT_FLOAT_EQ(deep->Velocity().z, -3);
    // False asks for the negative direction. The wave already moves that way, so the call must set
    // the sign and not flip it.
    deep->ChangeDirectionZ(false);
    EXPECT_FLOAT_EQ(deep->Velocity().z, -3) << "already going that way";
    // Turned twice, it faces and moves as before.
    deep->ReverseDirection();
    deep->ReverseDirection();
    EXPECT_FLOAT_EQ(deep->GetObject().Rotation().y, 0);
    deep->GetObject().Destroy();

    // The wave starts at x 1 with speed -6 and has 4 units to go to the player at x -3, about 0.67
    // seconds. The 1.5 seconds allowed are ample, so a miss comes from the lane and not from the
    // time.
    for (const float offLane : {0.0f, 1.5f}) {
        player->SetStamina(player->StartingStamina);
        player->GetObject().SetPosition({-3, 0, -3 + offLane});
        launch({1, 0, -3}, {-6, 0, 0});
        const bool hurt = RunUntil(
            [&] {
                player->GetObject().SetPosition({-3, player->Position().y, -3 + offLane});
                return player->Stamina() < player->StartingStamina;
            },
            1.5f);
        EXPECT_EQ(hurt, offLane == 0) << offLane;
        RunSeconds(3);
    }
}

TEST_F(DurganTest, ARockThrownBackFloorsHimWhereAnyOtherKnockdownOnlyStaggersHim) {
    const Ref<DurganStage_BigRockObject> rock =
        Instantiate(Assets::Load<Template>("props/yard/CarriedRock"), Vec3{-5, 0, -5})
            ->GetComponent<DurganStage_BigRockObject>();
    // Both rounds deal the same damage with the same knockdown reaction. Only the attacker
    // differs, so the result must depend on who struck him.
    for (const bool byRock : {false, true}) {
        StandAt(1, {4, 0, -3});
        RunSeconds(1);
        auto blow = std::make_shared<DamageInfo>(byRock ? Ref<IAttacking>(rock) : Ref<IAttacking>(player), 5, 0.0f);
        blow->StandReaction.ReactionType = ReactionType::Knockdown;
        boss->DamageEvent(blow);
        RunFrames(2);
        EXPECT_EQ(In<EnemyKnockdown>(), byRock) << boss->Fsm->GetCurrentState();
    }
}

TEST_F(DurganTest, HisInhaleDragsAPlayerInAndEndsAfterFiveSecondsWhenNobodyArrives) {
    StandAt(2, {4, 0, -3});
    player->GetObject().SetPosition({-6, 0, -3});
    boss->Start_BigBreath();
    // The player is not held here, as the pull measured next has to be free to move them.
    ASSERT_TRUE(RunUntil([&] { return In<Durgan_BigBreathLoop>(); }, 3)) << boss->Fsm->GetCurrentState();
    const float before = player->Position().x;
    RunSeconds(1);
    EXPECT_GT(player->Position().x, before + 1) << "pulled towards him";

    // Held back each frame, nobody reaches him: the loop runs out and its end state follows.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Putting the player back ten units away at each check undoes the pull, so the loop
            // can end only by running out of time.
            player->GetObject().SetPosition({-6, 0, -3});
            return In<Durgan_BigBreathEnd>();
        },
        boss->fBigBreathTime + 1));
    ASSERT_TRUE(RunUntil([&] { return !boss->bBigBreath_Operating; }, 3));
    EXPECT_TRUE(boss->GetEnableAIChangeState());
}

TEST_F(DurganTest, ABlowDuringTheInhalesWindUpEndsItSoThatAnotherSpecialCanStart) {
    StandAt(2, {4, 0, -3});
    boss->Start_BigBreath();
    ASSERT_TRUE(RunUntil([&] { return In<Durgan_BigBreathStart>(); }, 1));
    boss->ChangeState<EnemyGetHit>(9999999);
    RunFrames(2);
    EXPECT_FALSE(boss->bBigBreath_Operating);
    // The second attempt waits until he is calm again, so that the stagger from the blow can't be
    // what prevents it.
    ASSERT_TRUE(RunUntilKeepingPlayer([&] { return In<EnemyIdle>() || In<EnemyWalk>(); }, 3));
    boss->SetAttempt_BigBreath();
    EXPECT_TRUE(RunUntilKeepingPlayer([&] { return In<Durgan_BigBreathStart>(); }, 3)) << boss->Fsm->GetCurrentState();
}

TEST_F(DurganTest, AFarGrabSpotIsReachedByALeapThatLandsExactlyOnIt) {
    StandAt(1, {-6, 0, -3.1f});
    // The cycle flag is raised by hand, so he behaves as he would after a slam but with this one
    // rock as his only goal.
    boss->bWorldBreaker_Operating = true;
    const Ref<DurganRock> rock = debris->Rocks().front();
    // The rock falls ten units from him in his own lane, which leaves its grab spot well beyond
    // walking range.
    rock->StartDrop({4, 0, -3.1f}, true, true);
    const Vec3 spot = rock->mLocations[0]->Position();
    // As soon as it is down he goes for it, and it lies more than six away.
    ASSERT_TRUE(RunUntilKeepingPlayer([&] { return In<Durgan_SuperJumpToRock>(); }, 8)) << boss->Fsm->GetCurrentState();
    ASSERT_TRUE(RunUntilKeepingPlayer([&] { return !In<Durgan_SuperJumpToRock>(); }, 3));
    EXPECT_NEAR(boss->Position().x, spot.x, 0.05f);
    EXPECT_NEAR(boss->Position().z, spot.z, 0.05f);
    EXPECT_TRUE(RunUntilKeepingPlayer([&] { return boss->IsCarryingPickupObject(); }, 6)) << "and he lifts it";
}

TEST_F(DurganTest, AJumpZoneSendsHimLeapingOnlyWhenHeFacesItsWayAndIsFree) {
    struct Case {
        int facing;
        bool cycle;
        bool leaps;
    };
    // The zone at the yard's left end sends him back in when he walks into it facing left.
    for (const Case& row : {Case{1, false, false}, Case{-1, true, false}, Case{-1, false, true}}) {
        StandAt(1, {-8, 0, -3});
        boss->AIBrain_SetEnable(false);
        // With the brain off and the turning towards his target stopped, the facing set at each
        // check is the one that the zone sees.
        boss->_AlwaysFaceTarget = false;
        boss->bWorldBreaker_Operating = row.cycle;
        bool leapt = false;
        static_cast<void>(RunUntilKeepingPlayer(
            [&] {
                boss->Facing.SetFacingFromSign(row.facing);
                // A leap that is only queued as the next state counts as well, since it may not
                // have become the current one yet.
                leapt =
                    leapt || boss->AI_IsCurrentState<AI_SuperJump>() || boss->FsmAIBrain->IsNextState<AI_SuperJump>();
                return leapt;
            },
            0.5f, {4, 0, -3}));
        EXPECT_EQ(leapt, row.leaps) << "facing " << row.facing << ", cycle " << row.cycle;
        // Everything that was switched by hand is put back before the next case, and the three
        // seconds let a leap finish.
        boss->bWorldBreaker_Operating = false;
        boss->_AlwaysFaceTarget = true;
        boss->AIBrain_SetEnable(true);
        boss->AI_ChangeState_NonStandard<AI_Idle>(999999);
        RunSeconds(3);
    }
}

TEST_F(DurganTest, AStrikeOnHisWayToARockSendsHimBackToTheRock) {
    StandAt(1, {0, 0, -3.1f});
    const Ref<DurganRock> rock = debris->Rocks().front();
    rock->StartDrop({-6, 0, -4.6f}, true, true);
    boss->bWorldBreaker_Operating = true;
    // His ordinary choice of states is held off, as it would be during a rock cycle, and the
    // strike is then forced on him directly. The player stands 1.2 units away.
    boss->bEnableAIChangeState = false;
    player->GetObject().SetPosition({1.2f, 0, -3.1f});
    boss->AI_ChangeState_NonStandard<AI_DoAttack_QuickCombo>(999);
    ASSERT_TRUE(RunUntil([&] { return boss->AI_IsCurrentState<AI_DoAttack_QuickCombo>(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return boss->AI_IsCurrentState<AI_Durgan_GoToRock>(); }, 3))
        << boss->FsmAIBrain->GetCurrentState();
}

TEST_F(DurganTest, NoForcedAttackBreaksOffHisLift) {
    // On a grab spot he is about to lift the rock, and a forced attack is refused; a step away it is taken.
    for (const bool onSpot : {true, false}) {
        StandAt(1, {-3, 0, -3});
        const Ref<DurganRock> rock = LandRockUnseen({3, 0, -4.6f});
        // With no offset he stands exactly on the grab spot. With -1.5 he is a step to the left of
        // it and free to attack.
        boss->PlaceBody(rock->mLocations[0]->Position() + Vec3{onSpot ? 0 : -1.5f, 0, 0});
        boss->bCanUseForceAttack = true;
        boss->ForceAttack(EnemyAttackType::Quick);
        RunFrames(1);
        EXPECT_EQ(boss->AI_IsCurrentState<AI_DoAttack_QuickCombo>(), !onSpot) << "on the spot: " << onSpot;
        rock->RemoveRock(false);
        RunSeconds(2);
    }

    // Stepping into his way makes him shove, unless he is lifting a rock.
    const Ref<SceneObject> shove = boss->GetObject().FindChild("ShoveArea");
    ASSERT_TRUE(shove);
    for (const bool lifting : {true, false}) {
        StandAt(1, {-3, 0, -3});
        const Ref<DurganRock> rock = LandRockUnseen({3, 0, -4.6f});
        boss->PlaceBody(rock->mLocations[0]->Position() + Vec3{lifting ? 0 : -3.0f, 0, 0});
        boss->bWorldBreaker_Operating = true;
        boss->bEnableAIChangeState = false;
        boss->AI_ChangeState_NonStandard<AI_Durgan_GoToRock>(999);
        // Each round first waits for its starting point: the lift itself in one, the walk towards
        // the rock in the other. Moving the player in earlier would test neither.
        ASSERT_TRUE(RunUntilKeepingPlayer(
            [&] { return lifting ? In<EnemyPickupObject>() : boss->AI_IsCurrentState<AI_Durgan_GoToRock>(); }, 3))
            << boss->Fsm->GetCurrentState();
        bool shoved = false;
        static_cast<void>(RunUntil(
            [&] {
                // Raised again at each check, so a missing shove can't be put down to this flag
                // having been used up.
                boss->bCanUseForceAttack = true;
                player->SetStamina(player->StartingStamina);
                // The area is a child of his object and moves with him, so the player is placed in
                // it afresh each time.
                player->GetObject().SetPosition(shove->Position());
                shoved = shoved || boss->AI_IsCurrentState<AI_DoAttack_QuickCombo>();
                // The lifting round stops when the lift is over, because a shove after that moment
                // is allowed and would be counted wrongly.
                return shoved || (lifting && !In<EnemyPickupObject>());
            },
            1));
        EXPECT_EQ(shoved, !lifting) << "lifting: " << lifting;
        boss->DestroyAllRocks();
        RunSeconds(2);
    }
}

TEST_F(DurganTest, HisOwnLiftHoldsTheRockASecondAndThrowsIt) {
    StandAt(1, {0, 0, -3});
    const Ref<DurganRock> rock = LandRock({3, 0, -4.6f});
    boss->PickupRock(rock);
    EXPECT_FALSE(rock->IsOn());
    // The stages are awaited one after another, each search starting where the last one ended, so
    // they must come in this order. A stage that never comes is reported by its name.
    for (const auto& [name, reached] : std::vector<std::pair<const char*, std::function<bool()>>>{
             {"lift", [&] { return In<Durgan_PickupRock>(); }},
             {"hold", [&] { return In<Durgan_RockIdle>(); }},
             {"throw", [&] { return In<Durgan_RockThrow>(); }},
             {"calm", [&] { return In<EnemyIdle>() || In<EnemyWalk>(); }}}) {
        EXPECT_TRUE(RunUntilKeepingPlayer(reached, 4)) << name << " " << boss->Fsm->GetCurrentState();
    }
}

TEST_F(DurganTest, AfterHisFourthAttackHeTauntsUnlessSomeoneIsRightThere) {
    for (const bool close : {true, false}) {
        StandAt(0, {4, 0, -3});
        player->GetObject().SetPosition(close ? Vec3{2.5f, 0, -3} : Vec3{-8, 0, -5.5f});
        RunSeconds(1.1f);
        // One attack is left in the count, so the next finished attack is the one that makes the
        // taunt due. Only the distance differs: 1.5 units when close, 12 in x when far.
        boss->HowManyAttackBeforeTauntCount = 1;
        boss->AttackFinish();
        const bool taunted = RunUntil([&] { return In<Durgan_TauntAfterAttack>(); }, 1);
        EXPECT_EQ(taunted, !close);
        RunSeconds(3);
    }
}

TEST_F(DurganTest, PausingDuringThePhaseChangeLeavesTimeRightAndTheShowCarriesOn) {
    // The phone's tutorial cards have been read, or the first opening would show one instead.
    for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Moves", "Recruits", "Settings"})
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
    VirtualPad pad(0);
    StandAt(0, {4, 0, -3});
    boss->SetStamina(boss->healthByValue()[0]);
    boss->CheckForHealthChange();
    // The players' controls come back once his shout is over, and the show goes on a while after that.
    ASSERT_TRUE(RunUntilKeepingPlayer([&] { return In<Durgan_PhaseChangeWait>(); }, 4));
    pad.Press("Start");
    RunSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 0);
    pad.Press("Start");
    // The game state and the time scale are awaited together, as both must be back before the show
    // can carry on normally.
    ASSERT_TRUE(RunUntil([] { return GameState::CurrentState == GameStates::Playing && Time::Scale() == 1; }, 5));
    EXPECT_TRUE(RunUntilKeepingPlayer([&] { return In<Durgan_WorldBreaker>(); }, 10)) << boss->Fsm->GetCurrentState();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DurganTest, PausingDuringTheKnockOutStillEndsInTheDefeatAtFullSpeed) {
    for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Moves", "Recruits", "Settings"})
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
    VirtualPad pad(0);
    StandAt(2, {4, 0, -3});
    boss->SetStamina(1);
    boss->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(player), 5, 0.0f));
    // The pause has to fall within the slow motion of the knock-out, so that unpausing meets a
    // time scale which was not 1 before.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 1; }, 1));
    pad.Press("Start");
    RunSeconds(0.6f);
    pad.Press("Start");
    const Ref<TVX_Event> flag = Assets::Load<TVX_Event>("flags/story/DurganDefeated");
    // The story flag is what proves the defeat, and the time scale and game state are checked
    // separately after it.
    EXPECT_TRUE(RunUntil([&] { return EventManager::instance()->GetEventTimesFired(flag) > 0; }, 15));
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1 && GameState::CurrentState == GameStates::Playing; }, 5));
}

TEST_F(DurganTest, LosingAndContinuingStartsTheFightAfresh) {
    VirtualPad pad(0);
    StandAt(1, {4, 0, -3});
    boss->Start_WorldBreaker();
    RunSeconds(1);
    PlayerDeathManager::instance()->Die(player);
    RunSeconds(0.3f);
    ASSERT_TRUE(UI_ContinueOrExit::instance()->IsEnabled());
    pad.Press("Jump");
    Ref<DurganEntity> again;
    ASSERT_TRUE(RunUntil(
        [&] {
            again = Scenes::Find<DurganEntity>();
            // The old reference turns false when the first scene's boss is destroyed. Requiring
            // that as well keeps the search from being satisfied by him before the restart has
            // happened.
            return !boss && again && Time::Scale() == 1;
        },
        10));
    RunSeconds(1);
    EXPECT_EQ(again->m_HealthPhase, 0);
    EXPECT_EQ(again->Stamina(), again->StartingStamina);
    EXPECT_FALSE(again->IsDoingWorldBreaker());
    EXPECT_TRUE(Scenes::FindAll<DurganStage_SmallRockObject>().empty()) << "no rubble from the last try";
}

class DurganCoopTest : public DurganTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which reads it to switch on the second player.
        coop = true;
        DurganTest::SetUp();
    }
};

TEST_F(DurganCoopTest, APlayerQuittingMidInhaleOrMidCycleBreaksNothing) {
    ASSERT_TRUE(PlayerManager::FindInstance()->PlayerTwo());
    StandAt(2, {4, 0, -3});
    boss->Start_BigBreath();
    ASSERT_TRUE(RunUntil([&] { return In<Durgan_BigBreathLoop>(); }, 3));
    // Indices start at 0, so this takes out player two while the inhale is pulling.
    PlayerManager::FindInstance()->PlayerQuit(1);
    ASSERT_TRUE(RunUntilKeepingPlayer([&] { return !boss->bBigBreath_Operating; }, boss->fBigBreathTime + 3));

    boss->Start_WorldBreaker();
    ASSERT_TRUE(RunUntilKeepingPlayer([&] { return !RocksInPlay().empty(); }, 8));
    // The second pad's button press brings player two back in while the rocks are down, so the
    // cycle has to cope with a join as well as a departure.
    VirtualPad second(1);
    second.Press("QuickAttack");
    RunFrames(2);
    EXPECT_TRUE(PlayerManager::FindInstance()->PlayerTwo()) << "joined mid-cycle";
    EXPECT_TRUE(RunUntilKeepingPlayer([&] { return !boss->IsDoingWorldBreaker(); }, 60));
}

using DurganBeatenTest = GameTest;

TEST_F(DurganBeatenTest, OnceBeatenTheYardIsQuietAndItsGatesStayOpen) {
    // Enters the yard with his defeat already recorded, which is why the search for him must come
    // back empty.
    EnterOnceBeaten("Durgan", "World_3_BossDurgan");
    RunSeconds(0.5f);
    EXPECT_FALSE(Scenes::Find<DurganEntity>()) << "he is not there to fight again";
    EXPECT_FALSE(UI_DialogSystem::instance()->PortraitDialogSystem()->IsPlaying);
    EXPECT_TRUE(RunUntil([] { return Get<Door>("ToScrapyard")->CanEnter(); }, 3)) << "the way out is open";
}

TEST_F(DurganBeatenTest, TheScrapyardsGatesOpenIntoTheYardAtItsOwnGate) {
    Boot();
    EnterScene("World_3_Scrapyard");
    // Past the doors' cooldown after a room change.
    RunSeconds(2.2f);
    const Ref<Door> gates = Get<Door>("ToDurgansYard");
    ASSERT_TRUE(gates->CanInteract()) << "no longer padlocked";
    EXPECT_EQ(gates->GetDoorData().ToScene, "World_3_BossDurgan");
    bool entered = false;
    // The second argument is filled in by the call and tells whether the door accepted the player,
    // so it starts out false.
    gates->Interact(0, entered);
    ASSERT_TRUE(entered);
    // The scene's name and his presence are both awaited, so the positions below are read only
    // when the yard is loaded and populated.
    ASSERT_TRUE(
        RunUntil([] { return Scenes::ActiveName() == "World_3_BossDurgan" && Scenes::Find<DurganEntity>(); }, 10));
    RunSeconds(0.5f);
    const Vec3 gate = Get<Door>("ToScrapyard")->Position();
    // Only the distance along x is compared: a player within 3 units of the gate on either side
    // counts as having come in through it.
    EXPECT_LT(std::abs(PlayerManager::FindInstance()->PlayerOne()->Position().x - gate.x), 3)
        << "beside the yard's gate";
}

} // namespace
} // namespace TVX
