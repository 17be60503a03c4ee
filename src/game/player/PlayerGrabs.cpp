/*
 * Decides when a player may take hold of an opponent, and carries the player through the holds,
 * hits, throws and carried objects that follow. AttemptGrab is the gate: in the air it leads to a
 * throw that enters the attack state at once, on the ground to a hold that begins in
 * PlayerMasterIdle. AnimEvent_ApplyGrabHitDamage then strikes whoever is in Puppet.Slave. The
 * handlers that change state run their CombatEntity version first, so the new state starts with
 * the base class's work done.
 */
#include <cmath>

#include "engine/physics/Collider.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/input/PlayerInput.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/NPCEntity.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerRecruit.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/effects/VfxPlayOnEnableDisable.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/InteractEntity_HeavyDrop.h"

namespace TVX {
namespace {

constexpr int kGrabPriority = 10;
constexpr int kGrabbedPriority = 9999;
constexpr int kCarryPriority = 10;
/// A grab takes a victim standing on the same floor as the grabber.
constexpr float kGrabHeightTolerance = 0.2f;
/// An air throw needs the shadow this far below, or further.
constexpr float kAirThrowHeight = -2;

// Bosses, sub-bosses, NPCs and enemies assisting as recruits are refused, and so is a victim that
// is not an EnemyEnitity at all.
bool CanBeThrownInTheAir(CombatEntity& victim) {
    const Ref<CombatEntity> fighter(&victim);
    const auto enemy = fighter.As<EnemyEnitity>();
    return enemy && !fighter.As<BossBaseEntity>() && !fighter.As<SubBossBaseEntity>() && !fighter.As<NPCEntity>() &&
           !enemy->IsRecruitAssist();
}

// UnlockAllMoves answers before the inventory is looked at. Otherwise a missing inventory or move
// list means no, and a listed move counts only once it is marked acquired.
bool HasAcquiredMove(PlayerCharacters who, std::string_view itemName) {
    if (GameplayTweaks::instance()->UnlockAllMoves) return true;
    const auto inventory = PlayerGlobalInventory::instance();
    if (!inventory || !inventory->Of(who).MoveInventory) return false;
    for (const Ref<Data_Item>& item : inventory->Of(who).MoveInventory->Items()) {
        const auto move = item.As<Data_MovesItem>();
        if (move && move->ItemName() == itemName && move->Acquired()) return true;
    }
    return false;
}

} // namespace

// A player already holding or held cannot start another hold. Outside walking, jumping and
// falling, only a jump move with HaveAirThrow set lets one begin.
bool Player::CanGrab() {
    if (Puppet.IsMaster || Puppet.IsSlave) return false;
    if (Fsm->IsCurrentState<PlayerWalk>() || Fsm->IsCurrentState<PlayerJump>() || Fsm->IsCurrentState<PlayerFall>())
        return true;
    const auto jumpMove = CurrentMove().As<JumpMoveDescription>();
    return jumpMove && jumpMove->HaveAirThrow;
}

// The refusals all come before anything is changed, so a false result leaves both fighters as they
// were. CanGrab is not consulted here.
bool Player::AttemptGrab(Ref<CombatEntity> victim) {
    if (!victim || victim->IsLying || victim->Puppet.InPuppet() || !IsInLaneOf(victim->GetObject())) return false;
    if (PauseOnHit.IsPaused() || !Team || !victim->Team || Team->TeamType == victim->Team->TeamType) return false;

    if (!IsGrounded) {
        const std::string moveName = ClassName + "MasterAirThrow";
        const Ref<MoveDescription> airThrow = CharacterDescription ? CharacterDescription->FindMove(moveName) : nullptr;
        if (!airThrow) {
            Log::Error("Missing {0} in Animator", moveName);
            return false;
        }
        // The special must exceed the cost, not merely equal it: at a cost of 20, a special of 20
        // is refused and 21 passes.
        if (Special() <= static_cast<int>(airThrow->SpecialCost) && !DebugIgnoreSpecialValue) return false;
        // The shadow's local y stands for height above the floor: -1.5 is too low for the throw,
        // -2.5 is high enough. Without an active shadow the height is not tested.
        if (ShadowObject && ShadowObject->ActiveSelf() && ShadowObject->LocalPosition().y >= kAirThrowHeight)
            return false;
        if (!HasAcquiredMove(_playerCharacter, AirThrowMoveName)) return false;
        if (!CombatInput->Heavy || !CombatInput->Special || !CanBeThrownInTheAir(*victim)) return false;
        SuccessfulAirThrow(*victim);
        return true;
    }

    if (!victim->IsGrounded || !victim->IsGroggy) return false;
    if (std::abs(Position().y - victim->Position().y) > kGrabHeightTolerance) return false;
    const float ahead = victim->Position().x - Position().x;
    // The victim must be on the side the player faces. Facing right at x 4, a victim at 5 gives +1
    // and passes, while one at 3 gives -1 and fails; the same x counts as neither side.
    if (ahead == 0 || (ahead > 0) != (Facing.FacingSign() > 0)) return false;
    const auto enemy = victim.As<EnemyEnitity>();
    // With the victim already known to be in front, equal facings mean the player stands at its
    // back, and a begging enemy cannot be taken from there.
    if (Facing.FacingSign() == victim->Facing.FacingSign() && enemy && enemy->Fsm->IsCurrentState<EnemyBegging>())
        return false;
    LastHitBy_NonKnockdown = victim;
    SuccessfulGrab(*victim);
    return true;
}

void Player::SuccessfulGrab(CombatEntity& victim) {
    // Read before the base grab runs, so it records the facings at the moment of contact whatever
    // the grab does to them.
    _SuccessGrab_FromBehind = Facing.FacingSign() == victim.Facing.FacingSign();
    CombatEntity::SuccessfulGrab(victim);
    if (_playerRecruit) _playerRecruit->_LastGrabbed = &victim;
    ChangeState<PlayerMasterIdle>(kGrabPriority);
}

void Player::SuccessfulAirThrow(CombatEntity& victim) {
    CombatEntity::SuccessfulGrab(victim);
    if (_playerRecruit) _playerRecruit->_LastGrabbed = &victim;
    // The throw must be the current move before the attack state is entered, so that the state
    // starts with this move and not the jump before it.
    SetCurrentMove(GetMoveDescription(ClassName + "MasterAirThrow"));
    ChangeToAttackState();
}

void Player::Grabbed() {
    CombatEntity::Grabbed();
    ChangeState<PlayerSlaveIdle>(kGrabbedPriority);
}

void Player::Thrown() {
    CombatEntity::Thrown();
    ChangeState<PlayerSlaveThrow>();
}

void Player::AnimEvent_ApplyGrabHitDamage() {
    // Held in a local reference, so the steps after the damage still reach the victim if the blow
    // ends the hold.
    const Ref<CombatEntity> victim = Puppet.Slave;
    const Ref<MoveDescription> move = CurrentMove();
    if (!victim || !move || !move->DamageInfo) return;
    move->DamageInfo->Attacker = this;
    // No box touched: the blow lands between the two, where the spark is to fly, not where the victim was last hit.
    if (GetCollider() && victim->GetCollider())
        victim->LastHitPosition.SetPositionFromColliders(*GetCollider(), *victim->GetCollider());
    victim->DamageEvent(move->DamageInfo);
    Puppet.AddGrabHit();
    AddSpecial(move->SpecialToAdd);
    if (vfxToggle_GrabHit_Hitspak && victim->CharacterSprite)
        vfxToggle_GrabHit_Hitspak->PlayNow(victim->CharacterSprite->GetObject(), 0);
}

void Player::OnPickupObject(TVX::PickupObject& object) {
    CombatEntity::OnPickupObject(object);
    ChangeState<PlayerPickupObject>(kCarryPriority);
}

void Player::OnCatchObject(TVX::PickupObject& object) {
    CombatEntity::OnCatchObject(object);
    ChangeState<PlayerCatchObject>(kCarryPriority);
}

void Player::SceneTransitionPickup(TVX::PickupObject& object) {
    CombatEntity::SceneTransitionPickup(object);
    ChangeState<PlayerObjectCarryIdle>(kCarryPriority);
}

void Player::RemovePickup() {
    CombatEntity::RemovePickup();
    ChangeStateWeaponCheckWeapon_Idle(kCarryPriority);
}

void Player::ThrowPickup(bool fromBlockPushedByPlayer) {
    const Ref<TVX::PickupObject> thrown = PickupObject();
    // A quest's thing thrown away has to be found again.
    if (const auto quest = thrown && thrown->IsQuestItem ? thrown->GetComponent<InteractEntity_HeavyDrop>() : nullptr)
        quest->UndoPickup();
    // The object was fetched and its quest undone beforehand, because the base throw lets go of
    // it.
    CombatEntity::ThrowPickup(fromBlockPushedByPlayer);
    // A weapon on its last use hits harder when it is thrown.
    const auto weapon = thrown.As<Weapon>();
    if (!weapon) return;
    const auto accessories = PlayerEquipEffectManager::Instance();
    // Without the accessory manager the limit is 1, so a weapon with one use left is marked and
    // one with two is not. A limit of 2 would mark both.
    const float lastUse = accessories ? accessories->MultiToolEffect(*weapon) : 1;
    if (weapon->GetWeaponUsesLeft() <= lastUse) weapon->_DoubleDamageOnThrown = true;
}

bool Player::CanSwingPickup() {
    return CombatEntity::CanSwingPickup() && CombatInput->Quick;
}

bool Player::QuickHeavySpecialPerformThrow() {
    return CombatEntity::QuickHeavySpecialPerformThrow() && CombatInput->IsAttacking();
}

void Player::AfterDrop() {
    CombatEntity::AfterDrop();
    // A player caught in a swing or throw no longer has the object that state is about, so it
    // falls back to idle. Other states run on undisturbed.
    if (Fsm->IsCurrentState<PlayerObjectSwing>() || Fsm->IsCurrentState<PlayerObjectSwingInAir>() ||
        Fsm->IsCurrentState<PlayerObjectThrow>())
        ChangeState<PlayerIdle>();
}

} // namespace TVX
