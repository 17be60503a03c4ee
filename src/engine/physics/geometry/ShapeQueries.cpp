#include "engine/physics/geometry/ShapeQueries.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/geometry/Hull.h"
#include "engine/physics/geometry/Shape.h"

namespace engine {

namespace {

/// A gap to a sphere that counts as touching.
constexpr float kTouching = 1e-5f;
constexpr int kMostAdvances = 32;
/// Rounding leaves a shape that was stopped at another up to this far inside it.
constexpr float kGrazing = 1e-4f;
/// Seen from this far away, a shape's nearest point is its foremost one.
constexpr float kFarAway = 1000;
constexpr int kTouchPointRounds = 3;

/// Shape::Along for a box of no extent, to the bit: its reach along a unit axis is exactly +0, which leaves the
/// least end as it is and turns a -0 at the greatest into +0.
Interval AlongPoint(const Shape& point, Vec3 axis) {
    const float middle = glm::dot(point.Origin(), axis);
    return {middle, middle + 0.0f};
}

/// Faces come first, so that they win ties and give their exact normals. May stop when `visitSpans` gives false. The
/// last argument of `visitSpans` tells whether the axis stands for the opposite direction too (HullAxis::isTwoWay).
template <class Visit>
void ForEachAxis(const Shape& a, const Shape& b, Visit visitSpans) {
    if (a.IsAlignedBox() && b.IsAlignedBox()) {
        const Bounds ofA = a.WorldBounds();
        const Bounds ofB = b.WorldBounds();
        // Too few to be worth stopping early.
        visitSpans(kRight, Interval{ofA.min.x, ofA.max.x}, Interval{ofB.min.x, ofB.max.x}, false);
        visitSpans(kUp, Interval{ofA.min.y, ofA.max.y}, Interval{ofB.min.y, ofB.max.y}, false);
        visitSpans(kForward, Interval{ofA.min.z, ofA.max.z}, Interval{ofB.min.z, ofB.max.z}, false);
        return;
    }
    // Scenery is mostly hulls, and what meets it mostly boxes and rays along the world's axes.
    if (a.IsAlignedBox() && b.ConvexHull()) {
        for (const HullAxis& axis : b.ConvexHull()->AxesWithBox(true)) {
            if (!visitSpans(axis.direction, a.Along(axis.direction), b.Along(axis), axis.isTwoWay)) return;
        }
        return;
    }
    if (a.ConvexHull() && b.IsAlignedBox()) {
        for (const HullAxis& axis : a.ConvexHull()->AxesWithBox(false)) {
            if (!visitSpans(axis.direction, a.Along(axis), b.Along(axis.direction), axis.isTwoWay)) return;
        }
        return;
    }
    const auto visit = [&](Vec3 axis) { return visitSpans(axis, a.Along(axis), b.Along(axis), false); };
    for (const Vec3& normal : b.Normals()) {
        if (!visit(normal)) return;
    }
    for (const Vec3& normal : a.Normals()) {
        if (!visit(normal)) return;
    }
    for (const Vec3& edgeOfA : a.EdgeDirections()) {
        for (const Vec3& edgeOfB : b.EdgeDirections()) {
            const auto axis = AcrossEdges(edgeOfA, edgeOfB);
            if (axis && !visit(*axis)) return;
        }
    }
}

void WidenAlong(Vec3 axis, Interval a, Interval b, Separation& widest) {
    if (a.min - b.max > widest.gap) widest = {a.min - b.max, axis};
    if (b.min - a.max > widest.gap) widest = {b.min - a.max, -axis};
}

Separation SeparateSphere(const Shape& sphere, const Shape& other) {
    const Vec3 center = sphere.Origin();
    const Vec3 away = center - (other.IsSphere() ? other.Origin() : other.ClosestPoint(center));
    if (const float distance = glm::length(away); distance > kTouching) {
        return {distance - sphere.Radius() - other.Radius(), away / distance};
    }
    Separation widest{-INFINITY, kUp};
    for (const Vec3& normal : other.Normals()) WidenAlong(normal, sphere.Along(normal), other.Along(normal), widest);
    return widest;
}

/// Advances to the plane that parts the shapes until they touch; being convex, they cannot meet before it.
std::optional<SweepHit> SweepRound(const Shape& moving, Vec3 direction, float maxDistance, const Shape& target) {
    float distance = 0;
    for (int i = 0; i < kMostAdvances && distance <= maxDistance; ++i) {
        const Separation apart = Separate(moving.MovedBy(direction * distance), target);
        if (i == 0 && apart.gap < -kGrazing) return SweepHit{0, -direction, true};
        const float closing = -glm::dot(apart.normal, direction);
        if (closing <= 0) break;
        if (apart.gap <= kTouching) return SweepHit{distance, apart.normal};
        distance += apart.gap / closing;
    }
    return std::nullopt;
}

/// Whether something that moves at right angles to an axis goes past the target.
bool PassesBy(Interval moving, Interval target, bool isTwoWay) {
    // Half open, so that a ray down the seam between two floors hits one of them; an axis that stands for both of
    // its directions is open at both ends, as the half-open tests along the two would be together.
    if (moving.min == moving.max) {
        return isTwoWay ? moving.min <= target.min || moving.min >= target.max
                        : moving.min < target.min || moving.min >= target.max;
    }
    return moving.min >= target.max - kGrazing || moving.max <= target.min + kGrazing;
}

/// The stretch of a sweep over which the shapes overlap on every axis seen so far.
struct Passage {
    float enter = -INFINITY;
    float leave = INFINITY;
    Vec3 normal;

    void Narrow(Vec3 axis, float speed, Interval moving, Interval target, bool isTwoWay) {
        if (speed == 0) {
            if (PassesBy(moving, target, isTwoWay)) leave = -INFINITY;
            return;
        }
        const float toNear = (target.min - moving.max) / speed;
        const float toFar = (target.max - moving.min) / speed;
        leave = std::min(leave, std::max(toNear, toFar));
        if (const float meet = std::min(toNear, toFar); meet > enter) {
            enter = meet;
            normal = speed > 0 ? -axis : axis;
        }
    }

    /// Once true it stays so, since further axes only put the entry later and the exit earlier.
    bool Misses(float maxDistance) const {
        // Two flat shapes enter and leave at one distance, which rounding may put in either order.
        return enter > leave + kTouching || leave <= 0 || enter > maxDistance;
    }
};

/// Along(axis).max, to the bit. The normals of a hull's touches are mostly its axes with boxes, or their opposites,
/// whose spans it keeps: the farthest along the opposite of an axis is the nearest along the axis.
float FarthestAlong(const Shape& shape, Vec3 axis) {
    if (const Hull* hull = shape.ConvexHull()) {
        for (const HullAxis& known : hull->AxesWithBox(true)) {
            if (known.direction == axis) return shape.Along(known).max;
            if (known.direction == -axis) return -shape.Along(known).min;
        }
    }
    return shape.Along(axis).max;
}

std::optional<SweepHit> HitOf(const Passage& passage, Vec3 direction, float maxDistance) {
    if (passage.Misses(maxDistance)) return std::nullopt;
    const float depth = passage.enter * glm::dot(direction, passage.normal);
    if (depth > kGrazing) return SweepHit{0, -direction, true};
    return SweepHit{std::max(passage.enter, 0.0f), passage.normal};
}

} // namespace

Separation Separate(const Shape& first, const Shape& second) {
    if (first.IsSphere()) return SeparateSphere(first, second);
    if (second.IsSphere()) {
        const Separation reversed = SeparateSphere(second, first);
        return {reversed.gap, -reversed.normal};
    }
    Separation widest{-INFINITY, kUp};
    ForEachAxis(first, second, [&](Vec3 axis, Interval a, Interval b, bool /*isTwoWay*/) {
        WidenAlong(axis, a, b, widest);
        return true;
    });
    return widest;
}

bool Overlap(const Shape& first, const Shape& second) {
    if (first.IsSphere() || second.IsSphere()) return Separate(first, second).gap <= 0;
    // The gap is the widest along any axis, so one axis that parts them is enough.
    bool isApart = false;
    ForEachAxis(first, second, [&](Vec3 /*axis*/, Interval a, Interval b, bool /*isTwoWay*/) {
        isApart = isApart || a.min - b.max > 0 || b.min - a.max > 0;
        return !isApart;
    });
    return !isApart;
}

std::optional<SweepHit> Sweep(const Shape& moving, Vec3 direction, float maxDistance, const Shape& target) {
    if (direction == Vec3()) return std::nullopt;
    if (moving.IsSphere() || target.IsSphere()) return SweepRound(moving, direction, maxDistance, target);

    Passage passage;
    // Rays at scenery are most casts: the axes that ForEachAxis would visit, without a box's reach along each.
    if (moving.IsAlignedBox() && moving.IsPoint() && target.ConvexHull()) {
        for (const HullAxis& axis : target.ConvexHull()->AxesWithBox(true)) {
            passage.Narrow(axis.direction, glm::dot(direction, axis.direction), AlongPoint(moving, axis.direction),
                           target.Along(axis), axis.isTwoWay);
            if (passage.Misses(maxDistance)) break;
        }
        return HitOf(passage, direction, maxDistance);
    }
    ForEachAxis(moving, target, [&](Vec3 axis, Interval a, Interval b, bool isTwoWay) {
        passage.Narrow(axis, glm::dot(direction, axis), a, b, isTwoWay);
        return !passage.Misses(maxDistance);
    });
    return HitOf(passage, direction, maxDistance);
}

RepeatedSweep::RepeatedSweep(const Shape& moving, const Shape& target)
    : _target(target),
      _isRound(moving.IsSphere() || target.IsSphere()),
      _areAligned(moving.IsAlignedBox() && target.IsAlignedBox()),
      _movesABox(moving.IsBox()) {
    if (_isRound) return;
    // At the origin a box spans exactly minus and plus its reach.
    const Shape centred = moving.MovedBy(-moving.Origin());
    ForEachAxis(moving, target, [&](Vec3 axis, Interval, Interval b, bool isTwoWay) {
        _axes.push_back({axis, b.min, b.max, centred.Along(axis).max, isTwoWay});
        return true;
    });
}

std::optional<SweepHit> RepeatedSweep::From(const Shape& moving, Vec3 direction, float maxDistance) const {
    if (direction == Vec3()) return std::nullopt;
    if (_isRound) return Sweep(moving, direction, maxDistance, _target);
    // Read the way ForEachAxis reads them, so that the result is Sweep's to the last bit.
    const Bounds bounds = _areAligned ? moving.WorldBounds() : Bounds{};
    Passage passage;
    for (size_t i = 0; i < _axes.size(); ++i) {
        const Axis& axis = _axes[i];
        const float middle = glm::dot(moving.Origin(), axis.direction);
        const Interval spanned = _areAligned
                                     ? Interval{bounds.min[static_cast<int>(i)], bounds.max[static_cast<int>(i)]}
                                 : _movesABox ? Interval{middle - axis.reach, middle + axis.reach}
                                              : moving.Along(axis.direction);
        passage.Narrow(axis.direction, glm::dot(direction, axis.direction), spanned, {axis.targetMin, axis.targetMax},
                       axis.isTwoWay);
        if (passage.Misses(maxDistance)) break;
    }
    return HitOf(passage, direction, maxDistance);
}

Vec3 TouchPoint(const Shape& first, const Shape& second, Vec3 normal) {
    Vec3 point = first.Origin();
    if (first.IsAlignedBox() && second.IsAlignedBox()) {
        const Bounds a = first.WorldBounds();
        const Bounds b = second.WorldBounds();
        point = Bounds{glm::max(a.min, b.min), glm::min(a.max, b.max)}.Center();
    } else if (!first.IsPoint()) {
        point = first.WorldBounds().Center() - normal * kFarAway;
        // A round that leaves the spot where it was would leave it there again.
        for (int i = 0; i < kTouchPointRounds; ++i) {
            const Vec3 next = second.ClosestPoint(first.ClosestPoint(point));
            if (next == point) break;
            point = next;
        }
    }
    // Put on the parting plane, so that a floor's height is exact however roughly the spot was found.
    return point - normal * glm::dot(point, normal) + normal * FarthestAlong(second, normal);
}

} // namespace engine
