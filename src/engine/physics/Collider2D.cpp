/*
 * Keeps each 2D outline in world space and answers containment and overlap from it. Refresh
 * rebuilds the points and bounds lazily, when the object's placement version has changed or a
 * setter has marked them stale. SideCount and Crosses read the stored points without refreshing,
 * so their callers must refresh first.
 */
#include "engine/physics/Collider2D.h"

#include <utility>

#include "engine/physics/internal/PhysicsWorld2D.h"
#include "engine/types/Type.h"

namespace engine {
namespace {

/// Positive when `point` is to the left of the line.
float SideOf(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

bool Straddles(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
    return (SideOf(from, to, a) > 0) != (SideOf(from, to, b) > 0);
}

} // namespace

REGISTER_TYPE(Collider2D);
REGISTER_TYPE(BoxCollider2D, Collider2D);
REGISTER_TYPE(PathCollider2D, Collider2D);
REGISTER_TYPE(PolygonCollider2D, PathCollider2D);
REGISTER_TYPE(EdgeCollider2D, PathCollider2D);

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Order(kEngineOrder)
        .Field("isTrigger", &Collider2D::_isTrigger)
        .Property("offset", &Collider2D::_offset, &Collider2D::SetOffset);
}

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    MarkStale();
}

std::span<const Vec2> Collider2D::WorldPoints() {
    Refresh();
    return _worldPoints;
}

Rect Collider2D::WorldBounds() {
    Refresh();
    return _worldBounds;
}

void Collider2D::Refresh() {
    const uint32_t version = GetObject().PlacementVersion();
    // The exchange comes first, so the new version is stored even when staleness alone would force
    // the rebuild.
    if (std::exchange(_placementVersion, version) == version && !_isStale) return;
    _isStale = false;
    ListPoints(_worldPoints);
    for (Vec2& point : _worldPoints) point = GetObject().TransformPoint(Vec3(point + _offset, 0));
    // Starting from a real point keeps the origin out of the bounds. An empty outline gets a
    // rectangle of no size at the object.
    Vec2 min = _worldPoints.empty() ? Vec2(Position()) : _worldPoints.front();
    Vec2 max = min;
    for (const Vec2& point : _worldPoints) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    _worldBounds = Rect::FromCorners(min, max);
}

size_t Collider2D::SideCount() const {
    // Four points make four sides when closed and three when open. The empty case must not reach
    // the subtraction, which would wrap around.
    return IsClosed() || _worldPoints.empty() ? _worldPoints.size() : _worldPoints.size() - 1;
}

bool Collider2D::Contains(Vec2 worldPoint) {
    Refresh();
    bool isInside = false;
    for (size_t i = 0; IsClosed() && i < _worldPoints.size(); ++i) {
        const Vec2 from = _worldPoints[i];
        const Vec2 to = _worldPoints[(i + 1) % _worldPoints.size()];
        // A corner exactly at the point's height counts as below it, so two sides that meet there
        // are not both counted by mistake.
        const bool spansHeight = (from.y > worldPoint.y) != (to.y > worldPoint.y);
        // Counts the sides to the right of the point; an odd number means inside. For (0, 0) in a
        // square from -1 to 1, only the side at x = 1 flips the result. The direction test makes
        // this work for either winding.
        if (spansHeight && (SideOf(from, to, worldPoint) > 0) == (to.y > from.y)) isInside = !isInside;
    }
    return isInside;
}

bool Collider2D::Crosses(Vec2 from, Vec2 to) const {
    for (size_t i = 0; i < SideCount(); ++i) {
        const Vec2 a = _worldPoints[i];
        const Vec2 b = _worldPoints[(i + 1) % _worldPoints.size()];
        // Both tests are needed: a line from (5, -1) to (5, 1) straddles the endless line through
        // (0, 0) and (1, 0), yet misses that segment.
        if (Straddles(from, to, a, b) && Straddles(a, b, from, to)) return true;
    }
    return false;
}

bool Collider2D::Overlaps(Collider2D& other) {
    // Asking for both bounds also refreshes both outlines, on which the rest of the method relies.
    if (!WorldBounds().Overlaps(other.WorldBounds()) || _worldPoints.empty() || other._worldPoints.empty())
        return false;
    for (size_t i = 0; i < SideCount(); ++i) {
        if (other.Crosses(_worldPoints[i], _worldPoints[(i + 1) % _worldPoints.size()])) return true;
    }
    // With no sides crossing, the outlines are either apart or one lies within the other, so one
    // point of each decides it.
    return Contains(other._worldPoints.front()) || other.Contains(_worldPoints.front());
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Get().Add(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld2D::Get().Remove(*this);
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Property("size", &BoxCollider2D::_size, &BoxCollider2D::SetSize);
}

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    MarkStale();
}

void BoxCollider2D::ListPoints(std::vector<Vec2>& points) const {
    const Vec2 half = _size / 2.0f;
    points = {-half, {-half.x, half.y}, half, {half.x, -half.y}};
}

void PathCollider2D::Describe(Type<PathCollider2D>& type) {
    type.Property("points", &PathCollider2D::_points, &PathCollider2D::SetPoints);
}

void PathCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    MarkStale();
}

} // namespace engine
