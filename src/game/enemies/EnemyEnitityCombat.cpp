/*
 * Picks the body state an enemy enters when it attacks, is hit, grabs or is grabbed, bounces off a
 * wall or gets up. Attacks are chosen from the current move and from whether the enemy holds
 * someone. Incoming damage passes through DamageEvent, which rewrites the reactions for a
 * recruited assist before the base class handles them; the React methods then set the AI flags and
 * change state. Several of them share IsAggressive and the countdowns that the blocking and attack
 * code reads later. Lying down ends through a timed routine that looks at the state again once its
 * wait is over.
 */
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AISetting.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"

namespace TVX {
namespace {

constexpr int kAttackPriority = 1005;
constexpr int kHeldAttackPriority = 1010;
constexpr int kReactionPriority = 9999;
constexpr int kHeldHitPriority = 15;
constexpr int kGrabPriority = 10;
constexpr int kGrabbedPriority = 20;
constexpr int kThrownPriority = 30;
constexpr int kPushedBackPriority = 100;
/// A knocked-down body bounces off a wall only while it falls no faster than this.
constexpr float kWallBounceFallSpeed = -0.5f;
constexpr float kGetUpWait = 2.5f;
/// How an assist is flung by a hit that would barely move it.
constexpr Vec2 kAssistFling{5, 10};
constexpr float kAssistFlingGravityScale = 5;

// The registry is requested with false and may come back null, in which case there is no countdown
// to reset.
void RegistryResetsChase() {
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
        registry->ResetChaseCountdown();
    }
}

} // namespace

void EnemyEnitity::ChangeToAttackState() {
    if (Fsm->IsCurrentOrNextState<EnemyRecruitJumpOffScreen>()) return;
    const Ref<MoveDescription> move = CurrentMove();
    // Holding someone is tested first, so a holder gets a master state whatever kind of move it
    // has. A throw also calls Thrown on the held fighter, so both bodies change state in the same
    // call.
    if (Puppet.IsMaster) {
        if (move.As<ThrowMoveDescription>()) {
            ChangeState<EnemyMasterThrow>(kHeldAttackPriority);
            if (Puppet.Slave) Puppet.Slave->Thrown();
        } else {
            ChangeState<EnemyMasterAttack>(kHeldAttackPriority);
        }
        return;
    }
    // Being airborne or climbing outranks the kind of move: a charge move started here still
    // becomes EnemyJumpAttack.
    if (CanAirAttack || Climb.IsClimbing) return void(ChangeState<EnemyJumpAttack>(kAttackPriority));
    if (move.As<ChargeMoveDescription>()) return void(ChangeState<EnemyChargeAttack>(kAttackPriority));
    if (move.As<WallJumpMoveDescription>()) return void(ChangeState<EnemyWallJumpMove>(kAttackPriority));
    ChangeState<EnemyAttack>(kAttackPriority);
}

void EnemyEnitity::ChangeToLieState() {
    if (Stamina() <= 0 && _PlayBlinkingDefeat) return void(ChangeState<EnemyLie_DeadBlinkOut>());
    ChangeState<EnemyLie>();
}

bool EnemyEnitity::IsCurrentlyLieState() const {
    return Fsm->IsCurrentState<EnemyLie>();
}

void EnemyEnitity::ReactGetHit() {
    bugfix_ChargeAttackGotHit = true;
    // An assist never flinches: it pays for the hit in CheckAndSetForDeadRecruit, is knocked down,
    // and skips the AI tuning below.
    if (IsRecruitAssistEntity()) {
        CheckAndSetForDeadRecruit();
        ChangeState<EnemyKnockdown>(kReactionPriority);
        return;
    }
    if (_AISetting) {
        // The larger value wins, so a hit can lengthen the wait but not shorten it: with a stun
        // time of 1, a countdown of 3 stays 3 and one of 0.5 becomes 1.
        Countdown_AttackTime = std::max(Countdown_AttackTime, _AISetting->AttackTime_StunFromHit);
        IsAggressive = true;
        // While this countdown is above zero, ValidateHit_CheckForBlockAndDodge refuses both
        // blocking and dodging.
        m_Blocking_LastHitCountdown = _AISetting->Blocking_LastHitDoNotBlockUntil;
    }
    ChangeState<EnemyGetHit>(kReactionPriority);
}

void EnemyEnitity::ReactKnockdown() {
    bugfix_ChargeAttackGotHit = true;
    IsAggressive = false;
    if (IsRecruitAssistEntity()) CheckAndSetForDeadRecruit();
    ChangeState<EnemyKnockdown>(kReactionPriority);
}

void EnemyEnitity::ReactBlownback() {
    IsAggressive = false;
    if (IsRecruitAssistEntity()) CheckAndSetForDeadRecruit();
    ChangeState<EnemyBlownback>(kReactionPriority);
}

void EnemyEnitity::ReactGroundhit() {
    IsAggressive = false;
    ChangeState<EnemyGroundhit>(kReactionPriority);
}

void EnemyEnitity::ReactHeldhit() {
    IsAggressive = false;
    ChangeState<EnemyHeldhit>(kHeldHitPriority);
}

void EnemyEnitity::SuccessfulGrab(CombatEntity& victim) {
    CombatEntity::SuccessfulGrab(victim);
    ChangeState<EnemyMasterIdle>(kGrabPriority);
}

void EnemyEnitity::Grabbed() {
    CombatEntity::Grabbed();
    ChangeState<EnemySlaveIdle>(kGrabbedPriority);
}

void EnemyEnitity::Thrown() {
    CombatEntity::Thrown();
    ChangeState<EnemySlaveThrow>(kThrownPriority);
}

void EnemyEnitity::IsLyingChange_callback(bool isLying) {
    if (!isLying) return;
    IsAggressive = false;
    AI_ChangeState<AI_KnockDown>();
}

void EnemyEnitity::DamageEvent(const SharedDamageInfo& info) {
    if (!info) return;
    // The changes below go into a clone, so the info the caller passed in keeps its own reactions.
    // Damage is still worked out from the original.
    const SharedDamageInfo clone = info->Clone();
    int damage = DamageEvent_GetDamage(*info);
    if (IsRecruitAssistEntity()) {
        for (AttackReaction* reaction :
             {&clone->GroundedReaction, &clone->InAirReaction, &clone->InPuppetReaction, &clone->StandReaction}) {
            // A weak upward push is replaced whole: a y of 1 becomes the fling (5, 10), while a y
            // of 1.5 keeps its own push, drag and gravity. Either way the reaction becomes a
            // knockdown.
            if (reaction->PushImpulse.y <= 1) {
                reaction->PushImpulse = kAssistFling;
                reaction->HorizontalDrag = 0;
                reaction->GravityScale = kAssistFlingGravityScale;
            }
            reaction->ReactionType = ReactionType::Knockdown;
        }
        // An assist loses no stamina to the hit itself; the price is one point of assist health,
        // taken when it reacts.
        damage = 0;
    }
    CombatEntity::DamageEvent(clone, damage);
    CheckAntiInfinite(*info);
}

void EnemyEnitity::HitSomething(IDamageable& victim, const SharedDamageInfo& info) {
    CombatEntity::HitSomething(victim, info);
    RegistryResetsChase();
}

void EnemyEnitity::HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& info) {
    if (!IsBoss()) {
        const auto player = dynamic_cast<Player*>(&victim);
        // When the player's block pushes this enemy back, the base handling and the chase reset
        // are both skipped. Bosses never take this path.
        if (player && player->BlockHit_PushBack())
            return void(ChangeState<EnemyBlockPushedByPlayer>(kPushedBackPriority));
    }
    CombatEntity::HitBlockingVictim(victim, info);
    RegistryResetsChase();
}

bool EnemyEnitity::CanWallBounce() {
    if (!CombatEntity::CanWallBounce()) return false;
    // A knocked-down body at a vertical speed of -0.4 may bounce and one at -2 may not; a
    // blown-back body bounces at any speed.
    if (Fsm->IsCurrentState<EnemyKnockdown>()) return EntityPhysics.Velocity.y >= kWallBounceFallSpeed;
    return Fsm->IsCurrentState<EnemyBlownback>();
}

void EnemyEnitity::ChangeStateForWallbounce() {
    ChangeState<EnemyWallHitIntro>();
    if (const Ref<ScreenLock> arena = ScreenLock::Instance()) arena->ReportCharacterWallHit(*this);
}

void EnemyEnitity::_ANIMATION_ResetHitThisMove() {
    HasHitTarget = false;
    HitTrack.Clear();
    BufferedMove.ClearBufferedMove();
    // The next contact carries a new id, so it is told apart from hits made earlier in the same
    // move.
    HitId = UniqueHitId::GetId();
    NavigationBreakout.Reset();
}

void EnemyEnitity::AttackColliderOnCollision_Callback(Ref<CollisionResponse> /*relay*/, Ref<Collider> other) {
    const Ref<TVX::Team> team = other ? other->GetComponentInParent<TVX::Team>() : nullptr;
    // Colliders with no Team above them, and those of the enemy's own team, leave the flag as it
    // was.
    if (team && mTeam && team->TeamType != mTeam->TeamType) HasHitTarget = true;
}

void EnemyEnitity::GetUpIfLieDown(bool bBounce) {
    if (_Debug_DoNotGetUp) return;
    // Stopping the earlier wait makes the delay count from the latest call and keeps two routines
    // from acting on one body.
    _GetupCorutineBugfix.Stop();
    _GetupCorutineBugfix = StartRoutine(GetUpAfterWait(bBounce));
}

Routine EnemyEnitity::GetUpAfterWait(bool bBounce) {
    co_await Seconds(kGetUpWait);
    if (bBounce) {
        // The body may have changed state during the wait, so it moves on only if it is still
        // bouncing. This branch leads to lying, not to getting up.
        if (Fsm->IsCurrentState<EnemyKnockdownBounce>()) ChangeToLieState();
        co_return;
    }
    // An ordinary enemy whose death has run lies until it is removed; only the living get up.
    const bool staysDown = HasDeathRun() && !IsBoss() && !IsRecruitAssistEntity();
    if (Fsm->IsCurrentState<EnemyLie>() && !staysDown) ChangeState<EnemyGetup>();
}

} // namespace TVX
