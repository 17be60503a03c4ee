#include "engine/scene/Scenes.h"
#include "game/RoomTest.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {
namespace {

/// The park's duck pond, a gap in the lawn that is open to the front: x from 6 to 10, in front of z -2.875.
constexpr float kPondWest = 6;
constexpr float kPondEast = 10;
constexpr float kPondBack = -2.875f;

bool OverThePond(Vec3 at) {
    return at.x > kPondWest && at.x < kPondEast && at.z < kPondBack;
}

/// Enemies of the park's crowd after a player who stands still by its pond, with the bandstand brawl won so that
/// nothing else comes.
class PondTest : public RoomTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/ParkCleared"));
        EnterRoom("World_2_Park");
        for (const Ref<EnemyEnitity>& other : Scenes::FindAll<EnemyEnitity>()) other->GetObject().DestroyNow();
    }

    Ref<EnemyEnitity> Bring(std::string_view kind, Vec3 at) {
        const Ref<SceneObject> object = Spawn(fmt::format(
            "{{extends: fighters/{}, position: [{}, {}, {}], EnemyWeaponController: {{_PercentToSpawnWithWeapon: 0}}}}",
            kind, at.x, at.y, at.z));
        RunFrames(3);
        return object->GetComponent<EnemyEnitity>();
    }

    static uint32_t Beaten() { return PersistentData::Instance()->BaddiesBeaten; }
};

struct Chase {
    std::string_view kind;
    /// Where the player stands: across the pond from the enemy, or on its bank, where one side to strike from is
    /// over the water.
    Vec3 player;
};

class PondChaseTest : public PondTest, public ::testing::WithParamInterface<Chase> {};

TEST_P(PondChaseTest, AnEnemyGoesRoundThePondToThePlayerAndNeverWalksIn) {
    player->SetPosition(GetParam().player);
    const Ref<EnemyEnitity> enemy = Bring(GetParam().kind, {12.5f, 0, -4});
    const int stamina = player->Stamina();
    bool behind = false;
    bool reached = false;
    float lowest = enemy->Position().y;
    for (int frame = 0; frame < 60 * 25 && enemy && enemy->GetObject().ActiveSelf(); ++frame) {
        RunFrames();
        player->SetStamina(stamina);
        if (!enemy) break;
        const Vec3 at = enemy->Position();
        lowest = std::min(lowest, at.y);
        behind = behind || (at.x > kPondWest && at.x < kPondEast && at.z >= kPondBack);
        const Vec3 apart = at - player->Position();
        reached = reached || (std::abs(apart.x) < 2.25f && std::abs(apart.z) < 0.6f);
    }
    ASSERT_TRUE(enemy && enemy->GetObject().ActiveSelf()) << "it fell in";
    EXPECT_FALSE(enemy->_fallenInPit);
    EXPECT_GT(lowest, -0.25f) << "it stepped off the bank";
    EXPECT_FALSE(OverThePond(enemy->Position()));
    EXPECT_TRUE(behind) << "the way round is behind the pond";
    EXPECT_TRUE(reached) << enemy->Position().x << ", " << enemy->Position().z;
}

INSTANTIATE_TEST_SUITE_P(Park, PondChaseTest,
                         ::testing::Values(Chase{"MaleThug", {3.5f, 0, -4}}, Chase{"Nuvela", {3.5f, 0, -4}},
                                           Chase{"MaleThug", {5.4f, 0, -3.9f}}, Chase{"Rozim", {5.4f, 0, -3.9f}}),
                         [](const auto& info) {
                             return fmt::format("{}{}", info.param.kind,
                                                info.param.player.x > 5 ? "OnTheBank" : "Across");
                         });

/// Her quick chain on the bank ends in a kick that flings the enemy over the water, which takes it; it counts as
/// beaten once, whether the kick felled it or it still had stamina left.
TEST_F(PondTest, AnEnemyKickedIntoThePondIsBeatenOnceWhetherOrNotTheKickFelledIt) {
    pad.emplace(0);
    for (const bool felled : {false, true}) {
        SCOPED_TRACE(felled ? "the kick felled it" : "it had stamina left");
        player->SetPosition({4.3f, 0, -3.9f});
        player->Facing.FaceRight();
        const Ref<EnemyEnitity> enemy = Bring("MaleThug", {5.4f, 0, -3.9f});
        enemy->AIBrain_SetEnable(false);
        // The first three kicks take 20, and the fourth 12.
        enemy->SetStamina(felled ? 25 : 60);
        RunFrames(10);
        const uint32_t before = Beaten();
        float lowest = 0;
        bool beatenInTheAir = false;
        for (int frame = 0; frame < 60 * 4 && enemy && enemy->GetObject().ActiveSelf(); ++frame) {
            if (frame % 5 == 0 && frame < 40) pad->Press("QuickAttack");
            RunFrames();
            if (!enemy) break;
            lowest = std::min(lowest, enemy->Position().y);
            beatenInTheAir = beatenInTheAir || (enemy->HasDeathRun() && enemy->Position().y > -1);
        }
        EXPECT_TRUE(!enemy || !enemy->GetObject().ActiveSelf()) << "it is still on the bank";
        EXPECT_LT(lowest, -1) << "it went into the water";
        EXPECT_EQ(beatenInTheAir, felled) << "the kick, not the water, beat it";
        EXPECT_EQ(Beaten(), before + 1);
        RunSeconds(1);
        EXPECT_FALSE(enemy);
        EXPECT_EQ(Beaten(), before + 1);
    }
}

} // namespace
} // namespace TVX
