/*
 * Decides whether an attack reaches a fighter, and whether it is then blocked or hurts.
 * ValidateHit puts the attack through a chain of refusals, the first of which ends it, and returns
 * true only after passing it to DamageEvent. A block counts as a refusal, though BlockEvent still
 * tells the attacker. Temporary invincibility works through mCannotGetHit, which StartInvincible
 * sets and Blink clears, and which CanGetHit reads first.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/dezoda/DezodaEntity.h"
#include "game/bosses/dezoda/DezodaStates.h"
#include "game/bosses/veduzo/VeduzoEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// Lets the retaliation guard and the enemy's own reflexes raise its block.
void DecideOnBlock(EnemyEnitity& enemy, Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker,
                   const DamageInfo& info) {
    const bool isDazed = enemy.Stun.Stunned() || enemy.Stun.StunPending() || enemy.Stun.IsForced();
    // The retaliation guard is consulted only for an enemy free to act: not dazed, empty-handed,
    // on the ground and not attacking. Its reflexes, further down, are asked in any case.
    if (!isDazed && !enemy.IsCarryingPickupObject() && enemy.IsGrounded && !BodyStates::IsEnemyAttack(*enemy.Fsm)) {
        enemy.antiInfinite.CheckRetaliationByHP(CombatEntity::DamageEvent_GetDamage(info));
        // Reading the request also clears it, so one request raises the block once.
        if (std::exchange(enemy.antiInfinite._doBlocking, false)) enemy.IsBlocking = true;
    }
    enemy.ValidateHit_CheckForBlockAndDodge(attackCollider, defenseCollider, attacker);
    // Has the last word: a block raised above, or left over from before, falls if the enemy cannot
    // hold it now.
    if (!CombatEntity::EnemyEntity_CanBlock(enemy)) enemy.IsBlocking = false;
}

/// A thrown thing that has bounced back off what it struck comes down on whoever threw it: that one it spares.
bool IsOwnRebound(const CombatEntity& victim, const DamageInfo& info) {
    const auto thrown = info.Attacker.As<PickupObject>();
    // Filled in by the test below, whose yes or no is all that matters here.
    Vec3 velocityAtBounce;
    return thrown && thrown->GetLastOwner() == Ref(&victim) &&
           thrown->TestSavedVelocityOnHitSomething(velocityAtBounce);
}

bool IsBeatenOrChangingForm(Ref<CombatEntity> enemy) {
    if (enemy.As<BossBaseEntity>() && enemy->Stamina() <= 0) return true;
    const auto veduzo = enemy.As<VeduzoEntity>();
    return veduzo && veduzo->IsChangingPhaseAndShouldNotHurtPlayer();
}

bool IsTruceFor(const Player& player) {
    const auto& enemies = CombatEnitityMainManager::GetInstance(true)->GetListOfCombatEntity(TeamType::Enemy);
    const auto pad = player.CombatInput.As<PlayerInput>();
    // Locked input shields a player only while there are enemies. A beaten boss or one changing
    // form shields players whether input is locked or not.
    return (!enemies.empty() && pad && pad->LockInput()) || std::ranges::any_of(enemies, IsBeatenOrChangingForm);
}

} // namespace

bool CombatEntity::CanGetHit() {
    // A fighter held by another is out of reach of ordinary hits for as long as the hold lasts.
    if (mCannotGetHit || Puppet.IsSlave || BodyStates::IsRecruitLeap(*Fsm)) return false;
    if (const auto player = Ref(this).As<Player>(); player && IsTruceFor(*player)) return false;
    return !BodyStates::IsEnteringDoor(*Fsm) && !BodyStates::IsGroundhit(*Fsm);
}

bool CombatEntity::ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) {
    if (!CanGetHit()) return false;
    const SharedDamageInfo info = attacker.GetDamageInfo(GetObject());
    // A hit without damage still goes on to a reaction, unless the fighter is set to ignore such
    // hits.
    if (!info || (info->DamageAmount <= 0 && DoNotReactToZeroDamage)) return false;
    if (SceneLoader::instance()->_isSceneLoading) return false;

    // Stored before the remaining tests because BlockEvent plays its effect here. A hit refused
    // further down has therefore moved it too.
    LastHitPosition.SetPositionFromColliders(attackCollider, defenseCollider);
    // An attack that touches over several frames keeps its hit id, so it counts once.
    if (!IsFoeInLane(attackCollider, attacker) || VictimReaction.HasBeenHitByAttackerMoveId(attacker.HitId))
        return false;

    const auto fighter = Ref(&attacker).As<CombatEntity>();
    const auto player = Ref(this).As<Player>();
    // Lets the player try to block a fighter with something in its hands even when the attacker
    // reports itself unblockable. Blocks still refuses if that fighter's current move is marked
    // Unblockable.
    const bool isPushedBack = player && fighter && fighter->IsCarryingPickupObject() && player->BlockHit_PushBack();
    // A player able to push back catches a thrown one-handed weapon instead of being hurt by it.
    if (const auto thrown = info->Attacker.As<Weapon_OneHanded>(); thrown && player && player->BlockHit_PushBack()) {
        thrown->CatchPickup(*this);
        return false;
    }

    if (IsOwnRebound(*this, *info)) return RefuseHit("own throw");
    if (VictimReaction.WhiffCheck(info)) return RefuseHit("Wiff:", _animator->ClipName());
    if ((isPushedBack || !attacker.Unblockable()) && Blocks(attackCollider, defenseCollider, attacker, *info)) {
        BlockEvent(info);
        return false;
    }
    // Asked after the block, so a block still counts for such an attack.
    if (info->DoNotHurtPlayerInHitState && BodyStates::IsPlayerInHitState(*Fsm)) return false;

    DamageEvent(info);
    // Becomes null when the attacker is not a fighter, such as a thrown object. It is set after
    // DamageEvent, which therefore still sees the previous one.
    LastHitBy_NonKnockdown = fighter;
    return true;
}

bool CombatEntity::IsFoeInLane(Collider& attackCollider, IAttacking& attacker) {
    const auto fighter = Ref(&attacker).As<CombatEntity>();
    // A fighter knows its own team. For other attackers it is looked up from the collider through
    // its parents.
    const Ref<TVX::Team> attackers = fighter ? fighter->Team : attackCollider.GetComponentInParent<TVX::Team>();
    if (!attackers || !Team) return RefuseHit("Missing Team");
    if (attackers->TeamType == Team->TeamType) return RefuseHit("sameteam");
    if (attacker.CheckZPosition() && !IsInLaneOf(*attacker.GetOwnerObject())) return RefuseHit("Zdiffrent is too much");
    return true;
}

bool CombatEntity::IsInLaneOf(const SceneObject& other) const {
    // Depth alone counts, and the limit itself is still in lane: with a tolerance of 0.5, fighters
    // at z 1 and 1.5 can hit each other, at z 1 and 1.75 they cannot.
    return std::abs(other.Position().z - Position().z) <= ZDiffHitTolerance;
}

// Returns false in every case, so that a test can refuse and give its reason in one statement. The
// text shows only with the DamageText tweak on.
bool CombatEntity::RefuseHit(std::string_view reason, std::string_view detail) {
    if (GameplayTweaks::instance()->DamageText) DisplayTextAbove(fmt::format("{}{}", reason, detail));
    return false;
}

bool CombatEntity::Blocks(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker,
                          const DamageInfo& info) {
    const auto enemy = Ref(this).As<EnemyEnitity>();
    // Must come before IsBlocking is read, since it is here that an enemy raises or drops its
    // block.
    if (enemy) DecideOnBlock(*enemy, attackCollider, defenseCollider, attacker, info);

    const auto fighter = Ref(&attacker).As<CombatEntity>();
    if (!IsBlocking || (fighter && fighter->_CurrentMove && fighter->_CurrentMove->Unblockable)) return false;

    // An enemy whirls round to meet the blow; anyone else has to be facing it.
    const int towardsAttacker = TVX::Facing::GetFacingSign(attacker.GetOwnerObject()->Position().x, Position().x);
    if (enemy) Facing.SetFacingFromSign(towardsAttacker);
    return Facing.FacingSign() == towardsAttacker;
}

bool CombatEntity::EnemyEntity_CanBlock(EnemyEnitity& enemy) {
    if (BodyStates::IsEnemyAttack(*enemy.Fsm) || BodyStates::IsEnemyDown(*enemy.Fsm)) return false;
    if (enemy.IsCarryingPickupObject() || !enemy.IsGrounded) return false;

    const auto dezoda = Ref(&enemy).As<DezodaEntity>();
    // Any other enemy has passed by now. This boss also cannot block while tackling, in its meteor
    // attack, lying or taunting.
    return !dezoda || !(dezoda->mbCurrentlyTackle || dezoda->mbMeteorAttack || dezoda->IsCurrentlyLieState() ||
                        dezoda->Fsm->IsCurrentState<Dezoda_Taunt>() ||
                        dezoda->Fsm->IsCurrentState<Dezoda_ShoulderTackle_CollideWithPillarLie>());
}

void CombatEntity::BlockEvent(const SharedDamageInfo& info) {
    // Without an attacker nobody is told and no hit id is noted, but the effect still plays.
    if (const Ref<IAttacking> attacker = info->Attacker) {
        attacker->HitBlockingVictim(*this, info);
        VictimReaction.SetHitId(attacker->HitId);
    }
    if (VfxBlockTemplate)
        VfxManager::Get()->PlayInWorld(VfxBlockTemplate, VfxManager::Flags::None, LastHitPosition.Get());
}

void CombatEntity::StartInvincible() {
    mCannotGetHit = true;
    // Restarts the clock for a blink already under way too, as Blink reads these fields every
    // frame.
    mInvincibleTime = 0;
    // Starting with a full interval makes the first pass of the loop hide the fighter at once.
    mInvincibleFlashTime = Invincible_FlashDuration;
    _Invincible_Duration_ToUse = Invincible_Duration;
    if (Ref(this).As<Player>()) {
        PlayerEquipEffectManager::Instance()->FrillBraEffect(ClassNameToPlayerCharacter(), _Invincible_Duration_ToUse);
    }
    // A second Blink could begin while the sprite is hidden and take the clear colour for the
    // normal one.
    if (!_blinking.IsRunning()) _blinking = StartRoutine(Blink());
}

Routine CombatEntity::Blink() {
    co_await NextFrame();
    const Color shown = CharacterSprite->color;
    bool isHidden = false;
    // Time running out while the fighter is hidden does not end the loop, which waits for the next
    // change back to visible. Entering a door ends it at once.
    while ((mInvincibleTime <= _Invincible_Duration_ToUse || isHidden) && !BodyStates::IsEnteringDoor(*Fsm)) {
        mInvincibleTime += Time::DeltaTime();
        mInvincibleFlashTime += Time::DeltaTime();
        if (mInvincibleFlashTime >= Invincible_FlashDuration) {
            // Carries the excess over: with a duration of 0.1 and 0.12 elapsed, 0.02 already
            // counts towards the next change.
            mInvincibleFlashTime -= Invincible_FlashDuration;
            isHidden = !isHidden;
            SetAllSpriteColor(isHidden ? kClear : shown);
        }
        co_await NextFrame();
    }
    mCannotGetHit = false;
    SetAllSpriteColor(shown);
}

} // namespace TVX
