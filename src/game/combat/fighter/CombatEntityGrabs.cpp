#include "engine/physics/Collider.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/moves/MoveKinds.h"

namespace TVX {

bool CombatEntity::AttemptGrab(Ref<CombatEntity> victim) {
    if (!victim || !victim->IsGroggy || !victim->IsGrounded || victim->IsLying || victim->Puppet.InPuppet())
        return false;
    if (!IsInLaneOf(victim->GetObject()) || PauseOnHit.IsPaused() || Puppet.InPuppet()) return false;
    if (Facing.FacingSign() == victim->Facing.FacingSign()) return false;
    LastHitBy_NonKnockdown = victim;
    SuccessfulGrab(*victim);
    return true;
}

void CombatEntity::SuccessfulGrab(CombatEntity& victim) {
    PlaySound("event:/SFX/player/global/grab");
    TVX::Puppet::SuccessfulGrab(*this, victim, _SuccessGrab_FromBehind);
    victim.Grabbed();
}

void CombatEntity::ThrowLaunch() {
    const Ref<CombatEntity> master = Puppet.Master;
    const auto move = master ? master->_CurrentMove.As<ThrowMoveDescription>() : nullptr;
    if (!move) {
        // The thrower was struck out of the throw before the launch: the throw is off, and the hold with it.
        if (master) master->Puppet.Break(false);
        return;
    }

    SetToAnimTagPositionIgnoreActive();
    DamageEvent_ThrowPuppet(*move);
    _ScreenShakeOnBlownbackBounce = move->_SlaveScreenShakeWhenHitGround;
    master->Puppet.Break(false);
}

void CombatEntity::DamageEvent_ThrowPuppet(ThrowMoveDescription& inThrowMoveDescription) {
    if (!inThrowMoveDescription.DamageInfo) return;
    // No box strikes: the spark flies from the hands that the thrown one leaves.
    if (GetCollider() && Puppet.Master->GetCollider())
        LastHitPosition.SetPositionFromColliders(*Puppet.Master->GetCollider(), *GetCollider());
    const SharedDamageInfo info = inThrowMoveDescription.DamageInfo->Get(Puppet.Master);
    const int replacement = Puppet.Master->GetOverrideAttackValue(info->_DamageAmountOverrideIndex);
    DamageEvent(info, replacement > 0 ? replacement : inThrowMoveDescription._DamageToSlaveOnThrowLaunch);
}

} // namespace TVX
