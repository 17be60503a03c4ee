#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/Math.h"

namespace engine {

class Hull;
struct HullAxis;

/// The stretch of an axis that a shape covers.
struct Interval {
    float min = 0;
    float max = 0;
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
    static Shape Point(Vec3 position) { return Box(position, {}); }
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
    Bounds WorldBounds() const;

    /// `axis` has length 1.
    Interval Along(Vec3 axis) const;
    /// The same as Along(axis.direction) for this shape's hull, to the bit.
    Interval Along(const HullAxis& axis) const;
    /// `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    std::span<const Vec3> Normals() const;
    std::span<const Vec3> EdgeDirections() const;

private:
    enum class Kind { AlignedBox, TurnedBox, Convex, Sphere };

    Kind _kind = Kind::AlignedBox;
    Vec3 _origin;
    Vec3 _halfExtents;
    std::array<Vec3, 3> _axes{kRight, kUp, kForward};
    const Hull* _hull = nullptr;
};

} // namespace engine
