/*
 * Follows an enemy from its last hit or its fall into a pit to its removal, and checks what it
 * leaves behind. The first tests cover the splitting of an amount into coins, the count of beaten
 * enemies and the switching of colliders. The drop tests then put a player in the attacker's
 * place, because the drop depends on who strikes the last blow, and on the difficulty. The count
 * lives in the persistent data, so the tests compare it with its value before the defeat.
 */
#include <vector>

#include "engine/input/VirtualDevices.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/world/InteractEntity_Drop.h"
#include "game/world/InteractEntity_DropBehavior.h"

namespace TVX {
namespace {

using EnemyDefeatTest = EnemyTest;

uint32_t Beaten() {
    return PersistentData::Instance()->BaddiesBeaten;
}

TEST_F(EnemyDefeatTest, CoinsAreTheLargestThatFitFromTheTopDown) {
    struct Case {
        float amount;
        std::vector<float> coins;
    };
    // For 7.5 the 5 goes first and leaves 2.5, which is too little for a 3, so 1, 1 and 0.5
    // follow. An amount below the smallest coin, such as 0.2, gives nothing.
    const std::vector<Case> cases{{3.75f, {3, 0.5f, 0.25f}}, {7.5f, {5, 1, 1, 0.5f}}, {0.2f, {}}, {0.25f, {0.25f}}};
    for (const Case& row : cases) {
        std::vector<float> coins;
        float left = row.amount;
        // The index is looked up anew for what is left, since one coin may be paid twice. A
        // negative index means that no coin fits and ends the loop; it has to be tested before the
        // cast to an unsigned index.
        for (int index = EnemyEnitity::MaxIndexOfCoinType(EnemyEnitity::kCoinValues, left); index >= 0;
             index = EnemyEnitity::MaxIndexOfCoinType(EnemyEnitity::kCoinValues, left)) {
            coins.push_back(EnemyEnitity::kCoinValues[static_cast<size_t>(index)]);
            left -= coins.back();
        }
        EXPECT_EQ(coins, row.coins) << row.amount;
    }
}

TEST_F(EnemyDefeatTest, ABeatenEnemyCountsOnceBlinksOutAndIsRemoved) {
    const uint32_t before = Beaten();
    // Little enough for a single jab to finish it.
    enemy->SetStamina(5);
    LandJab();
    EXPECT_TRUE(enemy->IsDead) << "so that an arena clearing the screen passes it by";
    EXPECT_TRUE(enemy->mCannotGetHit);
    ASSERT_TRUE(WaitFor<EnemyLie_DeadBlinkOut>());
    EXPECT_EQ(Beaten(), before + 1);

    // A pit under a body that is already beaten must not count it again.
    enemy->FallIntoPit(0, 0);
    EXPECT_EQ(Beaten(), before + 1);
    // The reference turns empty once the object is destroyed, which is how the removal is seen.
    EXPECT_TRUE(RunUntil([&] { return !enemy; }, 1));
}

TEST_F(EnemyDefeatTest, ABeatenEnemyThatDoesNotBlinkLiesForGood) {
    Bring("MaleThug", "EnemyEnitity: {_PlayBlinkingDefeat: false}");
    enemy->SetStamina(5);
    LandJab();
    ASSERT_TRUE(WaitFor<EnemyLie>());
    // A living enemy would be up after 1.25 s, so 5 s of lying show that this one stays down.
    EXPECT_FALSE(RunUntil([&] { return !In<EnemyLie>(); }, 5)) << enemy->Fsm->GetCurrentState();
}

TEST_F(EnemyDefeatTest, ALivingEnemyThatFallsIntoAPitDiesSilentlyOnce) {
    const uint32_t before = Beaten();
    enemy->FallIntoPit(0, 0);
    EXPECT_EQ(Beaten(), before + 1);
    // The body is switched off at once, and its removal follows within half a second.
    EXPECT_FALSE(enemy->GetObject().ActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !enemy; }, 0.5f));
}

TEST_F(EnemyDefeatTest, SwitchedCollidersComeBackAsTheyWereHoweverOftenTheyAreSwitched) {
    // Inactive children are included, so that colliders which are off at the start are compared as
    // well.
    std::vector<Ref<Collider>> colliders = enemy->GetComponentsInChildren<Collider>(Inactive::Include);
    std::vector<bool> triggers;
    std::vector<std::string> layers;
    std::vector<bool> enabled;
    for (const Ref<Collider>& collider : colliders) {
        triggers.push_back(collider->IsTrigger());
        layers.emplace_back(collider->GetObject().GetLayer().Name());
        enabled.push_back(collider->IsEnabled());
    }
    // Each switch is made twice on purpose. If the second call saved the state again, it would
    // save the switched values over the real ones, and the restore below would bring back the
    // wrong layers and triggers.
    enemy->SetColliderToTrigger(true);
    enemy->SetColliderToTrigger(true);
    enemy->SetColliders(false);
    enemy->SetColliders(false);
    EXPECT_EQ(colliders.front()->GetObject().GetLayer().Name(), "Passive");

    enemy->SetColliders(true);
    enemy->SetColliderToTrigger(false);
    for (size_t i = 0; i < colliders.size(); ++i) {
        EXPECT_EQ(colliders[i]->IsTrigger(), triggers[i]) << i;
        EXPECT_EQ(colliders[i]->GetObject().GetLayer().Name(), layers[i]) << i;
        EXPECT_EQ(colliders[i]->IsEnabled(), enabled[i]) << i;
    }
    // Nothing is saved any more, so one restore too many has to leave the layers as they are.
    enemy->SetColliderToTrigger(false);
    EXPECT_EQ(colliders.front()->GetObject().GetLayer().Name(), layers.front()) << "a restore forgets what it saved";
}

/// Enemies whose drop tables always pay out: one an apple, one a snack that heals nobody.
class EnemyDropTest : public EnemyTest {
protected:
    void SetUp() override {
        Write("objects/test/enemydrops.yaml", R"(
            assets:
              Apple: {type: DropTable, m_chanceToDrop: 100, m_dropEntries: [{template: objects/drops/DroppedItem_Apple, weight: 1}]}
              Snack: {type: DropTable, m_chanceToDrop: 100, m_dropEntries: [{template: objects/drops/SnackForDivuz, weight: 1}]}
        )");
        EnemyTest::SetUp();
    }
};

TEST_F(EnemyDropTest, APlayersFinishingBlowLeavesTheTablesDropButHardWithholdsFood) {
    struct Case {
        std::string_view table;
        GameDifficulties difficulty;
        int food;
        int dropped;
    };
    engine::VirtualPad pad(0);
    ReplaceAttackerWith("Tobiru");
    // The Snack row tells the two possible rules apart: on Hard an item that does not heal still
    // drops, so only food is withheld and not the whole table.
    for (const Case& row : {Case{"Apple", GameDifficulties::Normal, 1, 1}, Case{"Apple", GameDifficulties::Hard, 0, 0},
                            Case{"Snack", GameDifficulties::Hard, 0, 1}}) {
        GlobalSettings::instance()->SetGameDifficulty(row.difficulty);
        // Drops from the row before would otherwise be counted again.
        for (const Ref<InteractEntity_Drop>& drop : Scenes::FindAll<InteractEntity_Drop>()) {
            drop->GetObject().DestroyNow();
        }
        // The doubled braces are how the format string writes single ones around the override.
        Bring("MaleThug", fmt::format("EnemyEnitity: {{_DeathDropTable: objects/test/enemydrops/{}}}", row.table));
        // Struck from behind, it cannot block the blow.
        enemy->Facing.FaceRight();
        enemy->SetStamina(1);
        pad.Press("QuickAttack");
        ASSERT_TRUE(WaitFor<EnemyLie_DeadBlinkOut>(4)) << row.table << " " << enemy->Fsm->GetCurrentState();
        // Gives the drop time to appear in the scene before it is counted.
        RunFrames(2);

        int food = 0;
        int dropped = 0;
        for (const Ref<InteractEntity_Drop>& drop : Scenes::FindAll<InteractEntity_Drop>()) {
            ++dropped;
            // Food is whatever carries the healing component, so the snack counts as dropped but
            // not as food.
            if (drop->GetComponent<InteractEntity_DropHealth>()) ++food;
        }
        EXPECT_EQ(food, row.food) << row.table << " on " << EnumName(row.difficulty);
        EXPECT_EQ(dropped, row.dropped) << row.table << " on " << EnumName(row.difficulty);
    }
}

TEST_F(EnemyDropTest, ABeatenEnemyOfTheGameLeavesABiteToEatToALuckyPlayerButNotOnHard) {
    engine::VirtualPad pad(0);
    // Luck multiplies the table's chance: this much makes a drop certain.
    ReplaceAttackerWith("Tobiru")->LuckModifier = 100;
    for (const GameDifficulties difficulty : {GameDifficulties::Normal, GameDifficulties::Hard}) {
        SCOPED_TRACE(EnumName(difficulty));
        GlobalSettings::instance()->SetGameDifficulty(difficulty);
        for (const Ref<InteractEntity_Drop>& drop : Scenes::FindAll<InteractEntity_Drop>()) {
            drop->GetObject().DestroyNow();
        }
        // No table is given here, so the drop comes from the one the kind has in the game.
        Bring("MaleThug");
        enemy->Facing.FaceRight();
        enemy->SetStamina(1);
        pad.Press("QuickAttack");
        ASSERT_TRUE(WaitFor<EnemyLie_DeadBlinkOut>(4)) << enemy->Fsm->GetCurrentState();
        RunFrames(2);
        const auto food = std::ranges::count_if(Scenes::FindAll<InteractEntity_Drop>(), [](const auto& drop) {
            // The parameter's type is deduced, so the compiler needs the word template to read the
            // angle brackets as a template call.
            return drop->template GetComponent<InteractEntity_DropHealth>() != nullptr;
        });
        EXPECT_EQ(food, difficulty == GameDifficulties::Normal ? 1 : 0);
    }
}

} // namespace
} // namespace TVX
