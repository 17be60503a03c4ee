/*
 * Runs effects from pooled copy to return. A play call takes a copy from the pool for its
 * template's name, resets it, fills in a record and hands that to GetObjectToPlay, which refuses
 * it or appends it to _playing and starts it. After that, LateUpdate returns finished copies and
 * moves the others after their parents. Hooks on a copy may call back into the manager during
 * these loops, so an ended record only leaves a null gap, which LateUpdate erases at its end.
 */
#include "game/space/effects/VfxManager.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/space/effects/SceneObjectPool.h"

namespace kqExternals {
namespace {

using enum VfxFlags;

void SetToParentLayer(SceneObject& object, Layer layer) {
    object.SetLayer(layer);
    for (int i = 0; i < object.ChildCount(); ++i) SetToParentLayer(*object.Child(i), layer);
}

/// Undoes what an earlier use did to a copy's particle systems.
void RestoreSettings(std::span<const Ref<ParticleSystem>> systems, const SceneObject& original) {
    const auto authored = original.GetComponentsInChildren<ParticleSystem>();
    // Systems are paired by index, so the copy must list them in its template's order. playOnAwake
    // is forced off because GetObjectToPlay starts them itself.
    for (size_t i = 0; i < systems.size() && i < authored.size(); ++i) {
        systems[i]->playOnAwake = false;
        systems[i]->looping = authored[i]->looping;
        systems[i]->emissionEnabled = authored[i]->emissionEnabled;
        systems[i]->startSize = authored[i]->startSize;
        systems[i]->startSpeed = authored[i]->startSpeed;
    }
}

/// Takes the record, so that it is forgotten before the copy's own hooks can play or kill other effects.
void ReturnToPool(std::unique_ptr<PlayingVfx> obj) {
    const Ref<SceneObject> copy = obj ? obj->m_vfx : nullptr;
    obj.reset();
    if (copy) copy->GetComponent<PooledSceneObject>()->ReturnToPool();
}

} // namespace

REGISTER_TYPE(VfxManager);

Ref<VfxManager> VfxManager::Get() {
    if (!m_instance) {
        const Ref<SceneObject> object = SceneObject::Create("VfxManager");
        object->KeepAcrossSceneLoads();
        m_instance = object->AddComponent<VfxManager>();
    }
    return m_instance;
}

void VfxManager::Awake() {
    // A second manager destroys its own object and returns before it subscribes, so it never
    // reacts to a scene load.
    if (m_instance) return GetObject().Destroy();
    Scenes::OnLoaded.Add(this, [this](const std::string&, LoadMode) { KillAllObjects(); });
}

void VfxManager::LateUpdate() {
    // Goes by index and reads the size anew each turn: a hook run by ReturnToPool may play an
    // effect, and growth of _playing would invalidate iterators.
    for (size_t i = 0; i < _playing.size(); ++i) {
        if (!_playing[i]) continue;
        if (!_playing[i]->m_vfx || _playing[i]->IsFinished()) {
            ReturnToPool(std::move(_playing[i]));
        } else {
            _playing[i]->FollowParent();
        }
    }
    std::erase(_playing, nullptr);
}

VfxObject VfxManager::Play(Ref<Template> effect, SceneObject& parent, Flags flags,
                           std::span<const VfxFrameOffset> frameOffsets, Vec3 spawnOffset, bool start,
                           bool forceTopParentLayer) {
    auto obj = GetVfxObjectInstance(effect, flags, parent.TransformPoint(spawnOffset));
    obj->m_parent = parent;
    obj->m_anim = parent.GetComponent<Animator>();
    obj->m_frameOffsets.assign(frameOffsets.begin(), frameOffsets.end());
    obj->m_is2dAttachment = true;
    // Must come before GetObjectToPlay: if no animator is found, this trades the flag for
    // FireAndForget, and IsRefused then lets the effect through.
    if (HasFlag(flags, PlayWhileInAnimationState)) obj->SetAnimationInfo(parent);
    return GetObjectToPlay(std::move(obj), start, forceTopParentLayer);
}

VfxObject VfxManager::Play(Ref<Template> effect, SceneObject& parent, Flags flags, Vec3 positionOffset, bool start,
                           Ref<Animator> parentAnimator, bool forceTopParentLayer) {
    auto obj = GetVfxObjectInstance(effect, flags, parent.TransformPoint(positionOffset));
    obj->m_parent = parent;
    obj->m_anim = parentAnimator;
    // Animators switch state at once, so there is no transition to watch for: the state itself is remembered.
    if (parentAnimator) obj->m_animStateName = parentAnimator->StateHash();
    if (HasFlag(flags, InheritParentRotation)) {
        obj->m_vfx->SetRotation(parent.Rotation());
    } else if (HasFlag(flags, InheritAnimatorRootRotation) && parentAnimator) {
        obj->m_vfx->SetRotation(parentAnimator->GetObject().Rotation());
    }
    return GetObjectToPlay(std::move(obj), start, forceTopParentLayer);
}

VfxObject VfxManager::PlayInWorld(Ref<Template> effect, Flags flags, Vec3 worldPosition, bool start) {
    auto obj = GetVfxObjectInstance(effect, flags, worldPosition);
    obj->m_parent = obj->m_vfx;
    obj->m_is2dAttachment = true;
    return GetObjectToPlay(std::move(obj), start, false);
}

SceneObjectPool& VfxManager::FindSceneObjectPool(Ref<Template> effect) {
    // The name is the key, so a second template of the same name gets copies of the first.
    Ref<SceneObjectPool>& pool = m_pools[effect->Name()];
    if (!pool) {
        pool = SceneObject::Create(effect->Name() + " Pool", &GetObject())->AddComponent<SceneObjectPool>();
        pool->m_template = effect;
    }
    return *pool;
}

std::unique_ptr<PlayingVfx> VfxManager::GetVfxObjectInstance(Ref<Template> effect, Flags flags, Vec3 position) {
    SceneObjectPool& pool = FindSceneObjectPool(effect);
    auto obj = std::make_unique<PlayingVfx>();
    obj->m_flags = flags;
    obj->m_vfx = pool.TakeObject(false);
    obj->m_vfx->SetPosition(position);
    obj->m_vfx->SetRotation(pool.m_template->Root().Rotation());
    obj->systems = obj->m_vfx->GetComponentsInChildren<ParticleSystem>();
    RestoreSettings(obj->systems, pool.m_template->Root());
    return obj;
}

// Only the new effect's flags count. A copy of the same name on the same parent blocks it even
// while dying out, until that copy is returned. This must run before the new record joins
// _playing, or the record would find itself.
bool VfxManager::IsRefused(const PlayingVfx& obj) const {
    return HasFlag(obj.m_flags, PlayWhileInAnimationState) && std::ranges::any_of(_playing, [&](const auto& other) {
               return other && other->m_parent == obj.m_parent && other->m_vfx &&
                      other->m_vfx->Name() == obj.m_vfx->Name();
           });
}

VfxObject VfxManager::GetObjectToPlay(std::unique_ptr<PlayingVfx> obj, bool start, bool takeParentLayer) {
    if (IsRefused(*obj)) {
        ReturnToPool(std::move(obj));
        return {};
    }
    // Refers to the record and not to its slot, so it stays valid if _playing grows while
    // SetActive runs.
    const Ref<PlayingVfx> playing = *_playing.emplace_back(std::move(obj));
    if (takeParentLayer) SetToParentLayer(*playing->m_vfx, playing->m_parent->GetLayer());
    if (playing->m_is2dAttachment) playing->FaceLikeParent();
    // Without start, the record is not marked as paused, so the next LateUpdate may collect it as
    // finished unless the caller plays or pauses it first.
    if (start) {
        playing->m_vfx->SetActive(true);
        VfxObject(playing).UnpauseVfx();
    }
    return VfxObject(playing);
}

void VfxManager::KillVfxObject(VfxObject obj) {
    const auto place = std::ranges::find(_playing, obj._playing.Get(), &std::unique_ptr<PlayingVfx>::get);
    // An empty handle can match a gap, and ReturnToPool ignores that null.
    if (place != _playing.end()) ReturnToPool(std::move(*place));
}

void VfxManager::KillAllObjects() {
    // Runs backwards from the old end, so effects that hooks add meanwhile are not killed.
    for (size_t i = _playing.size(); i-- > 0;) ReturnToPool(std::move(_playing[i]));
}

std::vector<VfxObject> VfxManager::GetVfxObjectsForTransform(const SceneObject& parent) const {
    std::vector<VfxObject> found;
    for (const auto& obj : _playing) {
        if (obj && obj->m_parent == &parent) found.emplace_back(*obj);
    }
    return found;
}

} // namespace kqExternals
