/*
 * Checks characters that use the enemy body and brain but stay out of combat. The smaller tests
 * bring in one or two townsfolk, set their action through the spawn text, and read back body
 * state, pad input or claimed waypoint. The room test only watches, as two shoppers run by
 * themselves and a predicate records the stops they get to.
 */
#include <set>

#include "engine/physics/RigidBody.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/NPCBrainStates.h"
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

// An empty override leaves the Baker's own action, under which all axes of the body end up frozen;
// with the walking action at least one must stay free.
TEST_F(NPCTest, OnlyATownspersonWhoStandsStillIsPinnedInPlace) {
    for (const bool standsStill : {true, false}) {
        Bring("Baker", standsStill ? "" : "NPCEntity: {_WhatActionDoesNPCTake: WalkInOneDirection_TurnArround}",
              {-4, 0, -2});
        RunSeconds(1.2f);
        EXPECT_EQ(enemy->GetRigidBody()->FrozenAxes() == Axes::All, standsStill);
    }
}

TEST_F(NPCTest, TownsfolkClaimFreeWaypointsAndLetTheLastOneGoWhenTheyMoveOn) {
    Spawn(
        "name: Waypoints\nNPC_WayPointsMainController: {}\nchildren:\n"
        "  A: {position: [-6, 0, -2], NPC_WayPoint_SingleLocation: {}}\n"
        "  B: {position: [-3, 0, -3], NPC_WayPoint_SingleLocation: {}}");
    const std::string wanderer = "NPCEntity: {_WhatActionDoesNPCTake: SpecialWayPoint}";
    const auto first = Bring("Kid", wanderer, {-5, 0, -2}).As<NPCEntity>();
    const auto second = Spawn("extends: fighters/Baker\nposition: [-4, 0, -3]\n" + wanderer)->GetComponent<NPCEntity>();
    RunFrames(2);

    ASSERT_TRUE(first->FindDestinationAndGo());
    ASSERT_TRUE(second->FindDestinationAndGo());
    EXPECT_NE(first->_NPC_Destination, second->_NPC_Destination);
    EXPECT_FALSE(first->FindDestinationAndGo()) << "both are taken";

    // Clearing the owner by hand frees this stop while the first townsperson's own stays claimed,
    // so the next search has just one possible answer.
    const Ref<NPC_WayPoint_SingleLocation> left = second->_NPC_Destination;
    second->_NPC_Destination->_CurrentlyOwnedBy = nullptr;
    ASSERT_TRUE(first->FindDestinationAndGo());
    EXPECT_EQ(first->_NPC_Destination, left);
}

TEST_F(NPCTest, AStrollerWalksTheWayItFacesAndTurnsBackAfterStopping) {
    const auto npc = Bring("Baker", "NPCEntity: {_WhatActionDoesNPCTake: WalkInOneDirection_TurnArround}", {-4, 0, -2})
                         .As<NPCEntity>();
    npc->Facing.FaceRight();
    // The state is driven by hand with a single fixed update, which sets the pad to 1 for the body
    // to walk right on. OnExit then zeroes the pad and leaves -1, the opposite way, as the
    // direction to walk.
    NPC_AI_MoveForward stroll;
    stroll.SetOwner(npc);
    stroll.OnEnter();
    stroll.OnFixedUpdate();
    EXPECT_EQ(Pad().HorizontalDir, 1);
    const float startX = npc->Position().x;
    RunSeconds(0.5f);
    EXPECT_TRUE(In<EnemyWalk>());
    EXPECT_GT(npc->Position().x, startX + 0.3f) << "a stroller is not pinned in place";
    stroll.OnExit();
    EXPECT_EQ(Pad().HorizontalDir, 0);
    EXPECT_EQ(npc->_NPC_DirectionToWalk, -1);
}

/// Statue Square as the game loads it, with its shoppers.
class NPCRoomTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
        EnterScene("World_4_StatueSquare");
    }
};

TEST_F(NPCRoomTest, ShoppersCrossTheSquareFromStopToStopAndNeverShareOne) {
    const std::vector<Ref<NPCEntity>> shoppers{Get<NPCEntity>("WindowShopper"), Get<NPCEntity>("DayTripper")};
    std::set<const NPC_WayPoint_SingleLocation*> reached;
    bool shared = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const NPC_WayPoint_SingleLocation* first = shoppers[0]->_NPC_Destination;
            // Two shoppers without a stop would compare equal, so null does not count as sharing.
            // The flag is never reset: one shared stop at any check fails the test at the end.
            shared |= first && first == shoppers[1]->_NPC_Destination.Get();
            for (const Ref<NPCEntity>& shopper : shoppers) {
                const Ref<NPC_WayPoint_SingleLocation> stop = shopper->_NPC_Destination;
                // Without a stop the x offset is 99, which fails the 0.5 check, so null never
                // enters the set.
                const Vec3 apart = stop ? stop->GetObject().Position() - shopper->Position() : Vec3{99};
                if (std::abs(apart.x) < 0.5f && std::abs(apart.z) < 0.5f) reached.insert(stop);
            }
            // The set holds distinct stops, so three between two shoppers means at least one of
            // them has gone on from one stop to another.
            return reached.size() >= 3;
        },
        60))
        << reached.size() << " stops reached";
    EXPECT_FALSE(shared);
}

} // namespace
} // namespace TVX
