#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "game/RoomTest.h"
#include "game/bosses/durgan/DurganGroundProjectile.h"
#include "game/combat/projectiles/BouncingProjectiles.h"

namespace TVX {
namespace {

/// Projectiles let loose in the gym, a room of the real game built of the shared floors and walls, with the gap in its
/// floor at the east end.
class ProjectilesInRoomsTest : public RoomTest {
protected:
    void SetUp() override { BootInto("World_1_Practice"); }

    template <class T>
    static Ref<T> Launch(std::string_view kind, Vec3 at, Vec3 velocity) {
        const Ref<SceneObject> object =
            Instantiate(Assets::Load<Template>(fmt::format("projectiles/kinds/{}", kind)), at, Vec3());
        const Ref<T> projectile = object->GetComponent<T>();
        projectile->bInit = true;
        projectile->SetVelocity(velocity.x, velocity.y, velocity.z);
        return projectile;
    }
};

TEST_F(ProjectilesInRoomsTest, ATornadoTurnsBackAtEitherSideWall) {
    for (const float side : {-1.0f, 1.0f}) {
        const Ref<Tobiru_Tornado_Projectile> tornado =
            Launch<Tobiru_Tornado_Projectile>("Tornado", {side * 13, 0, -3}, {side * 4, 0, 0});
        EXPECT_TRUE(RunUntil([&] { return tornado->Velocity().x * side < 0; }, 1.5f)) << side;
        EXPECT_LT(std::abs(tornado->Position().x), 15) << "inside the room";
        tornado->GetObject().Destroy();
    }
}

TEST_F(ProjectilesInRoomsTest, ABalloonGlancesOffAWallAndBurstsOnEveryPieceOfTheFloor) {
    const Ref<GrenadeProjectile> glancing = Launch<GrenadeProjectile>("Balloon", {-13.5f, 2.5f, -3}, {-6, 0, 0});
    glancing->m_BounceCountBeforeDestroy = 1;
    EXPECT_TRUE(RunUntil([&] { return glancing->Velocity().x > 0; }, 0.5f)) << "off the west wall";

    // The main floor, the two pieces beside and behind the gap, and the tops of the mats and of the gallery.
    const struct {
        Vec3 above;
        float top;
    } floors[] = {
        {{0, 2, -3}, 0}, {{14.25f, 2, -3.5f}, 0}, {{12, 2, -1.5f}, 0}, {{3.25f, 3, -1}, 1.25f}, {{7.5f, 4.5f, -1}, 3}};
    for (const auto& [above, top] : floors) {
        const Ref<GrenadeProjectile> balloon = Launch<GrenadeProjectile>("Balloon", above, {});
        balloon->m_BounceCountBeforeDestroy = 1;
        float lowest = above.y;
        EXPECT_TRUE(RunUntil(
            [&] {
                if (!balloon->GetObject().ActiveSelf()) return true;
                lowest = std::min(lowest, balloon->Position().y);
                return false;
            },
            1.5f))
            << above.x;
        EXPECT_GT(lowest, top - 0.3f) << "burst at x " << above.x << " rather than falling through";
    }
}

} // namespace
} // namespace TVX
