/*
 * Spawned enemies come into play by three routes, through a door, on foot from a spot and at a run
 * from beside the screen, and are followed until they are out. The door test reads the body's
 * state machine, while the on-foot tests read the brain's and share kStepOuts, SpawnOnFoot and the
 * two state-name helpers. A pass spawns an enemy, advances the game by frames or seconds, then
 * checks things such as its state, place, collision layer and whether it can be hit. EnterYard has
 * to come first, since spawning goes through the registry.
 */
#include <functional>

#include "engine/physics/RigidBody.h"
#include "game/enemies/SpawningTest.h"
#include "game/enemies/ai/AISpawnStepOutStates.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using EnemyEntranceTest = SpawningTest;

// The checks sample three moments: two frames in for the wait, half a second later for the walk,
// and another 0.55 s later for the end of it. Changing the length of the wait or of the walk
// shifts which state each sample meets.
TEST_F(EnemyEntranceTest, AnEnemyWaitsInItsDoorwayUntouchableThenStepsOutTheWayItsDoorSays) {
    EnterYard("");
    Registry().mEnableSpawnAtDoor = true;
    struct Case {
        int door;
        Vec3 step;
        int facing;
    };
    // Doors 1 and 2 step along x, so the facing is the sign of the step. Doors 0 and 3 step along
    // z, which gives no side, so the expected sign there depends on where the player stands.
    for (const Case& entrance : {Case{0, {0, 0, -1}, 1}, {1, {-1, 0, 0}, -1}, {2, {1, 0, 0}, 1}, {3, {0, 0, 1}, -1}}) {
        const Ref<EnemyEnitity> enemy = Registry().SpawnFromLocation(entrance.door, nullptr);
        ASSERT_TRUE(enemy) << entrance.door;
        // Its brain would send it for the player the moment it is out, and the test measures the walk alone.
        enemy->AIBrain_SetEnable(false);
        const Vec3 start = enemy->Position();
        RunFrames(2);
        EXPECT_TRUE(enemy->Fsm->IsCurrentState<EnemySpawnFromDoor_Wait>()) << entrance.door;
        EXPECT_TRUE(enemy->mCannotGetHit);
        EXPECT_EQ(enemy->Facing.FacingSign(), entrance.facing) << "sideways by the door, else toward the player";
        RunSeconds(0.5f);
        EXPECT_TRUE(enemy->Fsm->IsCurrentState<EnemySpawnFromDoor_Walk>()) << entrance.door;
        EXPECT_EQ(enemy->Facing.FacingSign(), entrance.facing);
        // At a walk of 3 and the door walk's 1.5, the step of 1 takes half a second.
        RunSeconds(0.55f);
        EXPECT_FALSE(enemy->Fsm->IsCurrentState<EnemySpawnFromDoor_Walk>()) << entrance.door;
        // Multiplying by (1, 0, 1) drops the height, so the enemy may settle on the floor without
        // failing. For door 1 a start at x = s must end within 0.05 of s - 1.
        EXPECT_NEAR(glm::distance(enemy->Position() * Vec3(1, 0, 1), (start + entrance.step) * Vec3(1, 0, 1)), 0, 0.05f)
            << entrance.door;
        EXPECT_FALSE(enemy->mCannotGetHit);
        EXPECT_EQ(enemy->GetObject().GetLayer(), Layer("EntityCollision")) << "back among the fighters";
        enemy->GetObject().DestroyNow();
    }
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

/// The yard's spots whose enemies step out on foot, by their index; each waits 1.25 s, longer than the registry's pass.
struct StepOut {
    // Index handed to SpawnFromLocation; the doors of the test above take 0 to 3.
    int spot;
    // Offset on the floor from where the enemy spawns to where it must end up, one unit long in
    // the three entries.
    Vec3 step;
    // The end of the brain state's name while it steps out, which is also the name the takeover
    // test expects in the error.
    std::string_view stepState;
};
constexpr std::array kStepOuts{StepOut{4, {0, 0, -1}, "AI_MoveDownFromSpawn"},
                               StepOut{5, {-1, 0, 0}, "AI_MoveLeftFromSpawn"},
                               StepOut{6, {1, 0, 0}, "AI_MoveRightFromSpawn"}};

// Sets the door switch on each call, so a test needs no set-up of its own beyond EnterYard. The
// registry pointer is dereferenced unchecked, so the registry must already exist.
Ref<EnemyEnitity> SpawnOnFoot(const StepOut& way) {
    CombatEnitityMainManager& registry = *CombatEnitityMainManager::GetInstance(false);
    registry.mEnableSpawnAtDoor = true;
    return registry.SpawnFromLocation(way.spot, nullptr);
}

// Matches the text anywhere in the state's name, so it holds for whichever way the enemy will
// step.
bool IsWaiting(const EnemyEnitity& enemy) {
    return enemy.FsmAIBrain->GetCurrentState().find("AI_WaitBeforeMoving") != std::string::npos;
}

// Compares the end of the name, so a qualifier in front does no harm while the direction still
// counts: an enemy in AI_MoveLeftFromSpawn is not stepping out the way of spot 4.
bool IsSteppingOut(const EnemyEnitity& enemy, const StepOut& way) {
    return enemy.FsmAIBrain->GetCurrentState().ends_with(way.stepState);
}

// Leaves out y, so a difference in height does not count: (0, 5, 0) and (3, 0, 4) are 5 apart.
float FlatDistance(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

// The times are chosen around the wait of 1.25 s. At 1.1 s it must still wait, the freeze then
// carries it to 1.6 s, and after the release it has 0.1 s to start. As 1.1 + 0.1 falls short of
// 1.25, the frozen time has to count toward the wait.
TEST_F(EnemyEntranceTest, AnEnemyOnFootWaitsInItsSpotOutOfReachThroughAFreezeThenStepsOutTheWayItsSpotSays) {
    EnterYard("");
    for (const StepOut& way : kStepOuts) {
        const Ref<EnemyEnitity> enemy = SpawnOnFoot(way);
        ASSERT_TRUE(enemy) << way.stepState;
        const Vec3 start = enemy->Position();
        // As when the player it was spawned for has left the game: the registry's pass finds it a new one.
        enemy->mTarget = nullptr;
        RunSeconds(1.1f);
        EXPECT_TRUE(IsWaiting(*enemy)) << way.stepState;
        EXPECT_FALSE(enemy->CanGetHit());
        EXPECT_EQ(enemy->GetObject().GetLayer(), Layer("Passive"));
        // Given while the enemy still waits, so the check after the freeze also shows that a
        // forced attack does not pull it out early.
        enemy->ForceAttack(EnemyAttackType::Quick);
        // A freeze, as when a player opens the phone, holds it in its spot past its wait.
        Registry().TurnEnableAllAIOnEnemies(false, true);
        RunSeconds(0.5f);
        EXPECT_TRUE(IsWaiting(*enemy)) << way.stepState << ": neither the forced attack nor the freeze draw it";
        // The registry nudges fighters at one depth apart by a hair.
        EXPECT_NEAR(FlatDistance(enemy->Position(), start), 0, 0.02f) << way.stepState;
        Registry().TurnEnableAllAIOnEnemies(true, true);
        ASSERT_TRUE(RunUntil([&] { return IsSteppingOut(*enemy, way); }, 0.1f)) << way.stepState;
        EXPECT_FALSE(enemy->CanGetHit()) << "out of reach until it is out";
        ASSERT_TRUE(RunUntil([&] { return !IsSteppingOut(*enemy, way); }, 1.5f)) << way.stepState;
        EXPECT_NEAR(FlatDistance(enemy->Position(), start + way.step), 0, 0.1f) << way.stepState;
        EXPECT_TRUE(enemy->AI_IsCurrentState<AI_MoveToRange>()) << "handed over as the player's first attacker";
        // The brain's state alone would not show the handover: the player must list the enemy as
        // well.
        EXPECT_TRUE(player->ContainsTargetBy(*enemy));
        EXPECT_TRUE(enemy->CanGetHit());
        EXPECT_EQ(enemy->GetObject().GetLayer(), Layer("EntityCollision")) << "back among the fighters";
        EXPECT_TRUE(enemy->EntityPhysics.ApplyGravity);
        enemy->GetObject().DestroyNow();
        RunFrames(1);
    }
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

/// The warnings logged while it lives.
class Warnings {
public:
    // Hands over the lines and leaves the list empty, so a second call returns just what was
    // logged since the first.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    // Declared before the subscription, so it is built before the callback can run and destroyed
    // after the subscription has ended.
    std::vector<std::string> _lines;
    // The callback captures this object and copies the text of each warning into a string of its
    // own, so the lines do not depend on how long the logger keeps the message.
    LogSubscription _log{[this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) _lines.emplace_back(message);
    }};
};

// A hold must neither end the step nor use up the patience meant for a blocked one. The enemy is
// caught mid-step, held for 3 s, then has to finish the whole step without a warning and be listed
// exactly once.
TEST_F(EnemyEntranceTest, AnEnemyHeldOnItsStepFinishesItAndJoinsInOnceWhenLetGo) {
    EnterYard("");
    Warnings warnings;
    struct Hold {
        std::string_view what;
        // Called with true to hold and with false to let go.
        std::function<void(EnemyEnitity&, bool)> hold;
    };
    // The last two holds ignore the enemy they are given, because they act on the registry and on
    // the game's clock. They outlast the enemy, so each must be let go before the next pass
    // spawns.
    const std::array holds{
        Hold{"its own brain held", [](EnemyEnitity& enemy, bool held) { enemy.bEnableAIChangeState = !held; }},
        Hold{"the fight held, as by the phone",
             [](EnemyEnitity&, bool held) { Registry().TurnEnableAllAIOnEnemies(!held, true); }},
        Hold{"time stopped, as by a conversation", [](EnemyEnitity&, bool held) { Time::SetScale(held ? 0 : 1); }},
    };
    const StepOut& down = kStepOuts[0];
    for (const Hold& hold : holds) {
        // The blows of the fight before are none of this one's business.
        warnings.Take();
        const Ref<EnemyEnitity> enemy = SpawnOnFoot(down);
        ASSERT_TRUE(enemy);
        const Vec3 start = enemy->Position();
        // The limit of 1.5 s covers the wait of 1.25 s with a little to spare.
        ASSERT_TRUE(RunUntil([&] { return IsSteppingOut(*enemy, down); }, 1.5f)) << hold.what;
        hold.hold(*enemy, true);
        // Longer than a blocked step is given.
        RunSeconds(3);
        EXPECT_TRUE(IsSteppingOut(*enemy, down)) << hold.what;
        EXPECT_EQ(player->GetSizeOfTargetBy(), 0) << hold.what << ": nobody's attacker while it cannot take the part";
        hold.hold(*enemy, false);
        ASSERT_TRUE(RunUntil([&] { return !IsSteppingOut(*enemy, down); }, 1)) << hold.what;
        EXPECT_NEAR(FlatDistance(enemy->Position(), start + down.step), 0, 0.1f) << hold.what << ": its whole step";
        EXPECT_TRUE(enemy->AI_IsCurrentState<AI_MoveToRange>()) << hold.what << ": the player's first attacker";
        EXPECT_EQ(player->GetSizeOfTargetBy(), 1) << hold.what;
        EXPECT_TRUE(player->ContainsTargetBy(*enemy)) << hold.what;
        EXPECT_THAT(warnings.Take(), IsEmpty()) << hold.what;
        // Read again in each pass, as the fight before has already cost the player stamina. Any
        // drop below it within 15 s shows that the enemy attacks.
        const int full = player->Stamina();
        EXPECT_TRUE(RunUntil([&] { return player->Stamina() < full; }, 15)) << hold.what << ": it takes up the fight";
        enemy->GetObject().DestroyNow();
        RunFrames(1);
    }
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

// Each wall is 0.2 thin along the step of its spot and 1.2 wide across it, so it stops the step
// instead of letting the body slip past. The enemy must then give up, warn once and still be
// handed over like one that finished.
TEST_F(EnemyEntranceTest, AnEnemyWhoseStepIsBlockedGivesItUpSoonAndJoinsTheFightWhereItStands) {
    // A wall just in front of each spot on foot, a fifth of a unit beyond the body.
    EnterYard("", R"(
        Walls:
          children:
            BeforeDown: {layer: WorldStatic, position: [-3, 1, -1.45], BoxCollider: {size: [1.2, 2, 0.2]}}
            BeforeLeft: {layer: WorldStatic, position: [2.3, 1, -2], BoxCollider: {size: [0.2, 2, 1.2]}}
            BeforeRight: {layer: WorldStatic, position: [-2.3, 1, -3], BoxCollider: {size: [0.2, 2, 1.2]}})");
    Warnings warnings;
    for (const StepOut& way : kStepOuts) {
        const Ref<EnemyEnitity> enemy = SpawnOnFoot(way);
        ASSERT_TRUE(enemy) << way.stepState;
        const Vec3 start = enemy->Position();
        ASSERT_TRUE(RunUntil([&] { return IsSteppingOut(*enemy, way); }, 1.5f)) << way.stepState;
        int frames = 0;
        // Counts frames to time the attempt. The cap of ten seconds lets an enemy that keeps
        // pushing fail the upper bound below instead of hanging the test.
        for (; frames < 10 * kFramesPerSecond && IsSteppingOut(*enemy, way); ++frames) RunFrames(1);
        const float seconds = static_cast<float>(frames) / kFramesPerSecond;
        EXPECT_GT(seconds, 0.75f) << way.stepState << ": longer than its walk would take";
        EXPECT_LT(seconds, 2.5f) << way.stepState << ": yet soon";
        // A free step covers one unit, so less than half of that means it was stopped rather than
        // merely slow.
        EXPECT_LT(FlatDistance(enemy->Position(), start), 0.5f) << way.stepState << ": the wall held it back";
        EXPECT_TRUE(enemy->AI_IsCurrentState<AI_MoveToRange>()) << way.stepState << ": the player's first attacker";
        EXPECT_TRUE(enemy->CanGetHit()) << way.stepState;
        EXPECT_EQ(enemy->GetObject().GetLayer(), Layer("EntityCollision")) << way.stepState;
        EXPECT_TRUE(enemy->EntityPhysics.ApplyGravity) << way.stepState;
        EXPECT_THAT(warnings.Take(), ElementsAre(HasSubstr("could not step out of its spawn point"))) << way.stepState;
        enemy->GetObject().DestroyNow();
        RunFrames(1);
    }
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

// Counterpart to the blocked step: slow progress must not be taken for none. Giving up early would
// show as a short step, or as a warning in the list read once after the three passes.
TEST_F(EnemyEntranceTest, ASlowWalkerWithNothingInTheWayTakesItsWholeStep) {
    EnterYard("");
    Warnings warnings;
    for (const StepOut& way : kStepOuts) {
        const Ref<EnemyEnitity> enemy = SpawnOnFoot(way);
        ASSERT_TRUE(enemy) << way.stepState;
        // Slower than any kind walks.
        enemy->WalkSpeed = 1.25f;
        const Vec3 start = enemy->Position();
        ASSERT_TRUE(RunUntil([&] { return IsSteppingOut(*enemy, way); }, 1.5f)) << way.stepState;
        // Ten seconds is far more than the step needs at this speed, so the limit does not decide
        // the result.
        ASSERT_TRUE(RunUntil([&] { return !IsSteppingOut(*enemy, way); }, 10)) << way.stepState;
        EXPECT_NEAR(FlatDistance(enemy->Position(), start + way.step), 0, 0.1f) << way.stepState;
        enemy->GetObject().DestroyNow();
        RunFrames(1);
    }
    EXPECT_THAT(warnings.Take(), IsEmpty());
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

// Being listed as an attacker must follow the target the enemy has when its step ends, not the one
// it had at its spawn. Two players make the difference visible, because they swap places as the
// nearer one during the wait.
TEST_F(EnemyEntranceTest, AnEnemyOnFootGoesForWhicheverPlayerIsNearestWhenItIsOutAndIsListedByThatOneAlone) {
    EnterYard(
        "", "SecondPlayer: {extends: fighters/Zodir, tag: Player, position: [7, 0, -2], PlayerInput: {_playerId: 1}}");
    const Ref<Player> second = Get<Player>("SecondPlayer");
    const StepOut& down = kStepOuts[0];
    const Ref<EnemyEnitity> enemy = SpawnOnFoot(down);
    ASSERT_TRUE(enemy);
    ASSERT_EQ(enemy->mTarget, player) << "the nearer at its spawn";
    // The second comes over while it waits, and the registry's next pass finds that one nearer.
    second->SetPosition({-3.5f, 0, -2.5f});
    ASSERT_TRUE(RunUntil([&] { return IsSteppingOut(*enemy, down); }, 1.5f));
    EXPECT_EQ(second->GetSizeOfTargetBy(), 0) << "nobody's attacker until it is out";
    ASSERT_TRUE(RunUntil([&] { return !IsSteppingOut(*enemy, down); }, 1.5f));
    EXPECT_EQ(enemy->GetTarget(), second);
    EXPECT_TRUE(second->ContainsTargetBy(*enemy));
    EXPECT_FALSE(player->ContainsTargetBy(*enemy)) << "listed once, by the one it goes for";
    EXPECT_TRUE(enemy->AI_IsCurrentState<AI_MoveToRange>());
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(EnemyEntranceTest, AnEnemyTakenOverBeforeItStepsOutSaysSoAndComesOutWhereItStands) {
    EnterYard("");
    for (const StepOut& way : kStepOuts) {
        const Ref<EnemyEnitity> enemy = SpawnOnFoot(way);
        ASSERT_TRUE(enemy) << way.stepState;
        // Two frames lie well within the wait of 1.25 s, so the takeover comes before the step has
        // begun.
        RunFrames(2);
        ASSERT_TRUE(IsWaiting(*enemy));
        enemy->AI_ChangeState_NonStandard<AI_Idle>();
        RunFrames(1);
        // Taken inside the loop because each pass expects exactly one error, naming the state that
        // should have followed. For spot 4 it ends in "AI_MoveDownFromSpawn".
        EXPECT_THAT(TakeOtherErrors(),
                    ElementsAre(fmt::format("Something went Wrong with the AI! it should be {}", way.stepState)));
        // Even when the step is skipped, the enemy must get back what the wait took away: it can
        // be hit, collides as a fighter and falls under gravity.
        EXPECT_TRUE(enemy->CanGetHit()) << way.stepState;
        EXPECT_EQ(enemy->GetObject().GetLayer(), Layer("EntityCollision")) << way.stepState;
        EXPECT_TRUE(enemy->EntityPhysics.ApplyGravity);
        enemy->GetObject().DestroyNow();
        RunFrames(1);
    }
}

TEST_F(EnemyEntranceTest, AnEnemyRunsInFromBesideTheScreenWithOrWithoutALeapThenTakesUpTheFight) {
    EnterYard("");
    for (const bool jumps : {false, true}) {
        // Nine units left of the camera, off screen.
        const Ref<EnemyEnitity> enemy = Registry().SpawnOffScreen(true, nullptr, nullptr, jumps);
        ASSERT_TRUE(enemy) << jumps;
        const float startX = enemy->Position().x;
        // The two ways in are separate brain states, so the one to watch depends on the pass.
        const auto runningIn = [&] {
            return jumps ? enemy->AI_IsCurrentState<AI_RunInFromOffscreen_Jump>()
                         : enemy->AI_IsCurrentState<AI_RunInFromOffscreen>();
        };
        RunFrames(2);
        EXPECT_TRUE(runningIn()) << jumps;
        EXPECT_EQ(enemy->Facing.FacingSign(), 1) << "toward the screen";
        float highest = enemy->Position().y;
        // Stops as soon as the run ends, or after 180 frames if it does not, which the check after
        // the loop then reports. The height is sampled in each frame because the leap is over by
        // the end.
        for (int frame = 0; frame < 180 && runningIn(); ++frame) {
            RunFrames(1);
            highest = std::max(highest, enemy->Position().y);
        }
        EXPECT_FALSE(runningIn()) << jumps << ": it joins the fight instead of standing beside the screen";
        EXPECT_GT(enemy->Position().x, startX + 2) << jumps;
        if (jumps) EXPECT_GT(highest, 1) << "it leapt on the way in";
        EXPECT_TRUE(enemy->IsGrounded) << jumps;
        EXPECT_EQ(enemy->GetObject().GetLayer(), Layer("EntityCollision")) << jumps;
        enemy->GetObject().DestroyNow();
    }
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

} // namespace
} // namespace TVX
