#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Service.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/CollisionWorld.h"
#include "engine/physics/internal/PhysicsSettings.h"

namespace engine {

class RigidBody;

/// A shape to move through the world, and what it may hit.
struct Cast {
    Shape shape;
    Vec3 direction;
    float length = 0;
    LayerMask layers;
    Triggers triggers = Triggers::Hit;
    bool listsOverlaps = false;
    /// If set, only what this volume may touch is hit.
    const Volume* onBehalfOf = nullptr;
};

/// Keeps the collision world true to the scene, steps it, calls the touch hooks and answers casts.
class PhysicsWorld : public Service<PhysicsWorld> {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body) { _bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(_bodies, &body); }
    void RefreshLater(Collider& collider) { _stale.push_back(&collider); }
    void IgnorePair(Collider& a, Collider& b, bool isIgnored);

    void Step(float deltaTime);

    /// Nearest first; hits at one distance are in the order in which their colliders were enabled.
    std::span<CastHit> Collect(Cast cast, std::span<CastHit> buffer);
    std::optional<CastHit> Nearest(const Cast& cast);
    std::optional<CastHit> Sweep(const RigidBody& body, Vec3 direction, float length);

    const LayerRules& Rules();
    /// The solid colliders on scenery layers that have no body.
    std::vector<Shape> Scenery();
    /// Changes when scenery comes or goes, but not when it moves.
    uint32_t SceneryVersion();

private:
    /// A touch that is safe to keep while hooks change the world: memory is freed only between frames.
    struct Notice {
        VolumeTouch touch;
        uint32_t firstId = 0;
        uint32_t secondId = 0;
        Vec3 point;
    };

    static Collider& ColliderOf(Volume& volume) { return static_cast<Collider&>(volume); }
    static size_t InsertByDistance(const CastHit& hit, std::span<CastHit> buffer, size_t count);
    static void Deliver(const Notice& notice, VolumeTouch::Phase phase);

    void RefreshStale();
    void Refresh(Collider& collider);
    void Regroup(Collider& collider);
    void SetScenery(Collider& collider, bool isScenery);
    bool MayHit(const Cast& cast, const Collider& collider) const;

    CollisionWorld _world;
    std::optional<LayerRules> _rules;
    std::array<std::vector<Collider*>, Layer::kMost> _byLayer;
    std::vector<RigidBody*> _bodies;
    std::vector<Collider*> _stale;
    std::vector<Notice> _notices;
    uint32_t _sceneryVersion = 0;
};

} // namespace engine
