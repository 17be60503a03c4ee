/*
 * Plays an effect when its object is enabled, disabled or told to, as _PlayMode chooses. OnEnable
 * builds the flags, plays and keeps the handle in mVFXObject. OnDisable uses that handle to stop
 * the effect, or plays a new one that does not depend on this object. Each play is followed by
 * SetSortProxy, which hands the effect to the depth sort.
 */
#include "game/space/effects/VfxPlayOnEnableDisable.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/space/effects/VfxHelper.h"

namespace TVX {

using enum VfxManager::Flags;

REGISTER_TYPE(VfxPlayOnEnableDisable);

void VfxPlayOnEnableDisable::Describe(Type<VfxPlayOnEnableDisable>& type) {
    type.Field("_Transform", &VfxPlayOnEnableDisable::_Transform)
        .Field("mTemplate_VFX", &VfxPlayOnEnableDisable::mTemplate_VFX)
        .Field("_PlayMode", &VfxPlayOnEnableDisable::_PlayMode)
        .Field("bInharetPosition", &VfxPlayOnEnableDisable::bInharetPosition)
        .Field("bInharitRotation", &VfxPlayOnEnableDisable::bInharitRotation)
        .Field("bNoAutoKill", &VfxPlayOnEnableDisable::bNoAutoKill)
        .Field("killOnDisable", &VfxPlayOnEnableDisable::killOnDisable)
        .Field("vec3Offset", &VfxPlayOnEnableDisable::vec3Offset)
        .Field("_SortProxy_sceneObject", &VfxPlayOnEnableDisable::_SortProxy_sceneObject)
        .Field("_SortProxy_priority", &VfxPlayOnEnableDisable::_SortProxy_priority)
        .Field("_OnEnableOneTime_UsePlayInsteadOfInWorld",
               &VfxPlayOnEnableDisable::_OnEnableOneTime_UsePlayInsteadOfInWorld)
        .Method("PlayNow", [](VfxPlayOnEnableDisable& self) { self.PlayNow(); });
}

void VfxPlayOnEnableDisable::OnEnable() {
    if (!mTemplate_VFX || _PlayMode == PlayMode::OnDisableOneTime || _PlayMode == PlayMode::NoAutoPlay) return;
    const auto flags = FlagIf(bInharetPosition, InheritParentPosition) |
                       FlagIf(bInharitRotation, InheritParentRotation) | FlagIf(bNoAutoKill, NoAutoKill);
    mVFXObject = _PlayMode == PlayMode::OnEnableOneTime ? PlayOnce(flags)
                                                        : VfxManager::Get()->Play(mTemplate_VFX, GetObject(), flags);
    VfxHelper::SetSortProxy(mVFXObject, VfxHelper::kKeepPriority, _SortProxy_sceneObject, _SortProxy_priority);
}

VfxObject VfxPlayOnEnableDisable::PlayOnce(VfxManager::Flags flags) {
    VfxManager& effects = *VfxManager::Get();
    const VfxObject effect = _OnEnableOneTime_UsePlayInsteadOfInWorld
                                 ? effects.Play(mTemplate_VFX, _Transform ? *_Transform : GetObject(), flags)
                                 : effects.PlayInWorld(mTemplate_VFX, flags, Position() + vec3Offset);
    // In the world the copy is its own parent, so the flag alone would not bring in this object's
    // rotation. The flags never include PlayWhileInAnimationState, so neither play is refused.
    if (bInharitRotation) effect.Vfx()->SetRotation(GetObject().Rotation());
    return effect;
}

void VfxPlayOnEnableDisable::OnDisable() {
    if (_PlayMode == PlayMode::OnDisableOneTime && mTemplate_VFX) {
        // Played in the world, so it does not die out with the object that is being disabled.
        VfxHelper::SetSortProxy(VfxManager::Get()->PlayInWorld(mTemplate_VFX, None, Position() + vec3Offset));
    } else if (_PlayMode == PlayMode::StartEnableStopDisable && mVFXObject) {
        if (killOnDisable) VfxManager::Get()->KillVfxObject(mVFXObject);
        // After a kill the handle is already empty and StopEmitting does nothing. Emptying
        // mVFXObject makes PlayingEffect report nothing while the last particles play out.
        std::exchange(mVFXObject, {}).StopEmitting();
    }
}

void VfxPlayOnEnableDisable::PlayNow(Ref<SceneObject> sortWithObject, int priority) {
    if (!mTemplate_VFX) return;
    // Object and priority go together: without sortWithObject the argument is ignored and the
    // authored pair is used. The handle is not kept, so OnDisable does not stop this effect.
    VfxHelper::SetSortProxy(VfxManager::Get()->PlayInWorld(mTemplate_VFX, None, Position()), VfxHelper::kKeepPriority,
                            sortWithObject ? sortWithObject : _SortProxy_sceneObject,
                            sortWithObject ? priority : _SortProxy_priority);
}

REGISTER_TYPE(VfxPlayOnEnableDisable_UpdatePosition, VfxPlayOnEnableDisable);

void VfxPlayOnEnableDisable_UpdatePosition::Update() {
    // An effect in the world is its own parent, so the manager's later pass leaves it where this
    // puts it.
    if (const Ref<SceneObject> copy = mVFXObject.Vfx()) copy->SetPosition(Position());
}

} // namespace TVX
