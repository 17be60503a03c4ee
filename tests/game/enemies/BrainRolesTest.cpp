#include <functional>

#include "game/SpawnPlayer.h"
#include "game/enemies/BrainTest.h"

namespace TVX {
namespace {

using BrainRolesTest = BrainTest;

std::string StateOf(const Fsm& brain) {
    const std::string name = brain.GetCurrentState();
    return name.substr(name.rfind('.') + 1);
}

TEST_F(BrainRolesTest, TwoEngageFromOppositeSidesTwoHoverAndTheRestIdle) {
    std::vector<Ref<EnemyEnitity>> crowd;
    // A little apart in depth, or the registry would nudge them apart.
    for (const float x : {3.0f, 3.5f, 4.0f, 4.5f, 5.0f}) crowd.push_back(Enter({x, 0, -3 + x / 20}));
    player->Facing.FaceRight();
    AssignRoles();
    RunFrames(5);
    std::vector<std::string> states;
    for (const Ref<EnemyEnitity>& enemy : crowd) states.push_back(StateOf(*enemy->FsmAIBrain));
    // The first pass sends the nearest to its own side; a later one may name that side as the partner's opposite.
    EXPECT_THAT(states, ::testing::ElementsAre(::testing::StartsWith("AI_MoveToRange"), "AI_MoveToRange_OtherSide",
                                               "AI_MoveToOutsideRange_Otherside", "AI_MoveToOutsideRange", "AI_Idle"));

    // The nearest closes in on its own side, the second goes round to the other.
    EXPECT_FALSE(crowd[0]->IsLeftOfTarget);
    EXPECT_TRUE(crowd[1]->IsLeftOfTarget);
    EXPECT_TRUE(crowd[0]->IsEngageWithTarget && crowd[1]->IsEngageWithTarget);
    EXPECT_FALSE(crowd[2]->IsEngageWithTarget || crowd[4]->IsEngageWithTarget);
    EXPECT_EQ(PadOf(*crowd[0]).HorizontalDir, -1);
    EXPECT_EQ(PadOf(*crowd[1]).HorizontalDir, -1);
    EXPECT_EQ(PadOf(*crowd[4]).HorizontalDir, 0);
    // The player faces right, so the hover in front is on the right and the one behind on the left.
    EXPECT_EQ(PadOf(*crowd[2]).HorizontalDir, -1);
    EXPECT_EQ(PadOf(*crowd[3]).HorizontalDir, 1);

    // The bodies walk where the pads point: the first two end on opposite sides of the player.
    RunSeconds(3);
    EXPECT_GT(crowd[0]->Position().x, player->Position().x);
    EXPECT_LT(crowd[1]->Position().x, player->Position().x);
}

TEST_F(BrainRolesTest, TheBrainOnlyPressesThePad) {
    const Ref<EnemyEnitity> enemy = Enter({4, 0, -3});
    const Vec3 before = enemy->Position();
    AssignRoles();
    // With the fighter itself switched off, nothing moves the body; the brain goes on steering, for as long as a
    // walk on the spot can be a stumble.
    enemy->SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(enemy->AI_IsCurrentState<AI_MoveToRange>());
    EXPECT_EQ(PadOf(*enemy).HorizontalDir, -1);
    EXPECT_EQ(enemy->Position(), before);
}

TEST_F(BrainRolesTest, AnEnemyThatAlwaysEngagesTakesTheFirstRoleWhereverItStands) {
    const Ref<EnemyEnitity> first = Enter({3, 0, -3});
    const Ref<EnemyEnitity> second = Enter({4, 0, -3});
    const Ref<EnemyEnitity> third = Enter({5, 0, -3});
    third->_AlwaysEngageTargetDirectly = true;
    AssignRoles();
    EXPECT_TRUE(second->AI_IsCurrentState<AI_MoveToRange_OtherSide>());
    EXPECT_NE(first->IsLeftOfTarget, second->IsLeftOfTarget);
    EXPECT_TRUE(third->AI_IsCurrentState<AI_MoveToRange>());
}

TEST_F(BrainRolesTest, WithoutPermissionOnlyANonStandardChangeGetsThrough) {
    const Ref<EnemyEnitity> enemy = Enter({3, 0, -3});
    enemy->SetAIChangeState(false);
    AssignRoles();
    EXPECT_TRUE(enemy->AI_IsCurrentState<AI_Idle>());
    enemy->AI_ChangeState_NonStandard<AI_DoAttack_Heavy>();
    RunFrames();
    EXPECT_TRUE(enemy->AI_IsCurrentState<AI_DoAttack_Heavy>());

    enemy->SetAIChangeState(true);
    enemy->SetAIChangeState_CombatEntityMainManager(false);
    enemy->AI_ChangeState<AI_Idle>();
    RunFrames();
    EXPECT_FALSE(enemy->AI_IsCurrentState<AI_Idle>());
}

TEST_F(BrainRolesTest, AnApproachStopsInTheBandAndTheCountdownSendsItToAttack) {
    const Ref<EnemyEnitity> enemy = Enter({5, 0, -3});
    AssignRoles();
    EXPECT_EQ(PadOf(*enemy).HorizontalDir, -1);

    // Once it stands in the band it stands ready, with no horizontal input.
    enemy->SetPosition({1.6f, 0, -3.02f});
    ASSERT_TRUE(RunUntil([&] { return enemy->AI_IsCurrentState<AI_ReadyToAttack>(); }, 1));
    EXPECT_EQ(PadOf(*enemy).HorizontalDir, 0);
    EXPECT_TRUE(enemy->IsAggressive);
    EXPECT_GE(enemy->Countdown_AttackTime, 0.9f);
    EXPECT_LE(enemy->Countdown_AttackTime, 2);

    // A lying target stops the countdown.
    player->IsLying = true;
    const float waiting = enemy->Countdown_AttackTime;
    RunSeconds(0.5f);
    EXPECT_EQ(enemy->Countdown_AttackTime, waiting);
    player->IsLying = false;
    EXPECT_TRUE(RunUntil([&] { return !enemy->AI_IsCurrentState<AI_ReadyToAttack>(); }, 2.5f));
    EXPECT_TRUE(enemy->AI_IsCurrentState<AI_MoveToAttackRange>());
}

TEST_F(BrainRolesTest, AWallBesideTheTargetSendsTheBandToItsOtherSide) {
    // The gym's west wall stands at x = -15.
    player->SetPosition({-13.9f, 0, -3});
    const Ref<EnemyEnitity> enemy = Enter({-14.55f, 0, -3});
    AssignRoles();
    // The first path of a state ignores the wall; the next, within half a second, takes the enemy round.
    EXPECT_TRUE(RunUntil([&] { return enemy->Position().x > -13.9f + 0.5f; }, 3));
}

TEST_F(BrainRolesTest, StatesThatLoseTheirTargetLetGoOfThePadAndIdle) {
    const std::vector<std::pair<std::string, std::function<void(EnemyEnitity&)>>> cases = {
        {"closing in", [](EnemyEnitity& enemy) { enemy.AI_ChangeState_NonStandard<AI_MoveToAttackRange>(); }},
        {"jumping", [](EnemyEnitity& enemy) { enemy.AI_ChangeState_NonStandard<AI_DoAttack_JumpQuick>(); }},
        {"chasing",
         [](EnemyEnitity& enemy) {
             enemy.bDoingChasingAttack = true;
             enemy.AI_ChangeState_NonStandard<AI_DoAttack_QuickCombo>();
         }},
        {"running",
         [](EnemyEnitity& enemy) {
             enemy.AI_SetAttackDetailToUse(&enemy._AISetting->AIAttackDetails_RunQuickAttack);
             enemy.AI_ChangeState_NonStandard<AI_DoAttack_Running_Quick>();
         }},
    };
    for (const auto& [name, start] : cases) {
        if (!player) player = SpawnPlayer({0, 0, -3});
        const Ref<EnemyEnitity> enemy = Enter({3, 0, -3});
        AssignRoles();
        start(*enemy);
        RunFrames(2);
        PadOf(*enemy).Move(-1, 1);
        player->GetObject().DestroyNow();
        RunFrames(4);
        EXPECT_TRUE(enemy->AI_IsCurrentState<AI_Idle>()) << name;
        EXPECT_FALSE(PadOf(*enemy).HasDirectionalInput()) << name;
        enemy->GetObject().DestroyNow();
    }
}

TEST_F(BrainRolesTest, AnEnemyThatStoodReadyWithoutATargetTakesTheRoleOfTheNextOne) {
    const Ref<EnemyEnitity> enemy = Enter({3, 0, -3});
    AssignRoles();
    // Its target leaves as it closes in, so it stands ready with nothing to stand beside.
    player->GetObject().DestroyNow();
    ASSERT_TRUE(RunUntil([&] { return enemy->AI_IsCurrentState<AI_ReadyToAttack>(); }, 1));

    // Before it has looked again, the registry hands it the other player.
    player = SpawnPlayer({-2, 0, -3});
    enemy->mTargetNext = player;
    enemy->ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
    enemy->Countdown_AttackTime = 0;
    RunFrames(2);
    EXPECT_TRUE(enemy->AI_IsCurrentState<AI_MoveToRange>());
    EXPECT_EQ(PadOf(*enemy).HorizontalDir, -1);
}

} // namespace
} // namespace TVX
