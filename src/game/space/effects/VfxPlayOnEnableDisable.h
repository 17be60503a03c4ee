#pragma once

#include "game/space/effects/VfxManager.h"

namespace TVX {

/// Ties an effect to its object's being switched on or off.
class VfxPlayOnEnableDisable : public Component {
public:
    enum class PlayMode { StartEnableStopDisable, OnDisableOneTime, OnEnableOneTime, NoAutoPlay };

    static void Describe(Type<VfxPlayOnEnableDisable>& type);

    /// Plays it once where this object is.
    void PlayNow() { PlayNow(nullptr, 0); }
    /// The same, sorted with this object in place of the authored one.
    void PlayNow(Ref<SceneObject> sortWithObject, int priority);
    /// Empty when nothing plays.
    VfxObject PlayingEffect() const { return mVFXObject; }

    Ref<Template> mTemplate_VFX;

protected:
    VfxObject mVFXObject;

private:
    void OnEnable() override;
    void OnDisable() override;

    VfxObject PlayOnce(VfxManager::Flags flags);

    /// The parent of a one-time effect that is attached; this object if empty.
    Ref<SceneObject> _Transform;
    PlayMode _PlayMode = PlayMode::StartEnableStopDisable;
    bool bInharetPosition = true;
    bool bInharitRotation = false;
    bool bNoAutoKill = false;
    bool killOnDisable = false;
    Vec3 vec3Offset;
    Ref<SceneObject> _SortProxy_sceneObject;
    int _SortProxy_priority = 0;
    bool _OnEnableOneTime_UsePlayInsteadOfInWorld = false;
};

/// Also keeps its effect where its object is.
class VfxPlayOnEnableDisable_UpdatePosition : public VfxPlayOnEnableDisable {
    void Update() override;
};

} // namespace TVX
