/*
 * Supplies the attacker's side of a hit: which damage info a blow carries, and what the attacker
 * does once it lands or is blocked. A held weapon with data answers for the damage before
 * _CurrentMove is asked, while the pause, pushes and shake after a hit come from _CurrentMove and
 * are skipped without one. Camera shakes and controller rumble, which animation clips can also
 * call, finish the job.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/hits/SmallShake.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/input/Rumble.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/player/Player.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {
namespace {

constexpr float kDefaultShakeTime = 0.15f;

} // namespace

SharedDamageInfo CombatEntity::GetDamageInfo(SceneObject& /*victim*/) {
    if (const auto weapon = _PickupObject_Hidden.As<Weapon>(); weapon && weapon->GetWeaponData()) {
        // A held weapon with data decides alone: if it has no damage info the result is null, with
        // no fallback to the current move.
        const SharedDamageInfo& swing = weapon->GetWeaponData()->_DamageInfo;
        return swing ? swing->Get(this) : nullptr;
    }
    if (!_CurrentMove) {
        Log::Warning("This has no Curent move");
        return nullptr;
    }
    // Null is expected for a move named like this, so nothing is logged, unlike the two cases
    // around it.
    if (Contains(_CurrentMove->MoveName(), "ObjectSwing")) return nullptr;
    if (!_CurrentMove->DamageInfo) {
        Log::Warning("This has no Current move damageInfo");
        return nullptr;
    }
    return _CurrentMove->DamageInfo->Get(this);
}

void CombatEntity::HitSomething(IDamageable& victim, const SharedDamageInfo& /*info*/) {
    // Set before the move is tested, so the hit counts even when no move is current.
    HitTrack._HitThisMove = true;
    if (!_CurrentMove) return;

    const auto fighter = Ref(&victim).As<CombatEntity>();
    PauseOnHit.Pause(_CurrentMove->PauseOnHitTime, fighter, _CurrentMove->VictimShouldPause);
    MoveOnHit.ApplyVelocityOnHit();
    if (fighter) {
        // Keeps the first fighter struck: while HitVictim is set, later victims do not replace it.
        if (!HitTrack.HitVictim) HitTrack.HitVictim = fighter;
        if (fighter->VictimReaction.ShouldMoveWithAttacker()) MoveOnHit.ApplyVelocityOnHitVictim(*fighter);
    }
    if (_CurrentMove->ScreenShake && GameplayTweaks::instance()->CombatScreenShake) _ANIMATION_Screenshake_Small();
}

void CombatEntity::HitBlockingVictim(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) {
    // With no victim passed and false for its pause, a blocked blow holds up the attacker alone.
    if (_CurrentMove) PauseOnHit.Pause(_CurrentMove->PauseOnHitTime, nullptr, false);
}

Ref<Template> CombatEntity::HitVfx() const {
    if (_CurrentMove) return _CurrentMove->HitVfx;
    Log::Warning("Missing CurrentMove Not sure if needed. CombatEntity.HitVfx()");
    return nullptr;
}

int CombatEntity::GetOverrideAttackValue(int index) const {
    // Indices count from one: 1 reads element 0, and 0 asks for element -1 and gives -1.
    // DamageEvent_GetDamage takes replacements above zero only, so -1 means no override.
    return HasIndex(_AttackDamageOverride, index - 1) ? _AttackDamageOverride[index - 1] : -1;
}

void CombatEntity::_ANIMATION_Screenshake_Small() const {
    if (const auto camera = GameplayCamera::FindInstance()) camera->Shake(kSmallShake);
}

void CombatEntity::_ANIMATION_Screenshake_Default() const {
    if (const auto camera = GameplayCamera::FindInstance()) camera->Shake(kDefaultShakeTime);
}

void CombatEntity::RumbleAttachment(Ref<Template> preset) {
    const auto rumble = preset ? preset->Root().GetComponent<RumbleAttachmentData>() : nullptr;
    if (!rumble) return Log::Error("No RumbleData for: {}", _animator->EventStateName());
    if (rumble->target == RumbleAttachmentTarget::All) return Rumble::RumbleAllControllers(rumble);
    // Unless the preset targets all controllers, an attacker that is not a Player rumbles nothing.
    if (const auto player = Ref(this).As<Player>()) Rumble::RumbleController(player->PlayerID(), rumble);
}

} // namespace TVX
