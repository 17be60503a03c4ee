/*
 * Finds by brute force which 2D triggers overlap other colliders, and tells both sides when an
 * overlap starts or ends. Each step compares the overlaps found now with those of the step before,
 * by pairs of serial numbers.
 */
#include "engine/physics/internal/PhysicsWorld2D.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/TouchHooks.h"

namespace engine {
namespace {

constexpr TouchHook<Collider2D&> kEnter{Hook::OnTriggerEnter2D, &Component::OnTriggerEnter2D, "OnTriggerEnter2D"};
constexpr TouchHook<Collider2D&> kExit{Hook::OnTriggerExit2D, &Component::OnTriggerExit2D, "OnTriggerExit2D"};

} // namespace

void PhysicsWorld2D::Add(Collider2D& collider) {
    collider._serial2D = ++_lastSerial;
    _colliders.push_back(&collider);
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    collider._serial2D = 0;
    std::erase(_colliders, &collider);
    std::erase_if(_standing,
                  [&](const Overlap& overlap) { return overlap.trigger == &collider || overlap.other == &collider; });
}

void PhysicsWorld2D::Step() {
    FindOverlaps();
    _previous.swap(_standing);
    // A copy, since a hook that removes a collider erases its overlaps from `_standing` while the
    // other two lists are being walked.
    _standing = _found;
    TellMissing(_previous, _found, kExit);
    TellMissing(_found, _previous, kEnter);
}

void PhysicsWorld2D::FindOverlaps() {
    _found.clear();
    for (Collider2D* trigger : _colliders) {
        if (!trigger->IsTrigger()) continue;
        const SceneObject& object = trigger->GetObject();
        const LayerMask touched = PhysicsWorld::Get().Rules().touches[object.GetLayer().Index()];
        for (Collider2D* other : _colliders) {
            // Two triggers would otherwise be found twice, once from each side; the one added
            // earlier finds the pair.
            const bool isAlreadyTried = other->IsTrigger() && other->_serial2D < trigger->_serial2D;
            if (isAlreadyTried || &other->GetObject() == &object) continue;
            if (touched.Contains(other->GetObject().GetLayer()) && trigger->Overlaps(*other)) {
                _found.push_back({trigger, other, {trigger->_serial2D, other->_serial2D}});
            }
        }
    }
}

// The binary search needs `missingFrom` sorted by key. It is, because serials only grow, colliders
// are appended and erased in order, and FindOverlaps walks them in that order.
void PhysicsWorld2D::TellMissing(const std::vector<Overlap>& overlaps, const std::vector<Overlap>& missingFrom,
                                 const TouchHook<Collider2D&>& hook) {
    for (const auto& [trigger, other, key] : overlaps) {
        // A collider removed since has serial 0, or a new one if added again.
        const bool wasSwitchedOff = key != std::pair(trigger->_serial2D, other->_serial2D);
        if (wasSwitchedOff || std::ranges::binary_search(missingFrom, key, {}, &Overlap::key)) continue;
        hook.Send(trigger->GetObject(), *other);
        hook.Send(other->GetObject(), *trigger);
    }
}

} // namespace engine
