/*
 * Holds the colliders by layer beside the collision world, and brings both up to date before they
 * are used. Changed colliders wait in a stale list, which is worked off at the start of a step, a
 * cast or a scenery query. A step lets the bodies set up their motions, moves the volumes, copies
 * the touches into notices, lets the bodies finish, and calls hooks last, so that hooks may change
 * the world freely. Casts go through the lists by layer instead of the collision world's pairs,
 * and each hit is put into the caller's buffer in order of distance.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/geometry/ShapeQueries.h"
#include "engine/physics/internal/TouchHooks.h"

namespace engine {
namespace {

using Phase = VolumeTouch::Phase;

/// Keeps the bounds of an endless cast finite.
constexpr float kLongestCast = 1e6f;

// By phase.
constexpr std::array<TouchHook<Collider&>, 3> kTriggerHooks{{
    {Hook::OnTriggerEnter, &Component::OnTriggerEnter, "OnTriggerEnter"},
    {Hook::OnTriggerStay, &Component::OnTriggerStay, "OnTriggerStay"},
    {Hook::OnTriggerExit, &Component::OnTriggerExit, "OnTriggerExit"},
}};
constexpr std::array<TouchHook<const Contact&>, 3> kContactHooks{{
    {Hook::OnCollisionEnter, &Component::OnCollisionEnter, "OnCollisionEnter"},
    {Hook::OnCollisionStay, &Component::OnCollisionStay, "OnCollisionStay"},
    {Hook::OnCollisionExit, &Component::OnCollisionExit, "OnCollisionExit"},
}};

// Covers the shape at the start, at the end and between. A way of (3, -2, 0) lowers the minimum by
// 2 in y and raises the maximum by 3 in x.
Bounds BoundsOfWay(const Cast& cast) {
    const Bounds start = cast.shape.WorldBounds();
    const Vec3 way = cast.direction * cast.length;
    return {start.min + glm::min(way, Vec3()), start.max + glm::max(way, Vec3())};
}

} // namespace

void PhysicsWorld::Add(Collider& collider) {
    _world.Add(collider);
    // The layer is remembered because the object's may change before the next refresh, and Remove
    // must look in the list that holds the collider.
    collider._listedLayer = collider.GetObject().GetLayer();
    _byLayer[collider._listedLayer.Index()].push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    _world.Remove(collider);
    std::erase(_byLayer[collider._listedLayer.Index()], &collider);
    if (std::exchange(collider._isStale, false)) std::erase(_stale, &collider);
    SetScenery(collider, false);
}

void PhysicsWorld::IgnorePair(Collider& a, Collider& b, bool isIgnored) {
    // An id of 0 means that the collider is not in the world. Ignored pairs are kept by id, so
    // they are forgotten when either collider is removed.
    if (a.id != 0 && b.id != 0) _world.IgnorePair(a, b, isIgnored);
}

const LayerRules& PhysicsWorld::Rules() {
    if (!_rules) _rules = PhysicsSettings::LoadRules();
    return *_rules;
}

void PhysicsWorld::RefreshStale() {
    if (_stale.empty()) return;
    // Refresh reads `_rules` directly, so they must be loaded by now.
    Rules();
    for (Collider* collider : _stale) Refresh(*collider);
    _stale.clear();
}

// Regrouping comes first, since the touched layers and the scenery test below depend on the listed
// layer and the body it sets.
void PhysicsWorld::Refresh(Collider& collider) {
    collider._isStale = false;
    if (std::exchange(collider._isRegrouped, false)) Regroup(collider);

    const std::optional<Shape> shape = collider.MakeShape();
    if (shape) collider._bounds = shape->WorldBounds();
    // An infinite or NaN size fails this test too, and the collider then counts as having no
    // shape.
    collider._hasShape = shape && std::isfinite(LengthSquared(collider._bounds.Size()));
    if (collider._hasShape) {
        collider.shape = *shape;
        collider.touchedLayers = _rules->touches[collider._listedLayer.Index()].Bits();
    } else {
        // The collider stays in the world and keeps its id, but with no touched layers it can meet
        // nothing.
        collider.shape = Shape::Point({});
        collider.touchedLayers = 0;
        collider._bounds = Bounds::Around(collider.Position(), {});
    }
    SetScenery(collider, !collider._body && !collider.isTrigger && collider._hasShape &&
                             _rules->scenery.Contains(collider._listedLayer));
}

void PhysicsWorld::Regroup(Collider& collider) {
    const Layer layer = collider.GetObject().GetLayer();
    if (const Layer listed = std::exchange(collider._listedLayer, layer); listed != layer) {
        std::erase(_byLayer[listed.Index()], &collider);
        _byLayer[layer.Index()].push_back(&collider);
    }
    collider.layerBit = LayerMask(layer).Bits();
    RigidBody* body = collider.Body();
    // A body that is switched off counts as none: the collider then has no motion and stands still
    // like a wall.
    collider._body = body && body->IsActiveAndEnabled() ? body : nullptr;
    collider.motion = collider._body ? &body->_motion : nullptr;
}

void PhysicsWorld::SetScenery(Collider& collider, bool isScenery) {
    // Only a real change counts, so refreshing a collider that merely moved leaves the version
    // alone.
    if (std::exchange(collider._isScenery, isScenery) != isScenery) ++_sceneryVersion;
}

std::vector<Shape> PhysicsWorld::Scenery() {
    RefreshStale();
    std::vector<const Collider*> colliders;
    for (const std::vector<Collider*>& layer : _byLayer) {
        std::ranges::copy_if(layer, std::back_inserter(colliders), &Collider::_isScenery);
    }
    // Layer indices differ between builds, and must not decide the order.
    std::ranges::sort(colliders, {}, [](const Collider* collider) { return collider->id; });
    std::vector<Shape> shapes;
    shapes.reserve(colliders.size());
    for (const Collider* collider : colliders) shapes.push_back(collider->shape);
    return shapes;
}

uint32_t PhysicsWorld::SceneryVersion() {
    RefreshStale();
    return _sceneryVersion;
}

void PhysicsWorld::Step(float deltaTime) {
    RefreshStale();
    for (RigidBody* body : _bodies) body->BeginStep(deltaTime);
    _notices.clear();
    for (const VolumeTouch& touch : _world.Step()) {
        const Vec3 point = touch.isSolid ? TouchPoint(touch.first->shape, touch.second->shape, touch.normal) : Vec3();
        // The ids are noted now, before a hook can switch a collider off and so change them.
        _notices.push_back({touch, touch.first->id, touch.second->id, point});
    }
    for (RigidBody* body : _bodies) body->EndStep(deltaTime);

    for (const Notice& notice : _notices) {
        Deliver(notice, notice.touch.phase);
        // A new touch gets both its enter and its stay hook in the same step. The ids are checked
        // again between the two, so an enter hook that switches a collider off prevents the stay.
        if (notice.touch.phase == Phase::Begin) Deliver(notice, Phase::Stay);
    }
}

void PhysicsWorld::Deliver(const Notice& notice, Phase phase) {
    Collider& first = ColliderOf(*notice.touch.first);
    Collider& second = ColliderOf(*notice.touch.second);
    // Removal sets an id to 0 and adding gives a new one, so even a collider switched off and on
    // again no longer matches its notice.
    const bool wasSwitchedOff = first.id != notice.firstId || second.id != notice.secondId;
    if (wasSwitchedOff) return;

    // Both sides hear of it, even if the first one's hook switches a collider off.
    const auto tell = [&](Collider& own, Collider& other, Vec3 normal) {
        const auto send = [&](const SceneObject& object) {
            if (notice.touch.isSolid) {
                kContactHooks[static_cast<size_t>(phase)].Send(object, {other, notice.point, normal});
            } else {
                kTriggerHooks[static_cast<size_t>(phase)].Send(object, other);
            }
        };
        // Read before the first hook runs, as a cast made in that hook could refresh the collider
        // and change its body.
        const SceneObject* bodyObject = own._body ? &own._body->GetObject() : nullptr;
        send(own.GetObject());
        if (bodyObject && bodyObject != &own.GetObject()) send(*bodyObject);
    };
    // Each side is given the normal that points at itself.
    tell(first, second, notice.touch.normal);
    tell(second, first, -notice.touch.normal);
}

std::span<CastHit> PhysicsWorld::Collect(Cast cast, std::span<CastHit> buffer) {
    RefreshStale();
    cast.direction = Normalized(cast.direction);
    cast.length = std::min(cast.length, kLongestCast);
    const Bounds way = BoundsOfWay(cast);
    size_t count = 0;
    // Takes the lowest set bit and then clears it: a mask of binary 1010 visits layer 1, then
    // layer 3, and an empty mask visits none.
    for (uint32_t layers = cast.layers.Bits(); layers != 0; layers &= layers - 1) {
        for (Collider* collider : _byLayer[std::countr_zero(layers)]) {
            if (!way.Overlaps(collider->_bounds) || !MayHit(cast, *collider)) continue;
            const auto hit = engine::Sweep(cast.shape, cast.direction, cast.length, collider->shape);
            if (!hit || (hit->startedInside && !cast.listsOverlaps)) continue;
            const Shape stopped = cast.shape.MovedBy(cast.direction * hit->distance);
            const Vec3 point = hit->startedInside ? Vec3() : TouchPoint(stopped, collider->shape, hit->normal);
            count = InsertByDistance({collider, point, hit->normal, hit->distance}, buffer, count);
        }
    }
    return buffer.first(count);
}

bool PhysicsWorld::MayHit(const Cast& cast, const Collider& collider) const {
    return collider._hasShape && (cast.triggers == Triggers::Hit || !collider.isTrigger) &&
           (!cast.onBehalfOf || _world.MayTouch(*cast.onBehalfOf, collider));
}

// Shifts farther hits back by one and drops what falls off the end. With room for two and
// distances 1 and 4 held, a hit at 3 pushes out the 4, while a hit at 5 is not stored; the count
// stays 2 both times.
size_t PhysicsWorld::InsertByDistance(const CastHit& hit, std::span<CastHit> buffer, size_t count) {
    const auto rank = [](const CastHit& ranked) { return std::pair(ranked.distance, ranked.collider->id); };
    size_t place = count;
    for (; place > 0 && rank(hit) < rank(buffer[place - 1]); --place) {
        if (place < buffer.size()) buffer[place] = buffer[place - 1];
    }
    if (place < buffer.size()) buffer[place] = hit;
    return std::min(count + 1, buffer.size());
}

std::optional<CastHit> PhysicsWorld::Nearest(const Cast& cast) {
    CastHit hit;
    // A buffer of one keeps just the nearest hit.
    return Collect(cast, {&hit, 1}).empty() ? std::nullopt : std::optional(hit);
}

std::optional<CastHit> PhysicsWorld::Sweep(const RigidBody& body, Vec3 direction, float length) {
    // Must come before the loop: Collect refreshes as well, and regrouping a collider then would
    // change the lists being walked here.
    RefreshStale();
    std::optional<CastHit> nearest;
    for (const std::vector<Collider*>& layer : _byLayer) {
        for (const Collider* own : layer) {
            if (own->_body != &body || own->isTrigger) continue;
            Cast cast{own->shape, direction, length, _rules->touches[own->_listedLayer.Index()], Triggers::Ignore};
            // Besides ignored pairs, this leaves out the body's other colliders, as volumes that
            // share a motion may not touch.
            cast.onBehalfOf = own;
            const std::optional<CastHit> hit = Nearest(cast);
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        }
    }
    return nearest;
}

} // namespace engine
