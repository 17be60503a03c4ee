/*
 * Builds the kinds of shape and answers what Shape's inline methods leave over: those handle
 * aligned boxes themselves and pass turned boxes and hulls on to the methods named Otherwise. A
 * box turned only by right angles is stored as an aligned one, to stay on that short path. Hull
 * points are relative to the shape's origin, which is added to each position found.
 */
#include "engine/physics/geometry/Shape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/geometry/Hull.h"

namespace engine {

namespace {

bool IsWorldAxis(Vec3 axis) {
    const Vec3 size = glm::abs(axis);
    return size == kRight || size == kUp || size == kForward;
}

Bounds BoundsOf(Interval x, Interval y, Interval z) {
    return {{x.min, y.min, z.min}, {x.max, y.max, z.max}};
}

} // namespace

Shape Shape::Box(Vec3 center, Vec3 halfExtents, const Mat3& rotation) {
    Shape box;
    box._origin = center;
    box._halfExtents = glm::abs(halfExtents);
    // Unturned, the product below is the extents themselves as long as they are finite.
    if (rotation == Mat3(1) && std::isfinite(LengthSquared(halfExtents))) return box;
    // Exact, so a box that rounding leaves slightly turned becomes a TurnedBox. Two columns
    // suffice, since a rotation's third is at right angles to both.
    if (IsWorldAxis(rotation[0]) && IsWorldAxis(rotation[1])) {
        // A quarter turn about z takes extents (1, 2, 3) to (-2, 1, 3), hence the abs.
        box._halfExtents = glm::abs(rotation * halfExtents);
    } else {
        box._kind = Kind::TurnedBox;
        box._axes = {rotation[0], rotation[1], rotation[2]};
    }
    return box;
}

Shape Shape::Sphere(Vec3 center, float radius) {
    // The radius fills all three extents, so bounds and the zero test work as for a box.
    Shape sphere = Box(center, Vec3(radius));
    sphere._kind = Kind::Sphere;
    return sphere;
}

Shape Shape::Convex(const Hull& hull, Vec3 origin) {
    Shape convex = Point(origin);
    convex._kind = Kind::Convex;
    convex._hull = &hull;
    return convex;
}

Shape Shape::MovedBy(Vec3 offset) const {
    Shape moved = *this;
    moved.Move(offset);
    return moved;
}

Bounds Shape::BoundsOtherwise() const {
    if (_kind == Kind::Convex) {
        const std::array<HullAxis, 3>& spans = _hull->WorldAxes();
        return BoundsOf(Along(spans[0]), Along(spans[1]), Along(spans[2]));
    }
    return BoundsOf(Along(kRight), Along(kUp), Along(kForward));
}

Interval Shape::AlongOtherwise(Vec3 axis) const {
    const float middle = glm::dot(_origin, axis);
    if (IsSphere()) return {middle - Radius(), middle + Radius()};
    if (_kind == Kind::Convex) {
        Interval covered{INFINITY, -INFINITY};
        for (const Vec3& point : _hull->Points()) {
            const float position = middle + glm::dot(point, axis);
            covered = {std::min(covered.min, position), std::max(covered.max, position)};
        }
        return covered;
    }
    float reach = 0;
    // A cube of half extent 1 turned 45 degrees about z reaches 0.707 + 0.707 + 0 = 1.414 along x.
    for (int i = 0; i < 3; ++i) reach += std::abs(glm::dot(_axes[i], axis)) * _halfExtents[i];
    return {middle - reach, middle + reach};
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    if (IsAlignedBox()) return WorldBounds().ClosestPoint(point);
    const Vec3 offset = point - _origin;
    if (IsSphere()) return _origin + ClampLength(offset, Radius());
    if (_kind == Kind::Convex) return _origin + _hull->ClosestPoint(offset);
    Vec3 closest = _origin;
    for (int i = 0; i < 3; ++i) {
        // Inside the box nothing is clamped, and the sum leads back to the point.
        closest += _axes[i] * Clamp(glm::dot(offset, _axes[i]), -_halfExtents[i], _halfExtents[i]);
    }
    return closest;
}

// A sphere gives the world's axes, which SeparateSphere uses when two centres meet. The span
// points into this shape or its hull and lasts no longer.
std::span<const Vec3> Shape::Normals() const {
    return _kind == Kind::Convex ? _hull->Normals() : _axes;
}

std::span<const Vec3> Shape::EdgeDirections() const {
    return _kind == Kind::Convex ? _hull->EdgeDirections() : _axes;
}

} // namespace engine
