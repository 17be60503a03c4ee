#include <functional>

#include "game/StandInPlayer.h"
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
    std::vector<Vec3> before;
    for (const Ref<EnemyEnitity>& enemy : crowd) before.push_back(enemy->Position());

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
    player->Facing.FaceRight();
    RunFrames(30);
    EXPECT_EQ(PadOf(*crowd[2]).HorizontalDir, -1);
    EXPECT_EQ(PadOf(*crowd[3]).HorizontalDir, 1);

    // Only the pad is pressed: the brain moves no body.
    for (int index = 0; index < Count(crowd); ++index) EXPECT_EQ(crowd[index]->Position(), before[index]);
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
    player->SetPosition({14.3f, 0, -3});
    const Ref<EnemyEnitity> enemy = Enter({14.5f, 0, -3});
    AssignRoles();
    // The path that the approach starts with ignores the wall; the next one, half a second on, goes round.
    RunSeconds(0.6f);
    ASSERT_TRUE(enemy->AI_IsCurrentState<AI_MoveToRange>());
    EXPECT_EQ(PadOf(*enemy).HorizontalDir, -1);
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
        if (!player) player = AddStandInPlayer(*Spawn("{position: [0, 0, -3], RigidBody: {}, BoxCollider: {}}"));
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

} // namespace
} // namespace TVX
