/*
 * Gives an object drawn by plain engine components a place in the depth sort. Start looks up the
 * target's renderer, collider and emitters before the base class starts. The sort reads the extent
 * from calcWorldBounds and returns its result through SetSortPriority; both look the target up
 * again after ResetTargets.
 */
#include "game/space/sorting/SortProxy.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/types/Type.h"

namespace TwoP5 {
namespace {

Bounds Flat(Vec2 min, Vec2 max) {
    return {{min, 0}, {max, 0}};
}

} // namespace

REGISTER_TYPE(SortProxy, SortedComponent);

void SortProxy::Describe(Type<SortProxy>& type) {
    type.Field("target", &SortProxy::target);
}

void SortProxy::Start() {
    setTargets();
    SortedComponent::Start();
}

void SortProxy::setTargets() {
    if (bSetTarget) return;
    bSetTarget = true;
    m_targetSpriteRenderer = target ? target->GetComponent<SpriteRenderer>() : nullptr;
    m_targetBounds = target ? target->GetComponent<BoxCollider2D>() : nullptr;
    m_targetEmitters.clear();
    if (target) m_targetEmitters = target->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void SortProxy::updateTarget() {
    if (target) target->SetPosition({Global::ProjectPos(Position()), 0});
}

int SortProxy::sortPriority() const {
    if (m_targetSpriteRenderer) return m_targetSpriteRenderer->sortingOrder;
    // The first emitter carries the base priority with nothing added, so reading it gives back
    // what SetSortPriority was given.
    return !m_targetEmitters.empty() && m_targetEmitters[0] ? m_targetEmitters[0]->sortingOrder : 0;
}

void SortProxy::SetSortPriority(int priority) {
    setTargets();
    if (m_targetSpriteRenderer) {
        m_targetSpriteRenderer->sortingOrder = priority;
        return;
    }
    for (int i = 0; i < Count(m_targetEmitters); ++i) {
        // Priority 100 gives three emitters 100, 101 and 102; an empty reference still uses up its
        // number.
        if (m_targetEmitters[i]) m_targetEmitters[i]->sortingOrder = priority + i;
    }
}

Bounds SortProxy::calcWorldBounds() {
    setTargets();
    if (m_targetSpriteRenderer) {
        // A renderer without a sprite yields default bounds, and the collider is not asked
        // instead.
        if (!m_targetSpriteRenderer->sprite) return {};
        const Bounds picture = m_targetSpriteRenderer->WorldBounds();
        return Flat(picture.min, picture.max);
    }
    if (m_targetBounds) {
        const Rect box = m_targetBounds->WorldBounds();
        return Flat(box.Min(), box.Max());
    }
    // A box of no size can still overlap others, since OverlapOnScreen counts touching.
    const Vec3 point = target ? target->Position() : Position();
    return {point, point};
}

} // namespace TwoP5
