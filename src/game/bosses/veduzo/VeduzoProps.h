#pragma once

#include <vector>

#include "game/bosses/veduzo/VeduzoEntity.h"
#include "game/combat/projectiles/BulletProjectiles.h"
#include "game/space/effects/VfxObject.h"

namespace TVX {

/// The glow that her current form casts on the arena's walls.
class VeduzoWallVFX : public Component {
public:
    struct WallDataVFX {
        static void Describe(Type<WallDataVFX>& type);

        VeduzoEntity::Forms _PlayOnForm = VeduzoEntity::Forms::Normal;
        Ref<Template> _VFX_WhatToPlay;
        Ref<SceneObject> _Transform_WhereToPlay;
        VfxObject _TheVFXObject;
    };

    static void Describe(Type<VeduzoWallVFX>& type);

    void EnableFormChange();
    void DisableFormChange();
    bool IsShowing() const;

    std::vector<WallDataVFX> _AllWalls;

private:
    void Start() override;
    void OnDestroy() override { DisableFormChange(); }

    Ref<VeduzoEntity> _VeduzoEntity;
};

/// Her sword's wave: it bursts at the arena's walls.
class Veduzo_Sword_Projectile : public BulletProjectiles {
public:
    static void Describe(Type<Veduzo_Sword_Projectile>& type);

protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace TVX
