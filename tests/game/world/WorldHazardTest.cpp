/*
 * Tests what hurts or arms people in a room: a live cable, a trench, closing walls and the
 * registry of weapons. The fixture boots into the building site; the weapon test moves on to the
 * gym from there. Damage is measured as stamina compared with a value read beforehand, and timings
 * are checked by running the engine for less or more than the expected period.
 */
#include "engine/input/VirtualDevices.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Codec.h"
#include "game/RoomTest.h"
#include "game/combat/weapons/Weapon.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/world/WallCrusher.h"
#include "game/world/WeaponSpawnManager.h"

namespace TVX {
namespace {

/// Ridoze on the building site, with its live cable and its hoardings.
class WorldHazardTest : public RoomTest {
protected:
    void SetUp() override { BootInto("World_3_BuildingSite"); }
};

TEST_F(WorldHazardTest, TheCableHurtsAtOnceAndAgainEveryTwoSecondsWhileStoodOn) {
    const Vec3 cable = Scenes::FindObject("LiveCable")->Position();
    const int before = player->Stamina();
    player->SetPosition(cable);
    ASSERT_TRUE(RunUntil([&] { return player->Stamina() < before; }, 1));
    EXPECT_EQ(player->Stamina(), before - 8);
    // The player is put back on the cable before each wait, so the result does not depend on where
    // the last hit left him. 1.5 s is shorter than the two-second cycle, so the total must stay at
    // 8; the next wait reaches the second hit and 16.
    player->SetPosition(cable);
    RunSeconds(1.5f);
    EXPECT_EQ(player->Stamina(), before - 8) << "one hit for each of its swings";
    player->SetPosition(cable);
    ASSERT_TRUE(RunUntil([&] { return player->Stamina() < before - 8; }, 3));
    EXPECT_EQ(player->Stamina(), before - 16);
}

// The way in from the back streets runs between the shoring panels at the back and the trench at the front. One who
// falls in at the trench's west end is helped out clear of the cable, and walks on east past it all unhurt.
TEST_F(WorldHazardTest, OneHelpedOutOfTheTrenchAtItsWestEndWalksOnPastItUnhurt) {
    pad.emplace(0);
    player->SetPosition({-5.75f, 0, -3.75f});
    const int beforeTheFall = player->Stamina();
    const auto in = [&](std::string_view state) { return player->Fsm->GetCurrentState() == state; };
    // The fall has to be seen first: a player who has not fallen yet may be idle too, and the wait
    // for idle would then end at once.
    ASSERT_TRUE(RunUntil([&] { return in("TVX.PlayerFallIntoPit"); }, 3));
    ASSERT_TRUE(RunUntil([&] { return in("TVX.PlayerIdle"); }, 5)) << "helped out";
    EXPECT_LT(player->Stamina(), beforeTheFall) << "the fall costs stamina";
    const Vec3 helpedOut = player->Position();
    EXPECT_LT(helpedOut.x, -6) << "at the west end";
    // Read anew after the fall, so that its cost does not count against the walk.
    const int before = player->Stamina();
    pad->Move({1, 0});
    // The result is kept, not asserted at once, so that the stick is released whatever the
    // outcome.
    const bool past = RunUntil([&] { return player->Position().x > -1.5f; }, 6);
    pad->Move({});
    EXPECT_TRUE(past) << "from " << helpedOut.x << ", " << helpedOut.z << " it got only as far as "
                      << player->Position().x << ", " << player->Position().z;
    EXPECT_EQ(player->Stamina(), before) << "neither the cable nor the trench on the way";
}

TEST_F(WorldHazardTest, TheHoardingsCloseInTheirTimePauseForAWallHitAndOpenAgain) {
    WallCrusher& walls = *Scenes::FindObject("Hoardings")->GetComponent<WallCrusher>();
    const float rightOpen = Scenes::FindObject("Hoardings/Right")->LocalPosition().x;
    walls.StartClosing();
    RunSeconds(20);
    EXPECT_EQ(walls.CurrentState(), WallCrusher::State::Closing);
    // Half closed after 20 s means 40 s for the whole way. Without the pause, the next 0.9 s would
    // take off 0.9 / 40 = 0.0225, just more than the tolerance of 0.02.
    EXPECT_NEAR(walls.CurrentOpenPercentage(), 0.5f, 0.02f);
    walls.WallHitPause();
    RunSeconds(0.9f);
    EXPECT_NEAR(walls.CurrentOpenPercentage(), 0.5f, 0.02f) << "held for a second";
    // Half open puts the right wall midway between 6.0 and 15.6, at 10.8.
    EXPECT_NEAR(Scenes::FindObject("Hoardings/Right")->LocalPosition().x, (6.0f + 15.6f) / 2, 0.05f);
    // The second half takes about 20 s, plus the 0.1 s left of the pause, so 22 s is enough.
    ASSERT_TRUE(RunUntil([&] { return walls.CurrentState() == WallCrusher::State::Opening; }, 22))
        << "closed, they are wired to open";
    ASSERT_TRUE(RunUntil([&] { return walls.CurrentState() == WallCrusher::State::FullyOpen; }, 2));
    EXPECT_NEAR(Scenes::FindObject("Hoardings/Right")->LocalPosition().x, rightOpen, 0.01f);
}

TEST_F(WorldHazardTest, WallsThatKillOnClosingEndEveryPlayerWhereverTheyStand) {
    // Closing takes 0.5 s, well inside the 2 s allowed below. At x 40 the walls cannot touch the
    // player, so it is _AllPlayerDieWhenClose that must end him.
    const Ref<SceneObject> walls = Spawn(R"({
        extends: objects/hazards/Crusher, position: [40, 0, -2.5],
        with: {Closed: 1, Open: 2, Seconds: 0.5},
        WallCrusher: {_AllPlayerDieWhenClose: true}})");
    RunFrames(2);
    walls->GetComponent<WallCrusher>()->StartClosing();
    ASSERT_TRUE(RunUntil(
        [&] { return walls->GetComponent<WallCrusher>()->CurrentState() == WallCrusher::State::FullyClose; }, 2));
    EXPECT_LE(player->Stamina(), 0) << "far from the walls, and crushed all the same";
}

TEST_F(WorldHazardTest, TheRegistryArmsEnemiesUpToItsLimitAndOffersOnlyFreeWeaponsInReach) {
    // The gym, among its weapons.
    EnterScene("World_1_Practice");
    WeaponSpawnManager& registry = *WeaponSpawnManager::Instance();
    const int lying = registry.GetNumberOfActiveWeaponInGame();
    EXPECT_GE(lying, 5) << "the gym's bat, pan, boomerang, ball and chair";

    const Ref<EnemyEnitity> thug = Scenes::FindObject("MaleThug")->GetComponent<EnemyEnitity>();
    registry.SpawnWeaponAndAttachToEnemy(enumWeapon::BaseballBat, *thug);
    RunFrames(2);
    EXPECT_EQ(registry.GetNumberOfActiveWeaponInGame(), lying) << "the room has its fill";

    // Take away all but one, and the next armed enemy gets a weapon into its hands.
    const std::vector<Ref<Weapon>> weapons = registry.ActiveWeapons();
    for (size_t index = 1; index < weapons.size(); ++index) weapons[index]->GetObject().Destroy();
    RunFrames(2);
    EXPECT_EQ(registry.GetNumberOfActiveWeaponInGame(), 1);
    registry.SpawnWeaponAndAttachToEnemy(enumWeapon::BaseballBat, *thug);
    RunFrames(2);
    EXPECT_EQ(registry.GetNumberOfActiveWeaponInGame(), 2);
    EXPECT_TRUE(thug->IsCarryingPickupObject());
    // The debug menu picks an entry by a number that comes as a fraction.
    registry.SetPropertyValue("index", ValueOf(2.7f));
    EXPECT_EQ(registry.index, 2);
    for (const Ref<Weapon>& weapon : registry.ActiveWeapons()) {
        if (weapon->HasOwner())
            EXPECT_NE(registry.GetClosestWeaponForEnemy(*thug), weapon) << "a carried one is not free";
    }
}

} // namespace
} // namespace TVX
