/*
 * Drives the Veduzo boss fight in the scene World_6_BossVeduzo, from her phase changes and single
 * tricks to defeat, retry and the ending behind the stage door. The fixture boots the game, skips
 * the opening and keeps references to the boss and to player one. StandAs puts her into a chosen
 * form and phase with her armour gone and, unless asked otherwise, her brain off, so what follows
 * comes from the call that the test makes. Tests then start a trick or deal a blow and run frames
 * until her state machine, the time scale or the player's health shows the result. The last tests
 * use the plain game fixture, since they enter the theatre with the fight already won.
 */
#include "engine/assets/Assets.h"
#include "engine/input/VirtualDevices.h"
#include "game/GameTest.h"
#include "game/SpawnPlayer.h"
#include "game/bosses/veduzo/FishRain.h"
#include "game/bosses/veduzo/FishStream.h"
#include "game/bosses/veduzo/RabbitMirage.h"
#include "game/bosses/veduzo/VeduzoEntity.h"
#include "game/bosses/veduzo/VeduzoProps.h"
#include "game/bosses/veduzo/VeduzoStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/variables/GameState.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/hazards/FloatingChasingObjectManager.h"
#include "game/enemies/hazards/GroundChasingSteeringEntity.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/save/PersistentData.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerLocomotionStates.h"
#include "game/space/audio/SoundEmitters.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

using Forms = VeduzoEntity::Forms;

/// The theatre, once its opening conversation and the VS screen are over.
class VeduzoTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        EnterTheatre();
    }

    // Runs again after a lost fight has been continued, because the reloaded scene holds a new
    // boss and a new player.
    void EnterTheatre() {
        ASSERT_TRUE(EnterPastTheOpening("World_6_BossVeduzo"));
        boss = Scenes::Find<VeduzoEntity>();
        player = PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(boss && player);
    }

    /// Leaves her standing calm in that form and phase, above the threshold that ends it, and with her brain off
    /// unless asked, so that only the test starts her tricks.
    void StandAs(Forms form, int phase, Vec3 place = {3, 0, -2.25f}, bool brain = false) {
        // The brain is set first, so that with its default of off it cannot choose a move while
        // the rest of her state is being changed.
        boss->AIBrain_SetEnable(brain);
        boss->m_HealthPhase = phase;
        boss->SetCurrentForm(form);
        const auto& thresholds = boss->healthByValue();
        // While a threshold is left she gets 60 points more than it, so a small blow does not
        // change the phase and one of 60 reaches it. Past the last threshold she gets 10 points
        // less than that value.
        boss->SetStamina(phase < Count(thresholds) ? thresholds[phase] + 60 : thresholds.back() - 10);
        boss->PlaceBody(place);
        // Her armour would soak up the blows that the tests deal.
        boss->ArmorHitPoint_Overall = 0;
        boss->ArmorPoint_Max = 0;
        // Drops whatever she was doing, so a test can call this repeatedly; the two frames let the
        // new state take hold.
        boss->ChangeState<EnemyIdle>(99999);
        RunFrames(2);
    }

    /// A blow from player one of that many points.
    void Hit(int damage) const {
        // Goes through DamageEvent as a real blow does, so reactions and phase changes follow.
        // Setting her stamina would change only the number.
        boss->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(player), damage, 0.0f));
    }

    /// The blow to her last threshold, and the first frames of the slow motion that follows it.
    void IntoTheSlowDownOfHerFalseDeath() {
        // The 5000 points far exceed the 60 that separate her from the last threshold. The ASSERT
        // at the end leaves only this helper, which is why its callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        player->GetObject().SetPosition({1, 0, -2.25f});
        StandAs(Forms::Fish, 2);
        Hit(5000);
        RunFrames(2);
        ASSERT_FLOAT_EQ(Time::Scale(), boss->_PlayKO_TimeScale_LastHit);
    }

    // Shortens the question of whether her body's state machine is in the given state. Her AI has
    // a machine of its own, FsmAIBrain, which this does not look at.
    template <class State>
    bool In() const {
        return boss->Fsm->IsCurrentState<State>();
    }

    // Both belong to the loaded theatre and are taken again by EnterTheatre.
    Ref<VeduzoEntity> boss;
    Ref<Player> player;
};

TEST_F(VeduzoTest, AThresholdWaitsForHerToStandThenLeapsToTheDoorSummonsAndComesDownInTheNextForm) {
    player->GetObject().SetPosition({1, 0, -2.25f});
    StandAs(Forms::Normal, 0);
    boss->ChangeState<EnemyGetHit>(99999);
    RunFrames(1);
    // She is already reeling when the threshold is crossed, so the phase number and her protection
    // change at once while the leap has to wait. The blow is much larger than the 60 points
    // needed, yet the phase goes up by one only.
    Hit(5000);
    EXPECT_EQ(boss->m_HealthPhase, 1);
    EXPECT_TRUE(boss->IsPhaseChanging());
    EXPECT_TRUE(boss->mCannotGetHit) << "unhittable from the threshold on";
    EXPECT_TRUE(boss->IsChangingPhaseAndShouldNotHurtPlayer());
    EXPECT_FALSE(player->CanGetHit()) << "nobody is hurt while she changes phase";

    ASSERT_TRUE(RunUntil([&] { return In<VeduzoPhaseChange>(); }, 3)) << "once the reaction is over";
    ASSERT_TRUE(RunUntil([&] { return In<VeduzoTauntOnTopOfDoor>(); }, 5)) << boss->Fsm->GetCurrentState();
    EXPECT_NEAR(boss->Position().x, boss->GetPosTopOfDoor().x, 0.05f);
    EXPECT_NEAR(boss->Position().y, boss->GetPosTopOfDoor().y, 0.1f) << "she stands on the lintel";

    // This is a reference to the manager's live list. A count of 3 means Veduzo herself and two
    // guards.
    const auto& fighters = CombatEnitityMainManager::GetInstance(false)->GetListOfCombatEntity(TeamType::Enemy);
    ASSERT_TRUE(RunUntil([&] { return Count(fighters) == 3; }, 8))
        << "a guard from each spawn point " << Count(fighters) << boss->Fsm->GetCurrentState();
    // The guards are copied out because the live list can change as they fall, and the check at
    // the end still has to reach them.
    std::vector<Ref<CombatEntity>> guards;
    for (const Ref<CombatEntity>& fighter : fighters) {
        if (fighter.Get() != boss.Get()) guards.push_back(fighter);
    }
    ASSERT_TRUE(RunUntil([&] { return In<VeduzoChangeFormLong>(); }, 16)) << "at the latest when her wait runs out";
    EXPECT_EQ(boss->CurrentForm(), Forms::Rabbit);
    ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>() || In<EnemyWalk>(); }, 3));
    EXPECT_FALSE(boss->mCannotGetHit);
    EXPECT_TRUE(boss->GetEnableAIChangeState());
    // A guard may be gone altogether by now, so an empty reference passes just as one without
    // stamina does.
    for (const Ref<CombatEntity>& guard : guards) {
        EXPECT_TRUE(!guard || guard->Stamina() <= 0) << "her transformation finishes off every guard, however tough";
    }
}

TEST_F(VeduzoTest, HerLastThresholdIsAFalseDeathAfterWhichTheFinalBarTakesOverAndTimeRunsRightThroughAPause) {
    player->GetObject().SetPosition({1, 0, -2.25f});
    StandAs(Forms::Fish, 2);
    Hit(5000);
    // Crossing the last threshold moves her to phase 3 instead of ending the fight. The bar shows
    // 0 first and is filled again only when the final one swaps in.
    EXPECT_EQ(boss->m_HealthPhase, 3);
    EXPECT_FLOAT_EQ(boss->BossStaminaPercentage(), 0) << "the bar empties";
    EXPECT_FLOAT_EQ(Time::Scale(), boss->_PlayKO_TimeScale_LastHit);
    // Pausing with the phone in the middle of the slow motion leaves time running at its own pace afterwards.
    UI_PhoneManager::instance()->OpenPhones();
    RunFrames(2);
    // The pause takes the scale from the slow value to 0. On closing the phone, time must return
    // to 1 and not stay at the slow value that was in force when it opened.
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(1);
    UI_PhoneManager::instance()->ClosePhones();
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 5));
    ASSERT_TRUE(RunUntil([&] { return boss->BossStaminaPercentage() > 0; }, 8)) << "the final bar swaps in";
    // Read again once the bar has changed, so a slow-down that resumed after the pause would be
    // caught here.
    EXPECT_EQ(Time::Scale(), 1) << "and the slow motion does not come back";
    EXPECT_FLOAT_EQ(boss->BossStaminaPercentage(), boss->FinalBossToFinalPhaseOnGUI);
    ASSERT_TRUE(RunUntil([&] { return In<VeduzoChangeFormLong>(); }, 10)) << "no guards: she drops straight down";
    EXPECT_EQ(boss->CurrentForm(), Forms::Dragon);
}

TEST_F(VeduzoTest, DestroyedInTheSlowDownOfHerFalseDeathSheLeavesTimeAtFullSpeed) {
    ASSERT_NO_FATAL_FAILURE(IntoTheSlowDownOfHerFalseDeath());
    // Nothing is left to end the slow motion after this call, so destroying her has to restore the
    // time scale herself, and at once: no frame runs before the check.
    boss->GetObject().DestroyNow();
    EXPECT_EQ(Time::Scale(), 1);
}

// Put away in the middle of it, the slow-down stops where it is, past the seconds it would have lasted; the time comes
// back only when she is destroyed.
TEST_F(VeduzoTest, PutAwayInTheSlowDownOfHerFalseDeathSheGivesTimeBackWhenDestroyed) {
    ASSERT_NO_FATAL_FAILURE(IntoTheSlowDownOfHerFalseDeath());
    boss->GetObject().SetActive(false);
    RunSeconds(4);
    ASSERT_FLOAT_EQ(Time::Scale(), boss->_PlayKO_TimeScale_LastHit);
    boss->GetObject().DestroyNow();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(VeduzoTest, EachPhaseAnswersARepeatedAttackWithAMoveOfItsOwn) {
    // The place in the list is the phase number, from 0 to 3. RetaliationMove is asked directly,
    // so only the phase needs setting and no attack has to play.
    const std::vector<std::string> moves{"VeduzoSwordSlash", "VeduzoRabbitKick", "VeduzoFishSlap", "VeduzoDragonClaw"};
    for (int phase = 0; phase < Count(moves); ++phase) {
        boss->m_HealthPhase = phase;
        EXPECT_EQ(boss->RetaliationMove(),
                  Assets::Load<MoveDescription>("fighters/Veduzo/moves/" + moves[static_cast<size_t>(phase)]))
            << "phase " << phase;
    }
}

TEST_F(VeduzoTest, SheTeleportsToATargetMoreThanFourAwayAndAHitDuringItGivesHerBrainBack) {
    // The two distances sit on either side of the limit. Exactly 4 must not start a teleport,
    // while 4.01 must.
    for (const float away : {4.0f, 4.01f}) {
        StandAs(Forms::Normal, 0, {0, 0, -2.25f}, true);
        boss->AI_ChangeState_NonStandard<AI_MoveToRange>(99999);
        boss->mTarget = player;
        RunFrames(1);
        // She is put back after the frame above, in which her AI may have moved her. The distance
        // to the player has to be exact for a difference of 0.01 to count.
        boss->PlaceBody({0, 0, -2.25f});
        player->GetObject().SetPosition({away, 0, -2.25f});
        boss->AttemptTeleport();
        RunFrames(1);
        EXPECT_EQ(In<VeduzoTeleportOut>(), away > 4) << away << " " << boss->FsmAIBrain->GetCurrentState();
    }
    ASSERT_TRUE(RunUntil([&] { return In<VeduzoTeleportIn>(); }, 2));
    // The player stands at 4.01 and she came from 0, so she appears at 3.01.
    EXPECT_NEAR(boss->Position().x, 4.01f - 1, 0.05f) << "one unit short, on the side she came from";

    // A blow that lands as she vanishes or as she appears must not leave her idle for good.
    for (const bool appearing : {false, true}) {
        StandAs(Forms::Normal, 0, {0, 0, -2.25f});
        player->GetObject().SetPosition({2, 0, -2.25f});
        boss->mTarget = player;
        // Starts the teleport directly, so the limit of 4 plays no part even though the player is
        // only 2 away.
        boss->StartTeleport(VeduzoEntity::WhatToDoAfterTeleportOut::ChaseTarget);
        ASSERT_TRUE(RunUntil([&] { return appearing ? In<VeduzoTeleportIn>() : In<VeduzoTeleportOut>(); }, 2))
            << appearing;
        // The teleport switches her AI's state changes off while it lasts. A blow skips the normal
        // end that would switch them on again, so the way into the hit reaction has to do it.
        EXPECT_FALSE(boss->bEnableAIChangeState);
        Hit(10);
        ASSERT_TRUE(RunUntil([&] { return In<EnemyGetHit>(); }, 1)) << appearing;
        EXPECT_TRUE(boss->bEnableAIChangeState) << appearing;
        ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>() || In<EnemyWalk>(); }, 3)) << appearing;
        EXPECT_TRUE(boss->bEnableAIChangeState) << "and keeps it once the blow is over " << appearing;
    }
}

TEST_F(VeduzoTest, FishRainThrowsARingOfEightThatBouncesTwiceAndAFullPoolLosesTheExtraShots) {
    const Ref<FishRainController> rain = boss->FishRain();
    ASSERT_TRUE(rain);
    StandAs(Forms::Fish, 2);
    rain->FireFishRain();
    RunFrames(1);
    EXPECT_TRUE(rain->IsAnyBulletsActive());
    // The list of moves to leave out is worked out only when this is called, so it is called again
    // after the volley starts and once more after the fish are stopped.
    boss->SetAttackToIgnore();
    EXPECT_EQ(boss->mAllAttackToIgnore.at(0), EnemyAttackType::Heavy) << "no second rain while one flies";

    // A fifth volley while four fly finds no free fish; it throws nothing rather than failing.
    for (int volley = 0; volley < 4; ++volley) rain->FireFishRain();
    // With the first volley this makes five, and five rings of eight would need 40 fish. The count
    // of active ones has to stop at the size of the pool.
    int flying = 0;
    for (const Ref<FishRainProjectile>& fish : Scenes::FindAll<FishRainProjectile>())
        flying += fish->GetObject().ActiveSelf();
    EXPECT_EQ(flying, rain->nPoolAmount);

    rain->StopAllBullets();
    EXPECT_FALSE(rain->IsAnyBulletsActive());
    boss->SetAttackToIgnore();
    EXPECT_EQ(boss->mAllAttackToIgnore.at(0), EnemyAttackType::None);
}

TEST_F(VeduzoTest, InHerFishPhaseSheChangesBackToTheFishAndABorrowedFishTrickIsTheStreamWhileAFishFlies) {
    // Rabbit does not belong to phase 2, and that mismatch is what makes her change back as soon
    // as she stands idle.
    StandAs(Forms::Rabbit, 2);
    ASSERT_TRUE(RunUntil([&] { return In<VeduzoChangeFormQuick_BackToCurrentForm>(); }, 1));
    EXPECT_EQ(boss->CurrentAnimName, "VeduzoChangeFormQuick_Fish");
    EXPECT_TRUE(Scenes::Find<VeduzoWallVFX>()->IsShowing()) << "the walls take the fish's light";
    ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>(); }, 3));
    EXPECT_EQ(boss->CurrentForm(), Forms::Fish);

    // A fish in the air rules out a second rain, and the list is refreshed so that the borrowed
    // attack knows it. The only fish trick left to her is then the stream.
    boss->FishRain()->FireFishRain();
    boss->SetAttackToIgnore();
    boss->DoPreviousAttack(Forms::Fish, 0);
    ASSERT_TRUE(RunUntil([&] { return !In<VeduzoChangeFormQuick_PreviousForm>() && !In<EnemyIdle>(); }, 3));
    EXPECT_TRUE(In<Veduzo_FishStream>()) << boss->Fsm->GetCurrentState();
}

TEST_F(VeduzoTest, AFishBouncesOnTheFloorUntilItsCountIsSpentAndOnlyTheSideWallsTurnIt) {
    const Ref<FishRainController> rain = boss->FishRain();
    // Takes a single fish out of the rain's pool, so its bounces can be followed without the rest
    // of a volley.
    const Ref<SceneObject> object = rain->GetBullet({0, 1, -2.4f}, 0, 0);
    ASSERT_TRUE(object);
    const Ref<FishRainProjectile> fish = object->GetComponent<FishRainProjectile>();
    const Ref<Collider> floor = Scenes::FindObject("Floor")->GetComponent<Collider>();
    const Ref<Collider> side = Scenes::FindObject("LeftCollision")->GetComponent<Collider>();
    ASSERT_TRUE(floor && side);
    // Both parts of the speed are known, so the wall can be seen to turn only x, from 2 to -2, and
    // to leave the count of bounces alone.
    fish->SetVelocity(2, -3, 0);
    // The rain's own record of bounces, used up by the floor and not by walls.
    fish->m_BounceCountBeforeDestroy = 3;
    dynamic_cast<Component&>(*fish).OnTriggerEnter(*side);
    EXPECT_FLOAT_EQ(fish->Velocity().x, -2);
    EXPECT_EQ(fish->m_BounceCountBeforeDestroy, 3);
    // The count starts at 3, so two hits on the floor leave the fish flying and the third puts it
    // away.
    for (const bool stillFlying : {true, true, false}) {
        // The speed is set afresh for every bounce, so each one starts from a fall of 3 and must
        // rise at 3 * 0.9 = 2.7. The handler is called directly, which spares the test from
        // waiting for a real contact.
        fish->SetVelocity(1, -3, 0);
        dynamic_cast<Component&>(*fish).OnTriggerEnter(*floor);
        EXPECT_EQ(object->ActiveSelf(), stillFlying);
        if (stillFlying) EXPECT_NEAR(fish->Velocity().y, 2.7f, 1e-4f) << "it keeps nine tenths of its fall";
    }
}

TEST_F(VeduzoTest, TheWaterRisesInFrontOfHerThenUnderEachPlayerAndEveryArcFinishes) {
    const Ref<FishStreamController> water = boss->FishStream();
    ASSERT_TRUE(water);
    StandAs(Forms::Fish, 2, {10, 0, -2.25f});
    boss->Facing.SetFacingFromSign(-1);
    water->_OffsetFirstStartX = 3;
    player->GetObject().SetPosition({-3, 0, -3});
    // Counts the arcs in use. The arcs are reused rather than created, so a free one marks the end
    // of its rise.
    const auto busy = [&] {
        int count = 0;
        for (const Ref<WaterStreamArch>& arch : water->_WaterStreamArch) count += !arch->IsFree();
        return count;
    };
    // She stands at 10 and faces towards smaller x, so the first arc comes up at 10 - 3 - 2 = 5,
    // turned by 180 degrees to match her facing.
    water->StartFishStreamAttack();
    ASSERT_EQ(busy(), 1);
    const Ref<WaterStreamArch> first = water->_WaterStreamArch.front();
    EXPECT_NEAR(first->Position().x, 5, 1e-4f) << "two short of her target, which is three in front of her";
    EXPECT_NEAR(first->GetObject().Rotation().y, 180, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return busy() == 2; }, 2)) << "then one under the only player";
    ASSERT_TRUE(RunUntil([&] { return busy() == 0; }, 20)) << "and every arc ends and is free again";
    EXPECT_FALSE(water->IsRunning());
}

TEST_F(VeduzoTest, ADecoyStandsAtEveryPlaceButHersAndABlowThatFindsHerCancelsTheDash) {
    const Ref<RabbitMirageLocationController> mirages = boss->Mirages();
    ASSERT_TRUE(mirages);
    // There is one decoy for every place, and the one at the place she takes herself stays hidden.
    // If it were shown too, the players could not tell where she is.
    ASSERT_EQ(Count(mirages->Decoys()), RabbitMirageLocationController::kLocations);
    player->GetObject().SetPosition({-2, 0, -2.25f});
    StandAs(Forms::Rabbit, 1);
    boss->ChangeState<Veduzo_RabbitMarage_TeleportOut>(99999);
    ASSERT_TRUE(RunUntil([&] { return In<Veduzo_RabbitMarageWaiting>(); }, 3)) << boss->Fsm->GetCurrentState();
    int shown = 0;
    for (const Ref<VeduzoMirageSingle>& decoy : mirages->Decoys()) shown += decoy->GetObject().ActiveSelf();
    EXPECT_EQ(shown, 7) << "seven decoys, never eight";
    const Vec3 place = mirages->GetPositionOfSelectedLocation();
    // She stands 0.3 to the side of the chosen place: for one at x 3 that is 2.7, and for one at x
    // -2 it is -1.7.
    EXPECT_NEAR(boss->Position().x, place.x > 1 ? place.x - 0.3f : place.x + 0.3f, 1e-3f);
    EXPECT_FALSE(boss->mCannotGetHit) << "the players may find her";

    Hit(10);
    ASSERT_TRUE(RunUntil([&] { return !In<Veduzo_RabbitMarageWaiting>(); }, 1));
    EXPECT_FALSE(mirages->IsShown());
    // The decoys may need a moment to vanish, and a dash still waiting to start would show in the
    // same two seconds.
    RunSeconds(2);
    for (const Ref<VeduzoMirageSingle>& decoy : mirages->Decoys()) EXPECT_FALSE(decoy->GetObject().ActiveSelf());
    EXPECT_FALSE(In<Veduzo_RabbitMarageAttackLoop>()) << "no dash after she was found";
}

TEST_F(VeduzoTest, HerDashEndsAtAWallOrAfterThreeSecondsAndWithNobodyLeftGoesToThePartnerPlace) {
    // The player is beyond the west side from where she starts, so the dash runs at that wall and
    // must end there, before its time limit of three seconds.
    player->GetObject().SetPosition({-9, 0, -2.25f});
    StandAs(Forms::Rabbit, 1, {-6, 0, -2.25f});
    boss->ChangeState<Veduzo_RabbitMarageAttackLoop>(99999);
    ASSERT_TRUE(RunUntil([&] { return In<Veduzo_RabbitMarageAttackLoop>(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return In<Veduzo_RabbitMarageAttackEnd>(); }, 2.5f)) << "the west wall stops her";
    EXPECT_LT(boss->Fsm->StateTime, 1);

    // With no player, the partner of her place gives the way.
    const Ref<RabbitMirageLocationController> mirages = boss->Mirages();
    // Place 1 has place 6 as its partner, so the way must lie along the line between those two
    // decoys.
    mirages->SetSelectedLocation(1);
    const Vec3 way = mirages->GetVelocityOfSelectedLocation();
    const Vec3 from = mirages->Decoys()[1]->GetPosition();
    const Vec3 to = mirages->Decoys()[6]->GetPosition();
    // The way has to be a unit vector, since it gives only the direction. The line after this
    // takes the cross product on the floor plane, which is 0 when the two directions are parallel.
    EXPECT_NEAR(glm::length(way), 1, 1e-4f);
    EXPECT_NEAR(way.x * (to.z - from.z) - way.z * (to.x - from.x), 0, 1e-3f) << "straight at the partner";
}

TEST_F(VeduzoTest, WithNoPlayerLeftToLandOnSheComesDownWhereSheLeptFrom) {
    StandAs(Forms::Normal, 0, {2, 0, -2.5f});
    boss->JumpToTopEntrance(true, Forms::Rabbit);
    ASSERT_TRUE(RunUntil([&] { return In<VeduzoLandOnTopOfDoor>(); }, 3));
    // The player leaves the room's registry, as a player who has quit does.
    CombatEnitityMainManager::GetInstance(false)->RemoveReference(*player);
    // Asks for the landing directly instead of waiting on the lintel. With nobody to aim at, she
    // has to use the place she leapt from, x 2 and z -2.5.
    boss->JumpFromTopDoorToPlayer();
    ASSERT_TRUE(RunUntil([&] { return In<VeduzoChangeFormLong>(); }, 3)) << boss->Fsm->GetCurrentState();
    EXPECT_NEAR(boss->Position().x, 2, 0.05f);
    EXPECT_NEAR(boss->Position().z, -2.5f, 0.05f);
}

/// The dragon's inferno: four fire tornadoes wind up at the back of the stage, glide out into a line across it, two to
/// each wing, and chase the player; their roar plays while any of them turns and stops with the last.
TEST_F(VeduzoTest, HerInfernoSendsALineOfFireTornadoesToBothWingsUnderTheirRoar) {
    using ::testing::ElementsAre;
    using ::testing::FloatNear;
    // The player is kept far off at x -8, so the tornadoes can reach their line before the chase
    // brings them to him.
    StandAs(Forms::Dragon, 3, {4, 0, -2.25f});
    player->GetObject().SetPosition({-8, 0, -2.4f});
    const Ref<SoundEnableOnAndOffWhenGroundChasingExist> roar =
        Scenes::Find<SoundEnableOnAndOffWhenGroundChasingExist>();
    ASSERT_TRUE(roar);
    EXPECT_NE(roar->Sound().State(), PlaybackState::Playing);
    // Looks the tornadoes up anew on each call, because they appear only after the attack starts
    // and their number is part of the test.
    const auto tornadoes = [] { return Scenes::FindAll<GroundChasingSteeringEntity>(); };

    const int before = player->Stamina();
    boss->ChangeState<Veduzo_DragonInferno>(99999);
    ASSERT_TRUE(RunUntil([&] { return tornadoes().size() == 4; }, 2));
    EXPECT_EQ(roar->Sound().State(), PlaybackState::Playing);
    // The places are measured only once all four have begun to move. During the wind-up at the
    // back they are not in the line yet.
    ASSERT_TRUE(RunUntil(
        [&] {
            return std::ranges::all_of(tornadoes(), [](const Ref<GroundChasingSteeringEntity>& tornado) {
                return tornado->Fsm->IsCurrentState<FCO_GroundChasingAndSteering_Moving>();
            });
        },
        3));
    std::vector<float> line;
    for (const Ref<GroundChasingSteeringEntity>& tornado : tornadoes()) {
        EXPECT_NEAR(tornado->Position().z, -3, 0.1f);
        line.push_back(tornado->Position().x);
    }
    // The scene may return the tornadoes in any order. Sorted by x they can be matched one by one,
    // two on each side of 0.
    std::ranges::sort(line);
    EXPECT_THAT(line,
                ElementsAre(FloatNear(-5, 0.1f), FloatNear(-2.5f, 0.1f), FloatNear(2.5f, 0.1f), FloatNear(5, 0.1f)));
    EXPECT_EQ(boss->mAllAttackToIgnore[0], EnemyAttackType::Heavy) << "no second inferno while one burns";

    EXPECT_TRUE(RunUntil([&] { return player->Stamina() < before; }, 8)) << "they run the player down";
    FloatingChasingObjectManager::DestroyAllProjectiles();
    RunFrames(2);
    EXPECT_NE(roar->Sound().State(), PlaybackState::Playing) << "the roar ends with the last tornado";
}

/// Each of her tricks hurts a player who stands in it.
TEST_F(VeduzoTest, EveryTrickHurtsAPlayerStandingInIt) {
    // One trick: the form and phase it belongs to, how far from her the player stands and the call
    // that sets it off.
    struct Case {
        std::string_view name;
        Forms form;
        int phase;
        float playerX;
        std::function<void()> start;
    };
    // The move has to be chosen before the change of state, which then plays whatever the current
    // move is.
    const auto attack = [&](std::string_view move) {
        boss->SetCurrentMove(boss->GetMoveDescription(move));
        boss->ChangeToAttackState();
    };
    // The calls are stored and run later, and they read the game at that moment. The water row
    // therefore aims at where the player stands when it starts, not at his place when the table is
    // built.
    const std::vector<Case> cases{
        {"cane", Forms::Normal, 0, 1.2f, [&] { attack("VeduzoCaneJab"); }},
        {"sword wave", Forms::Normal, 0, 2.5f, [&] { boss->_ANIMATION_FireSwordProjectile(); }},
        {"fish rain", Forms::Fish, 2, 0.6f, [&] { boss->FishRain()->FireFishRain(); }},
        {"water", Forms::Fish, 2, 1.2f, [&] { boss->FishStream()->SummonWave(player->Position(), 0, 0, 0.1f); }},
        {"flames", Forms::Dragon, 3, 1.2f, [&] { boss->_ANIMATION_FireDragonInferno(); }},
        {"fire wall", Forms::Dragon, 3, 0.6f, [&] { boss->_ANIMATION_DragonFirewall(); }},
        {"dash", Forms::Rabbit, 1, 2.5f, [&] { boss->ChangeState<Veduzo_RabbitMarageAttackLoop>(99999); }},
    };
    for (const Case& row : cases) {
        StandAs(row.form, row.phase, {0, 0, -2.4f});
        boss->Facing.SetFacingFromSign(1);
        // A hit from the row before must not carry over. Health goes back to its start, the player
        // is made idle, and the wait below lasts until he can be hurt again.
        player->SetStamina(player->StartingStamina);
        player->ChangeState<PlayerIdle>(99999);
        player->GetObject().SetPosition({row.playerX, 0, -2.4f});
        ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerIdle>() && player->CanGetHit(); }, 5))
            << row.name;
        RunSeconds(0.3f);
        const int before = player->Stamina();
        row.start();
        EXPECT_TRUE(RunUntil([&] { return player->Stamina() < before; }, 4)) << row.name;
        // Clears what the trick left behind, so that a late flame or fish cannot make the next row
        // pass.
        FloatingChasingObjectManager::DestroyAllProjectiles();
        boss->TurnOffProjectiles();
        RunSeconds(1.5f);
    }
}

// RecordAfterRun is called without an instance, so this needs no booted game. The decimals are cut
// and not rounded: 3599.9 gives 3599 and 1234.5 gives 1234. A run of 3600.5 against 3600 keeps the
// old record.
TEST(VeduzoRecordTest, ARunFasterThanTheRecordReplacesItInWholeSeconds) {
    EXPECT_EQ(VeduzoEntity::RecordAfterRun(3599.9f, 3600), 3599u);
    EXPECT_EQ(VeduzoEntity::RecordAfterRun(3600.5f, 3600), 3600u) << "a slower run keeps the record";
    EXPECT_EQ(VeduzoEntity::RecordAfterRun(1234.5f, PersistentData::kNoCompletionTime), 1234u)
        << "the first completion sets it";
}

TEST_F(VeduzoTest, ACoopPlayerWhoJoinsOrQuitsInTheMiddleOfHerWaterBreaksNothing) {
    StandAs(Forms::Fish, 2);
    const Ref<Player> second = SpawnPlayer({-4, 0, -3}, "Zodir");
    RunFrames(2);
    // The water rises under each player, so the second one is removed while the attack may still
    // be due to reach him. It has to finish without him.
    boss->FishStream()->StartFishStreamAttack();
    RunSeconds(0.5f);
    second->GetObject().Destroy();
    RunSeconds(8);
    EXPECT_FALSE(boss->FishStream()->IsRunning());
    // The same is tried with the mirage trick: this player joins before it and leaves while she
    // waits among her decoys. She still has to come back to idling or walking.
    const Ref<Player> late = SpawnPlayer({-2, 0, -3}, "Zodir");
    boss->DoPreviousAttack(Forms::Rabbit, 0);
    ASSERT_TRUE(RunUntil([&] { return In<Veduzo_RabbitMarageWaiting>(); }, 4));
    late->GetObject().Destroy();
    ASSERT_TRUE(RunUntil([&] { return In<EnemyIdle>() || In<EnemyWalk>(); }, 10)) << boss->Fsm->GetCurrentState();
}

TEST_F(VeduzoTest, LosingAndContinuingStartsTheFightAgainFromTheVaultDoor) {
    StandAs(Forms::Fish, 2);
    VirtualPad pad(0);
    PlayerDeathManager::instance()->Die(player);
    RunSeconds(0.3f);
    // The button answers the screen shown after the defeat, and the loading that follows must be
    // over before the theatre is entered again.
    pad.Press("Jump");
    RunSeconds(0.5f);
    ASSERT_TRUE(RunUntil([] { return !SceneLoader::instance()->_isSceneLoading; }, 10));
    EnterTheatre();
    // The lost fight stood at phase 2 in fish form, so the values below can only come from a fight
    // begun anew.
    EXPECT_EQ(boss->m_HealthPhase, 0);
    EXPECT_EQ(boss->CurrentForm(), Forms::Normal);
    EXPECT_EQ(boss->Stamina(), boss->StartingStamina);
}

using VeduzoBeatenTest = GameTest;

TEST_F(VeduzoBeatenTest, OnceBeatenTheTheatreIsQuietAndItsStageDoorLeadsToTheEndingAndTheCredits) {
    EnterOnceBeaten("Veduzo", "World_6_BossVeduzo");
    RunSeconds(0.5f);
    EXPECT_FALSE(Scenes::Find<VeduzoEntity>()) << "she is not there to fight again";
    EXPECT_FALSE(UI_DialogSystem::instance()->PortraitDialogSystem()->IsPlaying);
    EXPECT_TRUE(Scenes::FindObject("AfterFight")->ActiveSelf());

    // Sends the player out without walking him to the door, so the route to the ending is tested
    // apart from the door's own conditions, which the next test covers.
    Get<Door>("ToRoof")->ForcePlayerLeave(0, false);
    const SceneLoader::Row credits = SceneLoader::instance()->GetCreditScene();
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->CinematicName, "ending_bell");
    EXPECT_TRUE(credits->HasIntroCinematic);
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Cinematics"); }, 10)) << "the ending plays first";
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Credits"; }, 40)) << Scenes::ActiveName();
    // The row is fetched again because entering the credits changes it. If the flag stayed set,
    // the ending would play before the credits every time they open.
    EXPECT_FALSE(SceneLoader::instance()->GetCreditScene()->HasIntroCinematic) << "the credits clear it";
}

TEST_F(VeduzoBeatenTest, WalkingThroughTheStageDoorLaterLeadsToTheSameEndingAndDoesNotLeaveTheSaveInTheCredits) {
    EnterOnceBeaten("Veduzo", "World_6_BossVeduzo");
    const Ref<Door> door = Get<Door>("ToRoof");
    // The door does not accept a player straight after the room loads, so the test waits for that
    // pause to end before using it.
    ASSERT_TRUE(RunUntil([&] { return door->InitialCooldownComplete(); }, 5));
    bool entered = false;
    door->Interact(*PlayerManager::FindInstance()->PlayerOne(), entered);
    EXPECT_TRUE(SceneLoader::instance()->GetCreditScene()->HasIntroCinematic) << "the ending plays first";
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Credits"; }, 40)) << Scenes::ActiveName();
    // The saved scene is still empty for a while after the credits open, and reading it too early
    // would compare against nothing.
    ASSERT_TRUE(RunUntil([] { return !SaveScene::Get().empty(); }, 5));
    EXPECT_EQ(SaveScene::Get(), "World_6_TowerEntrance") << "a continue must not open on the credits again";
    EXPECT_EQ(SaveScene::GetDoor(), "DoorLobby");
}

} // namespace
} // namespace TVX
