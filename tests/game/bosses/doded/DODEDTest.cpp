/*
 * Runs the DODED boss fight in its real stage and checks the show that drives it, from the first
 * song to the knock-out, a retry and the quiet stage afterwards. The controller, show, walks
 * through named steps, while doded holds the stamina, the thresholds and the death that send the
 * show elsewhere. Tests wait for a step by name or skip ahead to it, then look at stamina, flags
 * and props. The steps are loaded assets that the show itself uses, so changing a timer through
 * State() changes the running show.
 */
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/input/VirtualDevices.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/GameTest.h"
#include "game/bosses/doded/DODED_AttackProps.h"
#include "game/bosses/doded/DODED_Controller.h"
#include "game/bosses/doded/DODED_Entity.h"
#include "game/bosses/doded/DODED_GuitarStringManager.h"
#include "game/bosses/doded/DODED_SpinningAxe.h"
#include "game/bosses/doded/DODED_States.h"
#include "game/combat/projectiles/BulletProjectiles.h"
#include "game/enemies/hazards/FloatingChasingObjectManager.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/UI_ContinueOrExit.h"
#include "game/player/states/PlayerLocomotionStates.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

Ref<TVX_Event> Flag(std::string_view name) {
    return Assets::Load<TVX_Event>("flags/story/" + std::string(name));
}

// Returns the count and not a yes or no, so that a test can tell a flag fired twice from one fired
// once.
int TimesFired(std::string_view flag) {
    return EventManager::instance()->GetEventTimesFired(Flag(flag));
}

/// The pier stage, once its opening conversation and the VS screen are over.
class DODEDTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        // This has to happen before the stage is entered, so that the second player is already
        // there when the scene starts.
        if (coop) GlobalSettings::instance()->SetSinglePlayer(false);
        EnterStage();
    }

    // Also used after a lost fight: the scene's objects are new then, and boss, controller and
    // player have to be looked up again.
    void EnterStage() {
        ASSERT_TRUE(EnterPastTheOpening("World_5_BossDODED"));
        doded = Scenes::Find<DODED_Entity>();
        player = PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(doded && player);
        show = doded->Controller();
        ASSERT_TRUE(show);
    }

    // Gives an empty string while there is no current step, so that callers can compare names
    // without a null check.
    std::string Step() const { return show->CurrentState() ? show->CurrentState()->StateName : std::string(); }

    /// Cuts every step of the show short until `name` is the current one.
    [[nodiscard]] bool SkipTo(std::string_view name, float seconds = 90) {
        // The name is checked before the show is pushed on, so a step that is already current is
        // kept. Each poll moves on by one step at most, and a name that does not come up ends in
        // false at the time limit.
        return RunUntil(
            [&] {
                if (Step() == name) return true;
                show->NEXTSTATE();
                return false;
            },
            seconds);
    }

    // Leaves the show to its own pace, unlike SkipTo, so its limits also check how long the steps
    // last.
    [[nodiscard]] bool WaitFor(std::string_view name, float seconds = 10) {
        return RunUntil([&] { return Step() == name; }, seconds);
    }

    /// A blow of that many points from player one, as the hit pipeline hands it over.
    void Hit(int damage) const {
        doded->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(player), damage, 0.0f));
    }

    /// The phone's first-time cards have been read, so that Start pauses at once.
    static void ReadPhoneCards() {
        for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Moves", "Recruits", "Settings"})
            EventManager::instance()->CallEvent(
                Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
    }

    // Comparing the result with PreviousState() works because both are the same loaded object, not
    // two copies.
    Ref<DODED_State> State(std::string_view name) const {
        return Assets::Load<DODED_State>("fighters/DODED/states/" + std::string(name));
    }

    // Read once in SetUp, so it has to be set before that; changing it in a test body has no
    // effect.
    bool coop = false;
    Ref<DODED_Entity> doded;
    Ref<DODED_Controller> show;
    Ref<Player> player;
};

class DODEDCoopTest : public DODEDTest {
protected:
    // The constructor runs before SetUp. The value is assigned in the body because a base class's
    // member cannot stand in this class's initializer list.
    DODEDCoopTest() { coop = true; }
};

TEST_F(DODEDTest, TheDataPhaseFollowsFixedSharesOfTheStaminaWhateverTheThresholds) {
    const int full = doded->StartingStamina;
    // The cases sit on both sides of each border: above three quarters is phase one, exactly three
    // quarters is already phase two, and exactly one quarter is already phase three.
    const struct {
        float share;
        const DODED_Controller::DODED_StatePhases* phase;
    } cases[] = {{1, &show->PhaseOne()},     {0.76f, &show->PhaseOne()},   {0.75f, &show->PhaseTwo()},
                 {0.26f, &show->PhaseTwo()}, {0.25f, &show->PhaseThree()}, {0, &show->PhaseThree()}};
    for (const auto& [share, phase] : cases) {
        // The cast cuts off the fraction, so the cases at 0.75 and 0.25 can land on their border
        // or just below it, but not above.
        doded->SetStamina(static_cast<int>(share * static_cast<float>(full)));
        // Addresses are compared, so it has to be the very same phase object and not one with
        // equal contents.
        EXPECT_EQ(&show->GetCurrentPhase(), phase) << share;
    }
}

TEST_F(DODEDTest, TheShowOpensWithASongOnTheDeckThenRepeatsItsSecondSequence) {
    ASSERT_TRUE(WaitFor("Crowd", 2));
    EXPECT_NEAR(doded->Position().y, 0.4f, 0.05f) << "on the deck";
    ASSERT_TRUE(WaitFor("Song", 4));
    ASSERT_TRUE(RunUntil([&] { return show->SongManager()->PlayingSong(); }, 1));
    ASSERT_TRUE(RunUntil([] { return !Scenes::FindAll<DODED_GuitarButton>().empty(); }, 2)) << "notes run down";

    // Bow is the last step of the second sequence, whose counter is 1 because counting starts at
    // 0. The next step therefore has to wrap around.
    ASSERT_TRUE(SkipTo("Bow"));
    EXPECT_EQ(show->SequenceCounter(), 1);
    // Crowd belongs to the opening, not to the sequence being repeated. Soiling its timer and its
    // flag shows whether the wrap resets the steps of the whole phase or just those it is about to
    // play.
    State("Crowd")->TimeInStateTimer = 5;
    State("Crowd")->PlayingEndAnimation = true;
    show->NEXTSTATE();
    ASSERT_TRUE(WaitFor("Ready", 1));
    EXPECT_EQ(show->SequenceCounter(), 1) << "the opening is not played again";
    EXPECT_EQ(show->StateCounter(), 0);
    EXPECT_EQ(State("Crowd")->TimeInStateTimer, 0) << "the wrap resets every step of the phase";
    EXPECT_FALSE(State("Crowd")->PlayingEndAnimation);
}

TEST_F(DODEDTest, OnlyTheStepsThatAllowItTakeAHit) {
    ASSERT_TRUE(WaitFor("Song", 5));
    const int before = doded->Stamina();
    EXPECT_FALSE(doded->CanBeDamaged);
    Hit(20);
    EXPECT_EQ(doded->Stamina(), before) << "singing on the deck";
    ASSERT_TRUE(SkipTo("Stuck"));
    // One frame passes so that the boss can take over what the new step allows.
    RunFrames(1);
    EXPECT_TRUE(doded->CanBeDamaged);
    Hit(20);
    // Only a loss is asked for, not exactly 20, so the test does not depend on how the hit
    // pipeline weighs a blow.
    EXPECT_LT(doded->Stamina(), before) << "the blade stuck in the boards";
}

TEST_F(DODEDTest, AHitInterruptsTheStepWithAReactionOfItsWeightAndTheStepGoesOnAfterIt) {
    ASSERT_TRUE(SkipTo("Ready"));
    // A leftover clock of 99 would end the reaction as soon as it began, unless entering the step
    // sets it back to 0.
    State("Reel")->TimeInStateTimer = 99;
    show->HitReaction(ReactionType::Medium);
    EXPECT_EQ(Step(), "Stagger");
    EXPECT_EQ(show->PreviousState(), State("Ready"));
    show->HitReaction(ReactionType::Blownback);
    EXPECT_EQ(Step(), "Reel");
    // If the second hit stored Stagger as the step to return to, the show would go back into a
    // reaction instead of on with Ready.
    EXPECT_EQ(show->PreviousState(), State("Ready")) << "a second hit keeps the step that the first interrupted";
    EXPECT_EQ(State("Reel")->TimeInStateTimer, 0) << "a reaction lasts its whole time at each use";
    // Still reeling after 0.3 seconds and back in Ready within another 0.5, so the reaction lasts
    // between 0.3 and 0.8 seconds.
    RunSeconds(0.3f);
    EXPECT_EQ(Step(), "Reel");
    ASSERT_TRUE(WaitFor("Ready", 0.5f));

    // Without the guitar, and a knockdown that the body does not act on.
    ASSERT_TRUE(SkipTo("CatchWait"));
    // The three hits follow one another without a pause, so the second and third land during a
    // reaction. CatchWait has to survive them all as the step to go back to.
    for (const auto& [type, reaction] :
         {std::pair{ReactionType::AirBlownback, "StaggerBare"}, std::pair{ReactionType::Heavy, "ReelBare"},
          std::pair{ReactionType::Knockdown, "FlinchBare"}}) {
        show->HitReaction(type);
        EXPECT_EQ(Step(), reaction);
        EXPECT_EQ(show->PreviousState(), State("CatchWait"));
    }
    // The show owns the movement. A body that went into its own knockdown state would lie there
    // while the steps went on.
    doded->ReactKnockdown();
    RunFrames(2);
    EXPECT_FALSE(doded->Fsm->IsCurrentState<EnemyKnockdown>());
}

TEST_F(DODEDTest, AThresholdSendsDODEDBackToTheDeckWithTheCrowdForTheNextSong) {
    ASSERT_TRUE(SkipTo("Ready"));
    // Exactly the first threshold, which already counts as crossed. CheckForHealthChange is called
    // by hand because no blow is struck.
    doded->SetStamina(doded->healthByValue().front());
    doded->CheckForHealthChange();
    ASSERT_TRUE(doded->m_ChangingPhase);
    const int stamina = doded->Stamina();
    // During the change a hit is refused before any damage is worked out, which is why the stamina
    // is still the same on the deck.
    EXPECT_FALSE(
        doded->ValidateHit(*player->GetComponentInChildren<Collider>(), *doded->GetComponent<Collider>(), *player));
    ASSERT_TRUE(WaitFor("Winded", 2)) << "the step with the guitar ends first";
    // The sound comes back in layers: the band idles by the time DODED is winded, the crowd joins
    // by the jump back, and the band has to stop again once the song starts.
    EXPECT_TRUE(show->SongManager()->BandIdleInstance().State() == PlaybackState::Playing);
    ASSERT_TRUE(WaitFor("BackOnStage", 3));
    EXPECT_TRUE(show->SongManager()->CrowdIdleInstance().State() == PlaybackState::Playing);
    ASSERT_TRUE(WaitFor("StageLanding", 2));
    ASSERT_TRUE(WaitFor("Crowd", 2));
    EXPECT_EQ(show->CurrentPhase(), &show->PhaseTwo());
    EXPECT_NEAR(doded->Position().x, 5.5f, 0.05f);
    EXPECT_NEAR(doded->Position().y, 0.4f, 0.05f);
    EXPECT_FALSE(doded->m_ChangingPhase);
    EXPECT_EQ(doded->Stamina(), stamina);
    ASSERT_TRUE(WaitFor("Song", 4));
    RunFrames(2);
    EXPECT_FALSE(show->SongManager()->BandIdleInstance().IsValid()) << "the band stops for the song";
    // Songs are counted from 0, so this is the second one, played in the second phase.
    EXPECT_EQ(show->SongManager()->CurrentSong(), &show->SongManager()->Song(1));
}

TEST_F(DODEDTest, ThePauseMenuDuringThePhaseChangeGivesTimeBackAndTheTripGoesOn) {
    VirtualPad pad(0);
    ReadPhoneCards();
    ASSERT_TRUE(SkipTo("Ready"));
    doded->SetStamina(doded->healthByValue().front());
    doded->CheckForHealthChange();
    ASSERT_TRUE(WaitFor("Winded", 2));
    pad.Press("Start");
    RunSeconds(0.6f);
    ASSERT_NE(GameState::CurrentState, GameStates::Playing);
    ASSERT_EQ(Time::Scale(), 0);
    // The clock is compared for exact equality a second later: with a time scale of 0 nothing may
    // be added to it, however many frames run.
    const float clock = show->CurrentState()->TimeInStateTimer;
    RunSeconds(1);
    EXPECT_EQ(show->CurrentState()->TimeInStateTimer, clock) << "the show stands still while paused";
    pad.Press("Start");
    ASSERT_TRUE(RunUntil([] { return GameState::CurrentState == GameStates::Playing && Time::Scale() == 1; }, 3));
    // The step that was paused has to finish and the jump has to follow, so this proves more than
    // the return of the time scale.
    ASSERT_TRUE(WaitFor("StageLanding", 4));
}

TEST_F(DODEDTest, TheLastHitEndsTheShowOnceWithTheKnockOutAndTheGoodnight) {
    ASSERT_TRUE(SkipTo("Stuck"));
    RunFrames(1);
    // The last phase is set by hand, so that the blow below, 50 more than the stamina left, ends
    // the fight instead of changing the phase.
    doded->m_HealthPhase = 2;
    Hit(doded->Stamina() + 50);
    ASSERT_TRUE(doded->IsDead);
    RunFrames(1);
    EXPECT_EQ(Step(), "FinalBow");
    // Fired on entering the final bow. The count is checked again further down, where a second
    // entry would show as 2.
    EXPECT_EQ(TimesFired("DODEDLastEncore"), 1);
    // The frame's knock-out waits for a lying boss, which this one counts as once beaten.
    ASSERT_TRUE(RunUntil([] { return TimesFired("DODEDDefeated") == 1; }, 8));
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 4)) << "the slow motion ends at full speed";
    const std::vector<Ref<DODED_SpinningAxe>> axes = Scenes::FindAll<DODED_SpinningAxe>();
    ASSERT_EQ(axes.size(), 1);
    EXPECT_FALSE(axes.front()->IsThrown()) << "the guitar is launched for the last time";

    // The final bow is never left, however long it lasts, so nothing of the death happens twice.
    State("FinalBow")->TimeInStateTimer = 1000;
    RunFrames(3);
    EXPECT_EQ(Step(), "FinalBow");
    EXPECT_EQ(TimesFired("DODEDLastEncore"), 1);
    EXPECT_EQ(Scenes::FindAll<DODED_SpinningAxe>().size(), 1);
    ASSERT_TRUE(RunUntil([] { return UI_DialogSystem::instance()->PortraitDialogSystem()->IsPlaying; }, 8))
        << "the closing conversation comes";
}

TEST_F(DODEDTest, StartPressedInTheSlowMotionOfTheLastBowLeavesTimeAtFullSpeedAfterwards) {
    ReadPhoneCards();
    ASSERT_TRUE(SkipTo("Stuck"));
    RunFrames(1);
    doded->m_HealthPhase = 2;
    Hit(doded->Stamina() + 50);
    // A tenth of a second in, the slow motion has begun but not ended, and Start is pressed right
    // inside it.
    RunSeconds(0.1f);
    ASSERT_LT(Time::Scale(), 1);
    // The knock-out has taken the players' controls: the phones stay put, and the slow motion runs on.
    VirtualPad pad(0);
    pad.Press("Start");
    RunSeconds(0.6f);
    EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
    ASSERT_TRUE(RunUntil([] { return TimesFired("DODEDDefeated") == 1; }, 10));
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 4));
    // Another second at full speed is asked for, so that a slow scale stored by the key press and
    // put back late would be caught.
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DODEDTest, DeathWhileTheAxeFliesLaunchesThatAxeAndMakesNoOther) {
    ASSERT_TRUE(SkipTo("Chase"));
    ASSERT_TRUE(show->SpawnedSpinningAxe());
    // No blow is struck: stamina at 0 is noticed within two frames, whatever took it away.
    doded->SetStamina(0);
    RunFrames(2);
    EXPECT_EQ(Step(), "FinalBow");
    const std::vector<Ref<DODED_SpinningAxe>> axes = Scenes::FindAll<DODED_SpinningAxe>();
    ASSERT_EQ(axes.size(), 1);
    // The objects themselves are compared. Counting one axe would not be enough, since a new one
    // could have replaced the one in flight.
    EXPECT_EQ(&axes.front()->GetObject(), show->SpawnedSpinningAxe().Get());
    EXPECT_FALSE(axes.front()->IsThrown());
    ASSERT_TRUE(RunUntil([&] { return axes.front()->Landed(); }, 3));
}

TEST_F(DODEDTest, TheThrownAxeFliesTheRouteAndItsReturnEndsTheWait) {
    ASSERT_TRUE(SkipTo("Throw"));
    ASSERT_TRUE(RunUntil([&] { return show->SpawnedSpinningAxe(); }, 1));
    const Ref<DODED_SpinningAxe> axe = show->SpawnedSpinningAxe()->GetComponent<DODED_SpinningAxe>();
    // The flight time grows with the route, by one added time for each dash point on top of the
    // base. With a single point it is the base plus one such time.
    EXPECT_EQ(show->AxeRoute().size(), 1) << "one point in the first phase";
    EXPECT_FLOAT_EQ(axe->FlightTime(), axe->BaseAddedTime() + axe->DashPointAddedTime());
    // The axe waits before it moves, so that wait belongs to the time until it is back.
    const float flight = axe->MoveWaitTime() + axe->FlightTime();
    ASSERT_TRUE(WaitFor("CatchWait", 2));
    ASSERT_TRUE(WaitFor("Catch", flight + 0.5f));
    // The flight is shorter than the step's own length. Had the wait run to its end, Catch would
    // have come later than the limit above allows if the difference is large enough, and this line
    // keeps the two times apart.
    EXPECT_LT(flight, State("CatchWait")->TimeInState) << "the axe's return, not the wait's own end, ends it";
    EXPECT_FALSE(show->SpawnedSpinningAxe()) << "caught";
}

TEST_F(DODEDTest, AThresholdCrossedDuringTheThrowWaitsUntilTheAxeIsCaught) {
    ASSERT_TRUE(SkipTo("Throw"));
    doded->SetStamina(doded->healthByValue().front());
    doded->CheckForHealthChange();
    // The change is noted at once, but the show goes through Chase and Catch first. Leaving
    // earlier would strand an axe in the air with nobody to catch it.
    ASSERT_TRUE(doded->m_ChangingPhase);
    ASSERT_TRUE(WaitFor("Chase", 1)) << "DODED goes after the axe first";
    ASSERT_TRUE(WaitFor("Catch", 5));
    ASSERT_TRUE(WaitFor("Winded", 2));
    EXPECT_FALSE(show->SpawnedSpinningAxe());
    // Looks 0.2 seconds before Winded would end by itself. An axe still on its way would have cut
    // the step short by then.
    RunSeconds(State("Winded")->TimeInState - 0.2f);
    EXPECT_EQ(Step(), "Winded") << "no axe comes back to cut the trip to the deck short";
}

/// Puts a prop of the show where player one stands, as the show would.
using PutInPlace = std::function<void(Player&, DODED_Controller&)>;

// Made without a parent, so the place given is a place in the world.
Ref<SceneObject> Make(std::string_view prop, Vec3 at) {
    return Instantiate(Assets::Load<Template>("bosses/doded/" + std::string(prop)), at, {}, nullptr);
}

TEST_F(DODEDTest, EachAttackOfTheShowHurtsAPlayerWhoStandsInIt) {
    ASSERT_TRUE(WaitFor("Song", 5));
    // The show is kept on the deck, out of the way.
    show->SetEnabled(false);
    show->SongManager()->StopSong();
    const Vec3 spot{-1, 0, -2.7f};
    const struct {
        std::string_view name;
        PutInPlace setup;
    } cases[] = {
        {"a floor wave",
         [&](Player&, DODED_Controller&) {
             // Starts 4 to the left at speed 6, so it reaches the player after about two thirds of
             // a second. Velocity and bInit are set here because no spawner does it for a wave
             // made by hand.
             const Ref<BulletProjectiles> wave = Make("Wave", spot + Vec3(-4, 0, 0))->GetComponent<BulletProjectiles>();
             wave->SetVelocity(6, 0, 0);
             wave->bInit = true;
         }},
        {"a note on its string",
         [](Player&, DODED_Controller& controller) {
             const Ref<DODED_GuitarButton> note = Make("NoteOnString4", {})->GetComponent<DODED_GuitarButton>();
             // Index 3 is the fourth path, the one that belongs to the note made for string 4. The
             // path decides where the note runs, so the place it was made at does not matter.
             note->SetPath(controller.SongManager(), Scenes::FindAll<DODED_GuitarStringPath>().at(3), 0.5f);
         }},
        {"the thrown axe",
         [&](Player&, DODED_Controller& controller) {
             const Ref<SceneObject> point = SceneObject::Create("Point");
             // The axe starts 3 to the right of the player and its one dash point lies 2 to the
             // left, so its way leads across the player.
             point->SetPosition(spot + Vec3(-2, 0, 0));
             const Ref<DODED_SpinningAxe> axe = Make("Axe", spot + Vec3(3, 1, 0))->GetComponent<DODED_SpinningAxe>();
             axe->Init({point->AddComponent<DODED_DashPoint>()}, Ref<DODED_Controller>(&controller));
         }},
        {"a riff's note",
         [&](Player& target, DODED_Controller&) {
             Make("RiffOrb", spot + Vec3(-3, 0, 0))->GetComponent<DODED_RiffOrb>()->Init(true, 1, target.GetObject());
         }},
        {"the portal's ring", [&](Player&, DODED_Controller&) { Make("Portal", spot + Vec3(3.5f, 0, 0)); }},
        {"a column of sound", [&](Player&, DODED_Controller&) { Make("Column", spot); }},
        {"a fan's balloon",
         [](Player&, DODED_Controller&) {
             Scenes::FindAll<FloatingChasingObjectManager>().front()->SpawnOnAllPosition();
         }},
    };
    for (const auto& [name, setup] : cases) {
        // Adds the attack's name to any failure in this pass, also to one raised inside a setup.
        SCOPED_TRACE(std::string(name));
        player->SetStamina(player->StartingStamina);
        player->ChangeState<PlayerIdle>(99999);
        player->GetRigidBody()->SetPosition(spot);
        // Clear of the last blow: back on its feet and no longer blinking.
        RunSeconds(3);
        // Filled up a second time, because something left over from the last attack may have hurt
        // the player during the three seconds. The loss looked for below has to be new.
        player->SetStamina(player->StartingStamina);
        setup(*player, *show);
        EXPECT_TRUE(RunUntil([&] { return player->Stamina() < player->StartingStamina; }, 5));
        RunSeconds(1.5f);
    }
}

TEST_F(DODEDTest, ThePortalHurtsOnlyThoseAtItsRimAndOnTheBoards) {
    const Ref<SceneObject> portal = Make("Portal", {0, 0, -2.5f});
    // The animation is switched off so that the radius set by hand on the next line stays as it is
    // while the points are tried.
    portal->GetComponent<Animator>()->SetEnabled(false);
    portal->GetComponent<SphereCollider>()->SetRadius(4);
    const Ref<DODED_PortalShockwave> ring = portal->GetComponent<DODED_PortalShockwave>();
    // With the centre at x 0 and depth -2.5 and a radius of 4, the first two points are 3.5 away,
    // one sideways and one in depth, and are hurt. The third is 2 away and stands inside the ring.
    // The last is at the rim but 0.3 above the boards, as in a jump.
    const struct {
        Vec3 at;
        bool hurt;
    } cases[] = {{{3.5f, 0, -2.5f}, true}, {{0, 0, -6}, true}, {{2, 0, -2.5f}, false}, {{3.5f, 0.3f, -2.5f}, false}};
    for (const auto& [at, hurt] : cases) {
        const Ref<SceneObject> victim = SceneObject::Create("Victim");
        victim->SetPosition(at);
        EXPECT_EQ(ring->GetDamageInfo(*victim) != nullptr, hurt) << at.x << ", " << at.y << ", " << at.z;
    }
}

TEST_F(DODEDTest, LosingAndContinuingStartsTheShowAgainFromTheGate) {
    ASSERT_TRUE(SkipTo("Ready"));
    // Takes some stamina first. Without this the full stamina found after the retry would prove
    // nothing.
    Hit(40);
    ASSERT_LT(doded->Stamina(), doded->StartingStamina);
    VirtualPad pad(0);
    player->SetStamina(1);
    player->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(doded), 500, 0.0f));
    ASSERT_TRUE(RunUntil(
        [] { return UI_ContinueOrExit::FindInstance() && UI_ContinueOrExit::FindInstance()->IsEnabled(); }, 20));
    // Left chooses to continue and Jump confirms it, after which the stage is loaded again.
    pad.Move({-1, 0});
    pad.Press("Jump");
    // The old scene is still there until loading begins. Looking for the boss sooner could find
    // the one from the lost fight.
    ASSERT_TRUE(RunUntil([] { return SceneLoader::instance()->_isSceneLoading; }, 5));
    EnterStage();
    EXPECT_EQ(doded->Stamina(), doded->StartingStamina);
    EXPECT_EQ(show->CurrentPhase(), &show->PhaseOne());
    EXPECT_TRUE(WaitFor("Crowd", 2));
    EXPECT_EQ(TimesFired("DODEDDefeated"), 0);
}

// Not built on DODEDTest, whose SetUp demands a living boss and would fail on a stage that is
// already won.
class DODEDBeatenTest : public GameTest {};

TEST_F(DODEDBeatenTest, OnceBeatenTheStageIsQuietAndTheGateOpen) {
    EnterOnceBeaten("DODED", "World_5_BossDODED");
    RunSeconds(1);
    EXPECT_FALSE(Scenes::Find<DODED_Entity>()) << "the show does not start again";
    EXPECT_TRUE(Scenes::FindObject("AfterFight")->ActiveSelf());
    EXPECT_TRUE(RunUntil([] { return Scenes::FindObject("ToPier")->GetComponent<Door>()->CanEnter(); }, 3))
        << "the way back is open";
}

TEST_F(DODEDCoopTest, APlayerWhoQuitsOrJoinsMidAttackLeavesTheShowRunning) {
    ASSERT_TRUE(PlayerManager::FindInstance()->PlayerTwo());
    ASSERT_TRUE(SkipTo("Riff"));
    // Two orbs are waited for, so that with two players on the stage there is more than one to
    // lose its target.
    ASSERT_TRUE(RunUntil([] { return Scenes::FindAll<DODED_RiffOrb>().size() >= 2; }, 2));
    const Ref<SceneObject> second = PlayerManager::FindInstance()->PlayerTwo()->GetObject();
    PlayerManager::FindInstance()->PlayerQuit(1);
    // The reference turns empty once the player's object is destroyed, so this waits for the real
    // removal and not just for the call to quit.
    ASSERT_TRUE(RunUntil([&] { return !second; }, 3));
    RunFrames(2);
    // An orb that was after the player who left has nothing to follow, and goes.
    for (const Ref<DODED_RiffOrb>& orb : Scenes::FindAll<DODED_RiffOrb>()) {
        // An orb that is still rising is left out. The others need a target that is active in the
        // scene, or must already be dying.
        if (!orb->Rising()) EXPECT_TRUE((orb->Target() && orb->Target()->ActiveInHierarchy()) || orb->Dying());
    }
    ASSERT_TRUE(SkipTo("Throw"));
    // The new player joins at the same index during the throw, so the next riff has to pick its
    // targets from those now present and not from an older list.
    PlayerManager::FindInstance()->SpawnPlayer(PlayerCharacters::Zodir, 1);
    ASSERT_TRUE(SkipTo("Riff"));
    for (const Ref<SceneObject>& target : show->LivePlayers()) EXPECT_NE(target, second);
    EXPECT_TRUE(RunUntil([] { return Scenes::FindAll<DODED_RiffOrb>().empty(); }, 6)) << "every orb ends";
}

} // namespace
} // namespace TVX
