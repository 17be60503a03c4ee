/*
 * Checks sweeps, overlap and separation of boxes, spheres and hulls, largely on random pairs whose
 * results are held against a second way of computing them. The random shapes come from a generator
 * with a fixed seed, and the round's number is traced, so a failing pair can be found again. Hulls
 * are put in storage that the test owns and keeps beside the shapes. The last tests pin down edge
 * cases with chosen numbers, such as faces that just touch and rays along a rim.
 */
#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/geometry/Hull.h"
#include "engine/physics/geometry/Shape.h"
#include "engine/physics/geometry/ShapeQueries.h"

namespace engine {
namespace {

/// Projects back and forth between the shapes, which owes nothing to separating axes.
float BruteDistance(const Shape& a, const Shape& b) {
    Vec3 onA = a.ClosestPoint(b.Origin());
    // Both ends stay on their shapes, so stopping early can make the distance too large but not
    // too small. Overlapping shapes give about 0.
    for (int i = 0; i < 2000; ++i) {
        const Vec3 next = a.ClosestPoint(b.ClosestPoint(onA));
        if (Approximately(next, onA)) break;
        onA = next;
    }
    return glm::distance(onA, b.ClosestPoint(onA));
}

class RandomShapes {
public:
    // The braces make the three draws run from left to right, where the order of a call's
    // arguments is left to the compiler. Reach bounds each coordinate, not the length, which can
    // be up to 1.73 times as much.
    Vec3 Vector(float reach) { return Vec3{Number(), Number(), Number()} * reach; }

    Shape Next(Vec3 at, std::optional<Hull>& storage) {
        const auto kind = _random() % 5;
        if (kind == 0) return Shape::Box(at, Vector(1));
        if (kind == 1) return Shape::Box(at, Vector(1), RotationFromEuler(Vector(180)));
        // Half of a number from -1 to 1 keeps the radius between 0.1 and 1.1, so it is above 0.
        if (kind == 2) return Shape::Sphere(at, 0.6f + Number() / 2);
        std::vector<Vec3> points(6);
        // Kind 3 sets y to 0 for a flat hull, and kind 4 leaves the points spread in space.
        for (Vec3& point : points) point = Vector(1) * Vec3(1, kind == 3 ? 0 : 1, 1);
        // The hull goes into the caller's storage, which has to outlive the shape. If the six
        // points gave no hull, value() would throw.
        storage = Hull::Around(points);
        return Shape::Convex(storage.value(), at);
    }

private:
    // Gives one of 2001 values in steps of 0.001: a remainder of 0 becomes -1, 1000 becomes 0 and
    // 2000 becomes 1.
    float Number() { return static_cast<float>(_random() % 2001) / 1000 - 1; }

    std::mt19937 _random{7};
};

TEST(Geometry, SweepsAgreeWithBruteForce) {
    RandomShapes random;
    int hits = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::optional<Hull> movingHull;
        std::optional<Hull> targetHull;
        const Vec3 direction = Normalized(random.Vector(1));
        // Six units back is enough to start apart: the target's origin is at most 2.08 from the
        // middle and either shape reaches at most 1.74, which makes 5.56.
        const Shape moving = random.Next(direction * -6.0f, movingHull);
        const Shape target = random.Next(random.Vector(1.2f), targetHull);
        const auto hit = Sweep(moving, direction, 10, target);
        // Stops just short of the hit, since the shapes must be apart up to there. For a hit at
        // 4.05 the 40 samples lie 0.1 apart and end at 4. Without a hit they cover the whole
        // sweep.
        const float clear = hit ? hit->distance - 0.05f : 10;
        for (int i = 1; i <= 40; ++i) {
            ASSERT_GT(BruteDistance(moving.MovedBy(direction * (clear * static_cast<float>(i) / 40)), target), 1e-5f);
        }
        if (!hit) continue;
        ++hits;
        const Shape touching = moving.MovedBy(direction * hit->distance);
        EXPECT_LT(BruteDistance(touching, target), 0.02f);
        // The normal points from the target to the moving shape, so the near end of one meets the
        // far end of the other along it.
        EXPECT_NEAR(touching.Along(hit->normal).min, target.Along(hit->normal).max, 1e-3f);
        EXPECT_NEAR(Separate(touching, target).gap, 0, 1e-3f);
    }
    // Without this the test would also pass if Sweep found nothing.
    EXPECT_GT(hits, 100);
}

TEST(Geometry, RepeatedSweepsGiveTheSweepsResultsToTheBit) {
    RandomShapes random;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        std::optional<Hull> movingHull;
        std::optional<Hull> targetHull;
        const Shape moving = random.Next({}, movingHull);
        const Shape target = random.Next(random.Vector(1.2f), targetHull);
        const RepeatedSweep repeated(moving, target);
        for (int place = 0; place < 20; ++place) {
            // The repeated sweep was built from `moving`, and the copies handed to it differ from
            // that in place alone.
            const Shape placed = moving.MovedBy(random.Vector(4));
            // The first place has no direction, for which both ways must give the same answer too.
            const Vec3 direction = place == 0 ? Vec3() : Normalized(random.Vector(1));
            const auto once = Sweep(placed, direction, 10, target);
            const auto again = repeated.From(placed, direction, 10);
            ASSERT_EQ(once.has_value(), again.has_value());
            if (!once) continue;
            // Comparing the bits also tells 0 from -0, which == takes as equal.
            EXPECT_EQ(std::bit_cast<uint32_t>(once->distance), std::bit_cast<uint32_t>(again->distance));
            EXPECT_EQ(once->normal, again->normal);
            EXPECT_EQ(once->startedInside, again->startedInside);
        }
    }
}

TEST(Geometry, RaysAtHullsHitAsRepeatedSweepsDoToTheBit) {
    RandomShapes random;
    int hits = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        std::optional<Hull> hull;
        const Shape target = random.Next(random.Vector(1.2f), hull);
        if (!target.ConvexHull()) continue;
        const Shape ray = Shape::Point({});
        const RepeatedSweep repeated(ray, target);
        for (int place = 0; place < 20; ++place) {
            // Every third ray goes straight down, the first of them from a start with negative
            // zeros, and the others go in random directions.
            const Vec3 direction = place % 3 == 0 ? -kUp : Normalized(random.Vector(1));
            // Negative zeros too, which a box's reach of +0 turns positive at one end.
            const Vec3 aim = target.Origin() + random.Vector(0.8f) - direction * 4.0f;
            const Shape placed = ray.MovedBy(place == 0 ? Vec3(-0.0f, 3, -0.0f) : aim);
            const auto once = Sweep(placed, direction, 10, target);
            const auto again = repeated.From(placed, direction, 10);
            ASSERT_EQ(once.has_value(), again.has_value());
            if (!once) continue;
            ++hits;
            EXPECT_EQ(std::bit_cast<uint32_t>(once->distance), std::bit_cast<uint32_t>(again->distance));
            EXPECT_EQ(once->normal, again->normal);
            EXPECT_EQ(once->startedInside, again->startedInside);
        }
    }
    EXPECT_GT(hits, 150);
}

TEST(Geometry, OverlapAgreesWithTheSeparationAcrossTouchingShapes) {
    RandomShapes random;
    int overlaps = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::optional<Hull> firstHull;
        std::optional<Hull> secondHull;
        const Shape first = random.Next({}, firstHull);
        Shape second = random.Next(random.Vector(2.5f), secondHull);
        // Every third pair is set face to face, where the gap is 0 give or take the rounding.
        if (round % 3 == 0) second.Move(Separate(first, second).normal * Separate(first, second).gap);
        const bool overlap = Overlap(first, second);
        // A gap of exactly 0 counts as an overlap.
        EXPECT_EQ(overlap, Separate(first, second).gap <= 0);
        overlaps += overlap ? 1 : 0;
    }
    // Limits on both sides make sure that overlapping and separate pairs have both been seen.
    EXPECT_GT(overlaps, 50);
    EXPECT_LT(overlaps, 250);
}

TEST(Geometry, FlatProbeMeetsMirroredWallWithExactNormal) {
    const Shape wall = Shape::Box({3, 0, 0}, {1, 5, 5}, RotationFromEuler({0, 180, 0}));
    // The wall's near face is at 3 - 1 = 2 and the probe's half width is 0.5, so the way is
    // exactly 1.5. The half turn must not leave rounding in it, as the results are compared with
    // ==.
    const SweepHit hit = Sweep(Shape::Box({}, {0.5f, 1, 0}), kRight, 2, wall).value();
    EXPECT_EQ(hit.distance, 1.5f);
    EXPECT_EQ(hit.normal, -kRight);
}

TEST(Geometry, OnlyMovingIntoAFaceIsAHit) {
    const Shape floor = Shape::Box({0, -1, 0}, {9, 1, 9});
    const Shape resting = Shape::Box(kUp, Vec3(1));
    // The box stands on the floor's top at y 0. Sliding, lifting off and standing still are no
    // hits, while pressing down is one that did not start inside.
    EXPECT_FALSE(Sweep(resting, kRight, 1, floor));
    EXPECT_FALSE(Sweep(resting, kUp, 1, floor));
    EXPECT_FALSE(Sweep(resting, {}, 1, floor));
    EXPECT_FALSE(Sweep(resting, -kUp, 1, floor).value().startedInside);
    EXPECT_TRUE(Sweep(Shape::Point(-kUp), kUp, 1, floor).value().startedInside);
}

TEST(Geometry, RaysAtRightAnglesToAHullsSidePassItByAtEitherEnd) {
    // A box's hull lists each world axis both ways, so a ray down either of its side faces passes it by, where a
    // ray down the left face of a box hits it.
    std::vector<Vec3> corners;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f}) {
            for (const float z : {-1.0f, 1.0f}) corners.emplace_back(x, y, z);
        }
    }
    const Hull hull = Hull::Around(corners).value();
    const Shape hullFloor = Shape::Convex(hull, {});
    const Shape boxFloor = Shape::Box({0, -0.5f, 0}, {1, 0.5f, 1});
    struct Case {
        Shape probe;
        bool hitsHull;
        bool hitsBox;
    };
    // Both floors span -1 to 1 in x and z with their top at y 0. The wide probe at 1.25 reaches
    // from 0.75 and lands on them, while the one at 1.5 begins exactly at the rim and passes by.
    const std::vector<Case> cases{
        {Shape::Point({0, 1, 0}), true, true},
        {Shape::Point({-1, 1, 0}), false, true},
        {Shape::Point({1, 1, 0}), false, false},
        {Shape::Point({0, 1, -1}), false, true},
        {Shape::Point({1.5f, 1, 0}), false, false},
        {Shape::Box({1.25f, 1.5f, 0}, {0.5f, 0.5f, 0}), true, true},
        {Shape::Box({1.5f, 1.5f, 0}, {0.5f, 0.5f, 0.5f}), false, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& each = cases[i];
        const auto onHull = Sweep(each.probe, -kUp, 5, hullFloor);
        EXPECT_EQ(onHull.has_value(), each.hitsHull);
        EXPECT_EQ(Sweep(each.probe, -kUp, 5, boxFloor).has_value(), each.hitsBox);
        EXPECT_EQ(RepeatedSweep(each.probe, hullFloor).From(each.probe, -kUp, 5).has_value(), each.hitsHull);
        if (onHull) EXPECT_EQ(onHull->normal, kUp);
    }
}

TEST(Geometry, PointsOnALineHaveNoHull) {
    // A line gives an empty result, whereas points in a plane do make a hull, as kind 3 of
    // RandomShapes relies on.
    EXPECT_FALSE(Hull::Around(std::vector<Vec3>{{}, kUp, kUp * 2.0f}));
}

} // namespace
} // namespace engine
