#include "game/RoomTest.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// Ridoze alone in the gym, whose floor has a gap at its east end.
class PitTest : public RoomTest {
protected:
    void SetUp() override { BootInto("World_1_Practice"); }

    bool Falling() const {
        return player->Fsm->IsCurrentState<PlayerFallIntoPit>() || player->Fsm->IsNextState<PlayerFallIntoPit>();
    }
};

TEST_F(PitTest, AFallCostsStaminaAndBringsThePlayerBackToTheFloorAfterTheDelay) {
    const int before = player->Stamina();
    player->SetPosition({12, 1, -4});
    ASSERT_TRUE(RunUntil([&] { return Falling(); }));
    EXPECT_EQ(player->Stamina(), before - 10);
    EXPECT_FALSE(player->CharacterSprite->GetObject().ActiveInHierarchy()) << "gone from sight while down there";

    ASSERT_TRUE(RunUntil([&] { return !Falling(); }));
    EXPECT_LT(player->Position().x, 10.5f) << "back on the floor beside the gap";
    EXPECT_GT(player->Position().y, -0.1f);
    EXPECT_TRUE(player->CharacterSprite->GetObject().ActiveInHierarchy());
    RunSeconds(2);
    EXPECT_EQ(player->Stamina(), before - 10) << "once per fall";
}

TEST_F(PitTest, APitBringsThePlayerBackAtTheHorizontallyNearestOfItsPlaces) {
    const Vec3 ground = player->Position();
    // Within the gap, above the room's own pit. The far place lies level with the player's last footing, the near one
    // high above it: height does not count.
    const Vec3 pit{12, -2, -4};
    const auto place = [&](float dx, float y) {
        return fmt::format("[{}, {}, {}]", ground.x + dx - pit.x, y - pit.y, ground.z - pit.z);
    };
    Spawn(fmt::format(R"({{
        position: [{}, {}, {}], layer: DetectEntity,
        BoxCollider: {{isTrigger: true, size: [3, 1, 2]}},
        Pit: {{_Damage: 7, _DelayAfterFall: 0.5, _OverrideLocationDuringScreenlock_P1: [Far, Near, AlsoNear]}},
        children: {{Far: {{position: {}}}, Near: {{position: {}}}, AlsoNear: {{position: {}}}}}
    }})",
                      pit.x, pit.y, pit.z, place(-5, 0), place(2, 3), place(-2, 0)));
    const int before = player->Stamina();
    player->SetPosition({12, 1, -4});
    ASSERT_TRUE(RunUntil([&] { return Falling(); }));
    EXPECT_EQ(player->Stamina(), before - 7);
    ASSERT_TRUE(RunUntil([&] { return !Falling(); }));
    EXPECT_NEAR(player->Position().x, ground.x + 2, 0.05f) << "the first of two at the same distance";
}

// A two-handed thing that has lain on the floor is solid through a part of its own, which meets the gap first.
TEST_F(PitTest, AWeaponThatDropsIntoTheGapLeavesPlayQuietly) {
    for (const char* kind : {"Mop", "GiantHammer"}) {
        const Ref<SceneObject> thing =
            Spawn(fmt::format("{{extends: objects/weapons/{}, position: [12, 0.5, -1.5]}}", kind));
        RunSeconds(1);
        thing->SetPosition({12, 0.5f, -4});
        EXPECT_TRUE(RunUntil([&] { return !thing; }, 3)) << kind << " would fall for ever";
    }
}

} // namespace
} // namespace TVX
