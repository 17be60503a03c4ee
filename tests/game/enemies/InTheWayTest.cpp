#include <string>
#include <string_view>

#include "engine/navigation/Navigation.h"
#include "game/BeatEnemies.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/combat/weapons/Weapon.h"
#include "game/enemies/BrainTest.h"
#include "game/world/WorldBreakable.h"

namespace TVX {
namespace {

constexpr Vec3 kEnemyStart{-7, 0, -3};
constexpr Vec3 kLyingAt{-3.5f, 0, -3};

/// Something lying on the floor between an enemy and its player.
struct InTheWay {
    std::string_view name;
    /// A template to lay there; none for a beaten enemy of the enemy's own kind.
    std::string_view description;
    bool bBroken = false;
};

/// An enemy after the player, in the player's lane, with that thing lying in the lane between them.
class InTheWayTest : public BrainTest, public testing::WithParamInterface<InTheWay> {
protected:
    void SetUp() override {
        BrainTest::SetUp();
        enemy = Unarmed(Enter(kEnemyStart));
        if (GetParam().description.empty()) {
            BeatEnemy(*Unarmed(Enter(kLyingAt)));
        } else {
            const Ref<SceneObject> thing =
                Spawn(fmt::format("{}\nposition: [{}, 0.2, {}]", GetParam().description, kLyingAt.x, kLyingAt.z));
            if (GetParam().bBroken) thing->GetComponent<WorldBreakable>()->SetDestroyed();
        }
        // Long enough for it to come to rest, and for a beaten enemy to land.
        RunSeconds(2);
    }

    static Ref<EnemyEnitity> Unarmed(Ref<EnemyEnitity> fighter) {
        if (fighter->IsCarryingPickupObject()) fighter->PickupObject()->GetObject().DestroyNow();
        return fighter;
    }

    /// In the melee band on its own side, level with the player in depth.
    bool IsBesidePlayer() const {
        const Vec3 offset = enemy->Position() - player->Position();
        return offset.x >= -2.1f && offset.x <= -1.15f && std::abs(offset.z) < 0.25f;
    }

    Ref<EnemyEnitity> enemy;
};

TEST_P(InTheWayTest, TheEnemyGoesRoundItAndReachesThePlayer) {
    AssignRoles();
    EXPECT_TRUE(RunUntil([&] { return IsBesidePlayer(); }, 10))
        << "stopped at " << enemy->Position().x << ", " << enemy->Position().z << " in "
        << enemy->FsmAIBrain->GetCurrentState();
}

INSTANTIATE_TEST_SUITE_P(, InTheWayTest,
                         testing::Values(InTheWay{"TwoHandedWeapon", "extends: objects/weapons/Bench"},
                                         InTheWay{"PlantPot", "extends: objects/weapons/PlantPot"},
                                         InTheWay{"HeavyDrop", "extends: objects/drops/HeavyDrop"},
                                         InTheWay{"SolidProp", "extends: rooms/scenery/SolidProp"},
                                         InTheWay{"Breakable", "extends: objects/breakables/Crate"},
                                         InTheWay{"BrokenBreakable", "extends: objects/breakables/Crate", true},
                                         InTheWay{"BeatenEnemy", ""}),
                         [](const testing::TestParamInfo<InTheWay>& info) { return std::string(info.param.name); });

// The ground around a lying two-handed weapon is cut away, and yet an enemy that fetches it gets within reach,
// whatever the weapon's length and depth.
class FetchTest : public BrainTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(FetchTest, AnEnemyFetchesATwoHandedWeaponThatLiesInTheWay) {
    const Ref<Weapon> weapon =
        Spawn(fmt::format("extends: objects/weapons/{}\nposition: [{}, 0.2, {}]", GetParam(), kLyingAt.x, kLyingAt.z))
            ->GetComponent<Weapon>();
    const Ref<EnemyEnitity> wrestler =
        Spawn(fmt::format("extends: fighters/Wrestler\nposition: [{}, 0, {}]\n"
                          "EnemyWeaponController: {{_PercentToSpawnWithWeapon: 0, CanUseWeapons: [{}]}}",
                          kEnemyStart.x, kEnemyStart.z, GetParam()))
            ->GetComponent<EnemyEnitity>();
    RunSeconds(2);
    EXPECT_FALSE(Navigation::NearestPoint(kLyingAt, 0.1f)) << "at rest, it is in the way";
    wrestler->AI_ChangeState_NonStandard<AI_GoToWeapon>(-1);
    EXPECT_TRUE(RunUntil([&] { return weapon->HasOwner(); }, 10))
        << "stopped at " << wrestler->Position().x << ", " << wrestler->Position().z;
    // Held, and so also thrown, it leaves the ground where it lay.
    RunFrames(2);
    EXPECT_TRUE(Navigation::NearestPoint(kLyingAt, 0.1f));
}

INSTANTIATE_TEST_SUITE_P(, FetchTest,
                         testing::Values("Bench", "GiantHammer", "MetalChair", "Bicycle", "GarbageCan", "WoodenCrate"),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

} // namespace
} // namespace TVX
