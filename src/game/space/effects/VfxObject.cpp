/*
 * Holds the frame-by-frame behaviour of one playing effect, and the handle through which callers
 * steer it. The manager asks IsFinished and then calls FollowParent, which moves the copy and
 * stops its emission through DieOut once a flag's condition ends. The live particles then run out,
 * and a later IsFinished lets the copy go. The handle reaches the same record through Systems,
 * which is empty once the effect has ended.
 */
#include "game/space/effects/VfxObject.h"

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/types/Type.h"

namespace kqExternals {
namespace {

using enum VfxFlags;

VfxFlags Without(VfxFlags flags, VfxFlags flag) {
    return static_cast<VfxFlags>(static_cast<int>(flags) & ~static_cast<int>(flag));
}

// Right means an x scale that is not negative and a yaw of at most 0.1 degrees after wrapping: 360
// becomes 0 and counts as right, 180 as left.
bool FacesRight(const SceneObject& parent) {
    constexpr float kLargestRightYaw = 0.1f;
    return parent.LocalScale().x >= 0 && Repeat(parent.Rotation().y, 360) <= kLargestRightYaw;
}

} // namespace

void VfxFrameOffset::Describe(Type<VfxFrameOffset>& type) {
    type.Field("normalizedTime", &VfxFrameOffset::normalizedTime).Field("offset", &VfxFrameOffset::offset);
}

Vec3 VfxFrameOffset::Interpolate(std::span<const VfxFrameOffset> keys, float normalizedTime) {
    if (keys.size() < 2) return keys.empty() ? Vec3() : keys.front().offset;
    struct Candidate {
        float distance = std::numeric_limits<float>::max();
        float time = -1;
        Vec3 offset{};
    } closest, second;
    // Each key is also tried one cycle earlier and later. With keys at 0.1 and 0.9 and a time of
    // 0.95, the nearest are 0.9 and 1.1, so the result lies a quarter of the way from the last key
    // to the first.
    for (const float shift : {-1.0f, 0.0f, 1.0f}) {
        for (const VfxFrameOffset& key : keys) {
            const float time = key.normalizedTime + shift;
            const Candidate candidate{std::abs(normalizedTime - time), time, key.offset};
            if (candidate.distance < closest.distance) {
                second = std::exchange(closest, candidate);
            } else if (candidate.distance < second.distance) {
                second = candidate;
            }
        }
    }
    // Ordered by time and not by nearness, so that the blend runs forward from the earlier key.
    const auto& [from, to] = second.time > closest.time ? std::tie(closest, second) : std::tie(second, closest);
    return Lerp(from.offset, to.offset, InverseLerp(from.time, to.time, normalizedTime));
}

void PlayingVfx::SetAnimationInfo(const SceneObject& transform) {
    if (!m_anim) m_anim = transform.GetComponentInChildren<Animator>();
    if (m_anim) {
        m_animStateName = m_anim->StateHash();
    } else {
        // With no state to watch, the parent's going is what ends the effect.
        m_flags = Without(m_flags, PlayWhileInAnimationState) | FireAndForget;
    }
}

bool PlayingVfx::AnimStateChanged() const {
    return m_anim && m_anim->StateHash() != m_animStateName;
}

bool PlayingVfx::IsFinished() const {
    if (m_isPaused || HasFlag(m_flags, NoAutoKill)) return false;
    // An effect without particle systems counts as finished at once.
    return std::ranges::none_of(systems, [](const auto& system) { return system && system->IsAlive(Children::Skip); });
}

void PlayingVfx::FollowParent() {
    if (m_parent && HasFlag(m_flags, InheritParentPosition)) {
        MoveToParent();
    } else if (m_parent && !HasFlag(m_flags, FireAndForget | PlayWhileInAnimationState | NoAutoKill)) {
        for (const Ref<ParticleSystem>& system : systems) system->looping = false;
    }
    const bool parentIsGone = !m_parent || !m_parent->ActiveInHierarchy();
    if (HasFlag(m_flags, FireAndForget) && parentIsGone) DieOut(FireAndForget);
    if (HasFlag(m_flags, PlayWhileInAnimationState) && (parentIsGone || AnimStateChanged()))
        DieOut(PlayWhileInAnimationState);
}

void PlayingVfx::MoveToParent() const {
    // These offsets replace the one given at play. They are added along the world's axes, so with
    // InheritParentRotation a flat effect's x needs the facing's sign: 0.5 becomes -0.5 for a
    // parent that faces left.
    Vec3 offset = VfxFrameOffset::Interpolate(m_frameOffsets, m_anim ? m_anim->NormalizedTime() : 0);
    if (m_is2dAttachment && HasFlag(m_flags, InheritParentRotation)) offset.x *= FaceLikeParent();
    m_vfx->SetPosition(m_parent->Position() + offset);

    if (!HasFlag(m_flags, UpdateRotation)) return;
    if (HasFlag(m_flags, InheritParentRotation)) {
        m_vfx->SetRotation(m_parent->Rotation());
    } else if (HasFlag(m_flags, InheritAnimatorRootRotation) && m_anim) {
        m_vfx->SetRotation(m_anim->GetObject().Rotation());
    }
}

// Needs a valid m_parent. It turns the object of the first system found, and leaves the others to
// follow only if they are its children.
float PlayingVfx::FaceLikeParent() const {
    const bool right = FacesRight(*m_parent);
    if (!systems.empty()) systems.front()->GetObject().SetLocalRotation({0, right ? 0 : 180, 0});
    return right ? 1 : -1;
}

void PlayingVfx::DieOut(VfxFlags reason) {
    // Dropping the flag keeps this from running again in every later frame.
    m_flags = Without(m_flags, reason);
    for (const Ref<ParticleSystem>& system : systems) system->emissionEnabled = system->looping = false;
}

std::span<const Ref<ParticleSystem>> VfxObject::Systems() const {
    if (!Vfx()) return {};
    return _playing->systems;
}

void VfxObject::SetPaused(bool paused) const {
    if (_playing) _playing->m_isPaused = paused;
}

void VfxObject::PauseVfx() const {
    for (const Ref<ParticleSystem>& system : Systems()) system->Pause(Children::Skip);
    SetPaused(true);
}

void VfxObject::UnpauseVfx() const {
    for (const Ref<ParticleSystem>& system : Systems()) system->Play(Children::Skip);
    SetPaused(false);
}

void VfxObject::StopEmitting() const {
    for (const Ref<ParticleSystem>& system : Systems()) system->Stop(Children::Skip);
    // Clears the pause, because IsFinished stays false for a paused effect and the copy would not
    // go back.
    SetPaused(false);
}

void VfxObject::Done() const {
    for (const Ref<ParticleSystem>& system : Systems()) {
        system->Stop(Children::Skip);
        system->Clear(Children::Skip);
    }
}

void VfxObject::ForceUpdate(float deltaTime) const {
    for (const Ref<ParticleSystem>& system : Systems()) {
        system->Simulate(deltaTime, Children::Skip);
        system->Play(Children::Skip);
    }
}

void VfxObject::SetScale(float newScale) const {
    if (!_playing || newScale == 0) return;
    // The ratio is against the last scale: from 1 to 2 it is 2, then from 2 to 3 it is 1.5, so a
    // start size of 4 becomes 8 and then 12. Zero is refused above because the next call would
    // divide by it.
    const float ratio = newScale / std::exchange(_playing->m_lastScale, newScale);
    for (const Ref<ParticleSystem>& system : Systems()) {
        system->startSize = system->startSize * ratio;
        system->startSpeed = system->startSpeed * ratio;
        // Start values affect new particles only, so the live ones are scaled by hand to match.
        for (ParticleSystem::Particle& particle : system->Particles()) {
            particle.size *= ratio;
            particle.position *= ratio;
            particle.velocity *= ratio;
        }
    }
}

} // namespace kqExternals
