/*
 * Checks the two separate draws of a drop table: whether anything drops, and which entry it is.
 * Small tables are written as an asset file before the boot and loaded by name, and each case
 * foretells the random fraction just before the call that uses it, so the limits can be hit
 * exactly.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "game/GameTest.h"
#include "game/SpawnPlayer.h"
#include "game/player/Player.h"
#include "game/world/DropTable.h"

namespace TVX {
namespace {

/// Tables drawn by a player of the real template, with the random draws foretold.
class DropTableTest : public GameTest {
protected:
    void SetUp() override {
        Write("tables/test/Drops.yaml", R"(
            defaults: {type: DropTable}
            assets:
              Empty: {}
              PotOrBat:
                m_chanceToDrop: 30
                m_dropEntries: [{template: objects/weapons/PlantPot, weight: 1}, {template: objects/weapons/BaseballBat, weight: 3}]
              Weightless:
                m_dropEntries: [{template: objects/weapons/PlantPot, weight: 0}, {template: objects/weapons/BaseballBat, weight: 0}]
              Never: {m_chanceToDrop: 0, m_dropEntries: [{template: objects/weapons/PlantPot, weight: 1}]}
        )");
        Boot();
        player = SpawnPlayer();
    }

    static Ref<DropTable> Table(std::string_view name) {
        return Assets::Load<DropTable>(fmt::format("tables/test/Drops/{}", name));
    }
    // Gives a null drop the name "none", so that a table without entries can be compared like the
    // others.
    static std::string Named(const Ref<Template>& drop) { return drop ? drop->Name() : "none"; }

    Ref<Player> player;
};

TEST_F(DropTableTest, TheDrawWalksTheWeightsInOrderAndABoundaryGoesToTheEarlierEntry) {
    struct Case {
        const char* table;
        float fraction;
        std::string expected;
    };
    // PotOrBat weighs 1 + 3 = 4. A fraction of 0.25 makes 1, which still belongs to the pot, and
    // 0.26 makes 1.04, which passes on to the bat. With a total of 0, the first entry is taken.
    const std::vector<Case> cases{
        {"PotOrBat", 0, "PlantPot"},    {"PotOrBat", 0.25f, "PlantPot"},  {"PotOrBat", 0.26f, "BaseballBat"},
        {"PotOrBat", 1, "BaseballBat"}, {"Weightless", 0.5f, "PlantPot"}, {"Empty", 0.5f, "none"},
    };
    for (const Case& row : cases) {
        Random.Foretell({row.fraction});
        EXPECT_EQ(Named(Table(row.table)->GetDrop(*player)), row.expected) << row.table << " at " << row.fraction;
    }
    EXPECT_FLOAT_EQ(Table("PotOrBat")->CalculateTotalWeight(), 4);
}

TEST_F(DropTableTest, LuckScalesTheChanceAndADrawOfTheWholeRangeNeverDrops) {
    struct Case {
        const char* table;
        float luck;
        float fraction;
        bool drops;
    };
    // A chance of 30 with luck 2 becomes 60%, so 0.59 drops and 0.6 does not. A chance of 0 stays
    // 0 at any luck, and even a draw of 0 fails.
    const std::vector<Case> cases{
        {"Empty", 1, 0.99f, true},    {"Empty", 1, 1, false},       {"PotOrBat", 1, 0.29f, true},
        {"PotOrBat", 1, 0.3f, false}, {"PotOrBat", 2, 0.59f, true}, {"PotOrBat", 2, 0.6f, false},
        {"Never", 5, 0, false},
    };
    for (const Case& row : cases) {
        player->LuckModifier = row.luck;
        Random.Foretell({row.fraction});
        EXPECT_EQ(Table(row.table)->IsDropProvided(*player), row.drops) << row.table << " at " << row.fraction;
    }
}

} // namespace
} // namespace TVX
