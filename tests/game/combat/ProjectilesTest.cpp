/*
 * Fires single projectiles, whole patterns and an orb, and follows them until they turn, strike,
 * run out or are called off. Launch makes one projectile from a template and sets its velocity by
 * hand, while the shooter and the orb go through their own firing calls. Tests step frames with
 * RunUntil and judge by position, velocity or whether the object is still active. The shooter's
 * pool is shared by the patterns fired in one test, so its bullets are switched off between cases.
 */
#include "engine/physics/RigidBody.h"
#include "game/bosses/durgan/DurganGroundProjectile.h"
#include "game/combat/FightTest.h"
#include "game/combat/projectiles/BouncingProjectiles.h"
#include "game/combat/projectiles/BulletHellController.h"
#include "game/combat/projectiles/BulletHellPatterns.h"
#include "game/combat/projectiles/BulletReflectiveController.h"

namespace TVX {
namespace {

const Layer kAttackLayer("Attack");
// 180 / pi, because atan2 returns radians.
constexpr float kRadiansToDegrees = 57.29578f;

/// Projectiles from the real templates, in the ring of a fight, well behind the fighters unless told otherwise.
class ProjectilesTest : public FightTest {
protected:
    // The extra text lands inside the outer braces right after the position, so it has to begin
    // with a comma, as in ", layer: Passive". T must be a component that the template has, since
    // it is used at once.
    template <class T = BulletProjectiles>
    Ref<T> Launch(std::string_view kind, Vec3 at, Vec3 velocity, std::string_view extra = "") {
        const Ref<SceneObject> object = Spawn(
            fmt::format("{{extends: projectiles/kinds/{}, position: [{}, {}, {}]{}}}", kind, at.x, at.y, at.z, extra));
        const auto projectile = object->GetComponent<T>();
        projectile->bInit = true;
        projectile->SetVelocity(velocity.x, velocity.y, velocity.z);
        return projectile;
    }

    // Works on a projectile that still exists and is merely switched off. Where the object gets
    // destroyed instead, the tests ask whether the Ref is still set.
    static bool IsOut(const BulletProjectiles& projectile) { return !projectile.GetObject().ActiveSelf(); }
};

/// Counts how often the sign of a velocity's component turns, frame by frame.
struct TurnCounter {
    int Watch(const BulletProjectiles& projectile, int axis) {
        const float now = projectile.Velocity()[axis];
        // A zero on either side counts as no turn, so neither the first sample nor a fall that
        // begins at rest adds one. The samples 5, -5 make one turn; 5, 0, -5 make none, because
        // last then holds 0.
        if (last != 0 && now != 0 && (now > 0) != (last > 0)) ++turns;
        last = now;
        return turns;
    }
    float last = 0;
    int turns = 0;
};

TEST_F(ProjectilesTest, TheArenaTurnsABulletUntilItsBouncesAreSpent) {
    const auto bullet = Launch("Seamstress_BulletHell_Projectiles", {0, 4, -8}, {0, -20, 0});
    bullet->m_BounceCountBeforeDestroy = 3;
    TurnCounter counter;
    EXPECT_TRUE(RunUntil([&] {
        // The condition is also the sampler: turns are counted up to the moment at which the
        // bullet is out.
        counter.Watch(*bullet, 1);
        return IsOut(*bullet);
    }));
    EXPECT_EQ(counter.turns, 2) << "two bounces, and gone at the third bound";

    // Only a bullet that moves into a bound is turned by it.
    const auto rising = Launch("Seamstress_BulletHell_Projectiles", {0, 0, -8}, {0, 5, 0});
    rising->m_BounceCountBeforeDestroy = 3;
    RunFrames(2);
    EXPECT_GT(rising->Velocity().y, 0);
    EXPECT_EQ(rising->m_BounceCountBeforeDestroy, 3);
}

TEST_F(ProjectilesTest, TheArenaWallsSendPooledBulletsBackOrSwallowThem) {
    Spawn("{extends: projectiles/BulletArena, position: [0, 0, -8]}");
    RunFrames();
    for (const int bounces : {3, 1}) {
        // Coming in from outside, it meets the wall before the arena's own bound.
        const auto bullet = Launch("Seamstress_BulletHell_Projectiles", {12.6f, 4, -8}, {-3, 0, 0});
        bullet->GetObject().SetName("Seamstress_BulletHell_Projectiles(Clone)");
        bullet->m_BounceCountBeforeDestroy = bounces;
        // The bullet comes in at x speed -3, so a positive speed means that the wall has turned
        // it. With 3 bounces this happens and 2 are left; with 1 the bullet goes out at the wall.
        EXPECT_TRUE(RunUntil([&] { return IsOut(*bullet) || bullet->Velocity().x > 0; })) << bounces;
        EXPECT_EQ(IsOut(*bullet), bounces < 2) << bounces;
        if (bounces >= 2) EXPECT_EQ(bullet->m_BounceCountBeforeDestroy, bounces - 1);
        bullet->GetObject().DestroyNow();
    }
}

TEST_F(ProjectilesTest, APassiveProjectileStrikesOnlyOnceItHasFlownItsDistance) {
    for (const float way : {1.0f, -1.0f}) {
        const auto bullet = Launch("Seamstress_BulletHell_Projectiles", {2, 4, -8}, {way * 6, 0, 0},
                                   ", layer: Passive, BulletProjectiles: {_DistanceAsPassive: 4}");
        EXPECT_TRUE(RunUntil([&] { return bullet->GetObject().GetLayer() == kAttackLayer; }));
        // From x 2 the strike layer should come on near 6 or near -2. At speed 6 a sixtieth of a
        // second covers 0.1 units, which the tolerance of 0.11 just takes in.
        EXPECT_NEAR(bullet->Position().x, 2 + way * 4, 0.11f) << way;
        // Otherwise this bullet would still be in the ring when the next direction is tried.
        bullet->GetObject().DestroyNow();
    }
}

TEST_F(ProjectilesTest, APiercingProjectileFliesOnUntilItKills) {
    struct Case {
        const char* name;
        bool piercing;
        int stamina;
        bool fliesOn;
    };
    const std::vector<Case> cases{
        {"a plain one stops at its victim", false, 1000, false},
        {"a piercing one flies on", true, 1000, true},
        {"but not through a kill", true, 1, false},
    };
    for (const Case& row : cases) {
        StartRound();
        // With 1 stamina the first hit kills; with 1000 the victim outlives it.
        victim->SetStamina(row.stamina);
        // The bullet is put on the Player team, which makes the victim its foe. The setting is the
        // reverse of piercing, and fmt writes a bool as true or false, just what the template text
        // needs.
        const auto bullet = Launch(
            "Seamstress_BulletHell_Projectiles", {3.5f, 1.2f, -2}, {-8, 0, 0},
            fmt::format(", Team: {{TeamType: Player}}, BulletProjectiles: {{mDestroyOnHitEntity: {}}}", !row.piercing));
        EXPECT_TRUE(RunUntil([&] { return victim->Stamina() < row.stamina; })) << row.name;
        // One more frame lets the bullet go out, if it is going to, after the hit that took the
        // stamina.
        RunFrames();
        EXPECT_EQ(!IsOut(*bullet), row.fliesOn) << row.name;
        bullet->GetObject().DestroyNow();
    }
}

TEST_F(ProjectilesTest, ADelayedShotWithNobodyToAimAtIsCalledOff) {
    // The ring has no players: nobody for a shot without a target to fall back on.
    const auto bullet = Launch("Seamstress_BulletHell_Projectiles", {0, 4, -8}, {3, 0, 0});
    // The delay is 0.2 seconds: the check at 0.1 comes before its end, and the wait of 0.3 after
    // that reaches well past it.
    bullet->FireBullet(nullptr, 0.2f, 5, 0, false, {}, "", 0);
    RunSeconds(0.1f);
    EXPECT_FALSE(IsOut(*bullet)) << "it waits out its delay first";
    EXPECT_TRUE(RunUntil([&] { return IsOut(*bullet); }, 0.3f));
    // One matcher in ElementsAre means exactly one error, so a search that was repeated and
    // reported again would fail here.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("there should always be a player")));
}

TEST_F(ProjectilesTest, ATimedProjectileMeasuresItsTravelFromWhereItWasMade) {
    // The lifetime of 10 outlasts the half second this test can run, so the distance has to end
    // the strike. At speed 10 its 3 units take 0.3 seconds.
    const auto strike = Launch("ShadowStrike", {-6, 1, -8}, {10, 0, 0},
                               ", VadiShadowComboProjectile: {fLifeTime: 10, _DistanceTravelToDestroy: 3}");
    RunSeconds(0.2f);
    EXPECT_TRUE(strike) << "2 of its 3 units flown, though it is 4 from the world's middle";
    EXPECT_TRUE(RunUntil([&] { return !strike; }, 0.3f));
}

TEST_F(ProjectilesTest, AGrenadeBouncesOnTheFloorAndIsTurnedByWalls) {
    const auto balloon = Launch<GrenadeProjectile>("Balloon", {-4, 3, -8}, {0, 0, 0});
    TurnCounter counter;
    EXPECT_TRUE(RunUntil([&] {
        counter.Watch(*balloon, 1);
        return IsOut(*balloon);
    }));
    // The vertical speed goes down, up, down, up, down: four turns, and the third landing ends the
    // flight.
    EXPECT_EQ(counter.turns, 4) << "up twice off the floor, and down twice again";

    // With a width of 0.5 about x -3, the near face of the wall is at -2.75, in the path of a
    // grenade thrown from -1 towards negative x.
    Spawn("{position: [-3, 3, -6], BoxCollider: {size: [0.5, 4, 2]}}")->SetName("LeftCollision");
    const auto thrown = Launch<GrenadeProjectile>("Balloon", {-1, 3, -6}, {-8, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return thrown->Velocity().x > 0; }));
    EXPECT_EQ(thrown->Velocity().x, 8);
    // The wall reverses x exactly, from -8 to 8, but z may come away from it with a small drift to
    // either side.
    EXPECT_GE(thrown->Velocity().z, -0.25f);
    EXPECT_LE(thrown->Velocity().z, 0.251f);
    EXPECT_EQ(thrown->m_BounceCountBeforeDestroy, 3) << "walls use up no bounce";
}

TEST_F(ProjectilesTest, ATornadoStrikesWhoeverIsInsideTenTimesASecond) {
    const auto tornado = Launch("Tornado", {1.2f, 0.9f, -2}, {0, 0, 0});
    // Strikes at 0, 0.1 and so on up to 1.0 make eleven, or 22 stamina. The tolerance of 2 allows
    // for one strike more or fewer.
    RunSeconds(1.02f);
    // Two stamina a strike; the first lands as it appears.
    EXPECT_NEAR(1000 - victim->Stamina(), 2 * 11, 2);
    EXPECT_TRUE(tornado) << "it flies on through its victims";
}

/// The real shooter, far behind the fighters.
class BulletHellTest : public ProjectilesTest {
protected:
    void SetUp() override {
        ProjectilesTest::SetUp();
        // Spawned after the base SetUp, which prepares the fight. The two frames that follow let
        // the shooter get going before a test reaches for its patterns and its pool.
        shooter =
            Spawn("{extends: projectiles/BulletHell, position: [0, 0, -8]}")->GetComponent<BulletHellController>();
        RunFrames(2);
    }

    // Hands out the live component, so a change lasts for later shots of the same shooter. The
    // single-shot case below counts on that: it sets shotNum and keeps the volly of 1 and shotTime
    // of 0 from the fan before it.
    template <class T>
    T& Pattern() {
        return *shooter->GetObject().FindChild("Patterns")->GetComponent<T>();
    }

    /// The directions of the bullets in flight, 0 down and 90 right, in the order of the pool.
    std::vector<int> Angles() const {
        std::vector<int> angles;
        for (const Ref<BulletProjectiles>& bullet : shooter->Pool()) {
            if (!bullet->GetObject().ActiveSelf()) continue;
            const Vec3 v = bullet->Velocity();
            // Taking -y as the second argument puts zero straight down: (0, -1) gives 0 and (1, 0)
            // gives 90. (-1, 0) gives -90, which the next line turns into 270.
            const int degrees = static_cast<int>(std::lround(std::atan2(v.x, -v.y) * kRadiansToDegrees));
            angles.push_back((degrees + 360) % 360);
        }
        return angles;
    }

    Ref<BulletHellController> shooter;
};

TEST_F(BulletHellTest, EachKindOfPatternFiresItsDirectionsAndThenFinishes) {
    struct Case {
        const char* name;
        // Index handed to FireBulletHell. It has to fit the component that arrange sets up: 0
        // blast, 1 spiral, 2 burst, 3 flower.
        int pattern;
        std::function<void()> arrange;
        std::vector<int> angles;
    };
    const std::vector<Case> cases{
        {"a fan about straight down",
         0,
         [&] {
             // Five shots over 120 degrees are 30 apart, from 60 on one side of straight down to
             // 60 on the other.
             auto& blast = Pattern<BulletHellPattern_blast>();
             blast.shotNum = 5, blast.volly = 1, blast.spread = 120, blast.shotTime = 0;
         },
         {300, 330, 0, 30, 60}},
        {"a single shot ignores the spread", 0, [&] { Pattern<BulletHellPattern_blast>().shotNum = 1; }, {0}},
        {"a spiral goes round and on",
         1,
         [&] {
             // Four shots to a round are 90 apart, and the second volley runs through the same
             // angles again.
             auto& spiral = Pattern<BulletHellPattern_spiral>();
             spiral.shotNum = 4, spiral.volly = 2, spiral.shotTime = 0;
         },
         {0, 90, 180, 270, 0, 90, 180, 270}},
        {"a burst leaves out its range",
         2,
         [&] {
             // Twelve shots are 30 apart. Those from 90 to 270 lie between 70 and 290 and are
             // dropped, which leaves five.
             auto& burst = Pattern<BulletHellPattern_burst>();
             burst.shotNum = 12, burst.volly = 1, burst.vollyTime = 0, burst.fIgnoreRangeMin = 70,
             burst.fIgnoreRangeMax = 290;
         },
         {0, 30, 60, 300, 330}},
        {"a flower is silent in its gaps",
         3,
         [&] {
             // Two directions are 180 apart. Of the three steps in the burst, step 1 is the gap,
             // so two steps of two bullets remain.
             auto& flower = Pattern<BulletHellPattern_flower>();
             flower.directions = 2, flower.rotTime = 0, flower.waitTime = 0, flower.m_nBulletPerBurst = 3,
             flower.m_nAmountOfBurst = 1, flower.m_nInnerGapBetweenBurst = {1};
         },
         {0, 180, 0, 180}},
    };
    for (const Case& row : cases) {
        // The pattern is read when it fires, so its settings have to be in place before the call
        // below.
        row.arrange();
        int finished = 0;
        shooter->FireBulletHell(
            row.pattern, [&] { ++finished; }, 0);
        RunFrames(8);
        EXPECT_EQ(Angles(), row.angles) << row.name;
        EXPECT_TRUE(RunUntil([&] { return finished > 0; })) << row.name;
        // The extra second would bring out a finish that is reported twice.
        RunSeconds(1);
        EXPECT_EQ(finished, 1) << row.name;
        // Angles lists whatever is active in the pool, so bullets left over from this row would
        // show up in the next one's result.
        for (const Ref<BulletProjectiles>& bullet : shooter->Pool()) bullet->GetObject().SetActive(false);
    }
}

TEST_F(BulletHellTest, BulletsComeFromThePoolAndAreNeverDestroyed) {
    auto& burst = Pattern<BulletHellPattern_burst>();
    // Two volleys of 40 ask for 80 bullets, 16 more than the pool's 64. With ignoreRange off no
    // direction is left out, so the demand is not reduced.
    burst.shotNum = 40, burst.volly = 2, burst.vollyTime = 0, burst.ignoreRange = false;
    shooter->FireBulletHell(2, {}, 0);
    RunFrames(3);
    EXPECT_EQ(Angles().size(), 64U) << "the pool runs dry, and the rest are skipped";
    // Time for the bullets to end their flight. A Ref tests false once its object is destroyed, so
    // the loop below would notice a bullet that was not kept.
    RunSeconds(6);
    EXPECT_EQ(shooter->Pool().size(), 64U);
    for (const Ref<BulletProjectiles>& bullet : shooter->Pool()) EXPECT_TRUE(bullet);
}

TEST_F(BulletHellTest, AnAimedVolleyWithNobodyToAimAtStillFinishes) {
    auto& aimed = Pattern<BulletHellPattern_delayAimAtTarget>();
    // By these settings the volley and its end delay come to 0.7 seconds, well within the two
    // seconds allowed for the callback.
    aimed.shotNum = 3, aimed.m_AllShootDuration = 0.5f, aimed.m_EndDelay = 0.2f;
    int finished = 0;
    shooter->FireBulletHell(
        4, [&] { ++finished; }, 0);
    EXPECT_TRUE(RunUntil([&] { return finished > 0; }, 2));
    EXPECT_TRUE(Angles().empty()) << "nothing was fired";
    RunSeconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(BulletHellTest, TheMuzzleShowsForAimedShotsThatLeaveAfterTheirVolleyUnlessThePatternIsStopped) {
    // The shooter from SetUp makes way for one that has a target, its child Mark; without a target
    // no aimed shot would leave.
    shooter->GetObject().DestroyNow();
    shooter = Spawn(
                  "{extends: projectiles/BulletHell, position: [0, 0, -8], "
                  "BulletHellController: {_AllTransformTarget: [Mark]}, children: {Mark: {position: [4, 3, 0]}}}")
                  ->GetComponent<BulletHellController>();
    RunFrames(2);
    auto& aimed = Pattern<BulletHellPattern_delayAimAtTarget>();
    // Two shots, a tenth of a second apart, that wait long after their volley and its pattern have ended.
    aimed.shotNum = 2, aimed.m_AllShootDuration = 0.4f, aimed.delayTime = 1.5f, aimed.m_EndDelay = 0;
    const Ref<SceneObject> muzzle = shooter->GetObject().FindChild("FireLocation")->Child(0);
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "left to run");
        shooter->FireBulletHell(4, {}, 0);
        // One second in, the volley of 0.4 is over while the shots still wait out their 1.5. A
        // stop at this point therefore has to reach shots whose pattern has already ended.
        RunSeconds(1);
        if (stopped) shooter->StopCorutine_FireProjectile();
        EXPECT_FALSE(muzzle->ActiveSelf()) << "an aimed volley leaves the muzzle to its shots";
        // RunUntil returns false when its time is up, which is the wanted answer after a stop: the
        // muzzle stays hidden for the whole second.
        EXPECT_EQ(RunUntil([&] { return muzzle->ActiveSelf(); }, 1), !stopped) << "the first shot leaves";
        EXPECT_TRUE(RunUntil([&] { return !muzzle->ActiveSelf(); }, 0.3f)) << "the last shot leaves";
        RunSeconds(1);
        for (const Ref<BulletProjectiles>& bullet : shooter->Pool()) bullet->GetObject().SetActive(false);
    }
}

/// The orb in a bullet arena, with a boss in the middle.
class OrbTest : public ProjectilesTest {
protected:
    void SetUp() override {
        ProjectilesTest::SetUp();
        // Stands for the boss. The box covers x 1.5 to 2.5, between the orb's start at 0 and the
        // target at 12, so the orb passes its place on the way out and again on the way back.
        Spawn("{position: [2, 4, -8], BoxCollider: {size: [1, 2, 2]}}")->SetName("ProjectileReflectionCollider");
        target = Spawn("{position: [12, 3, -8]}");
    }

    // Firing takes two steps: FireBullet gets the start, the target and the callback for a miss,
    // and FireBullet_NowGo sends the orb off two frames later. The number of bounces is set in the
    // template text, before either call.
    Ref<BulletReflectiveController> Orb(int bounces) {
        const auto orb = Spawn(fmt::format("{{extends: projectiles/kinds/Orb, active: false, "
                                           "BulletReflectiveController: {{m_BounceCountMax: {}}}}}",
                                           bounces))
                             ->GetComponent<BulletReflectiveController>();
        orb->FireBullet({0, 3, -8}, target, 3, 10, 0, true, [&] { ++misses; }, {});
        RunFrames(2);
        orb->FireBullet_NowGo(target, 0, 10, 0);
        return orb;
    }

    Ref<SceneObject> target;
    int misses = 0;
};

TEST_F(OrbTest, TheOrbStrikesTheBossOnlyAfterItHasBounced) {
    const auto orb = Orb(4);
    EXPECT_TRUE(RunUntil([&] { return orb->Position().x > 3; })) << "straight from her hands it passes through her";
    EXPECT_TRUE(orb->IsShooting());
    EXPECT_TRUE(RunUntil([&] { return !orb->GetObject().ActiveSelf(); }));
    EXPECT_EQ(orb->BounceCount(), 1);
    // The box ends at 2.5, so an x below 3 means that the orb ended at the boss and not at the far
    // bound. A strike reports no miss.
    EXPECT_LT(orb->Position().x, 3);
    EXPECT_EQ(misses, 0);
}

TEST_F(OrbTest, AnOrbOutOfBouncesGlidesBackAndOnlyThenReportsAMiss) {
    const auto orb = Orb(0);
    EXPECT_TRUE(RunUntil([&] { return !orb->IsShooting(); }));
    // The way back takes about three seconds: no miss after 2.8, but one by 3.3. The orb ends
    // where it was fired, at x 0 and y 3, and is switched off.
    RunSeconds(2.8f);
    EXPECT_EQ(misses, 0) << "still on its way back";
    EXPECT_TRUE(RunUntil([&] { return misses == 1; }, 0.5f));
    EXPECT_NEAR(orb->Position().x, 0, 0.01f);
    EXPECT_NEAR(orb->Position().y, 3, 0.01f);
    EXPECT_FALSE(orb->GetObject().ActiveSelf());
}

TEST_F(OrbTest, AnOrbLaunchedAtNobodyGlidesBackAndReportsAMiss) {
    const auto orb =
        Spawn("{extends: projectiles/kinds/Orb, active: false}")->GetComponent<BulletReflectiveController>();
    orb->FireBullet({0, 3, -8}, nullptr, 3, 10, 0, true, [&] { ++misses; }, {});
    RunFrames(2);
    orb->FireBullet_NowGo(nullptr, 0, 10, 0);
    // No frame has run since the launch, so the orb must give up shooting within the call itself.
    EXPECT_FALSE(orb->IsShooting());
    EXPECT_TRUE(RunUntil([&] { return misses == 1; }, 4));
    EXPECT_FALSE(orb->GetObject().ActiveSelf());
    const std::vector<std::string> errors = TakeErrors();
    // Each is content with an empty list, so the presence of errors needs a check of its own.
    EXPECT_FALSE(errors.empty());
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("there should always be a player")));
    // TakeErrors also empties the list, so the next call sees just what these 0.2 seconds have
    // added.
    RunSeconds(0.2f);
    EXPECT_TRUE(TakeErrors().empty()) << "it stops looking for somebody to follow";
}

} // namespace
} // namespace TVX
