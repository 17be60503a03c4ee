#pragma once

#include <limits>

#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SpriteComponent.h"

// Hands played effects to the depth sort.

namespace TVX {

namespace VfxHelper {

inline constexpr int kKeepPriority = std::numeric_limits<int>::min();

/// Snaps each of the effect's sort proxies into place. Sorting with an object wins over `overridePriority`.
void SetSortProxy(VfxObject effect, int overridePriority = kKeepPriority, Ref<SceneObject> sortWith = nullptr,
                  int sortWithNumber = 0);

} // namespace VfxHelper

namespace VfxManagerExtensions {

VfxObject PlayInWorld(VfxManager& manager, Ref<Template> effect, VfxManager::Flags flags, Vec3 worldPosition,
                      bool start, Ref<TwoP5::Shape> sortShape, int sameShapePriority);
VfxObject PlayInWorld(VfxManager& manager, Ref<Template> effect, VfxManager::Flags flags, Vec3 worldPosition,
                      bool start, Ref<SpriteComponent> spriteComponent, int sortWithPriority);
/// Attaches the effect at a place in the world, given for a parent that faces right.
void PlayFacing(VfxManager& manager, Ref<Template> effect, SceneObject& parent, VfxManager::Flags flags,
                Vec3 worldPosition, float facingSign, bool start);

} // namespace VfxManagerExtensions
} // namespace TVX
