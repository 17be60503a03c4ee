/*
 * Plays effects and adjusts how the resulting copies are sorted. The PlayInWorld overloads call
 * the manager first, since the proxy to configure sits on the copy it returns, and then hand that
 * same handle to the caller. SetSortProxy works on an effect that is already playing.
 */
#include "game/space/effects/VfxHelper.h"

#include "game/space/sorting/SortProxy.h"

namespace TVX {
namespace {

// Looks only at the copy's root, whereas SetSortProxy goes through the children too. An effect
// that has no copy gives null.
Ref<SortProxy> RootProxyOf(VfxObject effect) {
    return effect.Vfx() ? effect.Vfx()->GetComponent<SortProxy>() : nullptr;
}

} // namespace

void VfxHelper::SetSortProxy(VfxObject effect, int overridePriority, Ref<SceneObject> sortWith, int sortWithNumber) {
    if (!effect.Vfx()) return;
    for (const Ref<SortProxy>& proxy : effect.Vfx()->GetComponentsInChildren<SortProxy>()) {
        proxy->updateTarget();
        // kKeepPriority stands for no override, and leaves the priority the proxy already has.
        if (overridePriority != kKeepPriority) proxy->sortWithPriority = overridePriority;
        if (!sortWith) continue;
        proxy->sortWithObj = sortWith;
        // Given an object to sort with, its number wins: an override of 3 with a sortWithNumber of
        // 5 ends as 5.
        proxy->sortWithPriority = sortWithNumber;
    }
}

VfxObject VfxManagerExtensions::PlayInWorld(VfxManager& manager, Ref<Template> effect, VfxManager::Flags flags,
                                            Vec3 worldPosition, bool start, Ref<TwoP5::Shape> sortShape,
                                            int sameShapePriority) {
    const VfxObject played = manager.PlayInWorld(effect, flags, worldPosition, start);
    // Without a root proxy or a shape, the effect still plays and keeps the sorting it came with.
    if (const Ref<SortProxy> proxy = RootProxyOf(played); proxy && sortShape) {
        proxy->SetSortShape(sortShape);
        proxy->sameShapePriority = sameShapePriority;
    }
    return played;
}

VfxObject VfxManagerExtensions::PlayInWorld(VfxManager& manager, Ref<Template> effect, VfxManager::Flags flags,
                                            Vec3 worldPosition, bool start, Ref<SpriteComponent> spriteComponent,
                                            int sortWithPriority) {
    const VfxObject played = manager.PlayInWorld(effect, flags, worldPosition, start);
    // The same rule holds here: a null sprite leaves the proxy untouched.
    if (const Ref<SortProxy> proxy = RootProxyOf(played); proxy && spriteComponent) {
        proxy->sortWithObj = spriteComponent->GetObject();
        proxy->sortWithPriority = sortWithPriority;
    }
    return played;
}

void VfxManagerExtensions::PlayFacing(VfxManager& manager, Ref<Template> effect, SceneObject& parent,
                                      VfxManager::Flags flags, Vec3 worldPosition, float facingSign, bool start) {
    // Turns the world position into an offset from the parent and mirrors its x for a negative
    // sign. A parent at (3, 1) and a position of (5, 2) give (2, 1), or (-2, 1) when facing is -1.
    // The size of facingSign has no effect.
    manager.Play(effect, parent, flags, (worldPosition - parent.Position()) * Vec3(Sign(facingSign), 1, 1), start);
}

} // namespace TVX
