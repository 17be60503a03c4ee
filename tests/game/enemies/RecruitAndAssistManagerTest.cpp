/*
 * Checks a manager that is created on first use and outlives a scene change, both as the lender of
 * a small pool of splines and as a lookup from enemy type and variation to summon settings. The
 * lookup test writes its own prefab before booting, so the answers come from the entries given
 * there.
 */
#include "game/GameTest.h"
#include "game/core/splines/SplineComponents.h"
#include "game/enemies/spawning/RecruitAndAssistManager.h"

namespace TVX {
namespace {

using enum CharacterVariationTypes;

class RecruitAndAssistManagerTest : public GameTest {};

TEST_F(RecruitAndAssistManagerTest, TheFirstUseMakesItAndItsTwoCurvesAreLentOneAtATime) {
    Boot();
    RecruitAndAssistManager& manager = *RecruitAndAssistManager::Instance();
    EXPECT_EQ(&manager, RecruitAndAssistManager::Instance().Get());
    const Ref<QuadraticSpline> first = manager.GetSpline();
    const Ref<QuadraticSpline> second = manager.GetSpline();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->splineName(), "RecruitAndAssistSpline_1");
    EXPECT_FALSE(manager.GetSpline()) << "a third jump finds the pool empty";
    // With the pool empty, the returned spline is the only one left to lend, so the same object
    // must come back.
    manager.ReturnSpline(*first);
    EXPECT_EQ(manager.GetSpline(), first);

    EnterScene("World_1_Practice");
    EXPECT_EQ(&manager, RecruitAndAssistManager::Instance().Get()) << "it outlives the scene";
}

TEST_F(RecruitAndAssistManagerTest, ALookIsFoundByItsVariationAndTheStandardOnesShareTheFirst) {
    Write("resources/Prefab/RecruitAndAssistManager.yaml", R"(
        RecruitAndAssistManager:
          mAllSummonInfo:
            - {mEnemyType: Cheerleader, mWhomToSummon: spawning/Cheer}
            - mEnemyType: SchoolBoy
              mWhomToSummon: spawning/Cheer
              Variants: [{VariationName: Prefect}, {VariantType: Tough, VariationName: Captain}]
            - {mEnemyType: SchoolBoy, mCoolDownDuration: 3, mWhomToSummon: spawning/Cheer})");
    Write("spawning/Cheer.yaml", "{extends: fighters/Fighter, with: {Component: EnemyEnitity, Class: Cheerleader}}");
    Boot();
    const RecruitAndAssistManager& manager = *RecruitAndAssistManager::Instance();
    // The first SchoolBoy entry gives no duration and reads 10, while the later one says 3, so a 3
    // here would mean the wrong entry won.
    EXPECT_EQ(manager.GetSummonInfo(EnemyClassType::SchoolBoy)->mCoolDownDuration, 10) << "the first entry";
    EXPECT_FALSE(manager.GetSummonInfo(EnemyClassType::Bruvo));
    // Prefect lists no VariantType and answers to both None and Variation1, while Tough finds
    // Captain. A null variant is compared as an empty name, so Nightmare and Variation2 must find
    // nothing rather than fall back to Prefect.
    for (const auto& [variation, name] :
         {std::pair{None, "Prefect"}, {Variation1, "Prefect"}, {Tough, "Captain"}, {Nightmare, ""}, {Variation2, ""}}) {
        const auto* variant = manager.GetVariant(EnemyClassType::SchoolBoy, variation);
        EXPECT_EQ(variant ? variant->VariationName : "", name) << static_cast<int>(variation);
    }
    EXPECT_FALSE(manager.GetVariant(EnemyClassType::Cheerleader, None)) << "no looks listed";
}

} // namespace
} // namespace TVX
