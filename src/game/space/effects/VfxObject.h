#pragma once

#include <span>
#include <vector>

#include "game/core/Game.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace kqExternals {

using namespace engine;

/// How an effect follows its parent, and what ends it. With none of the first four, it plays through once.
enum class VfxFlags {
    None = 0,
    /// Dies out once its parent is gone or inactive.
    FireAndForget = 1,
    /// The same, and also once the parent's animation state changes. A second copy on one parent is refused.
    PlayWhileInAnimationState = 2,
    /// Stays even without a live particle.
    NoAutoKill = 4,
    InheritParentPosition = 8,
    /// For a flat effect: mirrors with its parent's facing.
    InheritParentRotation = 16,
    InheritAnimatorRootRotation = 32,
    /// With InheritParentPosition: takes the rotation in every frame, not only at the start.
    UpdateRotation = 64,
};

constexpr VfxFlags operator|(VfxFlags a, VfxFlags b) {
    return static_cast<VfxFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(VfxFlags flags, VfxFlags anyOf) {
    return (static_cast<int>(flags) & static_cast<int>(anyOf)) != 0;
}

constexpr VfxFlags FlagIf(bool condition, VfxFlags flag) {
    return condition ? flag : VfxFlags::None;
}

/// Where a flat effect is, relative to its parent, at one moment of the parent's animation state.
struct VfxFrameOffset {
    static void Describe(Type<VfxFrameOffset>& type);

    /// Blends the two keys nearest in time, which wraps round from 1 to 0.
    static Vec3 Interpolate(std::span<const VfxFrameOffset> keys, float normalizedTime);

    bool operator==(const VfxFrameOffset& other) const { return Approximately(offset, other.offset); }

    float normalizedTime = 0;
    Vec3 offset;
};

/// The manager's record of one effect, from its play until its copy goes back to the pool.
struct PlayingVfx : Object {
    void SetAnimationInfo(const SceneObject& transform);
    bool AnimStateChanged() const;
    bool IsFinished() const;
    /// Places the copy, and ends its emission when its flags say so.
    void FollowParent();
    /// Turns the copy to its parent's facing, and returns that facing's sign.
    float FaceLikeParent() const;

    VfxFlags m_flags = VfxFlags::None;
    /// The copy itself, for an effect in the world.
    Ref<SceneObject> m_parent;
    Ref<Animator> m_anim;
    int m_animStateName = 0;
    bool m_isPaused = false;
    Ref<SceneObject> m_vfx;
    float m_lastScale = 1;
    bool m_is2dAttachment = false;
    std::vector<VfxFrameOffset> m_frameOffsets;
    std::vector<Ref<ParticleSystem>> systems;

private:
    void MoveToParent() const;
    void DieOut(VfxFlags reason);
};

/// A handle to a playing effect. It tests as false, and does nothing, if the play was refused or the effect has
/// ended, so it never touches a copy that has been reused.
class VfxObject {
public:
    VfxObject() = default;
    explicit VfxObject(Ref<PlayingVfx> playing) : _playing(playing) {}

    explicit operator bool() const { return _playing != nullptr; }
    /// The pooled copy.
    Ref<SceneObject> Vfx() const { return _playing ? _playing->m_vfx : nullptr; }

    /// A paused effect is never returned to its pool by itself.
    void PauseVfx() const;
    void UnpauseVfx() const;
    /// Lets the live particles play out.
    void StopEmitting() const;
    void Done() const;
    void ForceUpdate(float deltaTime) const;
    void SetScale(float newScale) const;

private:
    friend class VfxManager;

    std::span<const Ref<ParticleSystem>> Systems() const;
    void SetPaused(bool paused) const;

    Ref<PlayingVfx> _playing;
};

} // namespace kqExternals

namespace TVX {
using kqExternals::VfxObject;
} // namespace TVX
