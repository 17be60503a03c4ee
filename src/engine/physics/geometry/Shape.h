#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "engine/base/Math.h"

namespace engine {

class Hull;

/// The stretch of an axis that a shape covers.
struct Interval {
    float min = 0;
    float max = 0;
};

/// An axis along which a hull is tried against a box that lies along the world's axes, with how far the hull
/// reaches along it from its origin.
struct HullAxis {
    Vec3 direction;
    float min = 0;
    float max = 0;
    /// Stands for the opposite direction too. That changes nothing but for a flat shape moving at right angles to
    /// the axis: such a shape passes by along either direction when it lies on the side of the span that is open
    /// that way, so by the two together when it lies at either end.
    bool isTwoWay = false;
};

/// The unit axis at right angles to two edge directions, or nothing when they are all but parallel.
inline std::optional<Vec3> AcrossEdges(Vec3 a, Vec3 b) {
    constexpr float kParallelSine = 1e-3f;
    const Vec3 axis = glm::cross(a, b);
    const float sine = glm::length(axis);
    return sine > kParallelSine ? std::optional(axis / sine) : std::nullopt;
}

/// A box, hull or sphere placed in the world; a plain value that allocates nothing.
class Shape {
public:
    /// Any of the extents may be zero.
    static Shape Box(Vec3 center, Vec3 halfExtents, const Mat3& rotation = Mat3(1));
    static Shape Point(Vec3 position) {
        Shape point;
        point._origin = position;
        return point;
    }
    static Shape Sphere(Vec3 center, float radius);
    /// The hull is already turned and scaled, and must outlive the shape.
    static Shape Convex(const Hull& hull, Vec3 origin);

    void Move(Vec3 offset) { _origin += offset; }
    Shape MovedBy(Vec3 offset) const;

    bool IsSphere() const { return _kind == Kind::Sphere; }
    bool IsAlignedBox() const { return _kind == Kind::AlignedBox; }
    bool IsBox() const { return _kind == Kind::AlignedBox || _kind == Kind::TurnedBox; }
    bool IsPoint() const { return _kind != Kind::Convex && _halfExtents == Vec3(); }
    Vec3 Origin() const { return _origin; }
    /// Null unless this is a hull.
    const Hull* ConvexHull() const { return _hull; }
    /// Zero unless this is a sphere.
    float Radius() const { return IsSphere() ? _halfExtents.x : 0; }
    Bounds WorldBounds() const {
        if (IsAlignedBox() || IsSphere()) return {_origin - _halfExtents, _origin + _halfExtents};
        return BoundsOtherwise();
    }

    /// `axis` has length 1.
    Interval Along(Vec3 axis) const {
        if (!IsAlignedBox()) return AlongOtherwise(axis);
        const float middle = glm::dot(_origin, axis);
        // Along a world axis the product with `axis` is that component of it, the same once its sign is dropped.
        float reach = 0;
        for (int i = 0; i < 3; ++i) reach += std::abs(axis[i]) * _halfExtents[i];
        return {middle - reach, middle + reach};
    }
    /// The same as Along(axis.direction) for this shape's hull, to the bit.
    Interval Along(const HullAxis& axis) const {
        // Adding the same number to each keeps their order, so the least and the greatest are still those offset.
        const float middle = glm::dot(_origin, axis.direction);
        return {middle + axis.min, middle + axis.max};
    }
    /// `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    std::span<const Vec3> Normals() const;
    std::span<const Vec3> EdgeDirections() const;

private:
    enum class Kind { AlignedBox, TurnedBox, Convex, Sphere };

    Bounds BoundsOtherwise() const;
    Interval AlongOtherwise(Vec3 axis) const;

    Kind _kind = Kind::AlignedBox;
    Vec3 _origin;
    Vec3 _halfExtents;
    std::array<Vec3, 3> _axes{kRight, kUp, kForward};
    const Hull* _hull = nullptr;
};

} // namespace engine
