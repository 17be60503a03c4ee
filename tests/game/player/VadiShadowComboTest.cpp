/*
 * Drives a fighter's forward special through a virtual pad and checks how the move plays out. A
 * probe flies first. If it strikes a foe, three shadows follow and the caster rides the last one;
 * if not, the move changes to its failed form. The helpers place the foe, start the move and count
 * live shots by name, and the tests then read state names, stamina loss and positions. Later tests
 * break the move at chosen moments, by a blow or by removing a shadow.
 */
#include <string>
#include <vector>

#include "engine/input/VirtualDevices.h"
#include "game/SpawnPlayer.h"
#include "game/bosses/durgan/VadiProjectileController.h"
#include "game/combat/FightTest.h"
#include "game/combat/projectiles/ShadowProjectiles.h"
#include "game/player/Player.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {
namespace {

/// Vadi, from her real template, with her forward special learned and a full meter, facing a sparring fighter down
/// the ring. The ring's wall stands at x 6.
class VadiShadowComboTest : public FightTest {
protected:
    // The base set-up must run first, since the attacker it provides is the one replaced here.
    void SetUp() override {
        FightTest::SetUp();
        pad.emplace(0);
        vadi = ReplaceAttackerWith("Vadi");
        caster = vadi->GetComponentInChildren<VadiProjectileController>();
    }

    // The two frames let the foe's new place take effect before the move starts.
    void PlaceVictim(float x) {
        victim->SetPosition({x, 0, -2.015f});
        RunFrames(2);
    }

    /// Forward and special, as a player does it; the move shows within three frames. Returns where she stands when
    /// the probe leaves her hand.
    float ForwardSpecial() {
        // Forward is held before the button goes down and until the move shows, so the press is
        // read with a direction. The checks are EXPECT because gtest's fatal checks need a
        // function that returns void; after a miss the test goes on.
        pad->Move({1, 0});
        RunFrames(2);
        pad->Press("SpecialAttack");
        EXPECT_TRUE(RunUntil([&] { return vadi->CurrentAnimName == "VadiShadowCombo"; }, 3.0f / 60));
        pad->Move({0, 0});
        EXPECT_TRUE(RunUntil([&] { return Count("ShadowProbe") == 1; }, 0.5f));
        // The tests measure the caster's distances from this x, so it is read now, before the ride
        // moves her.
        return vadi->Position().x;
    }

    // Matches on the start of the name, so a longer name still counts. Shots that are switched off
    // are left out.
    static int Count(std::string_view name) {
        int count = 0;
        for (const Ref<BulletProjectiles>& shot : Scenes::FindAll<BulletProjectiles>()) {
            if (shot->GetObject().ActiveSelf() && shot->Name().starts_with(name)) ++count;
        }
        return count;
    }

    std::optional<engine::VirtualPad> pad;
    Ref<Player> vadi;
    Ref<VadiProjectileController> caster;
};

TEST_F(VadiShadowComboTest, AProbeThatStrikesAFoeSendsTheShadowsAndVadiRidesTheLastToWhereItStruck) {
    // The later tests use this pointer unchecked, so a template without the controller shows up
    // here.
    ASSERT_TRUE(caster);
    PlaceVictim(4);
    const int before = victim->Stamina();
    const float x = ForwardSpecial();
    EXPECT_EQ(vadi->Special(), vadi->MaxSpecial - 25);

    // ElementsAre wants exactly these states in this order, so an extra state between the ride and
    // the landing fails too.
    const std::vector<std::string> states = StatesDuring(*vadi, 3);
    EXPECT_THAT(states,
                testing::ElementsAre("PlayerVadi_ProjectileStarts", "PlayerVadi_ProjectileEnd_Hit", "PlayerIdle"));
    EXPECT_NEAR(x + caster->ComHitDistance(), 3.3f, 0.3f) << "the probe strikes the front of the foe's body";
    // The ring's wall is at x 6, so with nothing lower in the way the distance is 6 less her own
    // x.
    EXPECT_NEAR(caster->DistanceToWall(), 6 - x, 0.01f);
    EXPECT_FALSE(caster->IsRidingLastProjectile());
    // The probe, then each of the three shadows.
    EXPECT_EQ(before - victim->Stamina(), 3 + 12 + 8 + 16);
    EXPECT_NEAR(vadi->Position().x, x + caster->ComHitDistance(), 0.3f) << "she lands where the probe struck";
    EXPECT_NEAR(vadi->Position().y, 0, 0.05f);
    EXPECT_NEAR(vadi->Position().z, -2, 0.05f);
}

TEST_F(VadiShadowComboTest, AProbeThatFindsNoFoeTurnsTheMoveIntoItsFailedForm) {
    struct Case {
        const char* name;
        std::string spawn;
    };
    const std::vector<Case> cases{
        {"nobody ahead", ""},
        {"a crate ahead", "{extends: objects/breakables/Crate, name: ShadowCrate, with: {X: 3, Z: -2}}"},
    };
    // She faces right, so a foe at x -5 is behind her and the probe cannot meet him.
    PlaceVictim(-5);
    for (const Case& row : cases) {
        Ref<SceneObject> prop;
        if (!row.spawn.empty()) prop = Spawn(row.spawn);
        RunFrames(2);
        // The move costs 25, so the meter is refilled to give both rows the same start.
        vadi->SetSpecial(vadi->MaxSpecial);
        ForwardSpecial();
        EXPECT_TRUE(RunUntil([&] { return vadi->CurrentAnimName == "VadiShadowCombo_Failed"; }, 1.5f)) << row.name;
        EXPECT_TRUE(vadi->Fsm->IsCurrentState<PlayerAttack>()) << row.name;
        EXPECT_EQ(Count("ShadowStrike") + Count("ShadowCut") + Count("ShadowRide"), 0) << row.name;
        // Waiting for idle also leaves her ready for the next row's press.
        EXPECT_TRUE(RunUntil([&] { return vadi->Fsm->IsCurrentState<PlayerIdle>(); }, 1.5f)) << row.name;
        // The first row spawns nothing, so its pointer is null.
        if (prop) prop->DestroyNow();
    }
}

TEST_F(VadiShadowComboTest, ShadowsStopAtAWallThatTheProbeFliesOver) {
    // Knee-high, with its face 3 units ahead: the probe leaves her hand higher than that.
    Spawn("{position: [3.25, 0.25, -2], BoxCollider: {size: [0.5, 0.5, 4]}}");
    // The block is 0.5 wide around x 3.25 and 0.5 high around y 0.25, so it fills x 3 to 3.5 and y
    // 0 to 0.5. The foe stands well beyond it.
    PlaceVictim(5.5f);
    const int before = victim->Stamina();
    const float x = ForwardSpecial();
    EXPECT_TRUE(RunUntil([&] { return vadi->Fsm->IsCurrentState<PlayerVadi_ProjectileEnd_Hit>(); }, 3));
    // The block's face at x 3 now counts as the wall, not the ring's at x 6, while the probe's hit
    // distance still reaches past x 4.5.
    EXPECT_NEAR(caster->DistanceToWall(), 3 - x, 0.01f);
    EXPECT_GT(caster->ComHitDistance(), 4.5f - x);
    // Of 3 + 12 + 8 + 16 only the probe's 3 and the cut's 8 arrive, 11 in all; the first and last
    // shadows stop at the block.
    EXPECT_EQ(before - victim->Stamina(), 3 + 8)
        << "the probe and the chest-high cut pass over it; the shadows that end after a distance end at it";
    // That is about x 2.44, short of the face at 3, and not the foe's front where the probe
    // struck.
    EXPECT_NEAR(vadi->Position().x, 3 - 0.4f - 0.16f, 0.1f) << "she rode the last one to the ledge, and stands at it";
}

TEST_F(VadiShadowComboTest, AHitBetweenTwoShadowsStopsTheVolleyButNotTheShadowsInFlight) {
    PlaceVictim(4);
    ForwardSpecial();
    // The blow has to fall while exactly the first shadow is out, before the second is fired.
    ASSERT_TRUE(RunUntil([&] { return Count("ShadowStrike") == 1; }, 1.5f));
    auto info = std::make_shared<DamageInfo>(victim, 5, 0);
    info->StandReaction.ForceFacing = true;
    vadi->DamageEvent(info);
    RunFrames(3);
    const Ref<BulletProjectiles> first = Scenes::Find<VadiShadowComboProjectile>();
    ASSERT_TRUE(first);
    // Read after the blow has taken hold, so any later gain in x is flight that the blow did not
    // stop.
    const float x = first->Position().x;
    RunSeconds(0.7f);
    EXPECT_EQ(Count("ShadowCut") + Count("ShadowRide"), 0) << "no further shadow";
    EXPECT_FALSE(vadi->Fsm->IsCurrentState<PlayerVadi_ProjectileStarts>());
    // The shadow may have ended during the wait, so a reference that has gone empty passes as
    // well.
    EXPECT_TRUE(!first || first->Position().x > x) << "the first one flew on";
}

TEST_F(VadiShadowComboTest, StruckOffTheRideSheStaysWhereTheBlowLeftHerAndDoesNotLand) {
    PlaceVictim(5.5f);
    ForwardSpecial();
    // This is the state she rides in; two more frames put her on the way before she is struck.
    ASSERT_TRUE(RunUntil([&] { return vadi->Fsm->IsCurrentState<PlayerVadi_ProjectileStarts>(); }, 2));
    RunFrames(2);
    auto info = std::make_shared<DamageInfo>(victim, 5, 0);
    info->StandReaction.ForceFacing = true;
    vadi->DamageEvent(info);
    RunFrames(3);
    // Taken three frames after the blow, as the place she must keep to within half a unit.
    const float x = vadi->Position().x;
    const std::vector<std::string> states = StatesDuring(*vadi, 1.5f);
    EXPECT_THAT(states, testing::Not(testing::Contains("PlayerVadi_ProjectileEnd_Hit")));
    EXPECT_NEAR(vadi->Position().x, x, 0.5f) << "the shadow's end does not pull her to it";
    EXPECT_FALSE(caster->IsRidingLastProjectile());
}

TEST_F(VadiShadowComboTest, ALastShadowTakenAwayWithoutAnEndStillLetsHerLand) {
    PlaceVictim(5.5f);
    ForwardSpecial();
    ASSERT_TRUE(RunUntil([&] { return vadi->Fsm->IsCurrentState<PlayerVadi_ProjectileStarts>(); }, 2));
    for (const Ref<BulletProjectiles>& shot : Scenes::FindAll<BulletProjectiles>()) {
        // Destroying the object skips the shadow's normal end, so her state has to notice by
        // itself that it is gone.
        if (shot->Name().starts_with("ShadowRide")) shot->GetObject().DestroyNow();
    }
    // A tenth of a second is about six frames, too short for a time limit of a second or so to
    // pass for this landing.
    EXPECT_TRUE(RunUntil([&] { return vadi->Fsm->IsCurrentState<PlayerVadi_ProjectileEnd_Hit>(); }, 0.1f));
    EXPECT_TRUE(RunUntil([&] { return vadi->Fsm->IsCurrentState<PlayerIdle>(); }, 1.5f));
}

TEST_F(VadiShadowComboTest, AFighterWithoutASpawnerSaysSoAtEachFiringAndFiresNothing) {
    const Ref<Player> ridoze = SpawnPlayer({-4, 0, -2}, "Ridoze");
    RunFrames(2);
    // Fired twice to show that the error comes with both calls, not just the first.
    ridoze->_ANIMATION_FireProjectile();
    ridoze->_ANIMATION_FireProjectile();
    EXPECT_EQ(TakeErrors(),
              (std::vector<std::string>{"Missing _ProjectileController", "Missing _ProjectileController"}));
    EXPECT_TRUE(Scenes::FindAll<BulletProjectiles>().empty());
}

} // namespace
} // namespace TVX
