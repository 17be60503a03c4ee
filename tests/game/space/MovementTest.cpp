/*
 * Drives a fighter's body around a gym room and checks where walking, jumping, falling, climbing
 * and root motion put it. The tests write directions into its pad and run game time, and in each
 * FixedUpdate() the walking and flying companions act before Move() carries the body. Hold()
 * leaves its directions set when it returns, so StandAt() releases the stick whenever it places
 * the fighter. One test removes this fighter and plays a spawned player through a virtual pad
 * instead.
 */
#include "engine/animation/Animator.h"
#include "engine/input/VirtualDevices.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/GameTest.h"
#include "game/SpawnPlayer.h"
#include "game/core/input/CombatInput.h"
#include "game/player/Player.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/entity/AirControl.h"
#include "game/space/entity/GroundControl.h"
#include "game/world/Climable.h"

namespace TVX {
namespace {

class GymPad : public CombatInput {};
REGISTER_TYPE(GymPad);

/// A player body whose states stand still, which the tests steer by its pad and its two steering companions.
class Gymnast : public Player {
public:
    // The pad is fetched before CombatEntity::Awake() runs, so that the base finds CombatInput
    // already set. This override and the ones below go straight to CombatEntity and pass over
    // whatever Player does in the same calls.
    void Awake() override {
        CombatInput = GetComponent<GymPad>();
        CombatEntity::Awake();
        walking.Enabled = true;
        EntityPhysics.ApplyGravity = true;
    }
    void Start() override { CombatEntity::Start(); }
    void Update() override { CombatEntity::Update(); }
    void LateUpdate() override { CombatEntity::LateUpdate(); }
    void FallIntoPit(float delay, int damage) override { CombatEntity::FallIntoPit(delay, damage); }
    // Both companions run before Move(), so that what they decide counts in the same step.
    // LeftGround is added up once a step, which turns a passing flag into a count that a test can
    // check afterwards.
    void FixedUpdate() override {
        CombatEntity::FixedUpdate();
        walking.Update();
        flying.Update();
        Move();
        timesLeftGround += GroundCheck.LeftGround;
    }
    // Takes off without any jump state. It switches walking off, so a test must itself enable
    // flying, locked or unlocked, and turn walking back on after the landing.
    void Leap() {
        EntityPhysics.SetVelocityY(18);
        IsGrounded = walking.Enabled = false;
    }

    TVX::GroundControl walking{*this};
    TVX::AirControl flying{*this};
    int timesLeftGround = 0;
};
REGISTER_TYPE(Gymnast, Player);

constexpr float kFeet = 0.02f;

class MovementTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        LoadScene("{Gym: {extends: rooms/Gym}, Registry: {CombatEnitityMainManager: {}}}");
        fighter = AddFighter("Player");
    }

    // The team name is pasted into the YAML. The box is 2.2 tall and centred at 1.1, which puts
    // the origin at the feet, and 0.8 wide, so its sides are 0.4 from the origin. Lunge moves the
    // marker child by 1.5, the distance the root motion test expects.
    Ref<Gymnast> AddFighter(std::string_view team) {
        const auto object = Spawn(R"(
            layer: EntityCollision
            position: [0, 0, -3]
            RigidBody: {wallReach: 0.16}
            BoxCollider: {center: [0, 1.1, 0], size: [0.8, 2.2, 0.4]}
            Fsm: {}
            GymPad: {}
            Team: {TeamType: )" + std::string(team) +
                                  R"(}
            Gymnast:
              ClassName: Ridoze
              EntityPhysics: {_gravityScale: 5, _drag: [24, 0, 24]}
              AnimMoverTag: Mover
              ShadowObject: Shadow
            Animator:
              controller:
                type: AnimatorController
                states:
                  Idle: {}
                  RidozeIdle: {}
                  RidozeClimb: {}
                  RidozeWalk: {}
                  RidozeFall: {}
                  Lunge: {Mover.active: {0: true}, Mover.position: {0: [0, 0], 20: [1.5, 0]}}
            children:
              Mover: {active: false, AnimMoverTag: {}}
              Shadow: {extends: rooms/scenery/Shadow}
              Avatar: {children: {Sprite: {SpriteComponent: {sprite: art/fighters/Ridoze/Idle_0}}}}
        )");
        return object->GetComponent<Gymnast>();
    }

    // Lets 0.3 seconds pass with the stick released, which drops the body onto whatever is below
    // and also ends a push left over from an earlier Hold().
    void StandAt(Vec3 place) {
        fighter->SetPosition(place);
        Hold(0, 0, 0.3f);
    }

    void Hold(int horizontal, int vertical, float seconds) {
        fighter->CombatInput->HorizontalDir = horizontal;
        fighter->CombatInput->VerticalDir = vertical;
        RunSeconds(seconds);
    }

    Vec3 At() const { return fighter->Position(); }

    Ref<Gymnast> fighter;
};

TEST_F(MovementTest, WalksAtItsSpeedFacesItsWayAndStops) {
    StandAt({0, 0, -3});
    // One second moves it 3 units along x, while half a second moves it 0.75 in depth, so depth
    // goes at half the speed. The further 0.075 in x is the slide after the stick leaves that
    // direction.
    Hold(-1, 0, 1);
    EXPECT_NEAR(At().x, -3, 0.01f);
    EXPECT_EQ(At().y, kFeet);
    EXPECT_EQ(fighter->Facing.FacingSign(), -1);
    Hold(0, -1, 0.5f);
    EXPECT_NEAR(At().z, -3.75f, 0.01f);
    EXPECT_NEAR(At().x, -3.075f, 0.01f);
    EXPECT_EQ(fighter->timesLeftGround, 0);

    fighter->ZNavLock.Enable(-3);
    Hold(1, -1, 0.5f);
    EXPECT_EQ(At().z, -3);
    fighter->ZNavLock.Disable();
    Hold(0, -1, 0.2f);
    EXPECT_LT(At().z, -3.2f);
}

TEST_F(MovementTest, JumpsOntoALedgeAndWalksOffIt) {
    StandAt({1, 0, -0.8f});
    fighter->Leap();
    fighter->flying.EnableUnlockedVelocity();
    Hold(-1, 0, 0.1f);
    EXPECT_EQ(fighter->Facing.FacingSign(), 1) << "too early in the jump to turn";
    Hold(1, 0, 0.27f);
    EXPECT_NEAR(At().y, 3.4f, 0.15f);
    ASSERT_TRUE(RunUntil([&] { return !fighter->flying.Enabled; }, 1));
    EXPECT_EQ(At().y, 1.25f + kFeet);

    fighter->walking.Enabled = true;
    Hold(-1, 0, 1);
    EXPECT_EQ(At().y, kFeet);
    // The total covers the leap as well as the walk off the ledge, so just one of the two may
    // count as leaving the ground.
    EXPECT_EQ(fighter->timesLeftGround, 1);
}

TEST_F(MovementTest, ALockedJumpIgnoresTheStickButTurns) {
    StandAt({0, 0, -3});
    fighter->Leap();
    // The second call comes after the lock is enabled and must not change the flight: 4 units a
    // second for 0.5 seconds still gives x = 2.
    fighter->flying.SetLockedVelocity({4, 5, 0}, false);
    fighter->flying.EnableLockedVelocity();
    fighter->flying.SetLockedVelocity({}, false);
    Hold(-1, 1, 0.5f);
    EXPECT_NEAR(At().x, 2, 0.01f);
    EXPECT_EQ(At().z, -3);
    EXPECT_EQ(fighter->Facing.FacingSign(), -1);
}

TEST_F(MovementTest, WallsStopItAndSayWhetherToJumpOffThem) {
    const CounterWallSlide& walls = fighter->CounterWallSlide;
    StandAt({-11, 0, -1});
    Hold(-1, 0, 1);
    EXPECT_NEAR(At().x, -12.1f, 0.08f);
    EXPECT_TRUE(walls.IsTouchingLeft() && walls.IsTouchingSideBigBox());
    EXPECT_TRUE(fighter->SideCollision.CanWallJump());
    EXPECT_EQ(fighter->SideCollision.Normal, kRight);

    Hold(1, 0, 0.2f);
    EXPECT_FALSE(walls.IsTouchingSide() || fighter->SideCollision.CanWallJump());
    Hold(0, 1, 1);
    EXPECT_NEAR(At().z, -0.45f, 0.02f);

    StandAt({14, 0, -2});
    Hold(1, 0, 1);
    EXPECT_TRUE(walls.IsTouchingRight() && fighter->SideCollision.IsColliding);
    EXPECT_FALSE(fighter->SideCollision.CanWallJump());

    fighter->SetPosition({14.58f, kFeet, -2});
    // Both velocities push 4 to the right at the same place. With a depth speed of 1 the x part is
    // dropped; with 3 the velocity comes back whole.
    EXPECT_EQ(fighter->CounterWallSlide.AdjustVelocity2({4, -2, 1}), Vec3(0, -2, 1));
    EXPECT_EQ(fighter->CounterWallSlide.AdjustVelocity2({4, -2, 3}), Vec3(4, -2, 3));
}

TEST_F(MovementTest, AOneWayWallIsAWallOnlyToThoseInFlight) {
    Spawn("{extends: rooms/scenery/Wall, with: {Left: 1, Right: 2}, layer: OneWayCollision}");
    // The body's right side is at 0.57 + 0.4 = 0.97, only 0.03 short of the wall's left face at 1.
    // While it stands, the push is left whole although the touch is noticed; after the change to
    // PlayerKnockdown the same push comes back as zero.
    StandAt({0.57f, 0, -3});
    CounterWallSlide& walls = fighter->CounterWallSlide;
    EXPECT_EQ(walls.AdjustVelocity2(kRight), kRight);
    EXPECT_TRUE(walls.IsTouchingOneWay());
    fighter->ChangeState<PlayerKnockdown>();
    RunFrames();
    EXPECT_EQ(walls.AdjustVelocity2(kRight), Vec3());
}

TEST_F(MovementTest, OnlyGentleSlopesAreGround) {
    // 45 degrees still counts as ground and 46 does not. Both ramps take the same place, so the
    // first is destroyed at once, before the second is probed.
    for (const int degrees : {45, 46}) {
        const auto ramp = Spawn(
            fmt::format("{{position: [40, 0, 0], rotation: [0, 0, {}], BoxCollider: {{size: [9, 1, 9]}}}}", degrees));
        GroundData ground;
        EXPECT_EQ(fighter->GroundCheck.GroundRayCheck({40, 3, 0}, 4, ground), degrees == 45);
        ramp->DestroyNow();
    }
}

TEST_F(MovementTest, APitReturnsItToTheEdge) {
    StandAt({10, 0, -4});
    Hold(1, 0, 0.4f);
    Hold(0, 0, 0.2f);
    EXPECT_LT(At().y, -0.5f);
    Hold(0, 0, 1);
    EXPECT_EQ(At().y, kFeet);
    EXPECT_NEAR(At().x, 10.5f, 0.45f);
}

TEST_F(MovementTest, ClimbsTheLadderCentredAndTheNetFreely) {
    Climb& climb = fighter->Climb;
    // The stick pushes left during both climbs. The ladder draws the body from 9.2 to its middle
    // at 9.5 all the same, while the net lets it go 0.75 to the left, from 7 to 6.25, as far as it
    // climbs in that time.
    for (const auto& [startX, endX] : {std::pair(9.2f, 9.5f), std::pair(7.0f, 6.25f)}) {
        StandAt({startX, 0, -2.6f});
        fighter->Facing.FaceRight();
        EXPECT_FALSE(climb.CanClimb());
        Hold(0, 1, 0.5f);
        ASSERT_TRUE(climb.CanClimb());

        fighter->walking.Enabled = false;
        fighter->ChangeState<PlayerClimb>();
        RunFrames();
        Hold(-1, 1, 0.5f);
        EXPECT_NEAR(At().x, endX, 0.01f);
        EXPECT_NEAR(At().y, 0.75f, 0.04f);
        EXPECT_EQ(fighter->Facing.FacingSign(), 1);
        Hold(0, 0, 0.2f);
        EXPECT_NEAR(At().y, 0.75f, 0.04f);
        EXPECT_EQ(fighter->GetAnimator()->Speed(), 0);

        climb.End();
        EXPECT_EQ(fighter->Facing.FacingSign(), -1);
        fighter->ChangeState<PlayerEmptyState>();
        RunFrames();
        fighter->walking.Enabled = fighter->EntityPhysics.ApplyGravity = true;
    }

    // The climbable from the loop's last round must still be remembered here, since value() throws
    // when there is no position. The small margin above its top lets the body drop onto the ledge
    // at 3.
    StandAt({6, climb.ClimableHeight() + 0.05f, climb.ClimablePos().value().z + 0.2f});
    EXPECT_EQ(At().y, 3 + kFeet) << "the place where a climb ends is on the ledge";
    fighter->CombatInput->VerticalDir = -1;
    EXPECT_TRUE(climb.CanClimbDown());
}

TEST_F(MovementTest, TheLookForALadderBelowFollowsALadderThatMovesUnderTheFeetAndAway) {
    // Its top, 3 above its foot, just under the floor, where the look down from the feet meets it.
    const Ref<SceneObject> ladder = Spawn("{extends: rooms/scenery/Climbable}");
    const auto placeLadder = [&](float x) {
        ladder->SetPosition({x, -3.2f, -3});
        RunFrames(2);
    };
    StandAt({0, 0, -3});
    placeLadder(-12);
    EXPECT_FALSE(fighter->Climb.ProbeDownTouching);
    placeLadder(0);
    EXPECT_TRUE(fighter->Climb.ProbeDownTouching);
    EXPECT_EQ(fighter->Climb.CurrentClimable, ladder->GetComponent<Climable>());
    placeLadder(-12);
    EXPECT_FALSE(fighter->Climb.ProbeDownTouching);
}

TEST_F(MovementTest, ByPadAPlayerWallJumpsOffTheWestWallAndClimbsTheLadderOntoTheGallery) {
    fighter->GetObject().DestroyNow();
    VirtualPad pad(0);
    const Ref<Player> player = SpawnPlayer({-13.4f, 0, -3.5f});
    RunSeconds(0.3f);
    pad.Move({-1, 0});
    pad.Press("Jump");
    // The second press has to come in the air and beside a wall that allows the jump, so this
    // waits for both instead of a fixed time.
    ASSERT_TRUE(RunUntil([&] { return !player->IsGrounded && player->SideCollision.CanWallJump(); }, 1));
    const float atTheWall = player->Position().x;
    pad.Press("Jump");
    EXPECT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerWallJump>(); }, 0.5f));
    pad.Move({});
    RunSeconds(0.3f);
    EXPECT_GT(player->Position().x, atTheWall + 1) << "off and away from the wall";

    player->SetPosition({9.5f, 0, -2.6f});
    ASSERT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerIdle>(); }, 3));
    pad.Move({0, 1});
    EXPECT_TRUE(RunUntil([&] { return player->Fsm->IsCurrentState<PlayerClimb>(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return player->IsGrounded && player->Position().y > 2.9f; }, 5)) << "up on the gallery";
}

TEST_F(MovementTest, RootMotionCarriesItAsFarAsTheMarkerGoesIfTheSpeedCapAllows) {
    // Each case holds the facing, the speed cap and the expected travel. Facing left mirrors the
    // marker's 1.5, and a cap of 0 still lets 0.645 through.
    const std::tuple<int, float, float> cases[] = {{1, 10, 1.5f}, {-1, 10, -1.5f}, {1, 0, 0.645f}};
    for (const auto& [facing, speedCap, travel] : cases) {
        StandAt({0, 0, -3});
        fighter->Facing.SetFacingFromSign(facing);
        fighter->EntityPhysics.MaxSpeedX = speedCap;
        fighter->GetAnimator()->Play("Lunge");
        RunSeconds(1);
        EXPECT_NEAR(At().x, travel, 0.01f);
        fighter->GetAnimator()->Play("Idle");
    }
}

TEST_F(MovementTest, ACommittedAttackSlidesIntoItsTargetsLane) {
    const auto target = AddFighter("Enemy");
    const auto move = std::make_unique<MoveDescription>();
    move->TrackToEnemyZ = true;
    fighter->SetCurrentMove(move.get());
    fighter->AnimBreakoutEnabled = false;

    // The target is followed when 1 ahead and 0.3 off in depth, but not when 0.6 off, 2 ahead or 1
    // behind. The slide has only the 0.3 seconds that StandAt() runs.
    const std::pair<Vec3, bool> cases[] = {
        {{1, 0, -2.7f}, true}, {{1, 0, -2.4f}, false}, {{2, 0, -2.7f}, false}, {{-1, 0, -2.7f}, false}};
    for (const auto& [place, tracks] : cases) {
        target->SetPosition(place);
        StandAt({0, 0, -3});
        EXPECT_NEAR(At().z, tracks ? place.z : -3, 0.05f) << place.x << ", " << place.z;
    }
}

} // namespace
} // namespace TVX
