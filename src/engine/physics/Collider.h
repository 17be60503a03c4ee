#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Volume.h"
#include "engine/physics/geometry/Hull.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectWatcher.h"

namespace engine {

class RigidBody;

/// A convex shape that stops bodies or, as a trigger, reports what overlaps it. It belongs to the nearest RigidBody
/// on its object or above, and is scenery without one.
class Collider : public Component, private ObjectWatcher, private Volume {
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// What the surface is made of, such as "Water"; only a name.
    const std::string& Material() const { return _material; }
    Ref<RigidBody> Body() const;

    /// Always current, even while the collider is switched off.
    Bounds WorldBounds();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// In the world; nothing when there is no shape to touch.
    virtual std::optional<Shape> MakeShape() = 0;
    void MarkStale();

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    void OnObjectMoved() override { MarkStale(); }
    void OnObjectRegrouped() override;

    std::string _material;

    // What PhysicsWorld last worked out. It holds only while the collider is enabled and not stale.
    Bounds _bounds;
    RigidBody* _body = nullptr;
    Layer _listedLayer;
    bool _hasShape = false;
    bool _isScenery = false;
    bool _isStale = false;
    bool _isRegrouped = false;
};

/// A box that turns and scales with its object. Any side may be zero.
class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    std::optional<Shape> MakeShape() override;

    Vec3 _center;
    Vec3 _size{1};
};

/// A sphere that grows with its object's largest scale.
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    std::optional<Shape> MakeShape() override;

    Vec3 _center;
    float _radius = 0.5f;
};

/// The convex hull of a mesh's vertices, which may be flat. With none, or all on one line, it touches nothing.
class MeshCollider final : public Collider {
public:
    static constexpr size_t kMostVertices = 64;

    static void Describe(Type<MeshCollider>& type);

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    /// In the object's own space.
    void SetVertices(std::vector<Vec3> vertices);

    void Check() override;

private:
    std::optional<Shape> MakeShape() override;
    void BuildHull(const Mat3& basis);

    std::vector<Vec3> _vertices;
    std::optional<Hull> _hull;
    /// The turn and scale that the hull was built for.
    std::optional<Mat3> _hullBasis;
};

/// A box in an object's own space, placed in the world.
Shape BoxOn(const SceneObject& object, Vec3 center, Vec3 size);

} // namespace engine
