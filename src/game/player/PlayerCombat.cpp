/*
 * Holds the player's side of combat: the special meter, the choice of attack state, which blows
 * are let in, and the reactions to them. Most outcomes are requests to the state machine, each
 * with a priority that settles which one wins when several are made together. Landing or killing
 * blows feed the meter and wear the weapon, and defeated enemies pass their experience on to
 * PlayerAttributes. Once death has taken hold, the ordinary reactions are refused and only a
 * reviving blow from the players' side is accepted.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "game/combat/Team.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/input/RumbleDefs.h"
#include "game/devtools/UI_TestBed.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/persistence/inventory/PlayerUseableEffectManager.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerRecruit.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {
namespace {

// The order of these numbers matters more than their size. Attacks (5 and 10) give way to ground
// and held reactions (15), and those give way to being hit, knocked down or blown back (9999).
constexpr int kAttackPriority = 5;
constexpr int kHeldAttackPriority = 10;
constexpr int kReactionPriority = 9999;
constexpr int kGroundReactionPriority = 15;
/// Falling faster than this, a flier slides down the wall instead of bouncing off it.
constexpr float kWallBounceFallLimit = -0.5f;

// Either source is enough, a used item or a worn accessory. A manager that does not exist counts
// as no effect.
bool HasInfiniteSpecial(PlayerCharacters who) {
    const auto useables = PlayerUseableEffectManager::Instance();
    const auto accessories = PlayerEquipEffectManager::Instance();
    return (useables && useables->IsInEffectSpecial(who, UseableSpecialEffect::InfiniteSP20Seconds)) ||
           (accessories && accessories->IsInEffect(who, EquipEffect::InfiniteSP));
}

bool IsOnPlayersSide(TeamType team) {
    return team == TeamType::Player || team == TeamType::Player2;
}

/// What a blow that lands gives its player: the move's share of the meter, and the carried weapon's wear.
void TakeFromLandedBlow(Player& player) {
    // Without a current move the meter gains nothing, but the weapon still wears.
    if (const Ref<MoveDescription> move = player.CurrentMove()) player.AddSpecial(move->SpecialToAdd);
    player.WeaponHitThisFrame();
}

} // namespace

// Stores the number unchecked. AddSpecial guards the upper bound and SubtractSpecial the lower
// one, so a direct caller has to pass a value within range.
void Player::SetSpecial(int special) {
    _special = special;
    SpecialChanged();
}

void Player::AddSpecial(int amount) {
    if (const auto accessories = PlayerEquipEffectManager::Instance())
        accessories->FakeTatoosEffect(_playerCharacter, amount);
    SetSpecial(std::min(_special + amount, MaxSpecial));
}

void Player::SubtractSpecial(int amount) {
    // The cost becomes 0 instead of returning early, so SpecialChanged still runs.
    if (HasInfiniteSpecial(_playerCharacter)) amount = 0;
    // A cost above what is left empties the meter and is not refused: 5 minus 20 gives 0. Whether
    // a move can be afforded has to be decided before this call.
    SetSpecial(std::max(0, _special - amount));
}

// The meter is paid as the attack state begins (PlayerAttack::OnEnter): a grab, a blow or a fall that outranks the
// request before then leaves it whole.
void Player::ChangeToAttackState() {
    const Ref<MoveDescription> move = CurrentMove();
    // Holding someone is tested first, so a held victim decides the state even when an air attack
    // would also be possible. The current move must be chosen before this call, because its type
    // separates a throw from an ordinary held attack.
    if (Puppet.IsMaster) {
        if (move.As<ThrowMoveDescription>()) {
            ChangeState<PlayerMasterThrow>(kHeldAttackPriority);
            if (const Ref<CombatEntity> victim = Puppet.Slave) victim->Thrown();
        } else {
            ChangeState<PlayerMasterAttack>(kHeldAttackPriority);
        }
    } else if (CanAirAttack || Climb.IsClimbing) {
        ChangeState<PlayerJumpAttack>(kAttackPriority);
    } else {
        ChangeState<PlayerAttack>(kAttackPriority);
    }
}

bool Player::CanGetHit() {
    if (_debugInvincible || Invincible || PauseOnHit.IsPaused() || IsDead) return false;
    // The next state counts too, so a blow landing after the door has been requested but before
    // its state begins is already refused.
    if (Fsm->IsCurrentOrNextState<PlayerEnterDoor>()) return false;
    return CombatEntity::CanGetHit();
}

bool Player::ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) {
    // Lying down dead replaces the usual checks altogether, since a reviving blow is judged by
    // different rules from a harmful one.
    if (Fsm->IsCurrentState<PlayerDeathLie_Down>())
        return ValidateHitWhenDown(attackCollider, defenseCollider, attacker);
    return CombatEntity::ValidateHit(attackCollider, defenseCollider, attacker);
}

bool Player::ValidateHitWhenDown(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) {
    const SharedDamageInfo info = attacker.GetDamageInfo(GetObject());
    // Recorded before the checks, so a blow that is refused below still moves this position.
    LastHitPosition.SetPositionFromColliders(attackCollider, defenseCollider);
    const Ref<TVX::Team> attackers = attackCollider.GetComponentInParent<TVX::Team>();
    const Ref<TVX::Team> ours = defenseCollider.GetComponentInParent<TVX::Team>();
    if (!attackers || !ours) {
        Log::Error("Missing Team:\nAttacker = {0} ||| victim = {1}", attackCollider.GetObject().Name(),
                   defenseCollider.GetObject().Name());
        return false;
    }
    if (!info || !IsOnPlayersSide(attackers->TeamType)) return false;
    // The lane is compared only for attackers that ask for it.
    if (attacker.CheckZPosition() && !IsInLaneOf(*attacker.GetOwnerObject())) return false;
    // Keeps one attack from counting again while its collider goes on touching her.
    if (VictimReaction.HasBeenHitByAttackerMoveId(attacker.HitId)) return false;
    // Both conditions must hold: the blow has a real reaction for a grounded target, and it is
    // marked as reviving. An ordinary blow from a partner stops here.
    if (info->GroundedReaction.ReactionType == ReactionType::Whiff || !info->_ToRevivePlayer) return false;

    DamageEvent(info, 0);
    LastHitBy_NonKnockdown = Ref(&attacker).As<CombatEntity>();
    return true;
}

void Player::BlockEvent(const SharedDamageInfo& info) {
    CombatEntity::BlockEvent(info);
    if (const auto presets = RumbleDefs::FindInstance()) Rumble::RumbleController(PlayerID(), presets->PlayerBlock);
    PlayAnimation(ClassName + "BlockedHit", 0);
}

bool Player::BlockHit_PushBack() {
    // The guard must be up and recent. A block exactly as old as the limit still counts.
    if (!IsBlocking || GetTimeSinceLastBlock() > _TimeInSinceBlockForPushback) return false;
    // The parry asks at the ordinary priority, so a stronger request already made in this step wins over it: the idle
    // of a guard let go in the step the blow lands, or the reaction to a blow from behind. The blow is then only
    // blocked, and pushes no one back.
    ChangeState<PlayerParry>(Fsm::kOrdinaryPriority);
    // The answer is whether the parry is really the next state, not whether it was requested, so
    // the caller pushes the attacker back only when the parry will play.
    return Fsm->IsNextState<PlayerParry>();
}

void Player::DeathEvent(const SharedDamageInfo& info) {
    // Down already, she does not die a second time.
    if (PlayerDeath.IsDying()) return;
    CombatEntity::DeathEvent(info);
    if (_playerRecruit) _playerRecruit->Reset();
    PlayerDeath.Die(info);
}

void Player::HitSomething(IDamageable& victim, const SharedDamageInfo& info) {
    CombatEntity::HitSomething(victim, info);
    TakeFromLandedBlow(*this);
}

// A fatal blow pays the same meter and weapon wear as one that merely lands. Any fighter is
// counted in the test bed, but only an enemy gives experience.
void Player::KilledSomething(IDamageable& victim, const SharedDamageInfo& info) {
    CombatEntity::KilledSomething(victim, info);
    TakeFromLandedBlow(*this);
    if (const auto fighter = Ref(&victim).As<CombatEntity>())
        UI_TestBed::Instance()->AddDeathByPlayer(PlayerID(), fighter->ClassName);
    if (const auto enemy = Ref(&victim).As<EnemyEnitity>()) AddEXPFromDefeatedEnemey(*enemy);
}

void Player::AddEXPFromDefeatedEnemey(EnemyEnitity& inEnemy) {
    if (const auto attributes = PlayerAttributes::Instance()) {
        // Shared experience gives each included character the whole amount, so 50 shared between
        // two characters is 50 for each, not 25.
        if (inEnemy.GiveEXPToAllPlayers) {
            attributes->GainXPAll(inEnemy.EXPToGive);
        } else {
            attributes->GainXP(_playerCharacter, inEnemy.EXPToGive, true);
        }
    }
    if (const auto accessories = PlayerEquipEffectManager::Instance())
        accessories->GymShortsEffect(_playerCharacter, *this);
}

bool Player::IsDownForTheCount() const {
    // Her fatal blow's own reaction plays out before the death states begin.
    return PlayerDeath.IsDying() && !PlayerDeath._pendingDeath;
}

// A fatal blow still gets its reaction: while the death is pending, IsDownForTheCount is false and
// the request goes through. Once the pending flag drops, the request is refused, so it cannot pull
// her out of the death states.
void Player::ReactGetHit() {
    if (!IsDownForTheCount()) ChangeState<PlayerGetHit>(kReactionPriority);
}

void Player::ReactKnockdown() {
    if (!IsDownForTheCount()) ChangeState<PlayerKnockdown>(kReactionPriority);
}

void Player::ReactBlownback() {
    if (!IsDownForTheCount()) ChangeState<PlayerBlownback>(kReactionPriority);
}

void Player::ReactGroundhit() {
    // Tested first, because in this state IsDownForTheCount would normally refuse the reaction. A
    // body lying down has its own hit state, which keeps it within the death states.
    if (Fsm->IsCurrentState<PlayerDeathLie_Down>()) {
        ChangeState<PlayerDeathLie_GetHit>(kGroundReactionPriority);
    } else if (!IsDownForTheCount()) {
        ChangeState<PlayerGroundhit>(kGroundReactionPriority);
    }
}

void Player::ReactHeldhit() {
    if (!IsDownForTheCount()) ChangeState<PlayerHeldhit>(kGroundReactionPriority);
}

bool Player::CanWallBounce() {
    // Only states that have already begun count; a knockdown that is merely requested does not
    // allow a bounce yet. With the limit at -0.5, a vertical speed of -0.3 bounces and -0.8 does
    // not.
    const bool flying = Fsm->IsCurrentState<PlayerKnockdown>() || Fsm->IsCurrentState<PlayerBlownback>();
    return CombatEntity::CanWallBounce() && flying && EntityPhysics.Velocity.y >= kWallBounceFallLimit;
}

void Player::ChangeStateForWallbounce() {
    // Asked at the ordinary priority, so a stronger request in the same step wins. The arena, if
    // there is one, is told of the wall hit either way.
    ChangeState<PlayerWallHitIntro>(Fsm::kOrdinaryPriority);
    if (const auto arena = ScreenLock::Instance()) arena->ReportCharacterWallHit(*this);
}

} // namespace TVX
