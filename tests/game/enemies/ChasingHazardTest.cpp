/*
 * Spawns flying and ground-chasing hazards from their managers and follows them until they burst
 * or vanish. A manager makes hazards at its spawn points, within a limit of six that all managers
 * share. A hazard picks a player by its rule, steers through its rigid body's velocity, and stands
 * still once no player is left. It exists as soon as the spawn call returns, but needs frames to
 * run before it moves. The last test uses the game's own hazards, the others a cut-down pair with
 * round numbers.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/enemies/SpawningTest.h"
#include "game/enemies/hazards/FloatingChasingObjectManager.h"
#include "game/enemies/hazards/GroundChasingSteeringEntity.h"
#include "game/player/Player.h"

namespace TVX {
namespace {

using ::testing::IsEmpty;
using WhichToTarget = FloatingChasingEntity::WhichToTarget;

// The tornado's minimum and maximum are equal, so a value picked between them is the same on each
// run and its top speed along x is exactly 3. The clips' lengths matter too, as the turn lasts as
// long as its clip.
constexpr std::string_view kHazards = R"(
assets:
  Clips:
    type: AnimatorController
    into: Avatar/Sprite.sprite
    states:
      SchoolBoyMove: {sprites: art/fighters/SchoolBoy/Idle, holds: 8, loop: true}
      SchoolBoyTurn: {length: 20}
      SchoolBoyExplode: {length: 20}
      SchoolBoyStartUp: {length: 10, loop: true}
  Fan:
    extends: fighters/Fighter
    with: {Component: FloatingChasingEntity, Class: SchoolBoy, Clips: spawning/hazards/Clips}
    FloatingChasingEntity: {mSpeed: [4, 0, 0], mCollider_Hitbox: ^}
  Tornado:
    extends: fighters/Fighter
    with: {Component: GroundChasingSteeringEntity, Class: SchoolBoy, Clips: spawning/hazards/Clips}
    GroundChasingSteeringEntity:
      _IsFireTornado: true
      _MaxSpeed_Min: [3, 0, 1]
      _MaxSpeed_Max: [3, 0, 1]
      _Acceleration_Min: [20, 0, 20]
      _Acceleration_Max: [20, 0, 20]
)";

class ChasingHazardTest : public SpawningTest {
protected:
    // Only the assets are written here; the scene waits for EnterYard, because each test lays out
    // its own managers.
    void SetUp() override { Write("spawning/hazards.yaml", kHazards); }

    // Searches the scene anew at each call, so hazards destroyed in the meantime are left out.
    // Tornadoes are found as well, since their type derives from this one.
    static std::vector<Ref<FloatingChasingEntity>> Hazards() { return Scenes::FindAll<FloatingChasingEntity>(); }
};

TEST_F(ChasingHazardTest, NoMoreThanSixHazardsLiveAcrossAllManagers) {
    EnterYard("", R"(
        Small:
          FloatingChasingObjectManager: {_spawnableObjects: [spawning/hazards/Fan]}
          children:
            A: {position: [4, 1, -2], FloatingChasingObjectSpawnPoints: {}}
            B: {position: [5, 1, -2], FloatingChasingObjectSpawnPoints: {}}
            C: {position: [6, 1, -2], FloatingChasingObjectSpawnPoints: {}}
        Large:
          FloatingChasingObjectManager: {_spawnableObjects: [spawning/hazards/Fan]}
          children:
            D: {position: [-4, 1, -2], FloatingChasingObjectSpawnPoints: {}}
            E: {position: [-5, 1, -2], FloatingChasingObjectSpawnPoints: {}}
            F: {position: [-6, 1, -2], FloatingChasingObjectSpawnPoints: {}}
            G: {position: [-7, 1, -2], FloatingChasingObjectSpawnPoints: {}}
            H: {position: [-8, 1, -2], FloatingChasingObjectSpawnPoints: {}})");
    FloatingChasingObjectManager& small = *Get<FloatingChasingObjectManager>("Small");
    FloatingChasingObjectManager& large = *Get<FloatingChasingObjectManager>("Large");
    int spawnPasses = 0;
    // This counts passes and not hazards, so it goes up once for a pass however many points are
    // filled.
    large.OnSpawn.Add(&large, [&] { ++spawnPasses; });
    small.SpawnOnAllPosition();
    large.SpawnOnAllPosition();
    EXPECT_EQ(small.GetObjectCount(), 3);
    // Small has taken three of the six places, so Large fills only three of its five points.
    EXPECT_EQ(large.GetObjectCount(), 3);
    large.SpawnOnAllPosition();
    EXPECT_EQ(large.GetObjectCount(), 3);
    EXPECT_EQ(spawnPasses, 2) << "a pass that makes nothing still reports";

    int removals = 0;
    small.OnRemove.Add(&small, [&] { ++removals; });
    RunFrames();
    // The first hazard found is one of Small's, which spawned first, so it is Small that reports
    // the removal and drops from 3 to 2. Destroying the object directly must reach the manager
    // just as a burst would.
    Hazards()[0]->GetObject().DestroyNow();
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(small.GetObjectCount(), 2);
    // The call is static and clears the hazards of both managers. The frame after it lets the
    // destruction take effect before the search.
    FloatingChasingObjectManager::DestroyAllProjectiles();
    RunFrames();
    EXPECT_THAT(Hazards(), IsEmpty());
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(ChasingHazardTest, AHazardFliesAtItsPlayerTurnsOnlyAfterItsTurnAndStopsWhenThePlayerIsGone) {
    EnterYard("", R"(
        Fans:
          FloatingChasingObjectManager: {_spawnableObjects: [spawning/hazards/Fan]}
          children: {Point: {position: [-5, 1, -2], FloatingChasingObjectSpawnPoints: {}}})");
    Get<FloatingChasingObjectManager>("Fans")->SpawnOnAllPosition();
    RunFrames(2);
    FloatingChasingEntity& fan = *Hazards()[0];
    EXPECT_EQ(fan.mTarget, &player->GetObject());
    EXPECT_NEAR(glm::length(fan.GetRigidBody()->Velocity()), 4, 0.001f);
    EXPECT_GT(fan.GetRigidBody()->Velocity().x, 0);

    // The fan set out from x = -5 towards a player on its right; at -8 the player is suddenly
    // behind it, which calls for a turn.
    player->SetPosition({-8, 0, -2});
    RunFrames(3);
    EXPECT_TRUE(fan.Fsm->IsCurrentState<FCO_TurnAround>());
    // The turn clip has a length of 20: 15 frames after the player moved it still plays, and after
    // 27 it is over. The velocity does not wait for it and already points at the player.
    RunFrames(12);
    EXPECT_TRUE(fan.Fsm->IsCurrentState<FCO_TurnAround>()) << "the turn plays out";
    EXPECT_LT(fan.GetRigidBody()->Velocity().x, 0) << "while it flies at the player";
    RunFrames(12);
    EXPECT_TRUE(fan.Fsm->IsCurrentState<FCO_MoveToTarget>());

    player->GetObject().DestroyNow();
    RunFrames(2);
    // Losing the target sets the velocity to zero; otherwise the fan would drift on along its last
    // heading.
    EXPECT_EQ(fan.GetRigidBody()->Velocity(), Vec3{});
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(ChasingHazardTest, TwoPlayersAtOneXAreToldApartByTheRule) {
    EnterYard("", R"(
        SecondPlayer: {extends: fighters/Ridoze, tag: Player, position: [0, 0, -3], PlayerInput: {_playerId: 1}}
        Fans:
          FloatingChasingObjectManager: {_spawnableObjects: [spawning/hazards/Fan]}
          children: {Point: {position: [-5, 1, -2], FloatingChasingObjectSpawnPoints: {}}})");
    Get<FloatingChasingObjectManager>("Fans")->SpawnOnAllPosition();
    FloatingChasingEntity& fan = *Hazards()[0];
    const Ref<SceneObject> second = Scenes::FindObject("SecondPlayer");
    // With both players at one x, position cannot decide: the tie goes to the second player for
    // the leftmost and to the first for the rightmost. The other two rules name their player
    // outright.
    for (const auto& [rule, chased] : {std::pair{WhichToTarget::MostLeftOfScreen, second},
                                       {WhichToTarget::MostRightOfScreen, player->GetObject()},
                                       {WhichToTarget::Player1, player->GetObject()},
                                       {WhichToTarget::Player2, second}}) {
        fan.mWhichToTarget = rule;
        // Choosing by hand lets one fan go through all four rules without a frame passing in
        // between.
        fan.FindTarget();
        EXPECT_EQ(fan.mTarget, chased) << static_cast<int>(rule);
    }
}

TEST_F(ChasingHazardTest, AHazardHitFromAboveRightTurnsTowardTheBlowAsItBursts) {
    EnterYard("", R"(
        Fans:
          FloatingChasingObjectManager: {_spawnableObjects: [spawning/hazards/Fan]}
          children: {Point: {position: [-5, 1, -2], FloatingChasingObjectSpawnPoints: {}}}
        Blow: {position: [-3, 5, -2], BoxCollider: {isTrigger: true, size: [0.5, 0.5, 0.5]}})");
    Get<FloatingChasingObjectManager>("Fans")->SpawnOnAllPosition();
    FloatingChasingEntity& fan = *Hazards()[0];
    // The blow at (-3, 5) lies above and to the right of the fan at (-5, 1), so leaning towards it
    // is a positive turn about z. The hit position must be set before the reaction, which takes
    // its direction from it.
    fan.LastHitPosition.SetPositionFromColliderBounds(*Get<Collider>("Blow"), *fan.mCollider_Hitbox);
    fan.ReactGetHit();
    EXPECT_GT(fan.GetObject().Rotation().z, 0);
    // The rotation has to be read before this frame, because the hazard is gone after it and the
    // reference no longer refers to a living object.
    RunFrames();
    EXPECT_THAT(Hazards(), IsEmpty());
}

TEST_F(ChasingHazardTest, AFireTornadoWindsUpGlidesInsideItsAreaChasesWithinItsTopSpeedAndVanishes) {
    // The area holds x between -6.5 and 4.5 and z between -4.2 and -1.8, while y passes through,
    // as the 2 shows. The third point lies inside and comes back unchanged. Only the first pair
    // names its type, from which the list's element type is deduced.
    for (const auto& [from, to] : {std::pair{Vec3(8, 0, -1), Vec3(4.5f, 0, -1.8f)},
                                   {Vec3(-9, 2, -5), Vec3(-6.5f, 2, -4.2f)},
                                   {Vec3(1, 0, -3), Vec3(1, 0, -3)}}) {
        EXPECT_EQ(GroundChasingSteeringEntity::KeepInTornadoArea(from), to);
    }
    EnterYard("", R"(
        Tornadoes:
          FloatingChasingObjectManager: {_spawnableObjects: [spawning/hazards/Tornado], _HowToStart: SpawnHereThenMoveToSpawnPoints}
          position: [0, 0, -3]
          children: {Point: {position: [8, 0, -1], FloatingChasingObjectSpawnPoints: {}}})");
    Get<FloatingChasingObjectManager>("Tornadoes")->SpawnOnAllPosition();
    GroundChasingSteeringEntity& tornado = *Hazards()[0].As<GroundChasingSteeringEntity>();
    // At 1.1 seconds the wind-up is over and the glide has begun; at 2.1 the glide is over too and
    // the chase is on.
    RunSeconds(1.1f);
    EXPECT_TRUE(tornado.Fsm->IsCurrentState<FCO_GroundChasingAndSteering_GoToSpawnPoint>());
    RunSeconds(1);
    EXPECT_TRUE(tornado.Fsm->IsCurrentState<FCO_GroundChasingAndSteering_Moving>());
    player->SetPosition({-20, 0, -3});
    float fastest = 0;
    // These 300 frames are the first five seconds of the chase. At a top speed of 3 the tornado
    // covers 15 at most, so the player at x = -20 stays out of reach and it never has to turn
    // back.
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        fastest = std::max(fastest, std::abs(tornado.GetRigidBody()->Velocity().x));
        ASSERT_EQ(tornado.GetRigidBody()->Velocity().y, 0);
    }
    // Exact equality shows two things at once: the top speed is reached, and it is never passed.
    EXPECT_FLOAT_EQ(fastest, 3);
    player->GetObject().DestroyNow();
    RunFrames(2);
    EXPECT_EQ(tornado.GetRigidBody()->Velocity(), Vec3{}) << "with nobody to chase it stands";
    // The chase clock runs on without a target, so five seconds of chasing and 5.1 of standing
    // pass the ten.
    RunSeconds(5.1f);
    EXPECT_THAT(Hazards(), IsEmpty()) << "ten seconds of chasing, the last of them without a player";
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(ChasingHazardTest, TheTwinsFishFanBurstsOnThePlayerAndTheConjurorsTornadoBurnsThem) {
    EnterYard("", R"(
        Fans:
          FloatingChasingObjectManager: {_spawnableObjects: [hazards/FishFan]}
          children: {Point: {position: [-4, 1.2, -2], FloatingChasingObjectSpawnPoints: {}}}
        Tornadoes:
          FloatingChasingObjectManager: {_spawnableObjects: [hazards/FireTornado]}
          children: {Point: {position: [4, 0, -2], FloatingChasingObjectSpawnPoints: {}}})");
    const int full = player->Stamina();
    Get<FloatingChasingObjectManager>("Fans")->SpawnOnAllPosition();
    ASSERT_TRUE(RunUntil([] { return Hazards().empty(); }, 4)) << "it reaches the player and bursts";
    const int afterFan = player->Stamina();
    EXPECT_LT(afterFan, full);

    RunSeconds(3);
    Get<FloatingChasingObjectManager>("Tornadoes")->SpawnOnAllPosition();
    // The comparison is with the stamina left after the fan; against the full value the fan's
    // damage alone would end the wait at once.
    ASSERT_TRUE(RunUntil([&] { return player->Stamina() < afterFan; }, 8)) << "the tornado catches the player";
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

} // namespace
} // namespace TVX
