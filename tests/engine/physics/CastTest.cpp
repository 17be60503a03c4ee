/*
 * Checks ray, line and box casts, first against a slow account of the same random world and then
 * on small scenes with exact answers. In the random test each target holds an engine collider
 * beside a plain shape, scattered together, so that the two can be compared after every change.
 * The other tests cover moved and altered colliders, starts inside a shape, full buffers, equal
 * distances and meshes.
 */
#include <algorithm>

#include "engine/base/Random.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/geometry/ShapeQueries.h"

namespace engine {
namespace {

using CastTest = PhysicsTest;

// Also serves for sizes and angles. Braces evaluate their parts from left to right, so the
// components take their random numbers in a fixed order.
Vec3 RandomVector(float reach) {
    return {Random.Range(-reach, reach), Random.Range(-reach, reach), Random.Range(-reach, reach)};
}

/// A collider, and the test's own account of its shape.
struct Target {
    Ref<Collider> collider;
    Shape shape;

    // Changes the collider and the shape in step; a setting made on only one of them would turn up
    // as a false disagreement. Layer, trigger and enabled state have no place in the shape, and
    // the test reads them from the collider.
    void Scatter() {
        SceneObject& object = collider->GetObject();
        object.SetPosition(RandomVector(5));
        object.SetLayer(Layer(Random.Range(0, 3) == 0 ? "Attack" : "Default"));
        collider->SetTrigger(Random.Range(0, 4) == 0);
        collider->SetEnabled(Random.Range(0, 6) > 0);
        const Vec3 size = glm::abs(RandomVector(4));
        if (const auto box = collider.As<BoxCollider>()) {
            // Some boxes stay unturned, so that boxes square to the axes are tried as well as
            // slanted ones.
            const Vec3 turn = Random.Range(0, 2) == 0 ? Vec3() : RandomVector(180);
            object.SetRotation(turn);
            box->SetSize(size);
            shape = Shape::Box(object.Position(), size / 2.0f, RotationFromEuler(turn));
        } else {
            // The sphere gets its size by scale alone: a scale of size.x stands for a radius of
            // size.x / 2.
            object.SetLocalScale(Vec3(size.x));
            shape = Shape::Sphere(object.Position(), size.x / 2);
        }
    }

    /// Walks the probe forward in small strides until it overlaps.
    std::optional<float> March(const Shape& probe, Vec3 direction, float length) const {
        // The distance comes from the stride's number and not from a running sum, which would
        // gather rounding errors.
        for (int stride = 0; static_cast<float>(stride) * kStride <= length; ++stride) {
            const float distance = static_cast<float>(stride) * kStride;
            // A negative gap is an overlap. Mere touching does not count, and an overlap shorter
            // than a stride can slip through, so finding nothing here does not prove a miss.
            if (Separate(probe.MovedBy(direction * distance), shape).gap < -1e-3f) return distance;
        }
        return std::nullopt;
    }

    static constexpr float kStride = 0.1f;
};

TEST_F(CastTest, CastsThroughAChangingWorldAgreeWithBruteForce) {
    LoadScene("Empty: {}");
    std::vector<Target> targets(24);
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto object = SceneObject::Create("Target");
        if (i % 3 == 0) targets[i].collider = object->AddComponent<SphereCollider>();
        if (i % 3 != 0) targets[i].collider = object->AddComponent<BoxCollider>();
        targets[i].Scatter();
    }
    size_t hitCount = 0;
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        // One target changes before each cast, so over 120 rounds each of the 24 is scattered five
        // more times and the casts have to keep up with it.
        targets[round % targets.size()].Scatter();
        const Vec3 direction = Normalized(RandomVector(1));
        // The start lies 4 back from a point near the middle, so a cast of 8 runs through the
        // crowd. Even rounds have no extents, which makes the box a ray.
        const CastBox box{RandomVector(3) - direction * 4.0f, round % 2 == 0 ? Vec3() : RandomVector(1),
                          RandomVector(90)};
        const Shape probe = Shape::Box(box.center, box.halfExtents, RotationFromEuler(box.rotation));
        CastHits buffer;
        // The direction is deliberately not of unit length: distances still have to come back in
        // world units, as the checks below use them with the unit direction.
        const auto hits = Physics::BoxCastAll(box, direction * 3.0f, 8, buffer, Layer(), Triggers::Ignore);
        EXPECT_TRUE(std::ranges::is_sorted(hits, {}, &CastHit::distance));
        hitCount += hits.size();
        for (const Target& target : targets) {
            const Collider& collider = *target.collider;
            const auto hit = std::ranges::find(hits, &collider, [](const CastHit& h) { return h.collider.Get(); });
            // The test's own statement of which colliders this cast may report.
            const bool counts =
                collider.IsEnabled() && !collider.IsTrigger() && collider.GetObject().GetLayer() == Layer();
            const auto marched = counts ? target.March(probe, direction, 8) : std::nullopt;
            if (hit == hits.end()) {
                // Only this way round is certain: where the march overlaps there must be a hit,
                // while a hit the march strode over is no error.
                EXPECT_FALSE(marched);
                continue;
            }
            EXPECT_TRUE(counts);
            // Contact comes no later than the first overlapping stride, and without one no later
            // than the cast's length.
            EXPECT_LE(hit->distance, marched.value_or(8));
            // A hit that began inside has no touching position to check.
            if (hit->StartedInside()) continue;
            // Moved by the reported distance, the probe must just touch the target, neither short
            // of it nor inside.
            EXPECT_NEAR(Separate(probe.MovedBy(direction * hit->distance), target.shape).gap, 0, 1e-3f);
            // A point on the target is its own closest point.
            EXPECT_THAT(target.shape.ClosestPoint(hit->point), IsNear(hit->point, 0.2f));
        }
    }
    // Guards against a run in which the casts find next to nothing and the checks above pass idly.
    EXPECT_GT(hitCount, 80);
}

TEST_F(CastTest, CastsFindSceneryWhereverItGoesAndWhateverItBecomes) {
    LoadScene(R"(
        Floor: {extends: Floor}
        Shelf: {position: [-6, 2, 0], BoxCollider: {size: [1, 0.5, 1]}}
        Stand: {children: {Crate: {position: [3, 1, 0], BoxCollider: {}}}})");
    const auto crate = Get<BoxCollider>("Crate");
    const auto below = [](float x, LayerMask layers = Layer()) {
        const auto hit = Physics::Raycast({x, 20, 0}, -kUp, 99, layers);
        return hit ? hit->collider->Name() : "";
    };
    const auto fromLeft = [] { return Physics::Linecast({-200, 1, 0}, {200, 1, 0}).value().collider->Name(); };
    // Makes one change, then looks straight down at x = 3, where the floor lies under the crate,
    // and at x = 60, where there is no floor.
    const auto step = [&](auto change, const char* atThree, const char* atFar) {
        change();
        EXPECT_EQ(below(3), atThree);
        EXPECT_EQ(below(60), atFar);
    };
    EXPECT_EQ(fromLeft(), "Crate");
    step([] {}, "Crate", "");
    // Far beyond the floor, and back by its parent's move.
    step([&] { crate->GetObject().SetPosition({60, 1, 0}); }, "Floor", "Crate");
    EXPECT_EQ(fromLeft(), "Crate");
    // The crate's place under the stand is x = 60, so a parent at -57 brings it back to 3.
    step([] { Scenes::FindObject("Stand")->SetPosition({-57, 0, 0}); }, "Crate", "");
    step([&] { crate->SetSize({1, 1, 0.5f}); }, "Crate", "");
    step([&] { crate->GetObject().SetLayer(Layer("Attack")); }, "Floor", "");
    EXPECT_EQ(below(3, Layer("Attack")), "Crate");
    step([&] { crate->GetObject().SetLayer(Layer()); }, "Crate", "");
    // A body may be kept apart from scenery, yet the same collider must still be found after the
    // change.
    step([&] { crate->GetObject().AddComponent<RigidBody>(); }, "Crate", "");
    step([&] { crate->SetEnabled(false); }, "Floor", "");
    step([&] { crate->SetEnabled(true); }, "Crate", "");
    EXPECT_EQ(below(-6), "Shelf");
    // Only the collider's centre moves, to z = 30, while its object stays where it was.
    Get<BoxCollider>("Shelf")->SetCenter({0, 0, 30});
    EXPECT_EQ(below(-6), "Floor");
    EXPECT_EQ(Physics::Raycast({-6, 20, 30}, -kUp, 99).value().collider->Name(), "Shelf");
    Scenes::FindObject("Floor")->DestroyNow();
    EXPECT_EQ(below(0), "");
    EXPECT_EQ(below(3), "Crate");
}

TEST_F(CastTest, OnlyTheMultipleBoxCastReportsWhatItStartsInside) {
    LoadScene(
        "Floor: {extends: Floor, BoxCollider: {material: Water}}\nHero: {extends: Fighter, position: [2, 0.02, 1]}");
    // The box reaches down to 1.25 - 1 = 0.25 and begins inside the hero, who stands from 0.02 to
    // 2.02.
    const CastBox box{{2, 1.25f, 1}, {0.5f, 1, 0}};
    CastHits buffer;
    const auto hits = Physics::BoxCastAll(box, -kUp, 0.4f, buffer);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_TRUE(hits[0].StartedInside());
    EXPECT_EQ(hits[1].point, Vec3(2, 0, 1));
    EXPECT_EQ(hits[1].normal, kUp);
    // The single cast passes over the hero it starts in and gives the floor, 0.25 below.
    EXPECT_EQ(Physics::BoxCast(box, -kUp, 0.4f).value().distance, 0.25f);
    EXPECT_EQ(Physics::RaycastAll(box.center, -kUp, INFINITY, buffer).size(), 1);
    // A linecast takes an end point and not a direction: this one runs from inside the hero to (0,
    // -1, 0), under the floor.
    EXPECT_EQ(Physics::Linecast(box.center, -kUp).value().collider->Material(), "Water");
    // Without a direction there is nothing to sweep, and the result is empty.
    EXPECT_TRUE(Physics::BoxCastAll(box, {}, 1, buffer).empty());
}

TEST_F(CastTest, FullBufferKeepsTheNearestAndNoRayFallsThroughASeam) {
    LoadScene(R"(
        Deep: {extends: Floor, position: [0, -9, 0]}
        Left: {extends: Floor, position: [-20, 0, 0]}
        Right: {extends: Floor, position: [20, 0, 0]}
        Pit: {position: [0, 1, 0], BoxCollider: {isTrigger: true}})");
    std::array<CastHit, 2> buffer;
    // The ray goes down the seam at x = 0 past the pit, the upper floors and the deep one. Two
    // places hold the pit's top at 1.5 and a floor at 0, never the one at -9.
    ASSERT_EQ(Physics::RaycastAll(kUp * 5.0f, -kUp, 99, buffer).size(), 2);
    EXPECT_EQ(buffer[0].collider->Name(), "Pit");
    EXPECT_EQ(buffer[1].point.y, 0);
}

TEST_F(CastTest, OfHitsAtOneDistanceTheNearestIsTheFirstEnabledWhateverItsLayer) {
    // The later floor's layer is searched first, and fills the one place of the buffer.
    LoadScene(R"(
        Early: {extends: Floor, layer: Attack}
        Late: {extends: Floor})");
    for (const Vec3& from : {Vec3(0, 5, 0), Vec3(3, 2, 1)}) {
        const auto hit = Physics::Raycast(from, -kUp, 99, LayerMask{Layer(), Layer("Attack")});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Name(), "Early");
        EXPECT_EQ(hit->distance, from.y);
    }
}

TEST_F(CastTest, MeshColliderFollowsItsVerticesAndItsParent) {
    LoadScene("Prop: {children: {Ramp: {MeshCollider: {}}}}");
    const auto ramp = Get<MeshCollider>("Ramp");
    // A mesh without vertices has no shape to hit.
    EXPECT_FALSE(Physics::BoxCast({kUp * 9.0f, Vec3(1)}, -kUp, 20));
    ramp->SetVertices({{0, 0, -1}, {0, 0, 1}, {8, 2, -1}, {8, 2, 1}});
    Scenes::FindObject("Prop")->SetLocalScale({-1, 1, 1});
    // The parent's scale of -1 mirrors the ramp, so it now climbs to the left, from x = 0 to -8.
    EXPECT_EQ(ramp->WorldBounds().min, Vec3(-8, 0, -1));
    const CastHit hit = Physics::BoxCast({{-3, 9, 0}, {1, 1, 0.5f}}, -kUp, 20).value();
    // The box spans x from -4 to -2 and the ramp's height there is -x / 4, so the left edge lands
    // first, at height 1.
    EXPECT_THAT(hit.point, IsNear({-4, 1, 0}));
    ramp->SetVertices({});
    EXPECT_FALSE(Physics::Raycast({-3, 9, 0}, -kUp, 20));
}

} // namespace
} // namespace engine
