/*
 * Plays one of two wall hit effects on its object, shakes the camera to match, and ties the
 * sorting of the effect's copy to the fighter's sprite. Init has to come first to hand over that
 * sprite; without it the effect still plays but its sorting is left as authored.
 */
#include "game/world/WallHit_VFX.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
REGISTER_TYPE(WallHit_VFX);

namespace {
/// Seconds of a heavy hit's shake.
constexpr float kHeavyShake = 0.15f;
} // namespace

void WallHit_VFX::Describe(Type<WallHit_VFX>& type) {
    type.Field("_VFX_WallHit_Default", &WallHit_VFX::_VFX_WallHit_Default)
        .Field("_VFX_WallHit_Heavy", &WallHit_VFX::_VFX_WallHit_Heavy)
        .Field("_CameraShake_Default", &WallHit_VFX::_CameraShake_Default);
}

void WallHit_VFX::Init(CombatEntity& fighter) {
    _SpriteComponent_Avatar = fighter.CharacterSprite;
}

void WallHit_VFX::PlayVFXAndShake(bool playHeavy) {
    const Ref<Template> effect = playHeavy ? _VFX_WallHit_Heavy : _VFX_WallHit_Default;
    if (effect) _VFXObject = VfxManager::Get()->Play(effect, GetObject(), VfxManager::Flags::InheritParentRotation);
    if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) {
        // The heavy shake has a fixed length of 0.15 seconds, while the default one is authored
        // per object.
        if (playHeavy) {
            camera->Shake(kHeavyShake);
        } else {
            camera->Shake(_CameraShake_Default);
        }
    }
    const Ref<SceneObject> copy = _VFXObject.Vfx();
    const Ref<SortProxy> proxy = copy ? copy->GetComponentInChildren<SortProxy>() : nullptr;
    if (proxy && _SpriteComponent_Avatar) {
        proxy->sortWithObj = _SpriteComponent_Avatar->GetObject();
        proxy->sortWithPriority = 1;
        // Called after both fields are set, so that the update works from the new values.
        proxy->updateTarget();
    }
}

} // namespace TVX
