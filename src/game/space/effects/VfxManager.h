#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Strings.h"
#include "game/space/effects/VfxObject.h"

namespace kqExternals {

class SceneObjectPool;

/// Plays every particle effect, from a pool for each template's name. Copies stay under their pools and are moved to
/// their parents after each frame's animation. Any scene load ends them all.
class VfxManager : public Component {
public:
    using Flags = VfxFlags;

    /// Creates the manager on first use.
    static Ref<VfxManager> Get();

    /// A flat effect on a sprite actor, turned to its facing. Offsets at play are in the parent's own space.
    VfxObject Play(Ref<Template> effect, SceneObject& parent, Flags flags, std::span<const VfxFrameOffset> frameOffsets,
                   Vec3 spawnOffset, bool start = true, bool forceTopParentLayer = false);
    /// An effect on any object, with the rotation that the flags choose.
    VfxObject Play(Ref<Template> effect, SceneObject& parent, Flags flags, Vec3 positionOffset = {}, bool start = true,
                   Ref<Animator> parentAnimator = nullptr, bool forceTopParentLayer = false);
    /// The effect is its own parent, so a looping one needs Flags::None to end by itself.
    VfxObject PlayInWorld(Ref<Template> effect, Flags flags, Vec3 worldPosition, bool start = true);

    /// Live particles vanish with it.
    void KillVfxObject(VfxObject obj);
    void KillAllObjects();
    std::vector<VfxObject> GetVfxObjectsForTransform(const SceneObject& parent) const;

private:
    void Awake() override;
    void LateUpdate() override;

    SceneObjectPool& FindSceneObjectPool(Ref<Template> effect);
    std::unique_ptr<PlayingVfx> GetVfxObjectInstance(Ref<Template> effect, Flags flags, Vec3 position);
    VfxObject GetObjectToPlay(std::unique_ptr<PlayingVfx> obj, bool start, bool takeParentLayer);
    bool IsRefused(const PlayingVfx& obj) const;

    static inline Ref<VfxManager> m_instance;

    /// In the order played. An effect that has ended leaves a gap until the next pass.
    std::vector<std::unique_ptr<PlayingVfx>> _playing;
    StringMap<Ref<SceneObjectPool>> m_pools;
};

} // namespace kqExternals

namespace TVX {
using kqExternals::VfxManager;
} // namespace TVX
