/*
 * Plays the scripted scenes of the city's rooms from trigger to end: the mall guard, the freezer,
 * the charges, the laser vault, the bin, the crusher, the intercom, the cutscenes and the pond. A
 * typical test starts in a room, sets the player down where the scene begins, waits for its states
 * or flags, and then checks that the controls have come back. Many enter the room again to see
 * that the outcome has lasted. Objects fetched from a room belong to that visit, so they are
 * looked up anew after each entry.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/BeatEnemies.h"
#include "game/GameTest.h"
#include "game/combat/hits/IAttacking.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/states/EnemyEndStates.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/RoomSwitch.h"
#include "game/player/states/PlayerDoorStates.h"
#include "game/world/DoorWalking.h"
#include "game/world/WallCrusher.h"
#include "game/world/WorldBreakable.h"
#include "game/world/quests/DumpsterDivuz.h"

namespace TVX {
namespace {

/// The set pieces as the city's rooms wire them, played by pad.
class CitySetPiecesTest : public DoorWalking {
protected:
    // The wait of 2.2 seconds is the one the door walks use for the cooldown, so a test can go to
    // a door straight after this.
    void Start(std::string_view scene, bool coop = false) {
        EnterWithPads(scene, coop);
        RunSeconds(2.2f);
    }

    // Tells whether the flag has fired at least once. It cannot tell one firing from several, so
    // tests for things that happen once look at the room again instead.
    static bool Fired(const std::string& flag) {
        return EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>(flag)) > 0;
    }

    /// Pushes the stick right for a moment and tells whether the player went anywhere.
    bool CanWalk() { return WalksWhenPushed(*pads[0], *PlayerAt(0)); }
};

TEST_F(CitySetPiecesTest, ASqueakWakesTheMallGuardWhoPutsThePlayerBackOnThePavementAndHandsBackTheControls) {
    Start("World_2_MallEntrance");
    const Vec3 pavement = DoorNamed("ThrowOutDoor")->GetDoorData().SpawnPoint1->Position();
    PlayerAt(0)->SetPosition({0, 0, -2.5f});
    // The player may be missing for a while as he is thrown out, so he is tested for before his
    // position is read.
    ASSERT_TRUE(RunUntil([&] { return PlayerAt(0) && std::abs(PlayerAt(0)->Position().x - pavement.x) < 0.05f; }, 15));
    EXPECT_TRUE(ArrivedIn("World_2_MallEntrance"));
    RunSeconds(2.5f);
    EXPECT_TRUE(CanWalk()) << "the player is left frozen after being thrown out";

    // On the way back the game shows the way along the wall, where the tiles stay quiet and the doors open.
    RunSeconds(3.5f);
    HoldAt(0, "ToMall", 0.8f);
    EXPECT_TRUE(ArrivedIn("World_2_Freezer"));
}

TEST_F(CitySetPiecesTest, InCoOpTheGuardThrowsBothPlayersOutAndBothWalkAgain) {
    Start("World_2_MallEntrance", true);
    // The partner is put on the pavement first, so that player one alone sets off the tiles and
    // the test shows that both are thrown out for it.
    PlayerAt(1)->SetPosition({-11, 0, -3});
    PlayerAt(0)->SetPosition({0, 0, -2.5f});
    ASSERT_TRUE(RunUntil([] { return RoomSwitch::instance()->IsChangingRoom(); }, 6)) << "thrown out";
    // Two waits are needed. Waiting only for the change to be over would succeed at once, before
    // it had begun.
    ASSERT_TRUE(RunUntil([] { return !RoomSwitch::instance()->IsChangingRoom(); }, 15));
    RunSeconds(2.5f);
    // Both walk off along the pavement, away from the tiles.
    for (const int id : {0, 1}) {
        const float before = PlayerAt(id)->Position().x;
        pads[id]->Move({-1, 0});
        RunSeconds(0.5f);
        pads[id]->Move({});
        RunFrames(2);
        EXPECT_LT(PlayerAt(id)->Position().x, before - 0.5f) << "player " << id + 1 << " is left frozen";
    }
    EXPECT_TRUE(Fired("flags/errands/MallThrownOut"));
}

TEST_F(CitySetPiecesTest, WhoeverReachesTheGuardQuietlyTalksHimOutOfHisKeysAndHeSleepsThroughTheSqueaksAfter) {
    Start("World_2_MallEntrance");
    const Vec3 guard = Scenes::FindObject("MallGuard")->Position();
    // Beside the guard, 0.8 to his right and at the same depth, which puts the player within reach
    // without crossing the tiles.
    PlayerAt(0)->SetPosition({guard.x + 0.8f, 0, guard.z});
    RunFrames(3);
    pads[0]->Hold("QuickAttack");
    RunSeconds(0.5f);
    pads[0]->Release("QuickAttack");
    RunFrames(2);
    ASSERT_TRUE(Fired("flags/errands/MallKeysTaken"));

    // The first visit is the one in which the keys were taken, the second follows a fresh entry.
    // The player stands for four seconds on the very spot that got him thrown out in the first
    // test.
    for (int visit = 0; visit < 2; ++visit) {
        PlayerAt(0)->SetPosition({0, 0, -2.5f});
        RunSeconds(4);
        EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom()) << "visit " << visit;
        EXPECT_TRUE(CanWalk()) << "visit " << visit;
        EnterScene("World_2_MallEntrance");
        RunSeconds(2.2f);
    }
    // The room has been entered once more by now, so this looks at a newly loaded guard, whose
    // first child must be switched off.
    EXPECT_FALSE(Scenes::FindObject("MallGuard")->Children()[0]->ActiveSelf()) << "nothing more to talk about";
}

TEST_F(CitySetPiecesTest, ForcingTheFreezerDoorThawsTheFrozenSquad) {
    Start("World_2_Freezer");
    const std::vector<Ref<EnemyEnitity>> squad = Scenes::FindObject("Squad")->GetComponentsInChildren<EnemyEnitity>();
    ASSERT_EQ(squad.size(), 3u);
    for (const Ref<EnemyEnitity>& fan : squad) {
        EXPECT_TRUE(fan->Fsm->IsCurrentState<EnemyPassiveIdle_Loop>()) << fan->Fsm->GetCurrentState();
    }

    PlayerAt(0)->SetPosition({-12.5f, 0, -2.5f});
    // These two pushes do the work as well as the checking: they carry the player right from -12.5
    // and so force the door.
    ASSERT_TRUE(CanWalk());
    ASSERT_TRUE(CanWalk());
    RunSeconds(2);
    EXPECT_TRUE(Fired("flags/errands/FreezerOpened"));
    // A squad member who is gone by now gives an empty reference, which counts as no longer
    // frozen.
    for (const Ref<EnemyEnitity>& fan : squad) EXPECT_FALSE(fan && fan->Fsm->IsCurrentState<EnemyPassiveIdle_Loop>());
}

TEST_F(CitySetPiecesTest, TheSitesChargesGoUpOnceItIsWonAndGoOffWhenThePlayerWalksEast) {
    Start("World_3_BuildingSite");
    // First the same spot in the east without a won fight, to show that walking there does nothing
    // by itself.
    PlayerAt(0)->SetPosition({10, 0, -2.5f});
    RunSeconds(3);
    EXPECT_FALSE(Fired("flags/errands/BuildingSiteBlown")) << "no charges before the crew are beaten";

    // The crew are beaten: their arena is won for good, and its flag has fired.
    TVX_Moments::RecordMoment(*Scenes::FindObject("SiteCrew"));
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/BuildingSiteCleared"));
    EnterScene("World_3_BuildingSite");
    // Starting in the west and waiting three seconds lets the charges be set before the player
    // appears in the east, which is the walk that sets them off.
    PlayerAt(0)->SetPosition({-12, 0, -3.5f});
    RunSeconds(3);
    PlayerAt(0)->SetPosition({10, 0, -2.5f});
    ASSERT_TRUE(RunUntil([] { return Fired("flags/errands/BuildingSiteBlown"); }, 20));
    RunSeconds(5);
    EXPECT_TRUE(CanWalk()) << "the controls come back after the blast";

    EnterScene("World_3_BuildingSite");
    EXPECT_FALSE(Scenes::FindObject("Explosives")) << "a blown site stays blown";
}

TEST_F(CitySetPiecesTest, TheVaultsAlarmSetsItsLaserWallsFlickeringOnceAndBeatingTheWatchSwitchesTheGridOffForGood) {
    Start("World_6_LaserVault");
    const auto flickering = [](std::string_view wall) {
        const std::vector<Ref<ParticleSystem>> beams =
            Scenes::FindObject("Lasers/Walls")->FindChild(wall)->GetComponentsInChildren<ParticleSystem>();
        // all_of is true for an empty list, so a wall without beams would pass as flickering if
        // emptiness were not ruled out first.
        return !beams.empty() &&
               std::ranges::all_of(beams, [](const Ref<ParticleSystem>& beam) { return beam->IsPlaying(); });
    };
    const auto anyFlickering = [] {
        const Ref<SceneObject> walls = Scenes::FindObject("Lasers/Walls");
        // Once the grid is off, the walls may be missing or switched off. Either counts as dark.
        if (!walls || !walls->ActiveInHierarchy()) return false;
        const std::vector<Ref<ParticleSystem>> beams = walls->GetComponentsInChildren<ParticleSystem>();
        return std::ranges::any_of(beams, [](const Ref<ParticleSystem>& beam) { return beam->IsPlaying(); });
    };
    // A plain reference into the room, good for this visit only. It must not be used after the
    // vault is entered again further down.
    const Collider& alarm = *Scenes::FindObject("Lasers/Alarm")->GetComponent<Collider>();
    EXPECT_FALSE(anyFlickering());

    // Walking in from the stairs, past the alarm.
    PlayerAt(0)->SetPosition({-11, 0, -2});
    pads[0]->Move({1, 0});
    // Walked rather than placed, from -11 to beyond -7.5, so that the player passes through the
    // alarm on the way.
    ASSERT_TRUE(RunUntil([] { return PlayerAt(0)->Position().x > -7.5f; }, 5));
    pads[0]->Move({});
    RunFrames(2);
    EXPECT_TRUE(flickering("Front") && flickering("Back")) << "the alarm sets both walls going";
    EXPECT_FALSE(alarm.IsEnabled()) << "once";

    ASSERT_TRUE(CanWalk());
    PlayerAt(0)->SetPosition({-2, 0, -2.5f});
    ASSERT_TRUE(RunUntil([] {
        return ScreenLock::Instance() && ScreenLock::Instance()->GetState() == ScreenLock::State::Running;
    })) << "the night watch is called";
    // Enemies arrive in waves, so each round leaves 1.5 seconds for the next ones before beating
    // whoever is there. The loop ends when the lock is gone, and after twenty rounds, or at least
    // 30 seconds, it gives up and leaves the failure to the wait below.
    for (int round = 0; round < 20 && ScreenLock::Instance(); ++round) {
        RunSeconds(1.5f);
        BeatEveryEnemy();
    }
    ASSERT_TRUE(RunUntil([] { return !ScreenLock::Instance(); }, 3));
    EXPECT_TRUE(Fired("flags/errands/VaultGridOff"));
    RunSeconds(1);
    EXPECT_TRUE(CanWalk()) << "the controls are the player's again";

    // With the grid off, the beams stay dark wherever the players walk, now and on a later visit.
    for (int visit = 0; visit < 2; ++visit) {
        for (const Vec3& at : {Vec3(-8, 0, -2), Vec3(-2.5f, 0, -3), Vec3(3.5f, 0, -1.75f)}) {
            PlayerAt(0)->SetPosition(at);
            RunFrames(5);
            EXPECT_FALSE(anyFlickering()) << "visit " << visit << " at x " << at.x;
        }
        EnterScene("World_6_LaserVault");
        RunSeconds(2.2f);
        EXPECT_FALSE(Scenes::FindObject("NightWatch")) << "won for good";
    }
}

TEST_F(CitySetPiecesTest, DivuzsBinAndTheScrapyardsCrusherPlayToTheirEndAndLeaveThePlayerWalking) {
    Start("World_3_BackStreets");
    // Divuz pops out as the player walks up, greets them and ducks back in once they have walked on.
    const Ref<DumpsterDivuz> bin = Scenes::FindObject("Dumpster")->GetComponent<DumpsterDivuz>();
    const float binX = bin->GetObject().Position().x;
    // From the east, so that the errands card by the bus stop stays out of it.
    PlayerAt(0)->SetPosition({binX + 5, 0, -2.5f});
    pads[0]->Move({-1, 0});
    // He comes out once the player is near, and holds the controls while he does.
    ASSERT_TRUE(RunUntil([&] { return bin->Seen(); }, 15));
    pads[0]->Move({});
    // The steps follow the scene's own order: seen, emerged, talking. The stick is let go between
    // the first two, so that CanWalk later starts from rest.
    ASSERT_TRUE(RunUntil([&] { return bin->Emerged(); }, 2));
    UI_PortraitDialogSystem& portraits = *UI_PortraitDialogSystem::instance();
    ASSERT_TRUE(RunUntil([&] { return portraits.IsPlaying; }, 2));
    // Skipping is asked for only once the dialogue is playing, as there would be nothing to skip
    // before that. The wait that follows lets it close properly.
    portraits.FullSkip();
    ASSERT_TRUE(RunUntil([&] { return !portraits.IsPlaying; }, 5));
    RunSeconds(0.3f);
    EXPECT_TRUE(CanWalk()) << "the greeting gives the controls back";
    // Eight away is further than the five he started from, far enough for Divuz to go back in.
    PlayerAt(0)->SetPosition({binX + 8, 0, -2.5f});
    EXPECT_TRUE(RunUntil([&] { return !bin->Emerged(); }, 2));
    EXPECT_TRUE(CanWalk());

    // The press closes on its bed once someone steps onto it, flattens the car and opens again.
    EnterScene("World_3_Scrapyard");
    RunSeconds(2.2f);
    const Ref<SceneObject> crusher = Scenes::FindObject("Crusher");
    const WallCrusher& walls = *crusher->GetComponentInChildren<WallCrusher>();
    // The player first stands in front of the bed, at -2.5, and three frames later on it, at -1.5,
    // so that the press sees him step on.
    PlayerAt(0)->SetPosition(crusher->Position() + Vec3(0, 0, -2.5f));
    RunFrames(3);
    PlayerAt(0)->SetPosition(crusher->Position() + Vec3(0, 0, -1.5f));
    ASSERT_TRUE(RunUntil([&] { return walls.CurrentState() == WallCrusher::State::Closing; }, 2));
    // Moved six to the left as soon as the press starts to close, so that it shuts on the car and
    // not on him.
    PlayerAt(0)->SetPosition(crusher->Position() + Vec3(-6, 0, -2.5f));
    ASSERT_TRUE(RunUntil([&] { return walls.CurrentState() == WallCrusher::State::Opening; }, 8));
    EXPECT_EQ(crusher->FindChild("Car/Picture")->GetComponent<SpriteRenderer>()->sprite,
              Assets::Load<Sprite>("art/objects/quests/CarCrushed"));
    EXPECT_TRUE(CanWalk());
}

TEST_F(CitySetPiecesTest, ThePrincipalSpeaksOverTheCorridorsIntercomOnceWhileThePlayerWalksOn) {
    Start("World_1_Corridor");
    // The lamp can be found while it is switched off, so this reference serves to watch it go on
    // and off again during the first visit.
    const Ref<SceneObject> lit = Scenes::FindObject("Intercom")->FindChild("Lit");
    EXPECT_FALSE(lit->ActiveSelf());
    PlayerAt(0)->SetPosition({-11, 0, -2.5f});
    pads[0]->Move({1, 0});
    ASSERT_TRUE(RunUntil([] { return PlayerAt(0)->Position().x > -7; }, 3));
    pads[0]->Move({});
    ASSERT_TRUE(RunUntil([&] { return lit->ActiveSelf(); }, 3)) << "the speaker lights while he talks";
    EXPECT_TRUE(CanWalk()) << "the ticker talks over play";
    ASSERT_TRUE(RunUntil([&] { return !lit->ActiveSelf(); }, 30));
    EXPECT_TRUE(Fired("flags/errands/IntercomCorridorHeard"));
    EXPECT_TRUE(RunUntil([] { return Fired("flags/errands/CorridorChatterHeard"); }, 5)) << "the friends answer him";

    EnterScene("World_1_Corridor");
    RunSeconds(2.2f);
    PlayerAt(0)->SetPosition({-11, 0, -2.5f});
    // The two pushes cover the same stretch from -11 that set the intercom off before. This time
    // the lamp must stay dark for three seconds.
    ASSERT_TRUE(CanWalk());
    ASSERT_TRUE(CanWalk());
    // Looked up again here because lit belongs to the corridor of the first visit.
    EXPECT_FALSE(RunUntil([&] { return Scenes::FindObject("Intercom")->FindChild("Lit")->ActiveSelf(); }, 3))
        << "heard once in this slot";
}

TEST_F(CitySetPiecesTest, TheDetentionsIntroAndTheTowersFlashbackEndWithThePlayerWalkingInTheirRoom) {
    // Started by hand instead of through Start, because these rooms open with a cutscene: the
    // scene first reached is Cinematics, not the room asked for.
    Boot();
    ChooseSlot(0);
    GlobalSettings::instance()->SetSinglePlayer(true);
    pads[0].emplace(0);
    // Returns once the cutscene is showing, not once the room is there. Callers wait for arrived
    // afterwards.
    const auto load = [this](std::string_view scene) {
        SceneLoader::instance()->SetActiveTVXScene(scene);
        SceneLoader::instance()->LoadActiveScene(kAuthoredFadeTime, false);
        return RunUntil([] { return Scenes::ActiveName() == "Cinematics"; });
    };
    const auto arrived = [](std::string_view scene) {
        // The name can already be right while loading goes on, and the player may not be there
        // yet, so all three conditions have to hold.
        return Scenes::ActiveName() == scene && !SceneLoader::instance()->_isSceneLoading && PlayerAt(0);
    };

    // The intro movie and the friends' first conversation, both skipped by holding a face button.
    ASSERT_TRUE(load("World_1_Detention"));
    // The button stays down until the flag fires, so one hold skips both the movie and the
    // conversation. It is let go before CanWalk, or it would still be pressed during the walk.
    pads[0]->Hold("Jump");
    ASSERT_TRUE(RunUntil([] { return Fired("flags/story/DetentionOpening"); }, 30));
    pads[0]->Release("Jump");
    ASSERT_TRUE(RunUntil([&] { return arrived("World_1_Detention"); }, 5));
    RunSeconds(1);
    EXPECT_TRUE(CanWalk()) << "after the opening";

    // The flashback outside the tower, watched to its end.
    CompleteActs(5);
    ASSERT_TRUE(load("World_6_TowerEntrance"));
    ASSERT_TRUE(RunUntil([&] { return arrived("World_6_TowerEntrance"); }, 30));
    RunSeconds(2.2f);
    EXPECT_TRUE(CanWalk()) << "after the flashback";
}

TEST_F(CitySetPiecesTest, LoiteringByTheHoardingsSetsTheShoringPanelsRollingAndTheyOpenAgain) {
    Start("World_3_BuildingSite");
    const Ref<SceneObject> left = Scenes::FindObject("ShoringPanels")->FindChild("Left");
    // The resting place of the left panel. It has to slide more than 0.3 to the right while the
    // player loiters, and come back to within 0.05 after he has left.
    const float open = left->Position().x;
    PlayerAt(0)->SetPosition({-10.5f, 0, -0.75f});
    RunSeconds(3);
    PlayerAt(0)->SetPosition({-10.5f, 0, -3.75f});
    EXPECT_GT(left->Position().x, open + 0.3f);
    EXPECT_TRUE(RunUntil([&] { return std::abs(left->Position().x - open) < 0.05f; }, 20));
}

TEST_F(CitySetPiecesTest, TheDowntownRegularsJoinInOnTheirCue) {
    Start("World_3_BackStreets");
    // Counts how many of the named enemies are still in their idle state. Each comparison adds 1
    // or 0, so two sleepers give 2 and a pair that has woken gives 0. A name missing from the room
    // is not tolerated.
    const auto asleep = [](std::initializer_list<const char*> names) {
        int count = 0;
        for (const char* name : names) {
            count +=
                Scenes::FindObject(name)->GetComponent<EnemyEnitity>()->Fsm->IsCurrentState<EnemyPassiveIdle_Loop>();
        }
        return count;
    };
    EXPECT_EQ(asleep({"Collector", "Enforcer"}), 2);
    PlayerAt(0)->SetPosition({-8.5f, 0, -2.5f});
    EXPECT_TRUE(RunUntil([&] { return asleep({"Collector", "Enforcer"}) == 0; }, 5)) << "someone walked by";

    EnterScene("World_3_TransitCenter");
    RunSeconds(8);
    // Still asleep after eight seconds and awake within the next eight, so their cue comes from
    // waiting and not from the player, who does not move here.
    EXPECT_EQ(asleep({"Commuter", "Inspector"}), 2);
    EXPECT_TRUE(RunUntil([&] { return asleep({"Commuter", "Inspector"}) == 0; }, 8)) << "the queue has had enough";

    EnterScene("World_3_Scrapyard");
    WorldBreakable& crate = *Scenes::FindObject("YardCrate")->GetComponent<WorldBreakable>();
    Collider& hurt = *crate.GetObject().FindChild("HurtBox")->GetComponent<Collider>();
    for (int swing = 0; swing < 10 && crate.CanGetHit(); ++swing) {
        // Every swing gets a new hit id, so that it stands as a blow of its own. The crate's hurt
        // box is passed for both colliders, and ten swings is the limit if the crate does not
        // break.
        PlayerAt(0)->HitId = UniqueHitId::GetId();
        crate.ValidateHit(hurt, hurt, *PlayerAt(0));
        RunSeconds(0.3f);
    }
    EXPECT_FALSE(crate.CanGetHit());
    EXPECT_TRUE(RunUntil([&] { return asleep({"Docker", "Mate"}) == 0; }, 5)) << "the crate broke beside them";
}

TEST_F(CitySetPiecesTest, AFallIntoTheDuckPondComesOutOnTheNearerBankAndDuringTheFightOnTheLawn) {
    Start("World_2_Park");
    // Drops the player from above the water and returns where he comes out. It waits for the
    // falling state to begin and then to end, since waiting for the end alone would succeed before
    // the fall. As it returns a value, it uses EXPECT: the ASSERT macros need a function returning
    // void.
    const auto fallAt = [&](Vec3 above) {
        PlayerAt(0)->SetPosition(above);
        EXPECT_TRUE(RunUntil([&] { return PlayerAt(0)->Fsm->IsCurrentState<PlayerFallIntoPit>(); }));
        EXPECT_TRUE(RunUntil([&] { return !PlayerAt(0)->Fsm->IsCurrentState<PlayerFallIntoPit>(); }));
        return PlayerAt(0)->Position();
    };
    PlayerAt(0)->SetPosition({11.5f, 0, -4});
    // Half a second on the east bank, so that this is where he last stood. Falling in at x 9 then
    // brings him out at 10.75.
    RunSeconds(0.5f);
    EXPECT_NEAR(fallAt({9, 1, -4}).x, 10.75f, 0.05f) << "the east bank, nearer where the player last stood";

    PlayerAt(0)->SetPosition({-3, 0, -2.5f});
    // The fight must have begun before the second fall. He goes in at x 7 and comes out at 4.5, on
    // the arena's side of the pond.
    ASSERT_TRUE(RunUntil([] { return ScreenLock::Instance() != nullptr; }));
    EXPECT_NEAR(fallAt({7, 1, -4}).x, 4.5f, 0.05f) << "inside the fight";
}

} // namespace
} // namespace TVX
