#include "engine/physics/RigidBody.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/NPCEntity.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/achievements/AchievementTracker.h"

namespace TVX {
namespace {

using NPCTest = EnemyTest;

TEST_F(NPCTest, ATownspersonFlinchesOnceTakesNoDamageAndStaysOutOfTheFight) {
    Bring("Granny", "name: DetentionGranny");
    const auto npc = enemy.As<NPCEntity>();
    ASSERT_TRUE(npc);
    EXPECT_TRUE(Registry().GetListOfCombatEntity(TeamType::NPC).empty());

    LandJab();
    EXPECT_TRUE(WaitFor<NPCHitReaction>(0.2f));
    EXPECT_EQ(npc->Stamina(), npc->StartingStamina);
    EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::DetentionNpcHit), 1);
    EXPECT_TRUE(WaitFor<EnemyIdle>());
}

TEST_F(NPCTest, OnlyATownspersonWhoStandsStillIsPinnedInPlace) {
    for (const bool standsStill : {true, false}) {
        Bring("Baker", standsStill ? "" : "NPCEntity: {_WhatActionDoesNPCTake: WalkInOneDirection_TurnArround}",
              {-4, 0, -2});
        RunSeconds(1.2f);
        EXPECT_EQ(enemy->GetRigidBody()->FrozenAxes() == Axes::All, standsStill);
    }
}

} // namespace
} // namespace TVX
