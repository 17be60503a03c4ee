/*
 * Ties a component's enabled time to an entry in the depth sort and to the pre-cull event.
 * OnEnable creates the Sortable and OnDisable destroys it, while Start picks the prism that
 * sortable_calcNodeProperties later hands to the sort.
 */
#include "game/space/sorting/SortedComponent.h"

#include "engine/render/Rendering.h"
#include "engine/types/Type.h"
#include "game/space/sorting/Shape.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TwoP5 {

REGISTER_TYPE(SortedComponent);

void SortedComponent::Describe(Type<SortedComponent>& type) {
    type.Field("sortShapeObj", &SortedComponent::sortShapeObj)
        .Field("sameShapePriority", &SortedComponent::sameShapePriority)
        .Field("cycleAuthority", &SortedComponent::cycleAuthority)
        .Field("sortWithObj", &SortedComponent::sortWithObj)
        .Field("sortWithPriority", &SortedComponent::sortWithPriority)
        .Field("forceSort", &SortedComponent::forceSort)
        .Field("forceSortPriority", &SortedComponent::forceSortPriority)
        .Field("fastZSort", &SortedComponent::fastZSort);
}

void SortedComponent::OnEnable() {
    Rendering::OnPreCull().Add(this, &SortedComponent::OnPreCull);
    // The cast gives null for an owner that is no SpriteComponent, such as a SortProxy.
    m_sortable.emplace(*this, dynamic_cast<SpriteComponent*>(this));
}

void SortedComponent::Start() {
    for (const Ref<SceneObject>& candidate : {Ref<SceneObject>(GetObject()), GetObject().Parent()}) {
        // An object set beforehand wins, then the component's own, then its parent; one without a
        // Shape is passed over.
        if (!sortShapeObj && candidate && candidate->GetComponent<Shape>()) sortShapeObj = candidate;
    }
    // Without a prism it is compared by its position alone, as a point.
    if (sortShapeObj) m_sortShape = sortShapeObj->GetComponent<Shape>();
}

void SortedComponent::OnDisable() {
    Rendering::OnPreCull().Remove(this, &SortedComponent::OnPreCull);
    // Destroying the entry also takes it out of the registry, so pointers from Find must not be
    // kept beyond this.
    m_sortable.reset();
}

Sortable::SortParams SortedComponent::sortable_getSortParams() const {
    return {sortWithObj, sortWithPriority, forceSort, forceSortPriority};
}

Sortable::NodeProperties SortedComponent::sortable_calcNodeProperties() {
    return {Position(), calcWorldBounds(), m_sortShape, sameShapePriority, cycleAuthority, fastZSort};
}

} // namespace TwoP5
