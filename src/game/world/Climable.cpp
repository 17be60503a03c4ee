/*
 * Keeps a static map from mesh collider to climbable, so that a cast's hit can be turned into the
 * surface it struck, and tells fighters when they touch or leave one. Awake fills the map; trigger
 * and collision events both end in Touch and Untouch.
 */
#include "game/world/Climable.h"

#include "engine/physics/Contact.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/space/sorting/Mesh.h"

namespace TVX {
namespace {

const Layer kBodies("EntityCollision");

Ref<CombatEntity> FighterOf(const Collider& body) {
    // The component is looked up on the collider's own object, and only on the body layer, so a
    // fighter's colliders on other layers count as no fighter.
    return body.GetObject().GetLayer() == kBodies ? body.GetComponent<CombatEntity>() : nullptr;
}

} // namespace

REGISTER_TYPE(Climable);

void Climable::Describe(Type<Climable>& type) {
    type.Field("Height", &Climable::Height)
        .Field("LockZPos", &Climable::LockZPos)
        .Field("LockPlayerX", &Climable::LockPlayerX);
}

Ref<Climable> Climable::GetClimableFromCollider(const Collider* collider) {
    // Uses find because operator[] would add an empty entry for every unknown collider asked
    // about.
    const auto found = s_byCollider.find(collider);
    return found == s_byCollider.end() ? nullptr : found->second;
}

bool Climable::AnyWithin(const engine::Bounds& reach) {
    // A cast skips what its bounds do not overlap; this margin covers any difference between the bounds that the
    // collision world keeps and those that a collider reports.
    constexpr float kMargin = 0.01f;
    // A reach from 2 to 3 on an axis is tested as 1.99 to 3.01.
    const engine::Bounds grown{reach.min - kMargin, reach.max + kMargin};
    for (const auto& [collider, climable] : s_byCollider) {
        if (!climable) continue;
        // With no collider left to measure, the answer has to be true, since false promises that
        // nothing is near. The order also keeps Bounds() from being called without a collider.
        if (!climable->_meshCollider || grown.Overlaps(climable->Bounds())) return true;
    }
    return false;
}

void Climable::Awake() {
    _mesh = GetComponentInChildren<TwoP5::Mesh>();
    _meshCollider = GetComponent<MeshCollider>();
    if (_meshCollider) s_byCollider.try_emplace(_meshCollider, this);
}

void Climable::OnDestroy() {
    std::erase_if(s_byCollider, [](const auto& entry) { return !entry.second; });
}

void Climable::Check() {
    if (!GetComponent<MeshCollider>()) GetObject().Source().Fail("A Climable needs a MeshCollider beside it");
}

float Climable::WorldHeight() const {
    // Needs the mesh that Awake looked up. A planeShift of 1.5 and a Height of 2 put the top at
    // 3.5.
    return _mesh->planeShift + Height;
}

Bounds Climable::Bounds() const {
    return _meshCollider->WorldBounds();
}

void Climable::OnCollisionEnter(const Contact& contact) {
    Touch(*contact.collider);
}

void Climable::OnCollisionExit(const Contact& contact) {
    Untouch(*contact.collider);
}

void Climable::Touch(const Collider& other) {
    if (const Ref<CombatEntity> fighter = FighterOf(other)) fighter->Climb.TouchClimableSurface(this);
}

void Climable::Untouch(const Collider& other) {
    if (const Ref<CombatEntity> fighter = FighterOf(other)) fighter->Climb.UntouchClimableSurface();
}

} // namespace TVX
