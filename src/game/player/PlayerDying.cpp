/*
 * Drives the visuals of a dying player: the angel sprite, its rise, the looping effect and the
 * revive effect. The loop is tracked by _PlayerDying_vfxObject_constance, and an empty handle
 * means that none is running. Starting fills the handle, while stopping and killing both empty it,
 * so calls may repeat in any order.
 */
#include "game/player/Player.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxLooks.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/effects/VfxPlayOnEnableDisable.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr int kLoopSortWith = -25;
constexpr int kReviveSortPriority = 1;
constexpr float kAngelFadeTime = 1;

} // namespace

void Player::ToggleDeathAngel(bool toggle) const {
    if (!_deathAngel) return;
    Color color = _deathAngel->color;
    // Only the alpha changes; the object stays active and keeps its tint.
    color.a = toggle ? 1.0f : 0.0f;
    _deathAngel->color = color;
}

void Player::PlayerDying_SetAngel(float bPercentage, bool bHideAtZero) {
    // The angel's object is looked up on first use and then kept. Without a _deathAngel there is
    // nothing to move, and the call ends with an error in the log.
    if (!_PlayerDying_Transform_Angel && _deathAngel) _PlayerDying_Transform_Angel = _deathAngel->GetObject();
    if (!_PlayerDying_Transform_Angel) return Log::Error("Something is wrong! cannot get transform of Angel");

    SceneObject& angel = *_PlayerDying_Transform_Angel;
    if (bPercentage <= 0 && bHideAtZero) return angel.SetActive(false);
    angel.SetActive(true);
    // Moves in a straight line from start to end. From height 0 to 4, a value of 0.25 gives height
    // 1. The value is not clamped, so one above 1 passes the end.
    angel.SetLocalPosition(_PlayerDying_Angel_StartPos +
                           (_PlayerDying_Angel_EndPos - _PlayerDying_Angel_StartPos) * bPercentage);
    // What players see is the effect that the angel plays when enabled, not its own sprite.
    angel.SetLocalScale({});
}

void Player::PlayerDying_PlayVFX_Constance(bool bEnable) {
    if (bEnable && !_PlayerDying_vfxObject_constance) {
        // NoAutoKill is set for this loop, so it has to be ended through the handle.
        const auto flags = VfxManager::Flags::NoAutoKill | VfxManager::Flags::InheritParentPosition |
                           VfxManager::Flags::InheritParentRotation;
        _PlayerDying_vfxObject_constance = VfxManager::Get()->Play(_PlayerDying_vfx_constance, GetObject(), flags);
        VfxHelper::SetSortProxy(_PlayerDying_vfxObject_constance, 0, CharacterSprite->GetObject(), kLoopSortWith);
    } else if (!bEnable && _PlayerDying_vfxObject_constance) {
        // Emission stops here, whereas PlayerDying_KillVFX_Constance removes the effect itself.
        std::exchange(_PlayerDying_vfxObject_constance, {}).StopEmitting();
    }
}

void Player::PlayerDying_KillVFX_Constance() {
    if (_PlayerDying_vfxObject_constance)
        VfxManager::Get()->KillVfxObject(std::exchange(_PlayerDying_vfxObject_constance, {}));
}

void Player::PlayerFadeOutAngel() const {
    if (!_deathAngel) return;
    const auto effect = _deathAngel->GetComponent<VfxPlayOnEnableDisable>();
    // The fade acts on the effect the angel is playing, if there is one, and not on the angel's
    // sprite.
    if (const Ref<SceneObject> playing = effect ? effect->PlayingEffect().Vfx() : nullptr)
        playing->AddComponent<VfxFader>()->StartFade(kAngelFadeTime);
}

void Player::PlayerDying_PlayVFX_Revive() const {
    // Unlike the loop, this effect is played without NoAutoKill and its handle is not kept, so
    // nothing here stops it later.
    const auto flags = VfxManager::Flags::InheritParentPosition | VfxManager::Flags::InheritParentRotation;
    const VfxObject effect = VfxManager::Get()->Play(_PlayerDying_vfx_revive, GetObject(), flags);
    if (const Ref<SceneObject> copy = effect.Vfx()) {
        if (const auto proxy = copy->GetComponentInChildren<SortProxy>()) {
            proxy->updateTarget();
            VfxHelper::SetSortProxy(effect, VfxHelper::kKeepPriority, CharacterSprite->GetObject(),
                                    kReviveSortPriority);
        }
    }
}

} // namespace TVX
