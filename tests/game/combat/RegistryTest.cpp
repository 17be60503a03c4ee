/*
 * Checks how fighters are listed, counted and chosen as targets, and how new enemies are picked
 * and placed. Most tests change the attacker or the victim, through team, stamina, place or
 * activity, and then ask the registry or the fighter again. Class names and weighted draws go
 * through static functions that need no fighters. The door test writes and loads a scene of its
 * own and fetches the registry after that, because the scene brings one along.
 */
#include "engine/base/Random.h"
#include "game/combat/FightTest.h"
#include "game/enemies/EnemyEnitity.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using RegistryTest = FightTest;

TEST_F(RegistryTest, FightersAreListedWhileEnabledAndATeamSwitchIsNoRemoval) {
    int removals = 0;
    Registry().OnRemoveCombatEntity.Add([&](Ref<CombatEntity>) { ++removals; });
    ASSERT_TRUE(Registry().SwitchTeamReference(*attacker, TeamType::Player2));
    EXPECT_THAT(Registry().GetListOfCombatEntity(TeamType::Player), IsEmpty());
    // Now in Player2, the attacker is still found as the nearest player although the Player list
    // is empty.
    EXPECT_EQ(Registry().GetPlayer_TargetClosest(*victim), attacker);
    // Turning friendly fire off puts the attacker back on the Player team, and this does not count
    // as a removal either.
    Registry().SetFriendlyFire(false);
    EXPECT_EQ(attacker->Team->TeamType, TeamType::Player);
    EXPECT_EQ(removals, 0);

    // Switching the victim off is the first removal and destroying it the second. In between,
    // switching it on lists it again, or it could not be found as a target.
    victim->GetObject().SetActive(false);
    EXPECT_FALSE(attacker->GetEnemyTarget());
    victim->GetObject().SetActive(true);
    EXPECT_EQ(attacker->GetEnemyTarget(), victim);
    victim->GetObject().Destroy();
    RunSeconds(6);
    EXPECT_EQ(removals, 2);
    EXPECT_THAT(Registry().GetListOfCombatEntity(TeamType::Enemy), IsEmpty());
}

TEST_F(RegistryTest, TheNearestLivingFoeIsTheTarget) {
    const Ref<Sparrer> far = Enter("Enemy", {-3, 0, -3});
    attacker->CheckForNearbyOtherTeams = true;
    EXPECT_TRUE(attacker->IsNearOtherTeam());
    // A victim without stamina is still in the ring but no longer counts. The target becomes the
    // other enemy, who stands too far off to be near.
    victim->SetStamina(0);
    EXPECT_EQ(attacker->GetEnemyTarget(), far);
    EXPECT_FALSE(attacker->IsNearOtherTeam());
    EXPECT_EQ(Registry().GetAlivedTeamMember(TeamType::Enemy), 1);
    EXPECT_FALSE(Registry().LastEnemyInScene(TeamType::Enemy));
}

TEST_F(RegistryTest, AttackersAreSortedByDistanceAndTheDestroyedDropOut) {
    const Ref<Sparrer> far = Enter("Enemy", {-3, 0, -3});
    EXPECT_TRUE(attacker->AddTargetBy(*far) && attacker->AddTargetBy(*victim));
    EXPECT_FALSE(attacker->AddTargetBy(*far));
    // The far one was added first, so finding the victim at index 0 after this wait shows that
    // distance decides and not the order of adding.
    RunSeconds(1.1f);
    EXPECT_EQ(attacker->GetTargetByIndex(0), victim);
    victim->GetObject().DestroyNow();
    // No frame runs after the destruction, so the lookup itself must already disregard the
    // destroyed attacker.
    EXPECT_EQ(attacker->GetIndexOfTargetBy(*far), 0);
}

TEST_F(RegistryTest, FightersAtOneDepthAreNudgedApartOnce) {
    victim->SetPosition({3, 0.02f, attacker->Position().z});
    RunFrames(20);
    // Both start at the same depth. A second nudge within the twenty frames would widen the gap
    // beyond the tight tolerance.
    EXPECT_NEAR(std::abs(victim->Position().z - attacker->Position().z), 0.011f, 0.0001f);
}

TEST_F(RegistryTest, ClassNamesAreMatchedLoosely) {
    using enum EnemyClassType;
    // Case, spaces and word order may differ, and "THUG" alone is enough for MaleThug. A name that
    // fits nothing gives Nothing and a single error.
    for (const auto& [name, type] : {std::pair{"School Boy", SchoolBoy},
                                     {"THUG", MaleThug},
                                     {"Female Yakuza", YakuzaF},
                                     {"yakuzaf", YakuzaF},
                                     {"Yakuza Male", YakuzaMale},
                                     {"Teacher", Nothing}}) {
        EXPECT_EQ(CombatEnitityMainManager::GetClassTypeByString(name), type) << name;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot find EnemyClassType for Teacher")));
}

TEST_F(RegistryTest, EveryDrawPicksAnEntryThatHasWeight) {
    const std::vector<SpawnData> choices{{{}, 0}, {{}, 1}, {{}, 3}, {{}, 0}};
    // The weights add up to 4: index 1 owns the first quarter and index 2 the rest. A draw of 0.24
    // comes to 0.96 and stays in index 1, while 0.25 comes to 1 and goes to index 2. Draws of 0
    // and 1 must not land on the weightless entries at the ends.
    for (const auto& [draw, index] : {std::pair{0.0f, 1}, {0.24f, 1}, {0.25f, 2}, {1.0f, 2}}) {
        Random.Foretell({draw});
        EXPECT_EQ(CombatEnitityMainManager::GetRandomTemplateIndex(choices), index) << draw;
    }
    // With no weight at all there is nothing to pick, so the result is -1 and an error.
    EXPECT_EQ(CombatEnitityMainManager::GetRandomTemplateIndex({{{}, 0}}), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Max RandomWeight is 0")));
}

TEST_F(RegistryTest, EnemiesComeFromANearDoorOrElseFromOffScreen) {
    Write("sparring/Foe.yaml", "{extends: fighters/Fighter, with: {Component: EnemyEnitity, Clips: sparring/Clips}}");
    Write("scenes/Alley.yaml", R"(
        objects:
          Camera: {tag: MainCamera, position: [2, 0, -20], Camera: {}}
          Door: {position: [5, 0, -1]}
          Registry:
            CombatEnitityMainManager:
              mEnableSpawnAtDoor: true
              mEnableSpawnOutside_Right: false
              mSpawnSetup_LeftOfScreen: {mAllSpawnData: [{mTemplate: sparring/Foe}]}
              mSpawnSetup_SetLocations:
                - {mSpawningLocation: Door, mHowToEnter: MoveLeft, mAllSpawnData: [{mTemplate: sparring/Foe}]})");
    Scenes::Load("Alley");
    RunFrames(2);
    CombatEnitityMainManager& registry = *CombatEnitityMainManager::GetInstance(true);

    const Ref<EnemyEnitity> first = registry.SpawnCloses({0, 0, -1}, false, nullptr);
    EXPECT_EQ(first->Position(), Vec3(5, 0, -1));
    EXPECT_EQ(first->Facing.FacingSign(), -1);
    // The door at x 5 is 5 units from x 0 but 5.2 from -0.2, which is too far. The flag then
    // decides: false gives no enemy, true brings one in from the left of the screen.
    EXPECT_FALSE(registry.SpawnCloses({-0.2f, 0, -1}, false, nullptr));
    const Ref<EnemyEnitity> second = registry.SpawnCloses({-0.2f, 0, -1}, true, nullptr);
    EXPECT_EQ(second->Position().x, -7);
    EXPECT_TRUE(first->Name().ends_with("0") && second->Name().ends_with("1"));

    // A door whose place has gone is passed over, and each generation of the operations says so in its own words.
    std::vector<std::string> warnings;
    // The list is declared before the subscription that writes to it, so it is destroyed after it.
    const LogSubscription log([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
    Scenes::FindObject("Door")->DestroyNow();
    EXPECT_EQ(registry.SpawnCloses({5, 0, -1}, true, nullptr)->Position().x, -7);
    EXPECT_THAT(warnings, ElementsAre("missing location, skip to next"));
    // Cleared so that the second operation's warning is compared alone.
    warnings.clear();
    EXPECT_FALSE(registry.RoomSpawn_SpawnClose({5, 0, -1}, nullptr, enumDifficultyType::Normal));
    EXPECT_THAT(warnings, ElementsAre("Missing mSpawnSetup_SetLocations.mSpawningLocation at index 0"));
    // Errors about the enemies' Fsm_AIBrain are accepted and others are not; Each also passes if
    // there are none.
    EXPECT_THAT(TakeErrors(), ::testing::Each(HasSubstr("Fsm_AIBrain")));
}

} // namespace
} // namespace TVX
