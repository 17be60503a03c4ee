#include "engine/scene/Scenes.h"
#include "game/RoomTest.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {
namespace {

/// A room with a gap in its floor that is open to the front, from West to East in x and in front of Back in z, and
/// the flag of its arena, won so that nothing else comes.
struct Gap {
    std::string_view room;
    std::string_view won;
    float west;
    float east;
    float back;

    bool Over(Vec3 at) const { return at.x > west && at.x < east && at.z < back; }
    bool Behind(Vec3 at) const { return at.x > west && at.x < east && at.z >= back; }
};

constexpr Gap kPond{"World_2_Park", "flags/story/ParkCleared", 6, 10, -2.875f};
constexpr Gap kTrench{"World_3_BuildingSite", "flags/story/BuildingSiteCleared", -6, -2.5f, -3};
constexpr Gap kPierGap{"World_5_Pier", "flags/story/PierCleared", 5.5f, 9.5f, -2.75f};

/// Enemies after a player who stands still by a gap in the floor of a real room.
class EnemyPitTest : public RoomTest {
protected:
    void Enter(const Gap& gap) {
        Boot();
        ChooseSlot(0);
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(gap.won));
        EnterRoom(gap.room);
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
    const Gap* gap;
    std::string_view kind;
    /// Where each starts: across the gap from each other, or the player on its edge, where one side to strike from
    /// is over the gap.
    Vec3 enemy;
    Vec3 player;
    std::string_view name;
};

class EnemyPitChaseTest : public EnemyPitTest, public ::testing::WithParamInterface<Chase> {};

TEST_P(EnemyPitChaseTest, AnEnemyGoesRoundTheGapToThePlayerAndNeverWalksIn) {
    const Gap& gap = *GetParam().gap;
    Enter(gap);
    player->SetPosition(GetParam().player);
    const Ref<EnemyEnitity> enemy = Bring(GetParam().kind, GetParam().enemy);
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
        behind = behind || gap.Behind(at);
        const Vec3 apart = at - player->Position();
        reached = reached || (std::abs(apart.x) < 2.25f && std::abs(apart.z) < 0.6f);
    }
    ASSERT_TRUE(enemy && enemy->GetObject().ActiveSelf()) << "it fell in";
    EXPECT_FALSE(enemy->_fallenInPit);
    EXPECT_GT(lowest, -0.25f) << "it stepped off the edge";
    EXPECT_FALSE(gap.Over(enemy->Position()));
    EXPECT_TRUE(behind) << "the way round is behind the gap";
    EXPECT_TRUE(reached) << enemy->Position().x << ", " << enemy->Position().z;
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, EnemyPitChaseTest,
    ::testing::Values(Chase{&kPond, "MaleThug", {12.5f, 0, -4}, {3.5f, 0, -4}, "ParkAcross"},
                      Chase{&kPond, "Nuvela", {12.5f, 0, -4}, {3.5f, 0, -4}, "ParkSkaterAcross"},
                      Chase{&kPond, "MaleThug", {12.5f, 0, -4}, {5.4f, 0, -3.9f}, "ParkOnTheBank"},
                      Chase{&kPond, "Rozim", {12.5f, 0, -4}, {5.4f, 0, -3.9f}, "ParkLeaperOnTheBank"},
                      Chase{&kTrench, "Wrestler", {-0.5f, 0, -4}, {-8.75f, 0, -3.75f}, "BuildingSiteAcross"},
                      Chase{&kTrench, "YakuzaMale", {-8.75f, 0, -3.75f}, {-2.1f, 0, -3.9f}, "BuildingSiteOnTheEdge"},
                      Chase{&kPierGap, "Bruvo", {12, 0, -4}, {3, 0, -4}, "PierAcross"},
                      Chase{&kPierGap, "YakuzaF", {3, 0, -4}, {9.9f, 0, -3.9f}, "PierOnTheEdge"}),
    [](const auto& info) { return std::string(info.param.name); });

/// Her quick chain on the bank ends in a kick that flings the enemy over the water, which takes it; it counts as
/// beaten once, whether the kick felled it or it still had stamina left.
TEST_F(EnemyPitTest, AnEnemyKickedIntoThePondIsBeatenOnceWhetherOrNotTheKickFelledIt) {
    Enter(kPond);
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
