#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/geometry/Shape.h"

namespace engine {

/// The convex hull of a few dozen points, which may all lie in one plane.
class Hull {
public:
    /// Nothing when the points lie on one line.
    static std::optional<Hull> Around(std::span<const Vec3> points);

    std::span<const Vec3> Points() const { return _points; }
    /// Of two opposite normals only one is listed, and likewise for the edge directions.
    std::span<const Vec3> Normals() const { return _normals; }
    std::span<const Vec3> EdgeDirections() const { return _edgeDirections; }
    /// `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// The axes that may part the hull from a box along the world's axes, in the order in which a test of the two
    /// goes through them: the second shape's normals, the first's, then each edge direction of the first crossed
    /// with each of the second's, each direction at its first place only and an opposite one folded into it. Worked
    /// out once, since the hull turns only when it is made again.
    std::span<const HullAxis> AxesWithBox(bool isBoxFirst) const { return isBoxFirst ? _withBoxFirst : _withHullFirst; }
    /// The hull's reach along the world's x, y and z axes.
    const std::array<HullAxis, 3>& WorldAxes() const { return _worldAxes; }

private:
    struct Face {
        Vec3 normal;
        float offset = 0;

        float HeightOf(Vec3 point) const { return glm::dot(normal, point) - offset; }
    };
    struct Edge {
        Vec3 from;
        Vec3 to;
    };

    void FindFaces();
    void FindRimFaces();
    void FindEdges();
    void AddFaceIfOutermost(Vec3 normal, Vec3 through);
    void FindAxesWithBox();
    void AddAxisWithBox(std::vector<HullAxis>& axes, Vec3 direction) const;
    HullAxis Spanned(Vec3 axis) const;
    bool Contains(Vec3 point) const;

    std::vector<Vec3> _points;
    std::vector<Face> _faces;
    std::vector<Edge> _edges;
    std::vector<Vec3> _normals;
    std::vector<Vec3> _edgeDirections;
    std::vector<HullAxis> _withBoxFirst;
    std::vector<HullAxis> _withHullFirst;
    std::array<HullAxis, 3> _worldAxes;
};

} // namespace engine
