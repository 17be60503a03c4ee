/*
 * Checks what gets a group of seated enemies onto their feet: time passed, enemies beaten, or a
 * player walking into a volume. The first tests put the same four school boys in the yard of
 * SpawningTest and change only the trigger on their parent, then read who still sits from each
 * enemy's state machine. The last two boot real rooms of the city and look at enemies by their
 * path, so they depend on the names and triggers authored there.
 */
#include "game/RoomTest.h"
#include "game/enemies/SpawningTest.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Four school boys sitting out the start, the `Group` that wakes them, and one more enemy to beat.
std::string Group(std::string_view trigger) {
    // The trigger goes in as an argument, so its own braces need no doubling. Further lines in it
    // must be indented by ten spaces, as its place here is, to land on Group.
    return fmt::format(R"(
        Group:
          {}
          children:
            A: {{extends: spawning/foe/Foe, position: [3, 0, -1.5], EnemyEnitity: {{_StartAsPassiveIdle: true}}}}
            B: {{extends: spawning/foe/Foe, position: [4, 0, -2], EnemyEnitity: {{_StartAsPassiveIdle: true}}}}
            C: {{extends: spawning/foe/Foe, position: [5, 0, -2.5], EnemyEnitity: {{_StartAsPassiveIdle: true}}}}
            D: {{extends: spawning/foe/Foe, position: [6, 0, -3], EnemyEnitity: {{_StartAsPassiveIdle: true}}}}
        Other: {{extends: spawning/foe/Foe, position: [-4, 0, -2]}})",
                       trigger);
}

// The yard must hold the scene that Group writes.
class WakeUpTriggerTest : public SpawningTest {
protected:
    /// Which of the four still sit.
    static std::vector<std::string> Sitting() {
        // The names come in the order A to D, whatever order they got up in. All four must still
        // exist, since each is used without a check.
        std::vector<std::string> sitting;
        for (const char* name : {"A", "B", "C", "D"}) {
            const Ref<EnemyEnitity> enemy = Get<EnemyEnitity>(fmt::format("Group/{}", name));
            if (enemy->Fsm->IsCurrentState<EnemyPassiveIdle_Loop>()) sitting.emplace_back(name);
        }
        return sitting;
    }
};

TEST_F(WakeUpTriggerTest, AfterSomeTimeTheGroupGetsUpOneByOneAQuarterOfASecondApart) {
    // With a wait of 1 s and a quarter between them, A rises at about 1, B at 1.25, C at 1.5 and D
    // at 1.75. The checks fall between those turns, at 0.9, 1.1, 1.6 and 1.85 s.
    EnterYard("", Group("GroupEnemyPassiveToActiveTrigger_TimePassed: {fTimeToTrigger: 1, _AllEnemies: [A, B, C, D]}"));
    RunSeconds(0.9f);
    EXPECT_THAT(Sitting(), ElementsAre("A", "B", "C", "D")) << "no fade, so it counts from the first frame";
    RunSeconds(0.2f);
    EXPECT_THAT(Sitting(), ElementsAre("B", "C", "D"));
    RunSeconds(0.5f);
    EXPECT_THAT(Sitting(), ElementsAre("D"));
    RunSeconds(0.25f);
    EXPECT_THAT(Sitting(), IsEmpty()) << "0.75 s from the first to the last";
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(WakeUpTriggerTest, OneWhoIsGoneBeforeHisTurnIsPassedOverAndTheNextGetsUpInHisPlace) {
    EnterYard("", Group("GroupEnemyPassiveToActiveTrigger_TimePassed: {fTimeToTrigger: 1, _AllEnemies: [A, B, C, D]}"));
    RunSeconds(1.1f);
    ASSERT_THAT(Sitting(), ElementsAre("B", "C", "D"));
    // At 1.1 s A is up, and B goes before his turn at 1.25. The frame after it lets the removal
    // take effect.
    Scenes::FindObject("Group/B")->Destroy();
    RunFrames();
    RunSeconds(0.2f);
    // Sitting() would look for B, who is gone, so the two who remain are asked one at a time.
    const auto sitting = [](const char* name) {
        return Get<EnemyEnitity>(fmt::format("Group/{}", name))->Fsm->IsCurrentState<EnemyPassiveIdle_Loop>();
    };
    EXPECT_FALSE(sitting("C")) << "at the turn that was his";
    EXPECT_TRUE(sitting("D"));
    // C has taken the turn at 1.25, so D's comes at 1.5 and not at 1.75.
    RunSeconds(0.25f);
    EXPECT_FALSE(sitting("D"));
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(WakeUpTriggerTest, AnyEnemyLeavingTheRegistryCountsTowardTheDefeatsThatWakeTheGroup) {
    EnterYard(
        "", Group("GroupEnemyPassiveToActiveTrigger_EnemyDefeated: {nNumberOfDefated: 1, _AllEnemies: [A, B, C, D]}"));
    RunSeconds(0.5f);
    EXPECT_EQ(Sitting().size(), 4);
    // Other stands outside the group and is taken out with no report to anyone, so leaving the
    // registry is what counts.
    Defeat(Get<EnemyEnitity>("Other"));
    RunFrames(2);
    EXPECT_THAT(Sitting(), IsEmpty()) << "all at once";
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

TEST_F(WakeUpTriggerTest, APlayerWalkingIntoTheVolumeWakesTheGroupOnce) {
    // The trigger and its box both sit on Group. The box is 2 wide around x = 10, from 9 to 11,
    // and the player starts at 0, well outside.
    EnterYard("", Group(R"(GroupEnemyPassiveToActiveTrigger_IsTrigger: {_AllEnemies: [A, B, C, D]}
          position: [10, 0, -2]
          BoxCollider: {isTrigger: true, size: [2, 4, 6]})"));
    RunSeconds(0.5f);
    EXPECT_EQ(Sitting().size(), 4);
    // Puts him straight into the volume; the second that follows also leaves time for those who
    // get up after the first.
    player->SetPosition({10, 0, -2});
    RunSeconds(1);
    EXPECT_THAT(Sitting(), IsEmpty());
    EXPECT_THAT(TakeOtherErrors(), IsEmpty());
}

/// A room of the city as the game loads it, with its first player.
class RoomWakeUpTest : public RoomTest {
protected:
    // The path must lead to an enemy in the loaded room; a wrong one is not taken for somebody who
    // stands.
    static bool Sits(std::string_view path) {
        return Get<EnemyEnitity>(path)->Fsm->IsCurrentState<EnemyPassiveIdle_Loop>();
    }
};

TEST_F(RoomWakeUpTest, TheHallMonitorsAtTheGateStandToWhenThePrincipalSpeaks) {
    BootInto("World_1_FrontGate", 1);
    // Both must sit at first, or the checks below would pass without anything having woken them.
    ASSERT_TRUE(Sits("GateCrashers/HallMonitors/Sash") && Sits("GateCrashers/HallMonitors/Whistle"));
    // Out past the bus stop: the arena starts, and with it the intercom.
    player->SetPosition({4, 0, -2.5f});
    // The wait ends as soon as Sash is up, and Whistle is looked at in that same moment, so the
    // two must rise together.
    EXPECT_TRUE(RunUntil([] { return !Sits("GateCrashers/HallMonitors/Sash"); }, 6));
    EXPECT_FALSE(Sits("GateCrashers/HallMonitors/Whistle"));
}

TEST_F(RoomWakeUpTest, TheLookoutsInTheBackStreetsComeDownOnceTwoOfTheCrewAreBeaten) {
    BootInto("World_3_BackStreets", 1);
    Get<EnemyEnitity>("Loiterers/Collector")->GetObject().DestroyNow();
    RunFrames(2);
    EXPECT_TRUE(Sits("Lookouts/Lookout")) << "one is not enough";
    // The second one beaten completes the count; both lookouts must then be up within half a
    // second.
    Get<EnemyEnitity>("Loiterers/Enforcer")->GetObject().DestroyNow();
    RunSeconds(0.5f);
    EXPECT_FALSE(Sits("Lookouts/Lookout") || Sits("Lookouts/Runner"));
}

} // namespace
} // namespace TVX
