/*
 * Decides how a fighter reacts to blows, to being struck by a flying body and to hitting a wall.
 * Each case builds or receives a damage record and passes it to VictimReaction, directly or
 * through GetHit. Knockdown dominoes depend on who launched the flier, and wall bounces on
 * stamina, the touched side and a flag that DoWallKnockdown uses up.
 */
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/weapons/Weapon.h"
#include "game/enemies/NPCEntity.h"
#include "game/world/WallCrusher.h"
#include "game/world/WallHit_VFX.h"

namespace TVX {
namespace {

constexpr Vec2 kDominoPush{20, 9};
constexpr float kWallBounceGravityScale = 3;
constexpr float kSlowestHighBounce = 1;

bool CanBeBowledOver(CombatEntity& victim) {
    if (victim.IsLying || victim.Puppet.IsSlave || victim.mCannotGetHit || victim._HasBeenHitByKnockDownDomino)
        return false;
    // Nor one that no blow may reach: a downed player would be thrown out of dying and get up again.
    if (!victim.CanGetHit()) return false;
    // Someone already reeling, throwing or flying is left to finish that.
    const Fsm& body = *victim.Fsm;
    return !BodyStates::IsGetHit(body) && !BodyStates::IsMasterThrow(body) && !BodyStates::IsFlying(body);
}

/// A harmless blow that has one reaction for every situation.
SharedDamageInfo Shove(CombatEntity& by, const AttackReaction& reaction) {
    auto info = std::make_shared<DamageInfo>(by, 0, 0);
    info->StandReaction = info->InAirReaction = info->GroundedReaction = info->InPuppetReaction = reaction;
    return info;
}

} // namespace

void CombatEntity::GetHit(const SharedDamageInfo& info, bool IsKnockdownAttemp, bool VeduzoChangePhase) {
    // The second argument is true only for an ordinary hit, with neither flag raised.
    VictimReaction.DoReaction(info, !IsKnockdownAttemp && !VeduzoChangePhase, true);
    if (!IsCarryingPickupObject()) return;
    KeepPickupOutOfWalls();
    // The reference is dropped only when the pickup reports that it fell; otherwise it stays
    // carried.
    if (_PickupObject_Hidden->DropOnHit()) SetPickupObject(nullptr);
}

bool CombatEntity::AttemptKnockDownDomino(Ref<CombatEntity> victim) {
    if (!victim || victim == this || !CanCauseKnockdownDomino || !CanGetHit() || !CanBeBowledOver(*victim))
        return false;
    // The flier is its launcher's missile, and so spares the launcher's side.
    const Ref<CombatEntity> launcher = LastHitBy_NonKnockdown;
    // Both sides need a team, and the teams must differ. An enemy launched by a player can bowl
    // over other enemies but not another player.
    if (!launcher || !launcher->Team || !victim->Team || launcher->Team->TeamType == victim->Team->TeamType)
        return false;
    SuccessfulKnockDownDomino(*victim);
    return true;
}

void CombatEntity::SuccessfulKnockDownDomino(CombatEntity& victim) {
    const auto info = std::make_shared<DamageInfo>(this, 0, 0);
    // NPCs take the blow through DamageEvent with no reaction filled in, and are not marked as
    // bowled over.
    if (Ref(&victim).As<NPCEntity>()) return victim.DamageEvent(info);

    for (AttackReaction* reaction :
         {&info->StandReaction, &info->InAirReaction, &info->GroundedReaction, &info->InPuppetReaction}) {
        reaction->ReactionType = ReactionType::Knockdown;
        reaction->PushImpulse = kDominoPush;
        reaction->ForceFacing = true;
    }
    // Has to follow the loop, which gave this reaction the knockdown type as well. Its push and
    // forced facing remain.
    info->GroundedReaction.ReactionType = ReactionType::Whiff;
    // Passes the flier's own mark: one that was itself bowled over hits as a knockdown attempt,
    // one launched directly as an ordinary hit.
    victim.GetHit(info, _HasBeenHitByKnockDownDomino);
    // CanBeBowledOver refuses a marked victim, which keeps two fighters from knocking each other
    // over endlessly.
    victim._HasBeenHitByKnockDownDomino = true;
}

void CombatEntity::CheckForWallBounce() {
    if (!CanWallBounce()) return;
    if (const auto crusher = CounterWallSlide.TouchedWallCrusher()) crusher->WallHitPause();
    ChangeStateForWallbounce();
}

bool CombatEntity::CanWallBounce() {
    if (Stamina() <= 0 || !_CanWallBounce) return false;
    // Victims fly backwards.
    return Facing.FacingSign() > 0 ? CounterWallSlide.IsTouchingLeft() : CounterWallSlide.IsTouchingRight();
}

void CombatEntity::ChangeStateForWallbounce() {
    Log::Error("ChangeStateForWallbounce not implemented. please put under child");
}

void CombatEntity::DoWallKnockdown(bool CheckForLastHitBy) {
    // Turns the fighter towards the wall, so that it leaves the wall backwards. A normal of 1
    // means a wall on the left and gives facing -1.
    Facing.SetFacingFromSign(SideCollision.Normal.x >= 0 ? -1 : 1);

    Vec2 push = WallKnockdown;
    if (CheckForLastHitBy && WallHit_AreWeUsingHighBounce()) {
        push = WallKnockdown_High;
        // Aimed to come down on the attacker, if there still is one.
        if (const Ref<IAttacking> attacker = VictimReaction.GetAttackDamageInfo()->Attacker) {
            // The sideways distance itself serves as the push, with 1 as the least. An attacker at
            // 7.5 and a fighter at 3 give 4.5; 0.4 apart gives 1.
            push.x = std::max(kSlowestHighBounce, std::abs(attacker->GetOwnerObject()->Position().x - Position().x));
        }
    }
    const AttackReaction bounce{.ReactionType = ReactionType::Knockdown,
                                .PushImpulse = push,
                                .HorizontalDrag = 0,
                                .GravityScale = kWallBounceGravityScale};
    // The fighter is named as its own attacker, which WallHit_AreWeUsingHighBounce rules out, so
    // the high bounce has to be settled before this call.
    VictimReaction.DoReaction(Shove(*this, bounce), true, true);
    // Uses up the bounce: CanWallBounce refuses until the flag is raised again.
    _CanWallBounce = false;
}

bool CombatEntity::WallHit_AreWeUsingHighBounce() const {
    const SharedDamageInfo& last = VictimReaction.GetAttackDamageInfo();
    // With no recorded blow this is false, and the reaction type is not asked for.
    return last && last->Attacker.Get() != this &&
           VictimReaction.GetReactionType(true) == ReactionType::Blownback_WallBounceHigh;
}

void CombatEntity::PlayWallHitVFX() const {
    if (_WallHit_VFX) _WallHit_VFX->PlayVFXAndShake(WallHit_AreWeUsingHighBounce());
}

} // namespace TVX
