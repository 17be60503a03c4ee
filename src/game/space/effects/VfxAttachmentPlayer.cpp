/*
 * Turns the settings asset named by an animation event into a call to VfxManager. The event
 * methods first reject a missing asset, then translate its switches into flags and play the effect
 * on the actor or one of its children. Flat effects go through PlayFlat, and the derived player
 * then uses the returned copy to set up its sorting and material.
 */
#include "game/space/effects/VfxAttachmentPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/space/effects/VfxLooks.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"

namespace kqExternals {
namespace {

using enum VfxFlags;

bool IsGiven(const Asset* data) {
    if (!data) Log::Warning("<color=red>VfxPlayer error:</color> Animation event has no vfx object.");
    return data != nullptr;
}

// Accepts any settings with these three fields, so attached and flat effects share the mapping.
// Flags peculiar to one kind are added by the caller.
VfxFlags FlagsOf(const auto& data) {
    return FlagIf(data.inheritPosition, InheritParentPosition) | FlagIf(data.inheritRotation, InheritParentRotation) |
           FlagIf(data.playOnce, PlayWhileInAnimationState);
}

} // namespace

REGISTER_TYPE(VfxAttachmentPlayer);

void VfxAttachmentPlayer::Describe(Type<VfxAttachmentPlayer>& type) {
    type.Field("m_setToParentLayer", &VfxAttachmentPlayer::m_setToParentLayer)
        .Method("VfxAttachment", &VfxAttachmentPlayer::VfxAttachment)
        .Method("VfxAttachment2D", &VfxAttachmentPlayer::VfxAttachment2D);
}

void VfxAttachmentPlayer::VfxAttachment(Ref<VfxData> data) {
    if (!IsGiven(data)) return;
    const VfxFlags flags = FlagsOf(*data) | FlagIf(data->updateRotation, UpdateRotation) |
                           FlagIf(!data->inheritRotation && !data->inheritWorldRotation, InheritAnimatorRootRotation);
    const Ref<SceneObject> bone = GetObject().FindChild(data->boneName);
    // A wrong bone name costs only a warning, since the effect then plays on the actor itself.
    if (!bone) Log::Warning("<color=red>VfxPlayer error:</color> Bone not found: {}", data->boneName);
    VfxManager::Get()->Play(data->vfx, bone ? *bone : GetObject(), flags, data->offset, true, GetComponent<Animator>());
}

void VfxAttachmentPlayer::VfxAttachment2D(Ref<VfxData2D> data) {
    if (IsGiven(data)) PlayFlat(*data);
}

// Returns the handle so that a derived player can go on to adjust the copy. The event method above
// ignores it.
VfxObject VfxAttachmentPlayer::PlayFlat(const FlatVfxSettings& data) const {
    return VfxManager::Get()->Play(data.vfx, GetObject(), FlagsOf(data), data.frameOffsets, data.spawnOffset, true,
                                   m_setToParentLayer);
}

REGISTER_TYPE(VfxAttachmentPlayerTVX, VfxAttachmentPlayer);

void VfxAttachmentPlayerTVX::Describe(Type<VfxAttachmentPlayerTVX>& type) {
    type.Method("VfxAttachment2DTVX", &VfxAttachmentPlayerTVX::VfxAttachment2DTVX);
}

void VfxAttachmentPlayerTVX::VfxAttachment2DTVX(Ref<VfxData2DTVX> data) {
    // A missing asset, an effect that did not play and a copy without a proxy all end as a null
    // proxy, so the one test below covers them.
    const Ref<SceneObject> copy = IsGiven(data) ? PlayFlat(*data).Vfx() : nullptr;
    const auto proxy = copy ? copy->GetComponentInChildren<TwoP5::SortProxy>() : nullptr;
    // Past this point `data` and `copy` are known to be set. A copy without a proxy also skips the
    // material swap.
    if (!proxy) return;

    const auto fighter = GetComponent<TVX::CombatEntity>();
    const auto fighterSprite = fighter ? fighter->CharacterSprite : nullptr;
    const auto particles = copy->GetComponentInChildren<ParticleSystem>();
    // The proxy is pointed at the object that holds the particles, or at nothing if the copy has
    // none.
    proxy->target = particles ? &particles->GetObject() : nullptr;
    proxy->sortWithObj =
        (fighterSprite ? fighterSprite : GetComponentInChildren<TwoP5::SpriteComponent>())->GetObject();
    proxy->sortWithPriority = data->sortWithPriority;
    proxy->updateTarget();

    const auto swap = copy->GetComponent<TVX::VfxMaterialSwap>();
    // The material is taken only from a fighter's CharacterSprite, not from the sprite used as the
    // fallback for sorting.
    if (swap && fighterSprite) swap->SetMaterial(fighterSprite->material);
}

} // namespace kqExternals
