/*
 * Plays a wall effect matching the boss's current form and bursts her sword projectile on contact
 * with certain colliders. EnableFormChange reads the form once and stores the effect's handle in
 * the matching wall entry; DisableFormChange kills and clears those handles. A later form change
 * therefore shows only after disabling and enabling again, in that order.
 */
#include "game/bosses/veduzo/VeduzoProps.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {

REGISTER_TYPE(VeduzoWallVFX);
REGISTER_TYPE(Veduzo_Sword_Projectile, BulletProjectiles);

void VeduzoWallVFX::WallDataVFX::Describe(Type<WallDataVFX>& type) {
    type.Field("_PlayOnForm", &WallDataVFX::_PlayOnForm)
        .Field("_VFX_WhatToPlay", &WallDataVFX::_VFX_WhatToPlay)
        .Field("_Transform_WhereToPlay", &WallDataVFX::_Transform_WhereToPlay);
}

void VeduzoWallVFX::Describe(Type<VeduzoWallVFX>& type) {
    type.Field("_AllWalls", &VeduzoWallVFX::_AllWalls);
}

void VeduzoWallVFX::Start() {
    _VeduzoEntity = Scenes::Find<VeduzoEntity>();
}

void VeduzoWallVFX::EnableFormChange() {
    // Looks her up again in case Start has not run yet or found no boss.
    if (!_VeduzoEntity) _VeduzoEntity = Scenes::Find<VeduzoEntity>();
    if (!_VeduzoEntity) return;
    for (WallDataVFX& wall : _AllWalls) {
        if (wall._PlayOnForm != _VeduzoEntity->CurrentForm()) continue;
        if (wall._VFX_WhatToPlay && wall._Transform_WhereToPlay) {
            wall._TheVFXObject = VfxManager::Get()->Play(wall._VFX_WhatToPlay, *wall._Transform_WhereToPlay,
                                                         VfxManager::Flags::NoAutoKill);
            VfxHelper::SetSortProxy(wall._TheVFXObject);
        }
        // Only the first entry for a form counts, even if its template or location is unset: with
        // two Fish entries, the second never plays.
        return;
    }
}

void VeduzoWallVFX::DisableFormChange() {
    const Ref<VfxManager> manager = VfxManager::Get();
    for (WallDataVFX& wall : _AllWalls) {
        // Handles are cleared even without a manager, so IsShowing then reports false.
        if (wall._TheVFXObject && manager) manager->KillVfxObject(wall._TheVFXObject);
        wall._TheVFXObject = {};
    }
}

bool VeduzoWallVFX::IsShowing() const {
    return std::ranges::any_of(_AllWalls, [](const WallDataVFX& wall) { return bool(wall._TheVFXObject); });
}

void Veduzo_Sword_Projectile::Describe(Type<Veduzo_Sword_Projectile>& /*type*/) {}

void Veduzo_Sword_Projectile::OnTriggerEnter(Collider& other) {
    // The match is a case-sensitive suffix: "WallCollision" bursts the projectile, "Collision_2"
    // does not.
    if (!other.GetObject().Name().ends_with("Collision")) return;
    GetObject().SetActive(false);
    PlayAtProjectile(mTemplate_VFXWhenHitWall_Disburst, Position());
}

} // namespace TVX
