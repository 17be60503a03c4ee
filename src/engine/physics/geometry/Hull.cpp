/*
 * Builds a convex hull by trying every plane through three points and keeping those that no point
 * lies beyond. Around runs the steps in a fixed order, as each reads what earlier ones stored:
 * distinct points, faces with their normals, edges, then the axes with their spans. ClosestPoint
 * works from the faces and edges, while the axis lists serve tests against boxes along the world's
 * axes.
 */
#include "engine/physics/geometry/Hull.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/geometry/Shape.h"

namespace engine {

namespace {

/// A point this near to a plane lies in it.
constexpr float kFlatness = 1e-4f;

bool Coincide(Vec3 a, Vec3 b) {
    return LengthSquared(a - b) < kFlatness * kFlatness;
}

void AddAxis(std::vector<Vec3>& axes, Vec3 axis) {
    const auto isParallel = [axis](Vec3 known) { return Coincide(known, axis) || Coincide(known, -axis); };
    if (std::ranges::none_of(axes, isParallel)) axes.push_back(axis);
}

/// Divides rather than multiplies by the inverse, so that an axis-aligned vector gives exactly 1.
Vec3 UnitOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > kFlatness ? v / length : Vec3();
}

Vec3 ClosestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    return Lerp(from, to, glm::dot(point - from, to - from) / LengthSquared(to - from));
}

} // namespace

std::optional<Hull> Hull::Around(std::span<const Vec3> points) {
    Hull hull;
    for (const Vec3& point : points) {
        const auto isSame = [point](Vec3 known) { return Coincide(known, point); };
        // Also keeps edges from having no length, by which ClosestOnSegment would divide.
        if (std::ranges::none_of(hull._points, isSame)) hull._points.push_back(point);
    }
    hull.FindFaces();
    if (hull._faces.empty()) return std::nullopt;
    // Opposite normals are folded into one, so a flat hull, whose two faces look opposite ways,
    // has a single normal here; a solid has at least three.
    if (hull._normals.size() == 1) hull.FindRimFaces();
    hull.FindEdges();
    hull.FindAxesWithBox();
    return hull;
}

Vec3 Hull::ClosestPoint(Vec3 point) const {
    bool isInside = true;
    for (const Face& face : _faces) {
        const float height = face.HeightOf(point);
        if (height <= 0) continue;
        isInside = false;
        // The whole hull lies behind this face's plane, so nothing in it is nearer than the foot.
        // For a cube from -1 to 1, (3, 0, 0) has its foot at (1, 0, 0), while (3, 3, 0) has none
        // in the cube and is left to the edges.
        if (const Vec3 foot = point - face.normal * height; Contains(foot)) return foot;
    }
    if (isInside) return point;

    Vec3 closest = _points.front();
    for (const Edge& edge : _edges) {
        const Vec3 candidate = ClosestOnSegment(edge.from, edge.to, point);
        if (LengthSquared(candidate - point) < LengthSquared(closest - point)) closest = candidate;
    }
    return closest;
}

void Hull::FindFaces() {
    for (size_t i = 0; i < _points.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            for (size_t k = 0; k < j; ++k) {
                const Vec3 normal = UnitOrZero(glm::cross(_points[j] - _points[i], _points[k] - _points[i]));
                AddFaceIfOutermost(normal, _points[i]);
                // The order of the three points decides which way the cross product looks, so both
                // ways are tried; a flat hull keeps both.
                AddFaceIfOutermost(-normal, _points[i]);
            }
        }
    }
}

/// A flat hull is treated as a prism of no height, or nothing would bound it within its plane.
void Hull::FindRimFaces() {
    // Copied, as adding faces below may move the elements of _normals.
    const Vec3 up = _normals.front();
    AddAxis(_edgeDirections, up);
    for (const Vec3& from : _points) {
        // Each pair comes up in both orders, so with a normal to either side, and the outermost
        // test picks the outward one. A point paired with itself gives zero, which is dropped.
        for (const Vec3& to : _points) AddFaceIfOutermost(UnitOrZero(glm::cross(to - from, up)), from);
    }
}

void Hull::FindEdges() {
    for (size_t i = 0; i < _points.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const Edge edge{_points[i], _points[j]};
            const auto holdsEdge = [&edge](const Face& face) {
                return std::abs(face.HeightOf(edge.from)) <= kFlatness && std::abs(face.HeightOf(edge.to)) <= kFlatness;
            };
            // A box's 8 corners make 28 pairs: 12 edges in two faces each, 12 face diagonals in
            // one, and 4 space diagonals in none.
            if (std::ranges::count_if(_faces, holdsEdge) < 2) continue;
            _edges.push_back(edge);
            AddAxis(_edgeDirections, UnitOrZero(edge.to - edge.from));
        }
    }
}

void Hull::AddFaceIfOutermost(Vec3 normal, Vec3 through) {
    if (normal == Vec3()) return;
    const Face face{normal, glm::dot(normal, through)};
    if (std::ranges::any_of(_points, [&face](Vec3 point) { return face.HeightOf(point) > kFlatness; })) return;
    // Outermost planes with the same normal coincide, so the normal alone tells a repeat.
    if (std::ranges::any_of(_faces, [normal](const Face& known) { return Coincide(known.normal, normal); })) return;
    _faces.push_back(face);
    AddAxis(_normals, normal);
}

void Hull::FindAxesWithBox() {
    constexpr std::array kBoxAxes{kRight, kUp, kForward};
    const auto add = [this](std::vector<HullAxis>& axes, std::span<const Vec3> directions) {
        for (const Vec3& direction : directions) AddAxisWithBox(axes, direction);
    };
    add(_withBoxFirst, _normals);
    add(_withBoxFirst, kBoxAxes);
    for (const Vec3& ofBox : kBoxAxes) {
        for (const Vec3& ofHull : _edgeDirections) {
            if (const auto axis = AcrossEdges(ofBox, ofHull)) AddAxisWithBox(_withBoxFirst, *axis);
        }
    }
    add(_withHullFirst, kBoxAxes);
    for (size_t i = 0; i < kBoxAxes.size(); ++i) _worldAxes[i] = Spanned(kBoxAxes[i]);
    add(_withHullFirst, _normals);
    for (const Vec3& ofHull : _edgeDirections) {
        for (const Vec3& ofBox : kBoxAxes) {
            if (const auto axis = AcrossEdges(ofHull, ofBox)) AddAxisWithBox(_withHullFirst, *axis);
        }
    }
}

/// A box's faces, the hull's normals and the crossed edges often share a direction, or lie exactly opposite: a box
/// hull meets each world axis four times. Trying one again tells nothing new, and the opposite one tells nothing new
/// either, but for a flat shape that moves across it: see HullAxis::isTwoWay.
void Hull::AddAxisWithBox(std::vector<HullAxis>& axes, Vec3 direction) const {
    for (HullAxis& known : axes) {
        // Compared exactly, not within kFlatness: a direction that is merely close has a span of
        // its own.
        if (known.direction == direction) return;
        if (known.direction == -direction) {
            known.isTwoWay = true;
            return;
        }
    }
    axes.push_back(Spanned(direction));
}

HullAxis Hull::Spanned(Vec3 axis) const {
    // Starts inside out, so that the first point sets both ends.
    HullAxis spanned{axis, INFINITY, -INFINITY};
    for (const Vec3& point : _points) {
        const float position = glm::dot(point, axis);
        spanned.min = std::min(spanned.min, position);
        spanned.max = std::max(spanned.max, position);
    }
    return spanned;
}

bool Hull::Contains(Vec3 point) const {
    // The slack lets a foot that rounding left just above its own face still count.
    return std::ranges::all_of(_faces, [point](const Face& face) { return face.HeightOf(point) <= kFlatness; });
}

} // namespace engine
