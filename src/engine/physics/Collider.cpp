/*
 * Turns box, sphere and mesh settings into world shapes for PhysicsWorld. Setters and object
 * changes go through MarkStale, which queues an enabled collider for one later refresh instead of
 * rebuilding it at once. MakeShape then reads the object's current placement, and only the mesh
 * keeps an intermediate result, its hull.
 */
#include "engine/physics/Collider.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Collider);
REGISTER_TYPE(BoxCollider, Collider);
REGISTER_TYPE(SphereCollider, Collider);
REGISTER_TYPE(MeshCollider, Collider);

void Collider::Describe(Type<Collider>& type) {
    type.Order(kEngineOrder)
        .Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Field("material", &Collider::_material);
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(isTrigger, trigger) != trigger) MarkStale();
}

Ref<RigidBody> Collider::Body() const {
    return GetComponentInParent<RigidBody>(Inactive::Include);
}

Bounds Collider::WorldBounds() {
    // The stored bounds count only in the world and while fresh. Otherwise they are worked out for
    // this call and not stored, so the pending refresh still happens. Without a shape they shrink
    // to the object's position.
    if (id != 0 && !_isStale) return _bounds;
    return MakeShape().value_or(Shape::Point(Position())).WorldBounds();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    GetObject().AddWatcher(*this);
    // This has to follow Add, because MarkStale ignores a collider whose id is 0.
    OnObjectRegrouped();
}

void Collider::OnDisable() {
    GetObject().RemoveWatcher(*this);
    PhysicsWorld::Get().Remove(*this);
}

void Collider::MarkStale() {
    // The id is tested first, so a collider outside the world never gets the flag. A second change
    // before the refresh finds the flag set and queues nothing.
    if (id != 0 && !std::exchange(_isStale, true)) PhysicsWorld::Get().RefreshLater(*this);
}

void Collider::OnObjectRegrouped() {
    // Set apart from staleness, so that a collider already waiting for a refresh still records the
    // new grouping.
    _isRegrouped = true;
    MarkStale();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Property("center", &BoxCollider::_center, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::_size, &BoxCollider::SetSize);
}

void BoxCollider::SetCenter(Vec3 center) {
    if (std::exchange(_center, center) != center) MarkStale();
}

void BoxCollider::SetSize(Vec3 size) {
    if (std::exchange(_size, size) != size) MarkStale();
}

std::optional<Shape> BoxCollider::MakeShape() {
    return BoxOn(GetObject(), _center, _size);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Property("center", &SphereCollider::_center, &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::_radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetCenter(Vec3 center) {
    if (std::exchange(_center, center) != center) MarkStale();
}

void SphereCollider::SetRadius(float radius) {
    if (std::exchange(_radius, radius) != radius) MarkStale();
}

std::optional<Shape> SphereCollider::MakeShape() {
    const Vec3 scale = glm::abs(GetObject().Scale());
    // The absolute values let a mirrored object keep a positive radius: radius 0.5 at scale (1,
    // -3, 2) gives 1.5.
    return Shape::Sphere(GetObject().TransformPoint(_center), _radius * std::max({scale.x, scale.y, scale.z}));
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Property("vertices", &MeshCollider::_vertices, &MeshCollider::SetVertices);
}

void MeshCollider::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::move(vertices);
    // An empty basis equals no matrix, so the next MakeShape rebuilds the hull even if the object
    // has not turned.
    _hullBasis.reset();
    MarkStale();
}

void MeshCollider::Check() {
    if (_vertices.size() > kMostVertices) {
        GetObject().Source().Fail("a MeshCollider has at most " + std::to_string(kMostVertices) + " vertices");
    }
}

std::optional<Shape> MeshCollider::MakeShape() {
    // The hull is turned and scaled but not placed, so plain movement reuses it and only a new
    // basis rebuilds it.
    if (const Mat3& basis = GetObject().Basis(); _hullBasis != basis) BuildHull(basis);
    return _hull ? std::optional(Shape::Convex(*_hull, Position())) : std::nullopt;
}

void MeshCollider::BuildHull(const Mat3& basis) {
    // Noted before the size test, so that a mesh with too many vertices logs its error once for
    // each basis and not on every call.
    _hullBasis = basis;
    _hull.reset();
    if (_vertices.size() > kMostVertices) {
        return Log::Error("The MeshCollider on {} has more than {} vertices", GetObject().Path(), kMostVertices);
    }
    std::vector<Vec3> points = _vertices;
    for (Vec3& point : points) point = basis * point;
    _hull = Hull::Around(points);
}

Shape BoxOn(const SceneObject& object, Vec3 center, Vec3 size) {
    // The basis, unlike the rotation, knows when a turned box is mirrored.
    Mat3 axes = object.Basis();
    if (axes != Mat3(1)) {
        for (int i = 0; i < 3; ++i) {
            const float scale = glm::length(axes[i]);
            // A column's length is its scale: (0, 2, 0) becomes the axis (0, 1, 0) and doubles
            // that side. A scale of zero leaves no direction to normalize, so the object supplies
            // one and the side becomes zero.
            axes[i] = scale > 0 ? axes[i] / scale : object.TransformDirection(Mat3(1)[i]);
            size[i] *= scale;
        }
    }
    return Shape::Box(object.TransformPoint(center), size / 2.0f, axes);
}

} // namespace engine
